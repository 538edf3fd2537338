// Luminance contrast: each pixel's luminance C is overlaid with the blurred,
// inverted luminance D of its surroundings; the ratio of the two scales the
// channels (so dark surroundings lift a pixel and bright ones lower it), a
// brightness curve and a mask curve over C follow, and the result is screened
// over the input by k = sqrt(strength). Rows: 0 strength, 1 detail size (the
// blur kernel, up to a quarter of the long side), 2 brightness (0.5 neutral),
// 3 mask curve, 4 layer method and opacity, 5 geometry.
//
// The operator works in place on the destination buffer: it reads the image
// there and writes its result back; the source argument is not read.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr int kLuminanceContrastComboRow = 4;
constexpr int kLuminanceContrastGeometryRow = MP_LUMINANCECONTRAST_GEOMETRY_ROW;
static_assert(MP_LUMINANCECONTRAST_SPLINE_ROW == 3, "the mask comes from MP_JobSplineLutRow3");
constexpr int kAmount = 0; // a = 2 s, the weight of the local factor
constexpr int kMix = 1;    // k = sqrt(s), the weight of the screen
constexpr int kLuminanceContrastBlurPasses = 3;
// The plane holds half-scale luminance, 0 .. 32767: the box blur works on
// signed 16-bit values.
constexpr int kPlaneMax = 32767;

// The call's blurred plane and per-pixel weights (null for the record's
// weights), set by the driver before the main passes; the engine's
// operation guard keeps calls from overlapping.

// f = (1 - s) * 2 - 2 = -2 s, exactly 0 for s = 0.
float strengthTerm(const MP_Params &params)
{
    return (1.0f - params.p[0][0]) * 2.0f - 2.0f;
}

// The plane pass's block.
struct SPlaneBlock : KernelJobBlock
{
    int width = 0;
    const uint16_t *image = nullptr;
    const uint16_t *weights = nullptr; // per-pixel weights, or null
    uint16_t *plane = nullptr;
    int lum[3] = {};                   // trunc(lum * 16384) of red, green, blue
    bool invert = false;
};

// Half-scale luminance of rows y_begin .. y_end - 1, inverted for a
// strength above 0. Limited to 0 .. 32767: weights summing above 1 (record
// or per-pixel ones) would otherwise wrap to negative values in the plane.
void planeRows(MP_Job job)
{
    const SPlaneBlock &b = job.blockAs<SPlaneBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *c = b.image + 3 * i;
        int64_t lambda;
        if (b.weights) {
            const uint16_t *w = b.weights + 3 * i;
            // Each product halved before the sum, so the sum stays in 32 bits.
            const uint32_t sum = (((uint32_t)c[1] * w[1]) >> 1) + (((uint32_t)c[2] * w[2]) >> 1) +
                                 (((uint32_t)c[0] * w[0]) >> 1);
            lambda = sum >> 15;
        } else {
            lambda = ((int64_t)b.lum[0] * c[0] + (int64_t)b.lum[1] * c[1] + (int64_t)b.lum[2] * c[2]) >> 15;
        }
        const int v = (int)std::clamp<int64_t>(lambda, 0, kPlaneMax);
        b.plane[i] = (uint16_t)(b.invert ? kPlaneMax - v : v);
    }
}

void prepareLuminanceContrast(ColourJobBlock &b, const MP_Params &params)
{
    const float f = strengthTerm(params);
    b.setting[kAmount] = std::fabs(f);
    b.setting[kMix] = std::pow(-0.5f * f, 0.5f);
    // Brightness exponent: 1 at the slider's middle, 0.1 at "bright", 8 at "dark".
    const float v = (1.0f - params.p[2][0]) * 2.0f;
    b.powerExponent = v <= 1.0f ? v * 0.9f + 0.1f : v * v * v;
}

// The brightness curve into MP_SharedLut and the mask curve, over the same entries.
void tablesLuminanceContrast(MP_Job job)
{
    MP_JobPowerLut(job);
    MP_JobSplineLutRow3(job);
}

// The luminance C of pixel `pixel` with channels c (0..1).
inline float luminanceLuminanceContrast(const ColourJobBlock &b, const float *c, size_t pixel, const MP_Params &p)
{
    if (b.weights) {
        const uint16_t *w = b.weights + 3 * pixel;
        return ((float)w[0] * c[0] + (float)w[1] * c[1] + (float)w[2] * c[2]) * (1.0f / 32767.0f);
    }
    return p.lumg * c[1] + p.lumr * c[0] + p.lumb * c[2];
}

