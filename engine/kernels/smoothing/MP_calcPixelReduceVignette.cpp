// Vignette reduction: brightens the edges and corners a lens leaves darker. In
// N iterations the image is blurred and each pixel's HSV value moves towards
// the blurred value, the more the farther it lies from the centre; the hue
// stays, pixels darker than 1/16 lose saturation. Rows: 0 strength (also the
// blur size), 1 iterations, 2 layer method and opacity, 3 geometry sets (the
// final blend only).
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GaussFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
constexpr int kReduceVignetteStrengthRow = 0;
constexpr int kIterationsRow = 1;
constexpr int kReduceVignetteComboRow = 2;
constexpr int kReduceVignetteGeometryRow = MP_REDUCE_VIGNETTE_GEOMETRY_ROW;

struct VignetteBlock : MP_OpBlock
{
    float strength = 0.0f; // c = sqrt(p[0][0])
};

// Steps 1 to 6 for one pixel: working colour (r, g, b), blurred value vb,
// radial distance u, strength c; the result into `out`.
inline void correctPixel(float r, float g, float b, float vb, float u, float c, uint16_t *out)
{
    // 1. The working pixel in HSV.
    float hs, ss, vs;
    MP_RGBtoHSV(r, g, b, &hs, &ss, &vs);
    // 2. Bright pixels keep more of their own value.
    const float o = sqrtf(sqrtf(vs));
    const float v1 = vb / (vs + 0.001f) * vs * (1.0f - o) + o * vs;
    // 3. Dark pixels lose saturation.
    const float s1 = MP_MinF(1.0f, 4.0f * sqrtf(vs)) * ss;
    // 5.-6.
    const float v2 = ((1.0f - u) * vs + u * v1) * c + (1.0f - c) * vs;
    float rgb[3];
    MP_HSVtoRGB(hs, s1, v2, &rgb[0], &rgb[1], &rgb[2]);
    for (int k = 0; k < 3; ++k)
        out[k] = MP_OpToSample(rgb[k]);
}

// |x| on four lanes: the sign bit cleared, as fabsf does.
inline MP_Float4 abs4(MP_Float4 x)
{
    MP_Int4 bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= 0x7fffffff;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// correctPixel on four neighbouring pixels, operation for operation
// (MP_Lanes.h): MP_RGBtoHSV's swaps and MP_HSVtoRGB's sectors become selects.
void correctPixels4(MP_Float4 r, MP_Float4 g, MP_Float4 b, MP_Float4 vb, MP_Float4 u, float c, uint16_t *out)
{
    const MP_Float4 zero = {};
    // MP_RGBtoHSV: sort so that r is the largest, k the hue offset.
    const MP_Int4 swapGB = b > g;
    const MP_Float4 g1 = MP_Select4(swapGB, b, g), b1 = MP_Select4(swapGB, g, b);
    const MP_Float4 k1 = MP_Select4(swapGB, zero - 1.0f, zero);
    const MP_Int4 swapRG = g1 > r;
    const MP_Float4 r2 = MP_Select4(swapRG, g1, r), g2 = MP_Select4(swapRG, r, g1);
    const MP_Float4 k2 = MP_Select4(swapRG, -1.0f / 3.0f - k1, k1);
    const MP_Float4 chroma = r2 - MP_Select4(g2 < b1, g2, b1);
    const MP_Float4 hs = abs4(k2 + (g2 - b1) / (6.0f * chroma + 1e-20f));
    const MP_Float4 ss = chroma / (r2 + 1e-20f);
    const MP_Float4 vs = r2;
    // Steps 2, 3 and 5.
    const MP_Float4 o = MP_Sqrt4(MP_Sqrt4(vs));
    const MP_Float4 v1 = vb / (vs + 0.001f) * vs * (1.0f - o) + o * vs;
    const MP_Float4 x4 = 4.0f * MP_Sqrt4(vs);
    const MP_Float4 s1 = MP_Select4(1.0f <= x4, zero + 1.0f, x4) * ss;
    const MP_Float4 v2 = ((1.0f - u) * vs + u * v1) * c + (1.0f - c) * vs;
    // MP_HSVtoRGB (hs, s1, v2). The hue lies in 0..1, so floor is the
    // truncation, and sector 6 is sector 0.
    const MP_Float4 h6 = hs * 6.0f;
    MP_Int4 sector = __builtin_convertvector(h6, MP_Int4);
    const MP_Float4 f = h6 - MP_ToFloat4(sector);
    sector = MP_Select4(sector >= 6, sector - 6, sector);
    const MP_Float4 p = v2 * (1.0f - s1);
    const MP_Float4 q = v2 * (1.0f - s1 * f);
    const MP_Float4 t = v2 * (1.0f - s1 * (1.0f - f));
    const MP_Int4 grey = s1 == 0.0f;
    // Sectors 0..5: (v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q).
    auto pick = [&](MP_Float4 a0, MP_Float4 a1, MP_Float4 a2, MP_Float4 a3, MP_Float4 a4, MP_Float4 a5) {
        const MP_Float4 v = MP_Select4(sector == 0, a0,
                            MP_Select4(sector == 1, a1,
                            MP_Select4(sector == 2, a2,
                            MP_Select4(sector == 3, a3, MP_Select4(sector == 4, a4, a5)))));
        MP_Float4 x = MP_Select4(grey, v2, v);
        x = MP_Select4(x > 0.0f, x, zero);
        x = MP_Select4(x < 1.0f, x, zero + 1.0f);
        return __builtin_convertvector(x * 65535.0f, MP_Int4);
    };
    const MP_Int4 red = pick(v2, q, p, p, t, v2);
    const MP_Int4 green = pick(t, v2, v2, q, p, p);
    const MP_Int4 blue = pick(p, p, t, v2, v2, q);
    for (int lane = 0; lane < 4; ++lane) {
        out[3 * lane] = (uint16_t)red[lane];
        out[3 * lane + 1] = (uint16_t)green[lane];
        out[3 * lane + 2] = (uint16_t)blue[lane];
    }
}

// One iteration: source = the working copy s, target = the iteration image,
// which holds the blurred e on entry and the corrected pixel on exit.
void MP_calcPixelReduceVignette_Pass1(MP_Job job)
{
    const VignetteBlock &b = job.blockAs<VignetteBlock>();
    const float c = b.strength;
    const float halfW = (float)b.width * 0.5f;
    const float halfH = (float)b.height * 0.5f;
    const MP_Float4 lanes = MP_ToFloat4(MP_LaneIndex4());
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // 4. Radial distance: 0 at the centre, 1 in the corners.
        const float dy = ((float)y - halfH) / halfH;
        const size_t row = (size_t)y * (size_t)b.width * 3;
        int x = 0;
        for (; x + 4 <= b.width; x += 4) {
            const size_t i = row + 3 * (size_t)x;
            MP_Float4 r, g, bl, er, eg, eb;
            MP_LoadRGB16x4(b.source + i, r, g, bl);
            MP_LoadRGB16x4(b.target + i, er, eg, eb);
            const MP_Float4 eMax = MP_Select4(er > eg, MP_Select4(er > eb, er, eb), MP_Select4(eg > eb, eg, eb));
            const MP_Float4 dx = ((float)x + lanes - halfW) / halfW;
            const MP_Float4 u = MP_Sqrt4(dx * dx * 0.5f + dy * dy * 0.5f);
            correctPixels4(r * MP_FROM16, g * MP_FROM16, bl * MP_FROM16, eMax * MP_FROM16, u, c, b.target + i);
        }
        for (; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            const uint16_t *s = b.source + i;
            uint16_t *e = b.target + i;
            const uint16_t eMax = e[0] > e[1] ? (e[0] > e[2] ? e[0] : e[2]) : (e[1] > e[2] ? e[1] : e[2]);
            const float dx = ((float)x - halfW) / halfW;
            const float u = sqrtf(dx * dx * 0.5f + dy * dy * 0.5f);
            correctPixel(s[0] * MP_FROM16, s[1] * MP_FROM16, s[2] * MP_FROM16, eMax * MP_FROM16, u, c, e);
        }
    }
}

