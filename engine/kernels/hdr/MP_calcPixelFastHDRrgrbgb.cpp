// Colourfulness merge weight: a power of the pairwise channel differences
// (each weighted by the luminance weight of the third channel), times the
// night-day factor of the toned luminance. Grey pixels get the lowest weight.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cstdlib>

namespace
{
void tableJobFastHDRrgrbgb(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        MP_SharedLut[i] = MP_Pow(x, b.bp);
        MP_MaskLut[i] = (1.0f - MP_Fabs(b.D - MP_Pow(x, b.E))) * b.W;
    }
}

void finalRowsFastHDRrgrbgb(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const int *a = b.lumFull;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *src = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *dst = b.destination + (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const int r = src[3 * x], g = src[3 * x + 1], bl = src[3 * x + 2];
            const uint16_t diff[3] = {(uint16_t)std::abs(g - bl), (uint16_t)std::abs(r - bl), (uint16_t)std::abs(r - g)};
            // a_b |R - G| + a_g |R - B| + a_r |G - B|: the same wrapped sum
            // as the luminance index, with the weights matched to the pairs.
            const int colour = MP_mergeLumIndex(a, diff);
            const int luminance = MP_mergeLumIndex(a, src + 3 * x);
            dst[x] = MP_encodeMergeWeight(MP_SharedLut[colour] * MP_MaskLut[luminance]);
        }
    }
}
} // namespace

int MP_calcPixelFastHDRrgrbgb(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params);
    MP_runMergeTableBands(tableJobFastHDRrgrbgb);
    return MP_runMergeFinalBands(finalRowsFastHDRrgrbgb, true);
}
