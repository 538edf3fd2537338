// Brush strokes: layers of brush stamps from large to small laid over a copy
// of the source, each stamp filled with the source's mean colour under it and
// blended by the brush's coverage and the paint opacity; then embossed by the
// wax relief. Rows: 0 brush texture, 1 layers, 2 stamp size, 3 paint
// opacity, 4 random stream ("Zufall"), 5 relief strength, 6 light position,
// 7 layer combo, 8 geometry sets.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/kernels/paint/BrushPaint.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kPaintbrushGeometryRow = MP_PAINTBRUSH_GEOMETRY_ROW;
constexpr int kPaintbrushComboRow = 7;

// Half-size A = max(1, (1 - i / n * 0.8) * size * psf * texW * 3): the last
// layer's stamps are about a fifth of the first's. Grid step 2A, jitter
// -A .. A - 1.
void layerShapePaintbrush(const MP_Params &p, int i, int n, int textureWidth, SBrushLayer &out)
{
    const float size = MP_OpSliderFraction(p, 2) * MP_OpPreviewScale(p) * (float)textureWidth * 3.0f;
    out.half = std::max(1, (int)((1.0f - (float)i / (float)n * 0.8f) * size));
    out.gridStep = 2 * out.half;
    out.jitterRange = 2 * out.half;
    out.jitterShift = out.half;
}

void MP_calcPixelPaintbrush_Stamp(MP_Job job)
{
    MP_BrushStampRows(job);
}
} // namespace

int MP_calcPixelPaintbrush(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    SBrushPainter painter;
    painter.slot = MP_OpTypSlot(p, 0, MP_PAINTBRUSH_FIRST_SLOT, MP_PAINTBRUSH_LAST_SLOT);
    painter.layers = (int)(MP_OpSliderFraction(p, 1) * 95.0f + 5.0f);
    painter.paint = (int)(MP_OpSliderFraction(p, 3) * 16384.0f);
    painter.reseeds = (int)(MP_OpSliderFraction(p, 4) * 1000.0f);
    painter.geometryRow = kPaintbrushGeometryRow;
    painter.comboRow = kPaintbrushComboRow;
    painter.stamp = MP_calcPixelPaintbrush_Stamp;
    painter.composite = MP_JobCompositeRow8;
    painter.shape = layerShapePaintbrush;

    // The relief's record: the caller's (half widths included, as the runner
    // filled them for this operator), with the wax picture's rows and the
    // caller's geometry sets as they are before being prepared.
    const float strength = MP_OpSliderFraction(p, 5);
    if (strength <= 0.01f)
        return MP_runBrushPainter(painter, width, height, source, destination, sourceBytesPerPixel,
                                  destinationBytesPerPixel, params, nullptr);
    MP_Params relief = p;
    relief.p[0][0] = 0.1f; // radius
    relief.p[1][0] = 0.5f; // sharpness
    relief.p[2][0] = p.p[6][0];
    relief.p[2][1] = p.p[6][1];
    relief.p[3][0] = 0.0f;
    relief.p[3][1] = strength * 100.0f;
    std::memcpy(relief.p[MP_RELIEF_GEOMETRY_ROW], p.p[kPaintbrushGeometryRow], sizeof(relief.p[0]));
    return MP_runBrushPainter(painter, width, height, source, destination, sourceBytesPerPixel,
                              destinationBytesPerPixel, params, &relief);
}
