/*
 * Holds the engine's settings in one global record and offers a setter and getter for most of
 * them. Setters limit or normalise a value where a bad one would do harm and otherwise store it as
 * given; some getters derive their answer on each call, such as the mixed colours and the
 * animation time. Reset, save and restore replace the whole record together with the two sharpen
 * globals and the alignment settings, while init overwrites only part of it. The abort flag is
 * kept apart from the record. Random numbers, image size limits and the zoom table are computed
 * here as well.
 */
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include "engine/runtime/core/MP_SettingsInit.h"
#include "engine/runtime/core/MP_Tables.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

// Every stored setting with its value before MP_UI_Init; MP_InitEngineSettings
// applies the start values. One writer (the feature's owner, mostly the GUI
// thread) and readers on whatever thread runs the next operation: loader
// threads report progress at once, a pipeline run on a worker reads the
// luminance weights, the de-ghosting switch and the Escape flag while the
// GUI thread may set them. Each value is therefore atomic (relaxed: no
// ordering between settings is promised, only that every read sees a whole
// value and no read is a data race); a reader that needs one value for a
// whole operation takes a copy when it starts. Copies of the record (save and
// restore) take the values.
template <class T> class Shared
{
public:
    // Not explicit, so that the record's members can be initialised from plain numbers. The copy
    // operations go through the value because std::atomic itself cannot be copied.
    Shared(T value = T()) : m_value(value) {}
    Shared(const Shared &other) : m_value((T)other) {}
    Shared &operator=(const Shared &other) { return *this = (T)other; }
    Shared &operator=(T value)
    {
        m_value.store(value, std::memory_order_relaxed);
        return *this;
    }
    // Each use of a setting in an expression is a load of its own; two uses in one function can
    // therefore see two different values.
    operator T() const { return m_value.load(std::memory_order_relaxed); }
    // Stores `value` only when it is larger, in one step: two threads that
    // report at once never lower the value the other set.
    void raiseTo(T value)
    {
        T current = m_value.load(std::memory_order_relaxed);
        // A failed exchange reloads `current`, so the test is repeated against the newest value.
        // If 0.5 is to replace 0.4 but another thread stores 0.6 first, the exchange fails,
        // `current` becomes 0.6 and the loop ends without a store.
        while (value > current && !m_value.compare_exchange_weak(current, value, std::memory_order_relaxed))
        {
        }
    }

private:
    std::atomic<T> m_value;
};
using SharedFloat = Shared<float>;
using SharedInt = Shared<int>;

// The initialisers are the values a reset returns to, and several differ from what init sets:
// gamma is 1.0 here and 2.2 after init. A new member is covered by reset, save and restore without
// further code, but gets a start value from init only if one is added there.
struct MP_EngineSettings
{
    // Calculation device and limits
    SharedInt calcMode = MP_CALCMODE_NONE;
    SharedInt calcForceMode = MP_CALCMODE_NONE;
    SharedInt threadCount = 64;
    // Indexed by calculation mode, in bytes. Zero means that the device cannot be used, and
    // MP_UI_SetCalcMode then falls back to another one.
    double maxMemAllocSize[4] = {0, 0, 0, 0};
    SharedInt maxPixelPerKernelPack = 8192;
    SharedInt screenWidth = 0;
    SharedInt screenHeight = 0;

    // Quality and preview
    SharedFloat previewMegapixels = 1.0f;
    SharedInt previewSizeMode = 0;
    SharedFloat previewScale = 1.0f;
    SharedFloat kernelExponent = 1.0f;
    SharedInt detailMode = 1;
    SharedFloat optimizeLatitudeExponent = 1.7f;
    SharedFloat quality = 0.5f;
    SharedFloat sampleRate = 0.5f;
    SharedInt luminancePerPixel = 0;
    SharedFloat gamma = 1.0f;
    SharedInt compressionLevel = 0;
    SharedInt imageSizeDivisor = 1;
    SharedFloat lumR = 0.2125f;
    SharedFloat lumG = 0.7154f;
    SharedFloat lumB = 0.0721f;

    // Tone mapping, merge, de-ghosting, alignment
    SharedFloat tmEdgeProtectMul = 0.0f;
    SharedFloat tmEdgeProtectExp = 1.0f;
    SharedInt tm3d = 0;
    SharedInt tonemappingMultipleMode = 0;
    SharedFloat hdrMergeLevel = 1.0f;
    SharedInt hdrMergeOption = 0;
    SharedInt deGhostLocal = 0;
    SharedInt deGhostLocalMethod = 0;
    SharedInt deGhostPanorama = 0;
    SharedInt alignGenetic = 0;

    // Animation and random numbers
    SharedFloat animCount = 0.0f;
    SharedInt frameIndex = 0;
    SharedFloat framesPerSecond = 0.0f;
    SharedFloat videoDuration = 0.0f;
    int32_t randomState = 2134756169;
    int32_t randomStreams[MP_RANDOM_STREAMS] = {};

