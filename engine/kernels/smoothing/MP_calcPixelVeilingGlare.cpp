// Veiling glare removal: the flat haze of stray light is lifted by pushing
// every colour channel away from its edge-preserving local mean with an
// exponent below 1 (small differences gain most), mixed in by the strength
// and weighted by a curve over the pixel's luminance. The window reads the
// neighbours' colours, so the result goes to the scratch image and is copied
// at the end. Rows: 0 radius, 1 strength, 2 curve, 3 layer method and
// opacity, 4 geometry.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_BilateralMean.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kVeilingGlareCurveRow = MP_VEILING_GLARE_CURVE_ROW;
constexpr int kVeilingGlareGeometryRow = MP_VEILING_GLARE_GEOMETRY_ROW;
constexpr float kVeilingGlareUnit = MP_FROM16;

// Per-call state that the table jobs and row workers reach through job.block. It lives on the
// driver's stack, so it has to outlast every run started with it. The array is handed to
// MP_makeSteppedWindow and has room for one entry per row offset from -MP_MAX_WINDOW_RADIUS to
// +MP_MAX_WINDOW_RADIUS.
struct GlareBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr;
    float strength = 0.0f; // s
};

// The curve, the push power P(i) = (i / 65535)^(1 - s / 2) and the range
// weights.
void MP_calcPixelVeilingGlare_Lut(MP_Job job)
{
    // In this job y_begin and y_end are table indices, not image rows. Each index writes its own
    // entries, so the ranges can be split freely among jobs.
    const GlareBlock &b = job.blockAs<GlareBlock>();
    const float *s = job.params->p[kVeilingGlareCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    // At s = 0 the exponent is 1, at s = 1 it is 0.5. With 0.5 a difference of 0.01 becomes 0.1,
    // while a difference of 1 stays 1. Entry 0 stays 0, so a channel equal to its mean is not
    // pushed.
    const float exponent = 1.0f - b.strength * 0.5f;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float d = (float)i * kVeilingGlareUnit;
        MP_SharedLut[i] = powf(d, exponent);
        // The small addend keeps the division finite at d = 0: the weight is 100 for equal
        // luminance and falls to about 0.99 at a full-scale difference.
        const float w = 1.0f / (d + 0.0100000007f);
        // Mirrored around 65536, so a signed luminance difference can index the table without
        // taking its absolute value. Index 0 writes the same middle entry twice.
        MP_RangeWeightLut[65536 + i] = w;
        MP_RangeWeightLut[65536 - i] = w;
    }
}

