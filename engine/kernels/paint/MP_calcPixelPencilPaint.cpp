// Pencil drawing: grey lines where the luminance changes within the pixel's
// window, white paper elsewhere, laid over the picture by the masking curve
// (row 2) at the pixel's luminance. Rows: 0 line width, 1 line hardness, 2
// masking curve, 3 layer combo, 4 geometry sets (MP_runPencilDrawing).
#include "engine/kernels/paint/MP_DrawingWindow.h"
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/runtime/core/MP_Tables.h"

namespace
{
void MP_calcPixelPencilPaint_Rows(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
            const int c = b.plane[at];
            const float f = MP_PencilLine(b, x, y, c);
            const float v = MP_CurveLut[c];
            const float paper = (1.0f - f) * 65535.0f * v;
            for (int ch = 0; ch < 3; ++ch)
                b.target[at * 3 + ch] = MP_OpToSample16((float)b.source[at * 3 + ch] * (1.0f - v) + paper);
        }
}

void MP_calcPixelPencilPaint_RowsBlend(MP_Job job)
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
            const int c = b.plane[at];
            const float f = MP_PencilLine(b, x, y, c);
            const float v = MP_CurveLut[c];
            float s[3], e[3];
            MP_OpReadExact(b.source + at * 3, s);
            for (int ch = 0; ch < 3; ++ch)
                e[ch] = s[ch] * (1.0f - v) + (1.0f - f) * v;
            MP_OpBlendEffect(base, e, g, b, b.target + at * 3);
        }
}
} // namespace

int MP_calcPixelPencilPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    return MP_runPencilDrawing(width, height, source, destination, params, MP_calcPixelPencilPaint_Rows,
                               MP_calcPixelPencilPaint_RowsBlend);
}
