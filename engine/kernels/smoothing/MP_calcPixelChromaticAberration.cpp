// Chromatic aberration correction ("chromatische Aberrationen korrigieren"):
// a pixel whose colour differs from its edge-aware neighbourhood by more than
// 2 % of full scale on average is pulled towards the grey of its own
// luminance, so coloured seams along edges lose their colour while flat
// areas and areas whose neighbours agree keep theirs. Every row and column of
// a window of radius trunc(p0 * 30 * scale); the plane and the result share
// one scratch block. Rows: 0 radius (hidden), 1 "Schärfe", 2 layer method
// and opacity, 3 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/denoise/DenoiseBilateral.h"

#include <algorithm>

namespace
{
inline MP_Float4 absolute(MP_Float4 v)
{
    return MP_Select4(v < 0.0f, -v, v);
}

struct Desaturate
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const int width = b.width;
        MP_Float4 r0, g0, b0;
        MP_DenoiseSampleRGB<std::false_type>(b.source, width, l.y, l.lanes, r0, g0, b0);
        // The channels' absolute differences are integers below 2^18, exact
        // in single precision: their sum is the integer sum.
        MP_Float4 sw{}, sa{};
        const MP_Int4 centre = MP_walkBilateralMeanIn(
            MP_SharedLut, b.window, l, b.plane, [&](auto contiguous, MP_Float4 w, MP_Int4, int row, MP_Int4 columns) {
                using Contiguous = decltype(contiguous);
                MP_Float4 r, g, bl;
                MP_DenoiseSampleRGB<Contiguous>(b.source, width, row, columns, r, g, bl);
                sw += w;
                sa += w * (absolute(r - r0) + absolute(g - g0) + absolute(bl - b0));
            });
        const float power = b.strength * 20.0f;
        const uint16_t *pixels = b.source + 3 * ((size_t)l.y * (size_t)width + (size_t)l.x0);
        for (int i = 0; i < count; ++i) {
            const uint16_t *src = pixels + 3 * i;
            uint16_t *dst = out + 3 * i;
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], sw[i] > 0.0f, src, dst))
                continue;
            // 5.085832e-06 = 0.3333 / 65535: the mean difference per channel
            // as a fraction of full scale; below 0.02 nothing changes.
            const float q = std::clamp((sa[i] * 5.085832e-06f / sw[i] - 0.02f) * power, 0.0f, 1.0f);
            const float c = (float)centre[i];
            if (Blend) {
                float base[3], effect[3];
                MP_DenoiseUnit(src, base);
                for (int ch = 0; ch < 3; ++ch)
                    effect[ch] = base[ch] * (1.0f - q) + c * MP_FROM16 * q;
                MP_OpBlendEffect(base, effect, opacity[i], b, dst);
                continue;
            }
            for (int ch = 0; ch < 3; ++ch)
                dst[ch] = MP_OpToSample16((float)src[ch] * (1.0f - q) + c * q);
        }
    }
};

void MP_calcPixelChromaticAberration_Lut(MP_Job job)
{
    MP_FillSignedRangeWeights(MP_SharedLut, job.y_begin, job.y_end);
}

void MP_calcPixelChromaticAberration_Rows(MP_Job job)
{
    DenoiseWindowRows<Desaturate, false>(job);
}

void MP_calcPixelChromaticAberration_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<Desaturate, true>(job);
}

// r = trunc(p0 * 30 * scale) (30: the largest radius), at least 1, every row
// and column, Gaussian exp(-d^2 / r^2); table jobs min(16, T).
const SDenoiseWindowKernel kChromaticAberration = {
    .radiusScale = 30.0f,
    .radiusDivisor = 1.0f,
    .stepRule = DenoiseWindowStep::One,
    .gaussWeights = true,
    .gaussJobs = DenoiseLutJobs::AtMostSixteen,
    .lutJob = MP_calcPixelChromaticAberration_Lut,
    .lutJobs = DenoiseLutJobs::AtMostSixteen,
    .plainWorker = MP_calcPixelChromaticAberration_Rows,
    .blendWorker = MP_calcPixelChromaticAberration_RowsBlend,
    .writesDestination = false,
    .destinationIsCurrent = false,
    .columnTiles = false,
    .powerScale = 0.0f,
    .targetColour = false,
    .layerRow = MP_CHROMATIC_ABERRATION_LAYER_ROW,
    .geometryRow = MP_CHROMATIC_ABERRATION_GEOMETRY_ROW,
    .gaussSpread = 1.0f,
    .planeInScratch = true,
};
} // namespace

int MP_calcPixelChromaticAberration(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                    MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kChromaticAberration, width, height, source, destination, params);
}