    // Progress and run state
    SharedFloat progress = 0.0f;
    SharedInt progressBarUpdateDelayTime = 0;
    SharedInt processing = 0;
    SharedInt escapePressed = 0;
    SharedInt batchMode = 0;
    SharedInt realtimePreview = 0;
    SharedFloat realtimePreviewTime = 0.0f;
    SharedInt galleryMode = 0;
    SharedFloat galleryProgress = 0.0f;
    SharedFloat galleryTime = 0.0f;
    SharedInt debugLevel = 1;

    // User-interface flags
    SharedInt rawDevelopmentMode = 0;
    SharedInt confirmDialogs = 0;
    SharedInt compressData = 0;
    SharedInt parallelThreads = 0;
    SharedInt commandLineLoading = 0;
    SharedInt filmTypPrePost = 0;
    SharedInt exposureEditMode = 0;
    SharedInt stencilActive = 0;
    SharedInt selectivePainterActive = 0;
    SharedInt colorModuleActive = 0;
    SharedInt moduleWindowOpen = 0;
    SharedInt dialogOpen = 0;
    SharedInt undoSave = 0;
    SharedInt historyEnabled = 0;
    SharedInt grainAnalogDefault = 0;
    SharedInt panoramaMode = 0;
    SharedInt radiusDisplay = 0;
    SharedFloat displayRadius = 1.0f;
    SharedInt displayQuality = 0;
    SharedInt showLimits = 0;
    SharedInt pickerHandleSize = 0;

    // Style colours
    SharedInt backgroundColor = 0x2E2E2E;
    SharedInt buttonColor = 0x2E2E2E;
    SharedInt buttonHighlightColor = 0x5E5E5E;
    SharedInt textColor = 0xFFFFFF;
    SharedInt midGreyColor = 0x9F9F9F;
    SharedInt darkGreyColor = 0x2F2F2F;
    SharedFloat styleShade = 0.09f;
    SharedInt graphColor = 0x8F8F8F;

    // The selective painter's ambient light
    SharedInt spAmbientActive = 0;
    SharedInt spAmbientType = 0;
    SharedFloat spAmbientIntensity = 0.0f;
    SharedFloat spAmbientSoftness = 0.0f;
};

// These two are plain globals outside the record, so reset, save, restore and init each have to
// handle them by name.
int MP_SharpenMaxRadius = 50;
int MP_SharpenSampleDivisor = 53;

namespace
{
MP_EngineSettings g_settings;
MP_EngineSettings g_savedSettings;
// Starts with the same values as the globals, so a restore without an earlier save gives the
// values from before init, as it does for the record.
int g_savedSharpen[2] = {50, 53};

// NaN fails every comparison and would pass a plain clamp unchanged; here it
// becomes `low`. Values reach the setters from project and settings files.
template <class T> T clampValue(T x, T low, T high)
{
    return !(x >= low) ? low : (x > high ? high : x);
}

bool validMode(int mode)
{
    // The bound is the length of maxMemAllocSize and has to change with it.
    return mode >= 0 && mode < 4;
}
} // namespace

// Goes back to the state before init, not to the start values, so init has to follow where those
// are wanted. The allocation sizes return to 0 too: until they are set again, a request for an
// OpenCL device ends at the CPU.
void MP_ResetEngineSettings()
{
    g_settings = MP_EngineSettings();
    MP_SharpenMaxRadius = 50;
    MP_SharpenSampleDivisor = 53;
    MP_ResetAlignSettings();
}

// There is one saved copy, so a second save replaces the first and calls cannot be nested.
void MP_SaveEngineSettings()
{
    g_savedSettings = g_settings;
    g_savedSharpen[0] = MP_SharpenMaxRadius;
    g_savedSharpen[1] = MP_SharpenSampleDivisor;
    MP_SaveAlignSettings();
}

// Brings back the whole record, which includes progress, the Escape flag and the random states,
// not just the user's choices. The saved copy stays and can be restored again.
void MP_RestoreEngineSettings()
{
    g_settings = g_savedSettings;
    MP_SharpenMaxRadius = g_savedSharpen[0];
    MP_SharpenSampleDivisor = g_savedSharpen[1];
    MP_RestoreAlignSettings();
}

