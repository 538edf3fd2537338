// Watercolour brush strokes: layers of overlapping brush stamps on white
// paper, large stamps where the picture has little detail and smaller ones
// where it has more, each filled with the source's mean colour under it.
// Rows: 0 brush texture, 1 layers, 2 paint opacity, 3 detail, 4 fineness
// (how fast the stamps shrink), 5 smoothing (narrower detail bands), 6
// random stream ("Zufall"), 7 layer combo, 8 geometry sets.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/kernels/paint/BrushPaint.h"

#include "engine/kernels/common/MP_CompositeRows.h"

#include <algorithm>
#include <cmath>

namespace
{
// Half-size A = max(2, (1 - i / n * 0.99)^(fineness + 1) * texW * psf); grid
// step A / 2, so stamps overlap; jitter -A / 4 .. A / 4.
void layerShapeAquaPaintbrush(const MP_Params &p, int i, int n, int textureWidth, SBrushLayer &out)
{
    const float shrink = powf(1.0f - (float)i / (float)n * 0.99f, MP_OpSliderFraction(p, 4) + 1.0f);
    out.half = std::max(2, (int)(shrink * ((float)textureWidth * MP_OpPreviewScale(p))));
    out.gridStep = out.half / 2;
    out.jitterRange = out.half / 2;
    out.jitterShift = out.half / 4;
    MP_AquaDetailBand(i, n, MP_OpSliderFraction(p, 5), out.low, out.high);
}

void MP_calcPixelAquaPaintbrush_Stamp(MP_Job job)
{
    MP_BrushStampRows(job);
}
} // namespace

void MP_AquaDetailBand(int layer, int layers, float smoothing, int &low, int &high)
{
    const float n = (float)layers;
    const float overlap = n * 0.25f * (1.0f - 0.9f * smoothing);
    low = (int)(((float)layer - overlap) / n * 65535.0f);
    high = (int)(((float)layer + 1.0f + overlap) / n * 65535.0f);
}

int MP_calcPixelAquaPaintbrush(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    SBrushPainter painter;
    painter.slot = MP_OpTypSlot(p, 0, MP_AQUAPAINTBRUSH_FIRST_SLOT, MP_AQUAPAINTBRUSH_LAST_SLOT);
    painter.layers = (int)(MP_OpSliderFraction(p, 1) * 19.0f + 2.0f);
    painter.paint = (int)((MP_OpSliderFraction(p, 2) * 0.99f + 0.01f) * 16384.0f);
    painter.reseeds = (int)(MP_OpSliderFraction(p, 6) * 1000.0f);
    painter.whitePaper = true;
    painter.detailMask = true;
    painter.detail = MP_OpSliderFraction(p, 3);
    painter.geometryRow = MP_PAINTBRUSH_GEOMETRY_ROW;
    painter.comboRow = 7;
    painter.stamp = MP_calcPixelAquaPaintbrush_Stamp;
    painter.composite = MP_JobCompositeRow8;
    painter.shape = layerShapeAquaPaintbrush;
    return MP_runBrushPainter(painter, width, height, source, destination, sourceBytesPerPixel,
                              destinationBytesPerPixel, params, nullptr);
}
