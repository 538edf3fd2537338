/*
 * Computes where the zoomed picture lies in the draw rect and maps widget points back into it.
 * SePa_Relayout works per axis: it fits and zooms the size, places each axis through
 * SePaLayoutPlaceAxis, then derives the visible part and the scale from that placement. The
 * mapping functions take the resulting picture rect as input, so they are right only after a
 * relayout for the current state. No state is kept here apart from the layout struct the caller
 * passes in.
 */
#include "selectivepainter/SePa_ImageLayout.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "selectivepainter/SePa_BrushArea.h"

#include <algorithm>
#include <cmath>

namespace
{
// Half away from zero, as everywhere in the canvas's geometry.
int SePaLayoutRound(double value) { return int(std::lround(value)); }

// Steps 5 and 6 for one axis: the centre kept where the view stays inside
// the picture, and the picture's offset inside the draw rect.
struct SSePaLayoutAxis
{
    // The centre after clamping, relative to the picture.
    double center;
    // Pixels from the draw rect's start to the picture's start; negative when the picture reaches
    // past it.
    int offset;
};

// For an extent of 1000 in a view of 400, half is 200 and the centre is held within 0.2 to 0.8. A
// centre of 0.5 gives a = -800 and the offset -800 + 1000 * 0.5 = -300, which puts picture point
// 500 at view pixel 200. An extent of 200 ignores the given centre, uses 0.5 and lands at offset
// 100.
SSePaLayoutAxis SePaLayoutPlaceAxis(double center, int extent, int view)
{
    SSePaLayoutAxis axis{0.5, 0};
    const int half = SePaLayoutRound(view / 2.0);
    if (extent > view)
    {
        const double s = double(extent + 2 * half - view);
        const double lo = std::clamp(half / s, 0.0, 1.0);
        const double hi = std::clamp((extent + half - view) / s, 0.0, 1.0);
        axis.center = std::clamp(center, lo, std::max(lo, hi));
    }
    // The picture point `center` lands in the middle of the draw rect; a
    // picture narrower than the view comes out centred.
    const int a = view - extent - half;
    const int offset = SePaLayoutRound(a + (half - a) * (1.0 - axis.center));
    axis.offset = std::clamp(offset, std::min(a, half), std::max(a, half));
    return axis;
}

// Step 8 for one axis: start and length of the visible part.
void SePaLayoutVisibleAxis(int offset, int extent, int view, double &start, double &length)
{
    // Offset -300, extent 1000 and view 400 give start 0.3 and length 0.4; offset 100 with extent
    // 200 gives start 0 and length 1. The extent must not be 0.
    if (offset < 0)
    {
        start = -double(offset) / extent;
        length = double(view) / extent;
    }
    else
    {
        start = 0.0;
        length = double(view - 2 * offset) / extent;
    }
}

bool SePaLayoutHasArea(const QSize &s) { return s.width() > 0 && s.height() > 0; }

// One axis of the relative mapping.
double SePaLayoutRelAxis(int point, int contents, int left, int extent)
{
    // With contents 400, left 100 and extent 200, point 0 gives -100 / 200 = -0.5, beside the
    // picture, and point 200 gives 100 / 200 = 0.5.
    const double t = std::clamp(double(point) / contents, 0.0, 1.0);
    const int x = std::clamp(SePaLayoutRound(t * (contents - 1) - left), -left, contents - 1 - left);
    return double(x) / extent;
}
} // namespace