// Sets only the members listed. Others keep what they had, among them the calculation mode, thread
// count, allocation sizes, preview scale and merge level, so a second init is not a reset.
void MP_InitEngineSettings(int screenWidth, int screenHeight)
{
    MP_EngineSettings &s = g_settings;
    s.screenWidth = screenWidth;
    s.screenHeight = screenHeight;
    s.previewMegapixels = 1.0f;
    s.previewSizeMode = 0;
    s.kernelExponent = 4.0f;
    s.detailMode = 1;
    s.optimizeLatitudeExponent = 1.7f;
    s.quality = 0.5f;
    s.sampleRate = 0.65f;
    s.luminancePerPixel = 0;
    s.gamma = 2.2f;
    s.compressionLevel = 1;
    s.imageSizeDivisor = 1;
    // Stored directly instead of through the setter, so the three have to add up to 1 as written.
    s.lumR = 0.3333f;
    s.lumG = 0.3334f;
    s.lumB = 0.3333f;
    s.tm3d = 0;
    s.tonemappingMultipleMode = 0;
    s.deGhostLocal = 1;
    s.deGhostPanorama = 0;
    s.frameIndex = 0;
    s.framesPerSecond = 30.0f;
    s.progressBarUpdateDelayTime = 250;
    s.processing = 0;
    s.batchMode = 0;
    s.realtimePreview = 0;
    s.galleryMode = 0;
    s.rawDevelopmentMode = 1;
    s.confirmDialogs = 1;
    s.compressData = 1;
    s.parallelThreads = 1;
    s.commandLineLoading = 0;
    s.filmTypPrePost = 1;
    s.exposureEditMode = 0;
    s.stencilActive = 1;
    s.selectivePainterActive = 0;
    s.dialogOpen = 0;
    s.undoSave = 1;
    s.historyEnabled = 1;
    s.grainAnalogDefault = 0;
    s.panoramaMode = 0;
    s.radiusDisplay = 0;
    s.displayQuality = 0;
    s.showLimits = 0;
    s.pickerHandleSize = 4;
    s.backgroundColor = 0x2E2E2E;
    MP_SharpenMaxRadius = 50;
    MP_SharpenSampleDivisor = 93;
    // The debug level is 1 before the MTB size is set, so that start-up
    // always logs the MTB size line.
    s.debugLevel = 1;
    MP_UI_SetAlignMTBSize(4);
}

// --- Calculation device and limits -----------------------------------------

void MP_UI_SetCalcMode(int mode)
{
    // The choice depends on the allocation sizes at the moment of the call, so these have to be
    // set first; a later change of a size does not revise the mode.
    const double *maxAlloc = g_settings.maxMemAllocSize;
    switch (mode) {
    case MP_CALCMODE_CPU:
        g_settings.calcMode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        g_settings.calcMode = maxAlloc[MP_CALCMODE_OPENCL_CPU] > 0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        // Falls back one step at a time: with a GPU size of 0 and an OpenCL CPU size above 0 the
        // mode becomes OpenCL on the CPU, and with both at 0 the plain CPU.
        if (maxAlloc[MP_CALCMODE_OPENCL_GPU] > 0)
            g_settings.calcMode = MP_CALCMODE_OPENCL_GPU;
        else if (maxAlloc[MP_CALCMODE_OPENCL_CPU] > 0)
            g_settings.calcMode = MP_CALCMODE_OPENCL_CPU;
        else
            g_settings.calcMode = MP_CALCMODE_CPU;
        break;
    default:
        break; // unknown modes leave the device as it is
    }
}

// Answers MP_CALCMODE_NONE until a mode has been set, as init does not choose one.
MP_CalcMode MP_UI_GetCalcMode() { return static_cast<MP_CalcMode>((int)g_settings.calcMode); }
// Stored for its readers only; MP_UI_SetCalcMode does not look at it.
void MP_UI_SetCalcForceMode(int mode) { g_settings.calcForceMode = mode; }
int MP_UI_GetCalcForceMode() { return g_settings.calcForceMode; }
int MP_UI_GetThreadCount() { return g_settings.threadCount; }
// The lower limit keeps at least one thread for code that divides work by this count.
void MP_UI_SetThreadCount(int count) { g_settings.threadCount = clampValue(count, 1, 64); }

void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (validMode(mode))
        g_settings.maxMemAllocSize[mode] = bytes;
}

double MP_UI_GetMaxMemAllocSize(int mode)
{
    // An index outside the table answers 0, the same as a device that is not there, so callers
    // need no check of their own.
    return validMode(mode) ? g_settings.maxMemAllocSize[mode] : 0.0;
}

// A limit of 1.2 billion bytes gives 100 megapixels, counted in millions and not in powers of two.
double MP_UI_GetDeviceMaxMegapixels(int mode)
{
    // A device image is float RGB: 12 bytes per pixel.
    return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0;
}

void MP_UI_SetMaxPixelPerKernelPack(int pixels) { g_settings.maxPixelPerKernelPack = pixels; }
int MP_UI_GetMaxPixelPerKernelPack() { return g_settings.maxPixelPerKernelPack; }
int MP_UI_GetScreenWidth() { return g_settings.screenWidth; }
int MP_UI_GetScreenHeight() { return g_settings.screenHeight; }

// --- Quality and preview ----------------------------------------------------

void MP_UI_SetPreviewMegapixels(float megapixels)
{
    // NaN fails the comparison and would survive it: treat it as too small.
    g_settings.previewMegapixels = (megapixels >= 0.1f) ? megapixels : 0.1f;
}

