// The mask frames: the steps around a mask measure. The accumulated mask and
// the work plane are the optimizer buffer set's; the luminance plane (and the
// per-pixel weights) come from the work memory, and the luminance plane
// doubles as the smoothing blur's temporary plane. Nothing is allocated in a
// band job, and the image is written only after every step that can fail.
#include "engine/masks/MP_MaskFrames.h"

#include "engine/masks/MP_MaskOperations.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Block of the band jobs; the engine runs one operation at a time.
struct SMaskBlock : KernelJobBlock
{
    SMaskLuminanceContext context;
    SMaskStrengthCurve curve;
    // The callbacks and pointers below are set just before the job that reads them starts. The
    // rest may still hold an earlier run's values, so a new job must have everything it reads set
    // first.
    MP_MaskLuminanceValue value = nullptr;
    MP_MaskColourRow colourRow = nullptr;
    MP_MaskShapeRow shapeRow = nullptr;
    const SMaskColourRuleDriver *rule = nullptr;
    const float *constants = nullptr;
    const float *spline = nullptr; // six (x, y) points
    float tolerance = 0.0f;
    // Fraction of the image height where the fade of an aboveHorizon rule reaches zero.
    float horizon = 1.0f;
};
// All bands of a job read this one block at the same time, so its fields must not change until the
// job is done.
SMaskBlock g_mask;

// The value of every luminance for the measures of the luminance alone.
uint16_t g_valueLut[65536];

// The sum is taken in 64 bits and clamped before narrowing: 65000 + 1000 gives 65535, where a bare
// cast to 16 bits would wrap to 464.
uint16_t withTerm(int value, int term)
{
    return (uint16_t)std::clamp<int64_t>((int64_t)value + term, 0, 65535);
}

// Clamps before the cast, as a value of 65536 would otherwise wrap to 0.
uint16_t toPlaneMaskFrames(float value)
{
    return (uint16_t)std::clamp(MP_TruncToInt(value), 0, 65535);
}

// A negative row marks a slider the driver does not have, and reads as 0. For the invert and
// preview sliders that means no inversion and a preview weight of 0.
float slider(const MP_Params &params, int row)
{
    return row >= 0 ? params.p[row][0] : 0.0f;
}

// `rows` is only the length of the range split into bands: image rows for the pixel jobs, 65536
// table entries for the table jobs.
void runJobs(MP_JobWorker worker, int rows, const MP_Params *params)
{
    MP_Job job;
    job.block = &g_mask;
    job.params = params;
    MP_RunBands(worker, job, rows, MP_UI_GetThreadCount());
}

void runWaves(MP_JobWorker worker, int rows, const MP_Params *params)
{
    MP_Job job;
    job.block = &g_mask;
    job.params = params;
    MP_RunBandWaves(worker, job, rows, MP_UI_GetThreadCount());
}

// Both optimizer planes, or false when the set is missing or smaller than
// the image (a set kept from a smaller image would be overrun).
bool optimizerPlanes(int width, int height, uint16_t *&mask, uint16_t *&work)
{
    mask = MP_UI_GetOptimizerMaskBuffer();
    work = MP_UI_GetOptimizerWorkBuffer();
    // Pixel counts are compared, not the sides, so a 300 x 200 set also serves a 200 x 300 image.
    // Both products are widened to 64 bits first.
    const int64_t stored = (int64_t)MP_UI_GetOptimizerBufferWidth() * MP_UI_GetOptimizerBufferHeight();
    return mask && work && (int64_t)width * height <= stored;
}

// The opening step of every frame: the optimizer planes first (their
// absence is the common failure), then the arguments.
int openPlanes(int width, int height, const uint16_t *source, const uint16_t *destination, const MP_Params *params,
               int sourceBytesPerPixel, int destinationBytesPerPixel, uint16_t *&mask, uint16_t *&work)
{
    if (!optimizerPlanes(width, height, mask, work) || !source || !destination || !params)
        return MP_ZEROPOINTER;
    // Needed although the planes were accepted: two negative sides have a positive product and
    // pass the size test above.
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    // Six bytes are three 16-bit channels, the layout the jobs index as 3 values per pixel.
    if (sourceBytesPerPixel != 6 || destinationBytesPerPixel != 6)
        return MP_WRONGFORMAT;
    // The frames return on a nonzero code, so this relies on MP_SUCCESS being 0.
    return MP_SUCCESS;
}