// The effect of one pixel (channels c, 0..1).
inline void contrast(const float *c, size_t pixel, const ColourJobBlock &b, const MP_Params &p, float *out)
{
    const float lum = luminanceLuminanceContrast(b, c, pixel, p);
    const float d = (float)static_cast<const uint16_t *>(b.kernelData)[pixel] * 3.0518509e-05f;
    // An overlay of D onto C.
    const float x = lum < 0.5f ? 2.0f * lum * d : 1.0f - 2.0f * (1.0f - lum) * (1.0f - d);
    const float a = b.setting[kAmount];
    const float q = std::max(0.0f, x / (lum + 0.001f) * a + (1.0f - a));
    const float m = MP_CurveLut[MP_OpLutIndexOf(lum)];
    const float k = b.setting[kMix];
    for (int i = 0; i < 3; ++i) {
        const float c1 = std::clamp(q * c[i], 0.0f, 1.0f);
        const float inner = (1.0f - m) * c[i] + m * MP_SharedLut[MP_OpLutIndexOf(c1)];
        out[i] = (1.0f - (1.0f - inner) * (1.0f - c[i])) * k + (1.0f - k) * c[i];
    }
}

void rowsLuminanceContrast(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourPlainRows(job, [&](size_t pixel, const float *c, float *out) { contrast(c, pixel, b, p, out); });
}

// The plane and the weights are read by pixel position.
void blendRowsLuminanceContrast(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourBlendRowsAt(job, kLuminanceContrastGeometryRow, [&](int, int, size_t pixel, const float *base, float *effect) {
        contrast(base, pixel, b, p, effect);
    });
}

const SColourKernel kLuminanceContrast = {
    kLuminanceContrastGeometryRow, kLuminanceContrastComboRow, prepareLuminanceContrast, tablesLuminanceContrast, false, rowsLuminanceContrast, blendRowsLuminanceContrast, MP_COLOUR_PROGRESS_EVERY, false,
};

// Blurs the plane in place, 3 passes of kernel size K, wrapping around the
// image in panorama mode so that the seam does not show.
int blurPlane(uint16_t *plane, int width, int height, int kernelSize)
{
    if (MP_UI_GetPanoramaMode() == 0)
        return MP_MT_BlurGrey16(kernelSize, kLuminanceContrastBlurPasses, width, height, plane, plane, 2, 2);
    // The record is a few kilobytes: the stack holds it without an allocation.
    MP_Params record{};
    record.p[0][0] = (float)kernelSize;
    record.p[1][0] = (float)kLuminanceContrastBlurPasses;
    return MP_BlurGrey16Seemless(width, height, plane, plane, 2, 2, &record);
}
} // namespace

int MP_calcPixelLuminanceContrast(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)source;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    uint16_t *image = destination;
    const size_t pixels = (size_t)width * (size_t)height;
    const float f = strengthTerm(*params);
    // K = 2 trunc(long side * (detail + 0.001) / 8): 0 for detail 0 below
    // 8000 pixels. Slider positions beyond 1 are limited to the long side,
    // which the blur cuts its radius to anyway, so that K cannot overflow.
    const int longSide = std::max(width, height);
    const int kernelSize =
        2 * std::clamp(MP_TruncToInt((float)longSide * (params->p[1][0] + 0.001f) * 0.25f * 0.5f), 0, longSide);

    // 1. The plane, and the per-pixel weights where the option asks for them.
    MP_WorkBlock plane, weights;
    if (!plane.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    const bool perPixel = MP_UI_GetLuminancePerPixel() > 0;
    if (perPixel) {
        if (!weights.acquire(pixels * 3 * sizeof(uint16_t)) ||
            MP_calcPreSmoothing(params->p[0][0], image, weights.as<uint16_t>(), width, height, sourceBytesPerPixel,
                                destinationBytesPerPixel) == MP_OUTOFMEMORY)
            return MP_OUTOFMEMORY;
    }

    // 2. The half-scale luminance plane, inverted for any strength above 0.
    SPlaneBlock block;
    block.width = width;
    block.image = image;
    block.weights = weights.as<uint16_t>();
    block.plane = plane.as<uint16_t>();
    block.lum[0] = MP_TruncToInt(params->lumr * 16384.0f);
    block.lum[1] = MP_TruncToInt(params->lumg * 16384.0f);
    block.lum[2] = MP_TruncToInt(params->lumb * 16384.0f);
    block.invert = f < 0.0f;
    MP_Job job;
    job.params = params;
    job.block = &block;
    if (MP_OpRunOnePass(planeRows, job, height).aborted)
        return MP_SUCCESS;

    // 3. Its neighbourhood: the blur fails only when its own buffers cannot be had.
    if (blurPlane(plane.as<uint16_t>(), width, height, kernelSize) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 4. The frame: geometry, tables, then the main passes in place.
    // The blurred plane and the weights are the call's: the block carries
    // them to the workers.
    ColourJobBlock seed;
    seed.kernelData = plane.as<uint16_t>();
    seed.weights = weights.as<uint16_t>();
    const int result = MP_runColourKernel(kLuminanceContrast, width, height, image, image, params, nullptr, &seed);
    return result;
}