float MP_UI_GetPreviewMegapixels() { return g_settings.previewMegapixels; }
void MP_UI_SetPreviewSizeMode(int mode) { g_settings.previewSizeMode = mode; }
int MP_UI_GetPreviewSizeMode() { return g_settings.previewSizeMode; }
void MP_UI_SetPreviewScale(float scale) { g_settings.previewScale = clampValue(scale, 0.0f, 1.0f); }
float MP_UI_GetPreviewScale() { return g_settings.previewScale; }
void MP_UI_SetKernelExponent(float exponent) { g_settings.kernelExponent = exponent; }
float MP_UI_GetKernelExponent() { return g_settings.kernelExponent; }
int MP_UI_GetDetailMode() { return g_settings.detailMode; }
float MP_UI_GetOptimizeLatitudeExponent() { return g_settings.optimizeLatitudeExponent; }
// Stored without a range check, as with the sample rate and kernel exponent around it; the caller
// has to pass a usable value.
void MP_UI_SetQuality(float quality) { g_settings.quality = quality; }
float MP_UI_GetQuality() { return g_settings.quality; }
void MP_UI_SetSampleRate(float rate) { g_settings.sampleRate = rate; }
float MP_UI_GetSampleRate() { return g_settings.sampleRate; }
void MP_UI_SetLuminancePerPixel(int mask) { g_settings.luminancePerPixel = mask; }
int MP_UI_GetLuminancePerPixel() { return g_settings.luminancePerPixel; }
// The lower limit keeps gamma above zero, so a reader can divide by it. NaN is stored as 0.01.
void MP_UI_SetGamma(float gamma) { g_settings.gamma = clampValue(gamma, 0.01f, 9.99f); }
float MP_UI_GetGamma() { return (float)g_settings.gamma; }
void MP_UI_SetCompressionLevel(int level) { g_settings.compressionLevel = clampValue(level, 0, 5); }
int MP_UI_GetCompressionLevel() { return g_settings.compressionLevel; }
int MP_UI_GetImageSizeDivisor() { return g_settings.imageSizeDivisor; }

void MP_LimitImageSize(int width, int height, int *outWidth, int *outHeight)
{
    // Small images keep the divisor of the last large one: they are previews
    // of it and share its coordinate scale.
    const bool restart = width >= 500 || height >= 500;
    // The divisor tells how often the last large image was halved, as a power of two. After a
    // 40000 x 10000 image it is 2, and a 400 x 300 image that follows keeps that 2.
    int divisor = restart ? 1 : (int)g_settings.imageSizeDivisor;
    // Both sides are halved together, which keeps the aspect ratio apart from a pixel lost on odd
    // sizes. 30000 x 20000 passes the side limit but has 600 million pixels, so it becomes 15000 x
    // 10000 with divisor 2.
    while (width > 32767 || height > 32767 || (double)width * (double)height > 536870911.0) {
        width /= 2;
        height /= 2;
        if (restart)
            divisor *= 2;
    }
    // Stored once after the loop, so another thread never reads a divisor from halfway through.
    g_settings.imageSizeDivisor = divisor;
    if (outWidth)
        *outWidth = width;
    if (outHeight)
        *outHeight = height;
}

// --- Luminance weights ------------------------------------------------------

void MP_UI_SetLuminanceWeights(float red, float green, float blue)
{
    // Weights from a damaged options file: the current ones stay.
    if (!std::isfinite(red) || !std::isfinite(green) || !std::isfinite(blue))
        return;
    // Scales the weights to a sum of 1, so that grey keeps its brightness: 1, 2, 1 becomes 0.25,
    // 0.5, 0.25. A sum of zero or below is not divided by, and the weights are then stored as
    // given.
    const float sum = red + green + blue;
    if (sum > 0.0f) {
        red /= sum;
        green /= sum;
        blue /= sum;
    }
    g_settings.lumR = red;
    g_settings.lumG = green;
    g_settings.lumB = blue;
}

void MP_UI_GetLuminanceWeights(float *red, float *green, float *blue)
{
    // The three are loaded one after the other, so a set call on another thread can fall in
    // between. A null pointer skips that weight.
    if (red)
        *red = g_settings.lumR;
    if (green)
        *green = g_settings.lumG;
    if (blue)
        *blue = g_settings.lumB;
}

// --- Tone mapping, merge, de-ghosting and alignment ------------------------

void MP_UI_SetTMEdgeProtect(float x)
{
    // One slider value gives both parameters. The exponent falls from 1 at x = 0 to 0.3 at x = 1,
    // fastest near 0 because of the power 0.4. x must not be negative, as powf has no real result
    // there.
    g_settings.tmEdgeProtectMul = x;
    g_settings.tmEdgeProtectExp = 1.0f - 0.7f * powf(x, 0.4f);
}

