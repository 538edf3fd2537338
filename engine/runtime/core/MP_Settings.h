// The engine's process-wide settings and status values (MP_EngineSettings),
// read and written only through these plain accessors. There is no lock: a
// value is written by the thread that owns the feature and read by whatever
// engine operation runs next. Setters store their argument unchanged unless
// the comment names a rule. "Before init" is the value until MP_UI_Init runs.
#pragma once

// Calculation device of the kernel runner.
enum MP_CalcMode : int
{
    MP_CALCMODE_NONE = 0,
    MP_CALCMODE_CPU = 1,
    MP_CALCMODE_OPENCL_CPU = 2,
    MP_CALCMODE_OPENCL_GPU = 3,
};

// Back to the values before MP_UI_Init (every setting, the random streams and
// the alignment values). For tests and the engine's own start.
void MP_ResetEngineSettings();

// --- Calculation device and limits -----------------------------------------
// Mode 1 -> 1; 2 -> 2 when mode 2 has a positive maximum allocation, else 1;
// 3 -> 3, else 2, else 1 by the same test; any other value changes nothing.
void MP_UI_SetCalcMode(int mode);
MP_CalcMode MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode); // MP_CALCMODE_NONE or MP_CALCMODE_CPU
int MP_UI_GetCalcForceMode();
// 64 before init, 1..64 afterwards. The setter (limits to 1..64) is used by
// engine start-up and by tests that compare thread counts.
int MP_UI_GetThreadCount();
void MP_UI_SetThreadCount(int count);
// Largest single device allocation in bytes, per MP_CalcMode (modes outside
// 0..3 are ignored / read 0).
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
// Largest allocation / 12 bytes per float RGB pixel / 1 000 000.
double MP_UI_GetDeviceMaxMegapixels(int mode);
void MP_UI_SetMaxPixelPerKernelPack(int pixels);
int MP_UI_GetMaxPixelPerKernelPack();
int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();

// --- Quality and preview ----------------------------------------------------
void MP_UI_SetPreviewMegapixels(float megapixels); // below 0.1 becomes 0.1
float MP_UI_GetPreviewMegapixels();
void MP_UI_SetPreviewSizeMode(int mode); // 0, 1, 2
int MP_UI_GetPreviewSizeMode();
void MP_UI_SetPreviewScale(float scale); // limited to 0..1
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
void MP_UI_SetLuminanceWeights(float red, float green, float blue);
void MP_UI_GetLuminanceWeights(float *red, float *green, float *blue); // null outputs skipped

// --- Tone mapping, merge, de-ghosting and alignment ------------------------
// mul = x, exp = 1 - 0.7 * x^0.4.
void MP_UI_SetTMEdgeProtect(float x);
float MP_UI_GetTMEdgeProtectMul();
float MP_UI_GetTMEdgeProtectExp();
// Fixed configuration of the iterative tone mapping: iterations 4, strength
// 3.0, exponent 1.0 and ten further values 0. Null outputs are skipped.
void MP_UI_GetTMDefaults(int *iterations, float *strength, float *exponent, float *v0, float *v1, float *v2,
                         float *v3, float *v4, float *v5, float *v6, float *v7, float *v8, float *v9);
void MP_UI_SetTM3d(int count); // negative becomes 0
int MP_UI_GetTM3d();
void MP_UI_SetTonemappingMultipleMode(int mode); // 0, 1, 2
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetHDRMergeLevel(float level); // limited to 0..31
float MP_UI_GetHDRMergeLevel();
void MP_UI_SetHDRMergeOption(int option);
int MP_UI_GetHDRMergeOption();
void MP_UI_SetDeGhostLocal(int flag);
int MP_UI_GetDeGhostLocal();
void MP_UI_SetDeGhostLocalMethod(int method); // also logs the method
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostPanorama(int flag);
int MP_UI_GetDeGhostPanorama();
void MP_UI_SetAlignGenetic(int flag);
int MP_UI_GetAlignGenetic();
// 2, 4 or 6 levels of the bitmaps; any other value becomes 4. Stored in
// MP_align_mtb_size (MP_AlignSettings.h).
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_GetAlignMTBSize();
// Alignment presets 0..4 (outside becomes 1) into the MP_align_* values.
void MP_UI_SetAlignQuality(int quality);

// --- Animation and random numbers ------------------------------------------
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount();
void MP_UI_SetFrameIndex(int index); // values <= 0 become 0
int MP_UI_GetFrameIndex();
float MP_UI_GetFramesPerSecond();
void MP_UI_SetVideoDuration(float seconds);
float MP_UI_GetVideoDuration();
// Frame index / max(frames per second, 0.001), in seconds.
float MP_GetAnimationTime();
// The engine's linear congruential generator: state = state * 214013 +
// 2531011 (32-bit wrap), result (state >> 16) & 0x7FFF.
void MP_SetRandomSeed(int seed);
int MP_Random();
// Replaces the state by the next 15-bit result itself (not the full product).
void MP_AdvanceRandomSeed();
// 1024 independent streams of the same generator (k outside 0..1023: ignored,
// MP_RandomAt returns 0).
constexpr int MP_RANDOM_STREAMS = 1024;
void MP_SetRandomSeedAt(int k, int seed);
int MP_RandomAt(int k);