// Leaves lum, params and lumAmount alone. The luminance frame fills them in afterwards; the jobs
// of the other two frames do not read them.
SMaskLuminanceContext planeContext(int width, int height, const uint16_t *source, uint16_t *work)
{
    SMaskLuminanceContext context;
    context.width = width;
    context.height = height;
    context.source = source;
    context.work = work;
    return context;
}

// The image shows the accumulated mask: a separate destination first gets
// the source, so only the preview changes the picture.
void showMask(const uint16_t *source, uint16_t *destination, const uint16_t *mask, int width, int height,
              float previewFraction, const MP_Params *params)
{
    // Must come before the blend, which it would otherwise overwrite. Working in place needs no
    // copy.
    if (source != destination)
        MP_MT_CopyRGB16(source, destination, width, height);
    MP_MT_BlendGrey16IntoRGB16(destination, mask, width, height, MP_MaskPreviewWeight(previewFraction), params);
}

void jobSplineTable(MP_Job job)
{
    // The points lie interleaved as x, y: the even indices pass the six x values, then the odd
    // ones the six y values. The band range counts table entries, not rows.
    const float *s = job.blockAs<SMaskBlock>().spline;
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
}

// The band range is a range of luminances here. Slider term and clamping go into the table too, so
// the pixel pass is a plain look-up.
void jobValueTable(MP_Job job)
{
    const SMaskBlock &b = job.blockAs<SMaskBlock>();
    for (int lum = job.y_begin; lum < job.y_end; ++lum)
        g_valueLut[lum] = withTerm(b.value(lum, b.constants), MP_Grey16LuminanceTerm(b.context.lumAmount, lum));
}

void jobLookUp(MP_Job job)
{
    // Rows lie without gaps, so a band of rows is one run of pixels from y_begin * width to y_end
    // * width.
    const SMaskLuminanceContext &c = job.blockAs<SMaskBlock>().context;
    const size_t first = (size_t)job.y_begin * c.width;
    const size_t end = (size_t)job.y_end * c.width;
    for (size_t i = first; i < end; ++i)
        c.work[i] = g_valueLut[c.lum[i]];
}

void jobColourMeasure(MP_Job job)
{
    const SMaskBlock &b = job.blockAs<SMaskBlock>();
    const SMaskLuminanceContext &c = b.context;
    // The measure fills a small stack array per chunk, so the job needs no allocation. Chunks
    // ignore row ends and the last one is shorter: 1000 pixels run as 256, 256, 256 and 232.
    constexpr int kChunk = 256;
    float x[kChunk];
    const size_t first = (size_t)job.y_begin * c.width;
    const size_t end = (size_t)job.y_end * c.width;
    for (size_t start = first; start < end; start += kChunk) {
        const int n = (int)std::min<size_t>(kChunk, end - start);
        b.colourRow(c.source + 3 * start, n, x, b.constants);
        // The curve turns the measure into a plane value first; the luminance term is added after
        // it and so is not bent by the curve.
        for (int i = 0; i < n; ++i)
            c.work[start + i] = withTerm(MP_MaskCurveValue(b.curve, x[i]),
                                         MP_Grey16LuminanceTerm(c.lumAmount, c.lum[start + i]));
    }
}

void jobShape(MP_Job job)
{
    const SMaskBlock &b = job.blockAs<SMaskBlock>();
    const SMaskLuminanceContext &c = b.context;
    // The callback gets the row number and the full image size, so its result does not depend on
    // how the rows were split into bands.
    for (int y = job.y_begin; y < job.y_end; ++y)
        b.shapeRow(b.constants, y, c.width, c.height, c.work + (size_t)y * c.width);
}