template <bool Blend> void rowsVeilingGlare(MP_Job job)
{
    const GlareBlock &b = job.blockAs<GlareBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    const float s = b.strength;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += 4) {
            // The sums come for four neighbouring pixels at once. At the end of a row only the
            // lanes inside the image are written: width 10 gives 4, 4 and 2.
            const int count = std::min(4, width - x0);
            const SBilateralColourSums sums =
                MP_bilateralColourSums(b.window, MP_SteppedLanes(b.window, x0, y), b.plane, b.source);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const uint16_t *v = in + 3 * x;
                const float weight = sums.weight[i];
                const float sum[3] = {sums.r[i], sums.g[i], sums.b[i]};
                const float M = MP_CurveLut[sums.centre[i]];
                if (!Blend) {
                    for (int ch = 0; ch < 3; ++ch) {
                        // A window without samples: the pixel keeps its colour.
                        const float vi = (float)v[ch];
                        const float m = weight > 0.0f ? sum[ch] / weight : vi;
                        // A channel below its mean is pushed down, otherwise up. With s = 1, v =
                        // 20000 and m = 20655, the difference of 655 becomes a push of about 6552,
                        // so q is about 13448.
                        const float q = m > vi ? vi - 65535.0f * MP_SharedLut[MP_OpLutIndexScaled(m - vi)]
                                               : vi + 65535.0f * MP_SharedLut[MP_OpLutIndexScaled(vi - m)];
                        // The push can leave the sample range: v = 3000 with the same difference
                        // at s = 1 would give about -3552, which becomes 0.
                        const float g = std::clamp((1.0f - s) * vi + s * q, 0.0f, 65535.0f);
                        out[3 * x + ch] = MP_OpToSample16(M * g + (1.0f - M) * vi);
                    }
                    continue;
                }
                // The blended path does the same arithmetic in 0..1, the scale of
                // MP_OpBlendMasked, hence the other table index helper and the missing factor
                // 65535.
                const float o[3] = {v[0] * kVeilingGlareUnit, v[1] * kVeilingGlareUnit, v[2] * kVeilingGlareUnit};
                const float g = MP_OpGeometryOpacity(x, y, kVeilingGlareGeometryRow, b, p);
                if (g <= 0.0f) {
                    // The target is the scratch image, not the source, so a pixel the geometry
                    // excludes must still be written; otherwise the final copy would carry the
                    // block's old contents.
                    MP_OpWriteBase(o, out + 3 * x);
                    continue;
                }
                float e[3];
                for (int ch = 0; ch < 3; ++ch) {
                    const float m = weight > 0.0f ? sum[ch] / weight * kVeilingGlareUnit : o[ch];
                    const float q = m > o[ch] ? o[ch] - MP_SharedLut[MP_OpLutIndexOf(m - o[ch])]
                                              : o[ch] + MP_SharedLut[MP_OpLutIndexOf(o[ch] - m)];
                    e[ch] = std::clamp((1.0f - s) * o[ch] + s * q, 0.0f, 1.0f);
                }
                // The effect colour goes in unweighted; the curve weight M and the geometry
                // opacity g are passed separately.
                MP_OpBlendMasked(o, e, M, g, b, out + 3 * x);
            }
        }
    }
}

void MP_calcPixelVeilingGlare_Rows(MP_Job job)
{
    rowsVeilingGlare<false>(job);
}

void MP_calcPixelVeilingGlare_RowsBlend(MP_Job job)
{
    rowsVeilingGlare<true>(job);
}
} // namespace

int MP_calcPixelVeilingGlare(int width, int height, uint16_t *source, uint16_t *destination,
                             int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    GlareBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    // Must precede the window's construction below, which takes kernelSize and loopStep from the
    // block.
    MP_OpReadRadius(b, *params);
    b.strength = MP_OpSliderFraction(*params, 1);
    MP_OpReadCombo(b, *params, MP_VEILING_GLARE_LAYER_ROW);
    b.window = MP_makeSteppedWindow(*params, width, height, b.kernelSize, b.loopStep, b.halfWidth);

    // The luminance plane, the result image (RGB16), the panorama wrap
    // table: work blocks of the call's own, which a run started inside one
    // of its progress reports cannot overwrite.
    MP_WorkBlock planeBlock, wrapBlock;
    if (!planeBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    MP_WorkBlock resultBlock;
    // Three 16-bit samples per pixel.
    if (!resultBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    auto *result = resultBlock.as<uint16_t>();
    // Only panorama mode needs the wrap table. The window keeps the pointer, so wrapBlock must
    // stay alive until the row passes are done.
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kVeilingGlareGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.plane = planeBlock.as<uint16_t>();
    b.target = result;

    MP_Job job;
    job.params = params;
    job.block = &b;
    // The plane and the tables below must be complete before the row workers start, since these
    // read them for every window.
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, planeBlock.as<uint16_t>(), nullptr, params);
    MP_RunBilateralSpatialWeights(job, b.window, b.kernelSize, MP_BilateralWeightScale(b.kernelSize),
                                  MP_OpLutJobCount(false));
    MP_OpRunLutJobs(MP_calcPixelVeilingGlare_Lut, job, MP_OpLutJobCount(false));

    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelVeilingGlare_RowsBlend : MP_calcPixelVeilingGlare_Rows;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    // Copying waits until all passes are done: with one buffer for source and destination, an
    // earlier copy would feed corrected colours into windows still to be read.
    MP_OpCopyResult(bands, result, destination, width, height);
    return MP_SUCCESS;
}
