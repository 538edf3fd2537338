// The working size of a freshly loaded image, the RAW module's thumbnail
// size, and the filter-plug-in mode that keeps loaded images at full size.
#pragma once

struct FIBITMAP;
struct SRAWLoadSettings;

// Rescales a loaded bitmap to the size the RAW development settings ask for:
// the percentage applies to the pixel count (100 % in filter mode), scaled by
// `factor` when it is above 0, with the smaller side at least 500.25 and the
// pixel count at most 715.827881 million (so the RGB16 image stays below
// 4 GiB); `width` and `height` above 0 force that size. Returns the same
// bitmap when nothing changes or the rescaling failed, else the new bitmap
// (the old one is unloaded, its metadata copied). A null bitmap gives null.
FIBITMAP *RescaleLoadedImage(const SRAWLoadSettings &settings, FIBITMAP *bitmap, float factor, int width,
                             int height);

// The size RescaleLoadedImage aims at for a W x H bitmap, before truncation.
void CalcLoadedImageSize(const SRAWLoadSettings &settings, unsigned W, unsigned H, float factor, int width,
                         int height, float *outWidth, float *outHeight);

// The size of a thumbnail that still covers 160 x 120; returns the height.
// Null outputs are skipped.
float CalcThumbnailSize(int width, int height, int *outWidth, int *outHeight);

// True when the program runs as the filter plug-in's host: the main
// window's plug-in type is exactly "FILTER".
bool IsFilterMode();