// The blended final worker: the caller's source as base colour, the last
// iteration image as effect colour.
void MP_calcPixelReduceVignette_RowsBlend(MP_Job job)
{
    MP_OpBlendEffectImageRows(job, kReduceVignetteGeometryRow);
}
} // namespace

int MP_calcPixelReduceVignette(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // Controls: the strength slider gives both the strength and the blur size.
    const float strength = MP_OpSliderFraction(*params, kReduceVignetteStrengthRow);
    const int blurSize = MP_OpBlurSize(width, height, strength);
    const int iterations = MP_TruncToInt(MP_OpSliderFraction(*params, kIterationsRow) * 8.0f + 4.0001f);

    // 1. The working copy and the iteration image. A failure still reports
    // the kernel's end, so that a caller's progress moves on.
    const size_t values = (size_t)width * (size_t)height * 3;
    MP_WorkBlock images;
    if (!images.acquire(values * 2 * sizeof(uint16_t))) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t *working = images.as<uint16_t>();
    uint16_t *iteration = working + values;

    // 2. Geometry sets (needed only by the final blend, but a missing table is
    // a failure before anything is written), and the working copy.
    if (MP_prepareGeometrySets(width, height, kReduceVignetteGeometryRow, params) == MP_OUTOFMEMORY) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_MT_CopyRGB16(source, working, width, height);

    VignetteBlock b;
    b.width = width;
    b.height = height;
    b.strength = sqrtf(strength);
    b.source = working;
    b.target = iteration;
    MP_Job job;
    job.params = params;
    job.block = &b;
    const int passes = MP_OpRowPassCount(height);

    // 3. The iterations: two blur passes of radius b each, then the correction.
    const float n = (float)iterations;
    for (int i = 0; i < iterations; ++i) {
        if (MP_MT_BlurRGB16(2 * blurSize, 2, width, height, working, iteration, 6, 6) != MP_SUCCESS) {
            MP_ReportKernelProgress(1.0f);
            return MP_OUTOFMEMORY;
        }
        MP_ReportKernelProgress(0.5f / n + 0.95f * (float)i / n);
        MP_OpRunPasses(MP_calcPixelReduceVignette_Pass1, job, height, passes, MP_OP_NO_PROGRESS);
        MP_ReportKernelProgress(0.99f / n + 0.95f * (float)i / n);
        // The corrected image is the next iteration's working copy: the two
        // images change roles instead of copying one into the other.
        std::swap(working, iteration);
        b.source = working;
        b.target = iteration;
    }
    std::swap(working, iteration); // the last corrected image
    MP_ReportKernelProgress(0.95f);

    // 5. The last iteration image into the destination, copied or blended
    // with the caller's source.
    b.kernelSize = blurSize;
    b.loopStep = params->loopstep;
    b.source = source;
    b.target = destination;
    b.effect = iteration;
    MP_OpReadCombo(b, *params, kReduceVignetteComboRow);
    const bool blend = MP_OpNeedsBlend(b, *params);
    MP_OpRunPasses(blend ? MP_calcPixelReduceVignette_RowsBlend : MP_calcPixelGaussSmooth_Rows, job, height, passes,
                   MP_OP_NO_PROGRESS);

    // 6.
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
