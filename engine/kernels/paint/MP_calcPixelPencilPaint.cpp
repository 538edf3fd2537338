// Pencil drawing: grey lines where the luminance changes within the pixel's
// window, white paper elsewhere, laid over the picture by the masking curve
// (row 2) at the pixel's luminance. Rows: 0 line width, 1 line hardness, 2
// masking curve, 3 layer combo, 4 geometry sets (MP_runPencilDrawing).
#include "engine/kernels/paint/MP_DrawingWindow.h"
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/runtime/core/MP_Tables.h"

namespace
{
// S (1 - v) + (1 - f) 65535 v per channel: paper where f is 0, the line's
// grey where it is not, over the source by the mask v.
void effectOfPencilPaint(const SDrawingBlock &b, const MP_Params &, int x, int y, bool, float *e)
{
    const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
    const int c = b.plane[at];
    const float f = MP_PencilLine(b, x, y, c);
    const float v = MP_CurveLut[c];
    const float paper = (1.0f - f) * 65535.0f * v;
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = (float)b.source[at * 3 + ch] * (1.0f - v) + paper;
}

void MP_calcPixelPencilPaint_Rows(MP_Job job)
{
    MP_DrawingPlainRows(job, effectOfPencilPaint);
}

void MP_calcPixelPencilPaint_RowsBlend(MP_Job job)
{
    MP_DrawingBlendedRows(job, effectOfPencilPaint);
}
} // namespace

int MP_calcPixelPencilPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    return MP_runPencilDrawing(width, height, source, destination, params, MP_calcPixelPencilPaint_Rows,
                               MP_calcPixelPencilPaint_RowsBlend);
}
