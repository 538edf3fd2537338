// Opening image files of any supported format, and loading one straight into
// an RGB16 buffer or a Grey16 mask of a given size. The RAW choices come from
// the caller's copy of the RAW development settings, so any thread may load.
#pragma once

#include <cstdint>

class QString;
struct FIBITMAP;
struct SRAWLoadSettings;

// Opens any readable file: the format by content, else by extension; JPEGs
// arrive upright by their EXIF orientation (and are marked upright). A RAW
// file with the settings' preview-luminance box ticked and a non-null
// `previewLuminance` first measures the mean luminance (0..1) of the
// camera's embedded preview; every other case stores -1 there. Returns the
// caller's bitmap, or null (also for an unknown or unreadable format).
FIBITMAP *LoadImageToFiBitmap(const QString &path, float *previewLuminance, const SRAWLoadSettings &settings);

// The size of the image in the file; outputs stay unchanged when it does not
// load or the path is empty. Either pointer may be null.
void ReadImageFileSize(const QString &path, int *width, int *height);

// Fills `destination` (width x height RGB16, rows top-down) from the file,
// rescaled (Catmull-Rom) only when the file has another size; `fileWidth`
// and `fileHeight` (may be null) receive the file's own size. With
// `showProgress` a progress scope for step 1 reports along the way.
// Returns 0, -1 when the file did not load, MP_ZEROPOINTER for a null
// destination, MP_NORESOLUTION for a size below 1, MP_NOPATH for an empty
// path, checked in that order. A failure leaves the destination untouched.
int LoadImageWithProgress(const QString &path, int width, int height, uint16_t *destination, int *fileWidth,
                          int *fileHeight, bool showProgress);

// The pixels of LoadImageWithProgress (same bytes, same codes) for a picture
// that is not the user's image: all on the calling thread, without progress
// reports or band jobs, and the engine's luminance weights untouched, so
// several pool threads may read files at once.
int LoadImagePixelsOnThisThread(const QString &path, int width, int height, uint16_t *destination);

// The same picture as 8-bit RGB (the high byte of each RGB16 sample, rows
// top-down), on the calling thread like LoadImagePixelsOnThisThread. Codes
// as LoadImageWithProgress; a failure leaves the destination untouched.
int LoadImageRGB8OnThisThread(const QString &path, int width, int height, uint8_t *destination);

// Fills `mask` (width x height) with the truncated mean (r + g + b) / 3 of the
// file rescaled to that size. Codes as LoadImageWithProgress; -1 also when
// the work buffer cannot be had. A failure leaves the mask untouched.
int LoadImageToMask(const QString &path, int width, int height, uint16_t *mask);
