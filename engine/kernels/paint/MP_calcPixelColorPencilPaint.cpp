// Colour pencil drawing: the pencil drawing's lines in the pixel's own
// colour, white paper where the window is flat, laid over the picture by the
// masking curve (row 2): (s f + 1 - f) v + s (1 - v) per channel. Rows as the
// pencil drawing's (MP_runPencilDrawing).
#include "engine/kernels/paint/MP_DrawingWindow.h"
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/runtime/core/MP_Tables.h"

namespace
{
// The drawn colour of pixel (x, y) with plane value c, fractions 0..1, not
// clipped.
void drawn(const SDrawingBlock &b, int x, int y, size_t at, float *out)
{
    const int c = b.plane[at];
    const float f = MP_PencilLine(b, x, y, c);
    const float v = MP_CurveLut[c];
    float s[3];
    MP_OpReadExact(b.source + at * 3, s);
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = (s[ch] * f + (1.0f - f)) * v + s[ch] * (1.0f - v);
}

void MP_calcPixelColorPencilPaint_Rows(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
            float e[3];
            drawn(b, x, y, at, e);
            for (int ch = 0; ch < 3; ++ch)
                b.target[at * 3 + ch] = MP_OpToSample(e[ch]);
        }
}

void MP_calcPixelColorPencilPaint_RowsBlend(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
            float base[3];
            const float g = MP_DrawingBase(b, p, x, y, b.source + at * 3, base);
            if (g <= 0.0f) {
                MP_OpWriteBase(base, b.target + at * 3);
                continue;
            }
            float e[3];
            drawn(b, x, y, at, e);
            for (float &v : e)
                v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            MP_OpBlendEffect(base, e, g, b, b.target + at * 3);
        }
}
} // namespace

int MP_calcPixelColorPencilPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    return MP_runPencilDrawing(width, height, source, destination, params, MP_calcPixelColorPencilPaint_Rows,
                               MP_calcPixelColorPencilPaint_RowsBlend);
}