float MP_UI_GetTMEdgeProtectMul() { return g_settings.tmEdgeProtectMul; }
float MP_UI_GetTMEdgeProtectExp() { return g_settings.tmEdgeProtectExp; }

// Hands out fixed start values and neither reads nor changes the record. Each pointer may be null.
void MP_UI_GetTMDefaults(int *iterations, float *strength, float *exponent, float *v0, float *v1, float *v2,
                         float *v3, float *v4, float *v5, float *v6, float *v7, float *v8, float *v9)
{
    if (iterations)
        *iterations = 4;
    if (strength)
        *strength = 3.0f;
    if (exponent)
        *exponent = 1.0f;
    for (float *v : {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9})
        if (v)
            *v = 0.0f;
}

void MP_UI_SetTM3d(int count) { g_settings.tm3d = count < 0 ? 0 : count; }
int MP_UI_GetTM3d() { return g_settings.tm3d; }
void MP_UI_SetTonemappingMultipleMode(int mode) { g_settings.tonemappingMultipleMode = mode; }
int MP_UI_GetTonemappingMultipleMode() { return g_settings.tonemappingMultipleMode; }
// The limits hold for NaN as well, which becomes 0.
void MP_UI_SetHDRMergeLevel(float level) { g_settings.hdrMergeLevel = clampValue(level, 0.0f, 31.0f); }
float MP_UI_GetHDRMergeLevel() { return g_settings.hdrMergeLevel; }
void MP_UI_SetHDRMergeOption(int option) { g_settings.hdrMergeOption = option; }
int MP_UI_GetHDRMergeOption() { return g_settings.hdrMergeOption; }
void MP_UI_SetDeGhostLocal(int flag) { g_settings.deGhostLocal = flag; }
int MP_UI_GetDeGhostLocal() { return g_settings.deGhostLocal; }

void MP_UI_SetDeGhostLocalMethod(int method)
{
    g_settings.deGhostLocalMethod = method;
    if (g_settings.debugLevel != 0)
        std::printf("DeGhostLocalMethod: %d\n", method);
}

int MP_UI_GetDeGhostLocalMethod() { return g_settings.deGhostLocalMethod; }
void MP_UI_SetDeGhostPanorama(int flag) { g_settings.deGhostPanorama = flag; }
int MP_UI_GetDeGhostPanorama() { return g_settings.deGhostPanorama; }
void MP_UI_SetAlignGenetic(int flag) { g_settings.alignGenetic = flag; }
int MP_UI_GetAlignGenetic() { return g_settings.alignGenetic; }

// --- Animation and random numbers ------------------------------------------

void MP_UI_SetAnimCount(float count) { g_settings.animCount = count; }
float MP_UI_GetAnimCount() { return g_settings.animCount; }
void MP_UI_SetFrameIndex(int index) { g_settings.frameIndex = index <= 0 ? 0 : index; }
int MP_UI_GetFrameIndex() { return g_settings.frameIndex; }
float MP_UI_GetFramesPerSecond() { return g_settings.framesPerSecond; }
void MP_UI_SetVideoDuration(float seconds) { g_settings.videoDuration = seconds; }
float MP_UI_GetVideoDuration() { return g_settings.videoDuration; }

float MP_GetAnimationTime()
{
    // Before init the rate is 0: 0.001 keeps the division finite.
    const float framesPerSecond = g_settings.framesPerSecond;
    // Frame 45 at 30 frames per second gives 1.5 seconds.
    const float fps = framesPerSecond > 0.001f ? framesPerSecond : 0.001f;
    return (float)g_settings.frameIndex / fps;
}

namespace
{
// One step of the generator; the multiplication wraps in 32 bits (done in
// unsigned arithmetic, where wrapping is defined).
int32_t nextRandomState(int32_t state)
{
    // A linear congruential step, so the whole sequence follows from the seed. State 1 becomes
    // 214013 + 2531011 = 2745024.
    return (int32_t)((uint32_t)state * 214013u + 2531011u);
}

int randomValue(int32_t state)
{
    // Takes bits 16 to 30, because the low bits of such a generator repeat after short periods.
    // The result is 0 to 32767, and the mask also removes the sign bits that the shift of a
    // negative state brings in. State 2745024 gives 41.
    return (state >> 16) & 0x7FFF;
}
} // namespace

void MP_SetRandomSeed(int seed) { g_settings.randomState = seed; }

int MP_Random()
{
    // The new state is stored before the number is taken from it, so the seed itself is never the
    // source of a result. Load, step and store are separate, so calls have to come from one thread
    // at a time.
    g_settings.randomState = nextRandomState(g_settings.randomState);
    return randomValue(g_settings.randomState);
}

int MP_GetRandomState() { return g_settings.randomState; }

void MP_AdvanceRandomSeed()
{
    // Stores the 15-bit number as the new state, not the full state that MP_Random would leave.
    // From state 1 the next seed is 41, and after any call it lies in 0 to 32767.
    g_settings.randomState = randomValue(nextRandomState(g_settings.randomState));
}

