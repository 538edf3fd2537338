// Negative: every channel of the picture is inverted, black becomes white.
// Rows: 0 layer method and opacity, 1 geometry sets. Applied twice without
// layering it gives the picture back exactly.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"

namespace
{
constexpr int kNegativeComboRow = 0;
constexpr int kNegativeGeometryRow = MP_NEGATIVE_GEOMETRY_ROW;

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
    MP_ColourBlendRows(job, kNegativeGeometryRow, [](const float *c, float *effect) {
        for (int k = 0; k < 3; ++k)
            effect[k] = 1.0f - c[k];
    });
}

const SColourKernel kNegative = {
    kNegativeGeometryRow,
    kNegativeComboRow,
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
