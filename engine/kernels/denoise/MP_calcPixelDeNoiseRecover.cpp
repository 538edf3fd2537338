// Recover: gives back detail that earlier operators smoothed away. `source`
// is the reference image (as it entered the operator stack), the destination
// the current image. Where the current image shows local structure (its
// Gaussian-weighted mean luminance deviation), each channel moves towards its
// value at the reference luminance, the more the brighter it is; flat areas
// stay. Rows: 0 radius, 1 strength, 2 mask curve, 3 layer method and opacity,
// 4 geometry sets. Writes the destination directly: an output reads only its
// own pixel of both images and the finished plane.
#include "engine/kernels/denoise/DenoiseWindowRows.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
struct RecoverDetail
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const int width = b.width;
        const size_t first = 3 * ((size_t)l.y * (size_t)width + (size_t)l.x0);
        const uint16_t *current = b.current + first;
        const uint16_t *reference = b.source + first;
        float colour[4][3] = {};
        float lc[4] = {};
        MP_Int4 centre{};
        for (int i = 0; i < count; ++i) {
            MP_DenoiseUnit(current + 3 * i, colour[i]);
            lc[i] = MP_DenoiseLum(b, colour[i]);
            centre[i] = MP_OpLutIndexScaled(lc[i] * 65535.0f);
        }

        // Gaussian weights only: no range weight.
        MP_Float4 sw{}, sd{};
        MP_walkSteppedWindow(b.window, l, [&](auto contiguous, int dy, int dx, int row, MP_Int4 columns,
                                              MP_Int4 inside) {
            using Contiguous = decltype(contiguous);
            const MP_Int4 sample = MP_DenoiseSamplePlane<Contiguous>(b.plane, width, row, columns);
            MP_Float4 w = MP_Float4{} + MP_DenoiseGauss(dx, dy);
            if constexpr (!Contiguous::value)
                w = MP_Select4(inside, w, MP_Float4{});
            sw += w;
            sd += MP_ToFloat4(MP_Abs4(centre - sample)) * w;
        });

        for (int i = 0; i < count; ++i) {
            const uint16_t *now = current + 3 * i;
            uint16_t *dst = out + 3 * i;
            // With k below the fixed step of 4 the first row's window has no
            // sample: the current pixel stays.
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], sw[i] > 0.0f, now, dst))
                continue;
            // Detail share, saturating at a quarter of full scale.
            const float deviation = sd[i] / sw[i] * MP_FROM16 * 4.0f;
            const float d = std::min(std::max(deviation, 0.0f), 1.0f) * b.strength;
            float ref[3];
            MP_DenoiseUnit(reference + 3 * i, ref);
            const float lr = MP_DenoiseLum(b, ref);
            const float rho = lc[i] > 0.0f ? lr / lc[i] : lr;
            float effect[3];
            for (int c = 0; c < 3; ++c) {
                const float x = colour[i][c];
                effect[c] = std::min((1.0f - d * x) * x + d * x * (rho * x), 1.0f);
            }
            const float u = MP_CurveLut[centre[i]];
            if (Blend) {
                MP_OpBlendMasked(colour[i], effect, u, opacity[i], b, dst);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                dst[c] = MP_OpToSample(u * effect[c] + (1.0f - u) * colour[i][c]);
        }
    }
};

void MP_calcPixelDeNoiseRecover_Rows(MP_Job job)
{
    DenoiseWindowRows<RecoverDetail, false>(job);
}

void MP_calcPixelDeNoiseRecover_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<RecoverDetail, true>(job);
}

// k0 = trunc(r * 50 * scale); k a multiple of 4 (or 1), the step always 4.
// The mask curve is its only table.
const SDenoiseWindowKernel kDeNoiseRecover = {
    50.0f, 1.0f, DenoiseWindowStep::Four, true, DenoiseLutJobs::ThreadCount, MP_JobSplineLutRow2,
    DenoiseLutJobs::ThreadCount, MP_calcPixelDeNoiseRecover_Rows, MP_calcPixelDeNoiseRecover_RowsBlend,
    true, true, false,
};
} // namespace

int MP_calcPixelDeNoiseRecover(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kDeNoiseRecover, width, height, source, destination, params);
}