void jobColourRule(MP_Job job)
{
    const SMaskBlock &b = job.blockAs<SMaskBlock>();
    const SMaskLuminanceContext &c = b.context;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *rgb = c.source + (size_t)y * c.width * 3;
        uint16_t *out = c.work + (size_t)y * c.width;
        float fade = 1.0f;
        if (b.rule->aboveHorizon) {
            // Fades with the fourth power of the height down to the horizon, and is 0 from there
            // on. With 1000 rows and a horizon of 0.5, row 250 gives q = 0.5 and a fade of 0.9375;
            // row 500 gives q = 1 and 0.
            const float q = ((float)y / (float)c.height) / b.horizon;
            fade = q < 1.0f ? 1.0f - q * q * q * q : 0.0f;
        }
        for (int x = 0; x < c.width; ++x) {
            float h = 0.0f, s = 0.0f, v = 0.0f;
            MP_RGBtoHSVInline(rgb[3 * x] / 65535.0f, rgb[3 * x + 1] / 65535.0f, rgb[3 * x + 2] / 65535.0f, h, s, v);
            const int w = toPlaneMaskFrames(65535.0f * (b.rule->weight(h, s, v, b.tolerance) * fade));
            // Reversal comes after the fade, so below the horizon a reversed rule yields 65535,
            // not 0.
            out[x] = (uint16_t)(b.rule->reversed ? 65535 - w : w);
        }
    }
}
} // namespace

float MP_MaskLuminanceAmount(float fraction)
{
    const float d = (fraction - 0.5f) * 2.0f;
    return d > 0.0f ? d * d : (d < 0.0f ? -(d * d) : 0.0f);
}

// Scales with the preview factor, so a reduced image is blurred over the same share of the
// picture: a fraction of 0.5 is 25 pixels at factor 1 and 5 at 0.2.
float MP_MaskSmoothingRadius(float fraction, const MP_Params &params)
{
    return fraction * 50.0f * params.previewscalingfactor;
}

// Switches at about 0.6, not 0.5: 0.5 becomes 0.9 and truncates to 0, 0.7 becomes 1.1 and gives 1.
// The result is exactly 0 or 1.
int MP_MaskInvertFlag(float fraction)
{
    return MP_TruncToInt(fraction + 0.4f) != 0 ? 1 : 0;
}

// Fixed-point weight with 16384 as one: 0.5 gives 8192.
int MP_MaskPreviewWeight(float fraction)
{
    return MP_TruncToInt(fraction * 16384.0f);
}

// Maps strength to a gamma: 0.5 is linear, less gives up to about 5, which darkens, and more goes
// down towards 0, which lifts. The factor 1.999 instead of 2 keeps gamma at about 0.001 for s = 1;
// at exactly 0 each input would become 1 and the mask would lose its shape.
SMaskStrengthCurve MP_MaskStrengthCurve(float s)
{
    SMaskStrengthCurve curve;
    // Falls from 0.0001 at s = 0 to 0.000001 at s = 1.
    curve.epsilon = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    if (s >= 0.5f) {
        const float d = (s - 0.5f) * 1.999f;
        curve.gamma = 1.0f - d * d;
    } else {
        const float d = (0.5f - s) * 1.999f;
        curve.gamma = 4.0f * (d * d) + 1.0f;
    }
    return curve;
}

// Epsilon squeezes 0..1 into epsilon..1, so the power never starts from 0 for an x in range. At
// strength 0.5 an x of 0.5 gives about 32769; at strength 1 even x = 0 comes out near 0.986 of
// full scale.
int MP_MaskCurveValue(const SMaskStrengthCurve &curve, float x)
{
    return MP_TruncToInt(65535.0f * powf(x * (1.0f - curve.epsilon) + curve.epsilon, curve.gamma));
}

