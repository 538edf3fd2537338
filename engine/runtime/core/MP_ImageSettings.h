// Settings the image operations read: quality and preview size, luminance
// weights and per-pixel luminance, gamma, panorama mode, the clipping view,
// preview scaling, the zoom curve and the sharpen constants. Plain values
// without a lock, as MP_DeviceSettings.h describes.
#pragma once

// --- Quality and preview ----------------------------------------------------
void MP_UI_SetPreviewMegapixels(float megapixels); // below 0.1 becomes 0.1
float MP_UI_GetPreviewMegapixels();
void MP_UI_SetPreviewSizeMode(int mode); // 0, 1, 2
int MP_UI_GetPreviewSizeMode();
void MP_UI_SetPreviewScale(float scale); // limited to 0..1, NaN to 0
float MP_UI_GetPreviewScale();
void MP_UI_SetKernelExponent(float exponent);
float MP_UI_GetKernelExponent();
int MP_UI_GetDetailMode();
float MP_UI_GetOptimizeLatitudeExponent();
void MP_UI_SetQuality(float quality);
float MP_UI_GetQuality();
void MP_UI_SetSampleRate(float rate);
float MP_UI_GetSampleRate();
// Bit mask of the per-pixel luminance options; non-zero enables pre-smoothing.
void MP_UI_SetLuminancePerPixel(int mask);
int MP_UI_GetLuminancePerPixel();
void MP_UI_SetGamma(float gamma); // limited to 0.01..9.99
float MP_UI_GetGamma();
void MP_UI_SetCompressionLevel(int level); // limited to 0..5
int MP_UI_GetCompressionLevel();
// Factor between the displayed and the real image size after MP_LimitImageSize.
int MP_UI_GetImageSizeDivisor();
// Halves width and height until both are at most 32767 and their product at
// most 2^29 - 1; the divisor restarts at 1 (and doubles with each halving)
// only for images of at least 500 pixels on a side.
void MP_LimitImageSize(int width, int height, int *outWidth, int *outHeight);

// --- Luminance weights (normalised to sum 1 when the sum is positive) ------
// Weights that are not all finite are ignored (the current ones stay).
void MP_UI_SetLuminanceWeights(float red, float green, float blue);
void MP_UI_GetLuminanceWeights(float *red, float *green, float *blue); // null outputs skipped

// Panorama images wrap around their left and right edges.
void MP_UI_SetPanoramaMode(int flag);
int MP_UI_GetPanoramaMode();
// Clipping view of the display conversion.
void MP_UI_SetShowLimits(int flag);
int MP_UI_GetShowLimits();

// max(width, height) / max(fullWidth, fullHeight): MP_Params::previewscalingfactor.
float MP_CalcPreviewScaling(int fullWidth, int fullHeight, int width, int height);
// Fills MP_ZoomTable (MP_Tables.h) with zoom weight curve `type` (1..6).
void MP_UI_CalcZoomTable(int type);

// Constants of the sharpen kernels, set when the engine starts.
extern int MP_SharpenMaxRadius;     // 50: kernel matrices hold (2 * 50 + 1)^2 entries
extern int MP_SharpenSampleDivisor; // 93 (53 before init): estimate samples min side / 93