void MP_SetRandomSeedAt(int k, int seed)
{
    // Each stream has a state of its own, so drawing from one does not shift the numbers of
    // another or of MP_Random.
    if (k >= 0 && k < MP_RANDOM_STREAMS)
        g_settings.randomStreams[k] = seed;
}

int MP_RandomAt(int k)
{
    // The 0 for a bad index is also a number a valid stream can give, so it cannot serve as an
    // error test. A stream that was never seeded starts from state 0, and its first number is 38.
    if (k < 0 || k >= MP_RANDOM_STREAMS)
        return 0;
    g_settings.randomStreams[k] = nextRandomState(g_settings.randomStreams[k]);
    return randomValue(g_settings.randomStreams[k]);
}

// --- Progress and run state ------------------------------------------------

void MP_UI_ResetProgress() { g_settings.progress = 0.0f; }

void MP_SetProgress(float x)
{
    // Limited before the comparison: a NaN becomes 0 and so cannot raise anything, and a value
    // above 1 cannot block later reports. A new operation has to call MP_UI_ResetProgress first,
    // or the bar stays at the old maximum.
    g_settings.progress.raiseTo(clampValue(x, 0.0f, 1.0f));
}

float MP_UI_GetProgress() { return clampValue((float)g_settings.progress, 0.0f, 1.0f); }
int MP_UI_GetProgressBarUpdateDelayTime() { return g_settings.progressBarUpdateDelayTime; }
void MP_UI_SetProcessing(int flag) { g_settings.processing = flag; }
int MP_UI_GetProcessing() { return g_settings.processing; }
void MP_UI_SetEscapePressed(int flag) { g_settings.escapePressed = flag; }
int MP_UI_GetEscapePressed() { return g_settings.escapePressed; }
// Atomic: set by the thread that cancels, read by the one running the bands.
// Outside the settings record, so a settings reset never races with it.
namespace
{
std::atomic<int> g_abort{0};
}
// The flag stays set until it is cleared through this call; reset, restore and init do not touch
// it.
void MP_UI_SetAbort(int flag) { g_abort.store(flag); }
int MP_UI_GetAbort() { return g_abort.load(); }
int MP_UI_GetKeepBuffers() { return 0; }
void MP_UI_SetBatchMode(int flag) { g_settings.batchMode = flag; }
int MP_UI_GetBatchMode() { return g_settings.batchMode; }
void MP_UI_SetRealtimePreview(int flag) { g_settings.realtimePreview = flag; }
int MP_UI_GetRealtimePreview() { return g_settings.realtimePreview; }
void MP_UI_SetRealtimePreviewTime(float ms) { g_settings.realtimePreviewTime = ms; }
float MP_UI_GetRealtimePreviewTime() { return g_settings.realtimePreviewTime; }
void MP_UI_SetGalleryMode(int mode) { g_settings.galleryMode = mode; }
int MP_UI_GetGalleryMode() { return g_settings.galleryMode; }
void MP_UI_SetGalleryProgress(float progress) { g_settings.galleryProgress = progress; }
float MP_UI_GetGalleryProgress() { return g_settings.galleryProgress; }
void MP_UI_SetGalleryTime(float ms) { g_settings.galleryTime = ms; }
float MP_UI_GetGalleryTime() { return g_settings.galleryTime; }
void MP_UI_SetDebugLevel(int level) { g_settings.debugLevel = level; }
int MP_UI_GetDebugLevel() { return g_settings.debugLevel; }

// --- User-interface flags ---------------------------------------------------