// Calls `value` once per possible luminance instead of once per pixel. The context needs its lum
// and work planes.
void MP_MaskMeasureByLuminance(const SMaskLuminanceContext &context, MP_MaskLuminanceValue value,
                               const float *constants)
{
    g_mask.context = context;
    g_mask.value = value;
    g_mask.constants = constants;
    runJobs(jobValueTable, 65536, context.params);
    // Reads the table built by the job above, which must be complete by then.
    runJobs(jobLookUp, context.height, context.params);
}

// For measures that need the colour, worked out pixel by pixel. Here context.params must not be
// null: the strength comes from the first slider.
void MP_MaskMeasureByColour(const SMaskLuminanceContext &context, MP_MaskColourRow row, const float *constants)
{
    g_mask.context = context;
    g_mask.colourRow = row;
    g_mask.constants = constants;
    g_mask.curve = MP_MaskStrengthCurve(context.params->p[0][0]);
    runJobs(jobColourMeasure, context.height, context.params);
}

int MP_RunLuminanceMask(const SMaskLuminanceDriver &driver, int width, int height, const uint16_t *source,
                        uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                        const MP_Params *params)
{
    // Taken before anything else because g_mask and the value table are shared; a nested run would
    // overwrite them under the running one.
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return MP_NESTEDRUN;
    uint16_t *mask = nullptr;
    uint16_t *work = nullptr;
    if (const int code = openPlanes(width, height, source, destination, params, sourceBytesPerPixel,
                                    destinationBytesPerPixel, mask, work))
        return code;
    const size_t pixels = (size_t)width * height;
    MP_WorkBlock lumBlock(pixels * sizeof(uint16_t));
    if (!lumBlock)
        return MP_OUTOFMEMORY;
    uint16_t *lum = lumBlock.as<uint16_t>();
    const MP_Params &p = *params;

    // The spline table is built before the measure runs, so a measure can rely on it.
    if (driver.splineRow >= 0) {
        g_mask.spline = p.p[driver.splineRow];
        runJobs(jobSplineTable, 65536, params);
    }
    // Per-pixel weights are a refinement: without their memory the record's
    // weights serve. Their smoothing must run, though, or the luminance would
    // depend on the memory at hand.
    MP_WorkBlock weightBlock;
    const uint16_t *weights = nullptr;
    if (MP_UI_GetLuminancePerPixel() > 0 && weightBlock.acquire(pixels * 3 * sizeof(uint16_t))) {
        // Any failure of the smoothing is reported as MP_OUTOFMEMORY, whatever code it returned.
        if (MP_calcPreSmoothing(0.25f, source, weightBlock.as<uint16_t>(), width, height, sourceBytesPerPixel,
                                6) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        weights = weightBlock.as<uint16_t>();
    }
    MP_MT_CalcGrey16Luminance(source, weights, lum, width, height, params);

    SMaskLuminanceContext context = planeContext(width, height, source, work);
    context.lum = lum;
    context.params = params;
    context.lumAmount = MP_MaskLuminanceAmount(slider(p, driver.lumAdditionRow));
    // The driver's callback has to fill the work plane. The steps below read only that plane,
    // which frees the luminance plane for the blur.
    driver.measure(context);

    if (driver.smoothingRow >= 0) {
        const float radius = MP_MaskSmoothingRadius(p.p[driver.smoothingRow][0], p);
        // A radius below one pixel skips the blur and the normalizing that prepares it.
        if (radius >= 1.0f) {
            MP_MT_CalcGrey16Normalize(work, width, height, params);
            // The luminance plane has served; it is the blur's temporary plane.
            if (const int code = MP_CalcGrey16BlurTemp(work, width, height, radius, lum))
                return code;
        }
    }
    // Repeated after the blur, since averaging pulls the extremes in and the plane may no longer
    // use its full range.
    MP_MT_CalcGrey16Normalize(work, width, height, params);
    const int invert = MP_MaskInvertFlag(slider(p, driver.invertRow));
    // invertBelow swaps the meaning of the slider: left at 0 it inverts, and past the switching
    // point it does not.
    MP_MT_CalcGrey16Invert(work, width, height, driver.invertBelow ? !invert : invert, params);
    const float amount = driver.amountRow >= 0 ? p.p[driver.amountRow][0] : 1.0f;
    MP_MT_CalcGrey16Amount(work, width, height, amount, params);
    // From here the shared mask carries this result together with those of earlier masks; the
    // steps before touched only the work plane.
    MP_MT_CalcGrey16Min(mask, work, width, height, params);
    // A faded mask keeps its fading: stretching it would undo it.
    if (amount >= 1.0f)
        MP_MT_CalcGrey16Normalize(mask, width, height, params);
    // A failure here returns before showMask, so the image is unchanged, though the accumulated
    // mask has already taken this one in.
    if (driver.erode) {
        if (const int code = MP_MT_CalcSPGrey16Erode(1, width, height, mask))
            return code;
    }
    showMask(source, destination, mask, width, height, slider(p, driver.previewRow), params);
    return MP_SUCCESS;
}

// Computes the mask from position alone, so it needs no luminance plane, smoothing or normalizing.
// `shape` is kept as a bare pointer and read by the band jobs.
int MP_RunGeometricMask(const SMaskGeometricDriver &driver, const float *shape, int width, int height,
                        const uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, const MP_Params *params)
{
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return MP_NESTEDRUN;
    uint16_t *mask = nullptr;
    uint16_t *work = nullptr;
    if (const int code = openPlanes(width, height, source, destination, params, sourceBytesPerPixel,
                                    destinationBytesPerPixel, mask, work))
        return code;
    const MP_Params &p = *params;
    // No source is passed on: the row callback receives only the constants, the position and the
    // work row.
    g_mask.context = planeContext(width, height, nullptr, work);
    g_mask.shapeRow = driver.row;
    g_mask.constants = shape;
    runWaves(jobShape, height, params);
    MP_MT_CalcGrey16Invert(work, width, height, MP_MaskInvertFlag(slider(p, driver.invertRow)), params);
    // Without an amount slider the step is skipped and the mask counts in full.
    if (driver.amountRow >= 0)
        MP_MT_CalcGrey16Amount(work, width, height, p.p[driver.amountRow][0], params);
    MP_MT_CalcGrey16Min(mask, work, width, height, params);
    showMask(source, destination, mask, width, height, slider(p, driver.previewRow), params);
    return MP_SUCCESS;
}

// The slider rows are fixed here instead of named by the driver: 0 tolerance, 1 smoothing, 2
// inversion, 3 preview, and the second value of row 4 the horizon.
int MP_RunColourRuleMask(const SMaskColourRuleDriver &driver, int width, int height, const uint16_t *source,
                         uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                         const MP_Params *params)
{
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return MP_NESTEDRUN;
    uint16_t *mask = nullptr;
    uint16_t *work = nullptr;
    if (const int code = openPlanes(width, height, source, destination, params, sourceBytesPerPixel,
                                    destinationBytesPerPixel, mask, work))
        return code;
    const MP_Params &p = *params;
    g_mask.context = planeContext(width, height, source, work);
    g_mask.rule = &driver;
    // The power below 1 raises small settings: 0.0625 becomes 0.125, while 0 and 1 stay.
    g_mask.tolerance = powf(p.p[0][0], 0.75f);
    // The floor keeps the division by the horizon in jobColourRule away from zero.
    g_mask.horizon = std::max(0.001f, p.p[4][1]);
    runWaves(jobColourRule, height, params);
    // Median before blur: it drops lone outlying pixels, which the blur would smear into their
    // surroundings. If either step fails, the accumulated mask and the image are still as they
    // were.
    if (const int code = MP_MT_CalcGrey16Median(1, width, height, work))
        return code;
    if (const int code = MP_CalcGrey16Blur(work, width, height, MP_MaskSmoothingRadius(p.p[1][0], p)))
        return code;
    MP_MT_CalcGrey16Invert(work, width, height, MP_MaskInvertFlag(p.p[2][0]), params);
    MP_MT_CalcGrey16Min(mask, work, width, height, params);
    showMask(source, destination, mask, width, height, p.p[3][0], params);
    return MP_SUCCESS;
}
