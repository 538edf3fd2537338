#include "engine/kernels/analysis/LuminanceSamples.h"

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstddef>
#include <cstring>

int64_t MP_countLuminanceSamples(int width, int height, const uint16_t *source, const MP_Params &params, int step,
                                 uint32_t *histogram)
{
    std::memset(histogram, 0, MP_LUMINANCE_SAMPLE_BINS * sizeof(uint32_t));
    // 14-bit weights: the sum of three weighted 16-bit values fits in 30 bits
    // and >> 16 gives a 14-bit bin (a damaged record's weights are limited,
    // and its bin with them).
    const int64_t wr = MP_OpFixedWeight(params.lumr, 16383.0f);
    const int64_t wg = MP_OpFixedWeight(params.lumg, 16383.0f);
    const int64_t wb = MP_OpFixedWeight(params.lumb, 16383.0f);
    int64_t samples = 0;
    for (int y = 0; y < height; y += step) {
        const uint16_t *row = source + (size_t)y * (size_t)width * 3;
        for (int x = 0; x < width; x += step) {
            const uint16_t *p = row + 3 * (size_t)x;
            const int64_t bin = (p[0] * wr + p[1] * wg + p[2] * wb) >> 16;
            ++histogram[bin < 0 ? 0 : (bin >= MP_LUMINANCE_SAMPLE_BINS ? MP_LUMINANCE_SAMPLE_BINS - 1 : bin)];
            ++samples;
        }
    }
    return samples;
}

int MP_findCountBin(const uint32_t *histogram, int bins, int64_t goal, int notFound)
{
    const int64_t reached = goal > 1 ? goal : 1;
    int64_t running = 0;
    for (int bin = 0; bin < bins; ++bin) {
        running += histogram[bin];
        if (running >= reached)
            return bin;
    }
    return notFound;
}