void MP_UI_SetRawDevelopmentMode(int flag) { g_settings.rawDevelopmentMode = flag; }
// This and the flags below return the integer that was stored, not reduced to 0 or 1, so test them
// against zero.
int MP_UI_GetRawDevelopmentMode() { return g_settings.rawDevelopmentMode; }
void MP_UI_SetConfirmDialogs(int flag) { g_settings.confirmDialogs = flag; }
int MP_UI_GetConfirmDialogs() { return g_settings.confirmDialogs; }
void MP_UI_SetCompressData(int flag) { g_settings.compressData = flag; }
int MP_UI_GetCompressData() { return g_settings.compressData; }
void MP_UI_SetParallelThreads(int flag) { g_settings.parallelThreads = flag; }
int MP_UI_GetParallelThreads() { return g_settings.parallelThreads; }
void MP_UI_SetCommandLineLoading(int flag) { g_settings.commandLineLoading = flag; }
int MP_UI_GetCommandLineLoading() { return g_settings.commandLineLoading; }
void MP_UI_SetFilmTypPrePost(int flag) { g_settings.filmTypPrePost = flag; }
int MP_UI_GetFilmTypPrePost() { return g_settings.filmTypPrePost; }
void MP_UI_SetExposureEditMode(int flag) { g_settings.exposureEditMode = flag; }
int MP_UI_GetExposureEditMode() { return g_settings.exposureEditMode; }
void MP_UI_SetStencilActive(int flag) { g_settings.stencilActive = flag; }
int MP_UI_GetStencilActive() { return g_settings.stencilActive; }
void MP_UI_SetSelectivePainterActive(int flag) { g_settings.selectivePainterActive = flag; }
int MP_UI_GetSelectivePainterActive() { return g_settings.selectivePainterActive; }
// Init leaves this flag and the module window flag alone, so they keep their state across it.
void MP_UI_SetColorModuleActive(int flag) { g_settings.colorModuleActive = flag; }
int MP_UI_GetColorModuleActive() { return g_settings.colorModuleActive; }
void MP_UI_SetModuleWindowOpen(int flag) { g_settings.moduleWindowOpen = flag; }
int MP_UI_GetModuleWindowOpen() { return g_settings.moduleWindowOpen; }
void MP_UI_SetDialogOpen(int flag) { g_settings.dialogOpen = flag; }
int MP_UI_GetDialogOpen() { return g_settings.dialogOpen; }
void MP_UI_SetUndoSave(int flag) { g_settings.undoSave = flag; }
int MP_UI_GetUndoSave() { return g_settings.undoSave; }
void MP_UI_SetHistoryEnabled(int flag) { g_settings.historyEnabled = flag; }
int MP_UI_GetHistoryEnabled() { return g_settings.historyEnabled; }
void MP_UI_SetGrainAnalogDefault(int flag) { g_settings.grainAnalogDefault = flag; }
int MP_UI_GetGrainAnalogDefault() { return g_settings.grainAnalogDefault; }
void MP_UI_SetPanoramaMode(int flag) { g_settings.panoramaMode = flag; }
int MP_UI_GetPanoramaMode() { return g_settings.panoramaMode; }
void MP_UI_SetRadiusDisplay(int flag) { g_settings.radiusDisplay = flag; }
int MP_UI_GetRadiusDisplay() { return g_settings.radiusDisplay; }
void MP_UI_SetDisplayRadius(float radius) { g_settings.displayRadius = radius; }
float MP_UI_GetDisplayRadius() { return g_settings.displayRadius; }
void MP_UI_SetDisplayQuality(int flag) { g_settings.displayQuality = flag; }
int MP_UI_GetDisplayQuality() { return g_settings.displayQuality; }
void MP_UI_SetShowLimits(int flag) { g_settings.showLimits = flag; }
int MP_UI_GetShowLimits() { return g_settings.showLimits; }
void MP_UI_SetPickerHandleSize(int pixels) { g_settings.pickerHandleSize = pixels; }
int MP_UI_GetPickerHandleSize() { return g_settings.pickerHandleSize; }

// --- Style colours -----------------------------------------------------------

namespace
{
int channel(int color, int shift)
{
    // Colours are packed as 0xRRGGBB: shift 16 gives red, 8 green and 0 blue.
    return (color >> shift) & 0xFF;
}

int packColor(int r, int g, int b)
{
    // Each channel must already lie in 0 to 255; 256 in blue would show up as 1 in green.
    return (r << 16) | (g << 8) | b;
}

// Applies `f` to each channel of `color` and packs the results.
template <class F> int mapChannels(int color, F f)
{
    return packColor(f(channel(color, 16)), f(channel(color, 8)), f(channel(color, 0)));
}

constexpr int kAccentColor = 0xFF8528;
} // namespace

void MP_UI_SetBackgroundColor(int color) { g_settings.backgroundColor = color; }
// The accent mix and the frame colour are worked out from this value on each call, so a new
// background needs no refresh of them.
int MP_UI_GetBackgroundColor() { return g_settings.backgroundColor; }
void MP_UI_SetButtonColor(int color) { g_settings.buttonColor = color; }
int MP_UI_GetButtonColor() { return g_settings.buttonColor; }
void MP_UI_SetButtonHighlightColor(int color) { g_settings.buttonHighlightColor = color; }
int MP_UI_GetButtonHighlightColor() { return g_settings.buttonHighlightColor; }
void MP_UI_SetTextColor(int color) { g_settings.textColor = color; }
int MP_UI_GetTextColor() { return g_settings.textColor; }
void MP_UI_SetMidGreyColor(int color) { g_settings.midGreyColor = color; }
int MP_UI_GetMidGreyColor() { return g_settings.midGreyColor; }
void MP_UI_SetDarkGreyColor(int color) { g_settings.darkGreyColor = color; }
int MP_UI_GetDarkGreyColor() { return g_settings.darkGreyColor; }
void MP_UI_SetStyleShade(float shade) { g_settings.styleShade = shade; }
float MP_UI_GetStyleShade() { return g_settings.styleShade; }

