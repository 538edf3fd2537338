// Negative: every channel of the picture is inverted, black becomes white.
// Rows: 0 layer method and opacity, 1 geometry sets. Applied twice without
// layering it gives the picture back exactly.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/MP_Math.h"

namespace
{
constexpr int kComboRow = 0;
constexpr int kGeometryRow = 1;

// 65535 - v on the 16-bit values: the complement, exact and reversible.
void MP_calcPixelNegative_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    const uint16_t *src = b.source;
    uint16_t *dst = b.target;
    for (size_t i = first; i < end; ++i)
        dst[i] = (uint16_t)(65535 - src[i]);
}

void MP_calcPixelNegative_RowsBlend(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * (size_t)x;
            uint16_t *out = b.target + row + 3 * (size_t)x;
            const float base[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
            const float g = MP_OpGeometryOpacity(x, y, kGeometryRow, b, params);
            if (g <= 0.0f) {
                MP_OpWriteBase(base, out);
                continue;
            }
            const float effect[3] = {1.0f - base[0], 1.0f - base[1], 1.0f - base[2]};
            MP_OpBlendEffect(base, effect, g, b, out);
        }
    }
}

const SColourKernel kNegative = {
    kGeometryRow,
    kComboRow,
    nullptr,
    nullptr,
    false,
    MP_calcPixelNegative_Rows,
    MP_calcPixelNegative_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelNegative(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kNegative, width, height, source, destination, params);
}