void SePa_Relayout(SSePa_ImageLayout &v)
{
    // 1.
    v.fScale = 1.0f;
    v.rectImage = QRect();
    v.fPanFactorX = 1.0;
    v.fPanFactorY = 1.0;
    v.fRectZoomAera = Helper::CRectF();
    // 2.
    const QRect &d = v.rectDraw;
    // Written as a negated comparison so that a NaN zoom is refused as well.
    if (d.isEmpty() || !(v.fZoom > 0.0f) || !SePaLayoutHasArea(v.sizePicture))
        return;
    // 3.
    const QSize fitted = FitSize(d.size(), v.sizePicture, 0);
    if (!SePaLayoutHasArea(fitted))
        return;
    v.fPanFactorX = double(d.width()) / fitted.width();
    v.fPanFactorY = double(d.height()) / fitted.height();
    // 4.
    const int w = SePaLayoutRound(double(fitted.width()) * v.fZoom);
    const int h = SePaLayoutRound(double(fitted.height()) * v.fZoom);
    // 5. and 6.
    const SSePaLayoutAxis x = SePaLayoutPlaceAxis(v.fPntCenterRel.x(), w, d.width());
    const SSePaLayoutAxis y = SePaLayoutPlaceAxis(v.fPntCenterRel.y(), h, d.height());
    // Stored back, so a picture that fits the view resets the centre to 0.5 and a later zoom
    // starts from the middle.
    v.fPntCenterRel = QPointF(x.center, y.center);
    // 7.
    v.rectImage = QRect(d.left() + x.offset, d.top() + y.offset, w, h);
    // A tiny zoom can round a side to 0; leaving here avoids dividing by it below.
    if (v.rectImage.isEmpty())
        return;
    // 8.
    Helper::CRectF area;
    SePaLayoutVisibleAxis(x.offset, w, d.width(), area.x, area.width);
    SePaLayoutVisibleAxis(y.offset, h, d.height(), area.y, area.height);
    v.fRectZoomAera = area;
    // 9.
    v.fScale = (float(w) / float(v.sizePicture.width()) + float(h) / float(v.sizePicture.height())) / 2.0f;
}

QPointF SePa_MapToImageRel(const QPoint &point, const QRect &contents, const QRect &rectImage)
{
    if (point.x() < 0 || point.y() < 0 || rectImage.isEmpty() || contents.isEmpty())
        return QPointF(-1.0, -1.0);
    return QPointF(SePaLayoutRelAxis(point.x(), contents.width(), rectImage.left(), rectImage.width()),
                   SePaLayoutRelAxis(point.y(), contents.height(), rectImage.top(), rectImage.height()));
}

QPoint SePa_MapToImagePixel(const QPoint &point, const QRect &contents, const QRect &rectImage,
                            const QSize &picture)
{
    if (point.x() < 0 || point.y() < 0 || !SePaLayoutHasArea(picture))
        return QPoint(-1, -1);
    // An empty contents or picture rect yields -1 here, which the clamp below turns into pixel 0.
    // At the other end, 1.0 on a width of 800 gives 800 and is clamped to 799.
    const QPointF rel = SePa_MapToImageRel(point, contents, rectImage);
    return QPoint(std::clamp(SePaLayoutRound(picture.width() * rel.x()), 0, picture.width() - 1),
                  std::clamp(SePaLayoutRound(picture.height() * rel.y()), 0, picture.height() - 1));
}

QRect SePa_BrushOutlineRect(const SSePa_BrushArea &area, float scale)
{
    if (!area.IsValid())
        return QRect();
    // 40 picture pixels beyond the brush hold the outline's antialiased rim
    // and the preview's soft edge.
    const double x = double(area.iBrushSize + 40) * scale;
    // Side and half side are rounded separately: brush size 100 at scale 0.5 gives a side of 70,
    // starting 35 before the brush position.
    const int a = SePaLayoutRound(x);
    const int b = SePaLayoutRound(x / 2.0);
    return QRect(area.pntViewPos.x() - b, area.pntViewPos.y() - b, a, a);
}

float SePa_GuideOpacity(int distance)
{
    // At distance 75 f is 25 / 50 = 0.5, so the opacity is 0.25.
    const float f = distance >= 100 ? 1.0f : float(std::max(distance - 50, 0)) / 50.0f;
    return std::clamp(0.5f * f, 0.0f, 0.5f);
}