// --- Progress and run state ------------------------------------------------
void MP_UI_ResetProgress();
void MP_SetProgress(float x); // limited to 0..1, only ever grows
float MP_UI_GetProgress();
int MP_UI_GetProgressBarUpdateDelayTime(); // ms
void MP_UI_SetProcessing(int flag);
int MP_UI_GetProcessing();
void MP_UI_SetEscapePressed(int flag);
int MP_UI_GetEscapePressed();
// Engine operations always run to their end: the Escape key only stops slider
// animations and the preset gallery (MP_UI_SetEscapePressed). Always 0.
int MP_UI_GetAbort();
// Work buffers are never pinned; always 0.
int MP_UI_GetKeepBuffers();
void MP_UI_SetBatchMode(int flag);
int MP_UI_GetBatchMode();
void MP_UI_SetRealtimePreview(int flag);
int MP_UI_GetRealtimePreview();
void MP_UI_SetRealtimePreviewTime(float ms);
float MP_UI_GetRealtimePreviewTime();
void MP_UI_SetGalleryMode(int mode); // 0 off, 1 preview images, 2 gallery
int MP_UI_GetGalleryMode();
void MP_UI_SetGalleryProgress(float progress);
float MP_UI_GetGalleryProgress();
void MP_UI_SetGalleryTime(float ms);
float MP_UI_GetGalleryTime();
// Engine log lines are printed only while this is non-zero.
void MP_UI_SetDebugLevel(int level);
int MP_UI_GetDebugLevel();

// --- User-interface flags (the engine itself reads only the panorama mode) --
void MP_UI_SetRawDevelopmentMode(int flag);
int MP_UI_GetRawDevelopmentMode();
void MP_UI_SetConfirmDialogs(int flag);
int MP_UI_GetConfirmDialogs();
void MP_UI_SetCompressData(int flag);
int MP_UI_GetCompressData();
void MP_UI_SetParallelThreads(int flag);
int MP_UI_GetParallelThreads();
void MP_UI_SetCommandLineLoading(int flag);
int MP_UI_GetCommandLineLoading();
void MP_UI_SetFilmTypPrePost(int flag);
int MP_UI_GetFilmTypPrePost();
void MP_UI_SetExposureEditMode(int flag);
int MP_UI_GetExposureEditMode();
void MP_UI_SetStencilActive(int flag);
int MP_UI_GetStencilActive();
void MP_UI_SetSelectivePainterActive(int flag);
int MP_UI_GetSelectivePainterActive();
void MP_UI_SetColorModuleActive(int flag);
int MP_UI_GetColorModuleActive();
void MP_UI_SetModuleWindowOpen(int flag);
int MP_UI_GetModuleWindowOpen();
void MP_UI_SetDialogOpen(int flag);
int MP_UI_GetDialogOpen();
void MP_UI_SetUndoSave(int flag);
int MP_UI_GetUndoSave();
void MP_UI_SetHistoryEnabled(int flag);
int MP_UI_GetHistoryEnabled();
void MP_UI_SetGrainAnalogDefault(int flag);
int MP_UI_GetGrainAnalogDefault();
void MP_UI_SetPanoramaMode(int flag);
int MP_UI_GetPanoramaMode();
void MP_UI_SetRadiusDisplay(int flag);
int MP_UI_GetRadiusDisplay();
void MP_UI_SetDisplayRadius(float radius);
float MP_UI_GetDisplayRadius();
void MP_UI_SetDisplayQuality(int flag);
int MP_UI_GetDisplayQuality();
// Clipping view of the display conversion.
void MP_UI_SetShowLimits(int flag);
int MP_UI_GetShowLimits();
void MP_UI_SetPickerHandleSize(int pixels);
int MP_UI_GetPickerHandleSize();

// --- Style colours (0x00RRGGBB) ---------------------------------------------
void MP_UI_SetBackgroundColor(int color);
int MP_UI_GetBackgroundColor();
void MP_UI_SetButtonColor(int color);
int MP_UI_GetButtonColor();
void MP_UI_SetButtonHighlightColor(int color);
int MP_UI_GetButtonHighlightColor();
void MP_UI_SetTextColor(int color);
int MP_UI_GetTextColor();
void MP_UI_SetMidGreyColor(int color);
int MP_UI_GetMidGreyColor();
void MP_UI_SetDarkGreyColor(int color);
int MP_UI_GetDarkGreyColor();
void MP_UI_SetStyleShade(float shade);
float MP_UI_GetStyleShade();
// Per channel 30 % background and 70 % of the fixed accent 0xFF8528.
int MP_UI_GetAccentMixColor();
void MP_UI_SetGraphColor(int color);
// Variant 0: half; 2: 150 %; 3: 300 % (limited to 255); others: unchanged.
int MP_UI_GetGraphColor(int variant);
// Background lifted by 60 and halved, then scaled by percent (0..1000) / 100.
int MP_UI_GetFrameColor(int percent);

// --- Other ------------------------------------------------------------------
// The selective painter's ambient light.
void MP_UI_SetSPAmbientLight(int active, int type, float intensity, float softness);
void MP_UI_GetSPAmbientLight(int *active, int *type, float *intensity, float *softness); // null outputs skipped
// max(width, height) / max(fullWidth, fullHeight): MP_Params::previewscalingfactor.
float MP_CalcPreviewScaling(int fullWidth, int fullHeight, int width, int height);
// Fills MP_ZoomTable (MP_Tables.h) with zoom weight curve `type` (1..6).
void MP_UI_CalcZoomTable(int type);

// Constants of the sharpen kernels, set when the engine starts.
extern int MP_SharpenMaxRadius;     // 50: kernel matrices hold (2 * 50 + 1)^2 entries
extern int MP_SharpenSampleDivisor; // 93 (53 before init): estimate samples min side / 93
