// Colour pencil drawing: the pencil drawing's lines in the pixel's own
// colour, white paper where the window is flat, laid over the picture by the
// masking curve (row 2): (s f + 1 - f) v + s (1 - v) per channel. Rows as the
// pencil drawing's (MP_runPencilDrawing).
#include "engine/kernels/paint/MP_DrawingWindow.h"
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/runtime/core/MP_Tables.h"

namespace
{
// (s f + 1 - f) v + s (1 - v) per channel, limited to 0..1, in 16-bit units.
void effectOfColorPencilPaint(const SDrawingBlock &b, const MP_Params &, int x, int y, bool, float *e)
{
    const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
    const int c = b.plane[at];
    const float f = MP_PencilLine(b, x, y, c);
    const float v = MP_CurveLut[c];
    float s[3];
    MP_OpReadExact(b.source + at * 3, s);
    for (int ch = 0; ch < 3; ++ch) {
        const float r = (s[ch] * f + (1.0f - f)) * v + s[ch] * (1.0f - v);
        e[ch] = (r > 0.0f ? (r < 1.0f ? r : 1.0f) : 0.0f) * 65535.0f;
    }
}

void MP_calcPixelColorPencilPaint_Rows(MP_Job job)
{
    MP_DrawingPlainRows(job, effectOfColorPencilPaint);
}

void MP_calcPixelColorPencilPaint_RowsBlend(MP_Job job)
{
    MP_DrawingBlendedRows(job, effectOfColorPencilPaint);
}
} // namespace

int MP_calcPixelColorPencilPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    return MP_runPencilDrawing(width, height, source, destination, params, MP_calcPixelColorPencilPaint_Rows,
                               MP_calcPixelColorPencilPaint_RowsBlend);
}