int MP_UI_GetAccentMixColor()
{
    // Read once, so that all three channels come from the same background even if it is changed
    // meanwhile. With 0x2E2E2E, red is (46 * 30 + 255 * 70) / 100 = 192, green 106 and blue 41,
    // which packs to 0xC06A29.
    const int bg = g_settings.backgroundColor;
    const int shifts[3] = {16, 8, 0};
    int mixed[3];
    for (int i = 0; i < 3; ++i)
        mixed[i] = (channel(bg, shifts[i]) * 30 + channel(kAccentColor, shifts[i]) * 70) / 100;
    return packColor(mixed[0], mixed[1], mixed[2]);
}

void MP_UI_SetGraphColor(int color) { g_settings.graphColor = color; }

int MP_UI_GetGraphColor(int variant)
{
    // For the start colour 0x8F8F8F each channel is 143: variant 0 gives 71, variant 2 gives 214,
    // and variant 3 would give 429 and is cut to 255. Any other variant returns the colour
    // unchanged. The cut keeps a bright channel from spilling into its neighbour when packed.
    return mapChannels(g_settings.graphColor, [variant](int c) {
        switch (variant) {
        case 0: return c / 2;
        case 2: return c * 150 / 100 < 255 ? c * 150 / 100 : 255;
        case 3: return c * 300 / 100 < 255 ? c * 300 / 100 : 255;
        default: return c;
        }
    });
}

int MP_UI_GetFrameColor(int percent)
{
    // Limiting the percentage first keeps the product below small: a base is at most 157, so it
    // never exceeds 157000.
    percent = clampValue(percent, 0, 1000);
    return mapChannels(g_settings.backgroundColor, [percent](int c) {
        // The added 60 keeps the frame visible on a black background, where the base is 30. For
        // channel 46 the base is 53, so 100 percent gives 53, 200 percent gives 106 and 1000
        // percent is cut to 255.
        const int base = (c + 60) * 50 / 100;
        return clampValue(base * percent / 100, 0, 255);
    });
}

// --- Other ------------------------------------------------------------------

void MP_UI_SetSPAmbientLight(int active, int type, float intensity, float softness)
{
    // Four separate stores: a reader on another thread can see the new type with the old
    // intensity.
    g_settings.spAmbientActive = active;
    g_settings.spAmbientType = type;
    g_settings.spAmbientIntensity = intensity;
    g_settings.spAmbientSoftness = softness;
}

void MP_UI_GetSPAmbientLight(int *active, int *type, float *intensity, float *softness)
{
    if (active)
        *active = g_settings.spAmbientActive;
    if (type)
        *type = g_settings.spAmbientType;
    if (intensity)
        *intensity = g_settings.spAmbientIntensity;
    if (softness)
        *softness = g_settings.spAmbientSoftness;
}

float MP_CalcPreviewScaling(int fullWidth, int fullHeight, int width, int height)
{
    // Compares the longer sides, so the result does not depend on portrait or landscape. A 6000 x
    // 4000 image with a 1500 x 1000 preview gives 0.25.
    const int full = fullWidth > fullHeight ? fullWidth : fullHeight;
    const int part = width > height ? width : height;
    // A missing full size would divide by zero: the preview is then the image.
    if (full <= 0)
        return 1.0f;
    return (float)part / (float)full;
}

void MP_UI_CalcZoomTable(int type)
{
    const float pi = 3.14159265358979f;
    // Each curve maps the position t in 0 to 1 to a value a in 0 to 1. For the curved types, b is
    // the distance from the centre, m its size scaled to 0 to 1 and s its sign, so both halves
    // mirror each other.
    for (int i = 0; i < 256; ++i) {
        const float t = (float)i / 255.0f;
        const float b = t - 0.5f;
        const float m = 2.0f * fabsf(b);
        const float s = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
        float a;
        switch (type) {
        case 1: a = t; break;
        // The root makes the curve steep at the centre and flatter towards the ends. Entry 64
        // becomes 2410 here, against 4112 for the straight line of type 1.
        case 2: a = (s * sqrtf(m) + 1.0f) / 2.0f; break;
        case 3: a = (s * powf(m, 0.333f) + 1.0f) / 2.0f; break;
        // The sine does the reverse at the ends, where it levels out; types 5 and 6 put the root
        // curves through it.
        case 4: a = (sinf(b * pi) + 1.0f) / 2.0f; break;
        case 5: a = (sinf(s * sqrtf(m) * pi / 2.0f) + 1.0f) / 2.0f; break;
        case 6: a = (sinf(s * powf(m, 0.333f) * pi / 2.0f) + 1.0f) / 2.0f; break;
        // An unknown type fills the table with zeros instead of keeping the old curve.
        default: a = 0.0f; break;
        }
        // Fixed point with 16384 as 1.0, rounded down. The top value itself occurs, in the last
        // entry, and the clamp catches curves that rounding carries just past either end.
        MP_ZoomTable[i] = (int)(clampValue(a, 0.0f, 1.0f) * 16384.0f);
    }
    if (g_settings.debugLevel != 0)
        std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
}
