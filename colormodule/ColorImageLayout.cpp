/*
 * Computes where the picture lies in the view and converts positions between widget pixels,
 * picture-relative coordinates and picture pixels, keeping no state of its own. Relayout has to
 * run first: it fills in the rectangle, scale and pan factors that the mapping, panning and marker
 * functions work with. PanCenter returns a centre that is not yet clamped; the next Relayout does
 * that. GetImageModes stands apart from the geometry and condenses the layer states into what the
 * view should show.
 */
#include "colormodule/ColorImageLayout.h"

#include "colormodule/ColorLayerSettings.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace ColorModule
{
namespace
{
bool HasArea(const QRectF &r) { return r.width() > 0.0 && r.height() > 0.0; }

bool HasArea(const QSize &s) { return s.width() > 0 && s.height() > 0; }

// One axis of steps 6 and 7: the centre kept where the picture covers the
// view, and the picture's offset inside it.
struct SAxis
{
    float center;
    float offset;
};

// Example with a view of 100: a picture 200 wide and a centre of 0.1 give a margin of 100 / 400 =
// 0.25, so the centre becomes 0.25 and the offset 0.75 x 200 + (50 - 200) = 0, flush with the left
// edge. A picture 60 wide is centred instead, at offset 20.
SAxis PlaceAxis(float center, float extent, float view)
{
    SAxis axis{0.5f, 0.0f};
    if (extent > view)
    {
        const float margin = view / (2.0f * extent);
        const QPointF clamped = ClampPoint(QPointF(center, 0.0), QPointF(std::clamp(margin, 0.0f, 1.0f), 0.0),
                                           QPointF(std::clamp(1.0f - margin, 0.0f, 1.0f), 0.0));
        axis.center = float(clamped.x());
    }
    // The offset is view / 2 - center x extent, summed in single precision
    // in this order and kept where no gap opens at either edge.
    const float offset = (1.0f - axis.center) * extent + (view / 2.0f - extent);
    axis.offset = std::clamp(offset, view / 2.0f - extent, view / 2.0f);
    return axis;
}

// Step 9 for one axis: start and length of the visible part.
void VisibleAxis(float offset, float extent, float view, double &start, double &length)
{
    if (offset < 0.0f)
    {
        start = -offset / extent;
        length = view / extent;
    }
    else
    {
        start = 0.0;
        // PlaceAxis centres a picture smaller than the view, so the gap is the same on both sides
        // and counts twice: view 100, picture 60 and offset 20 give (100 - 40) / 60 = 1, all of it
        // visible.
        length = (view - 2.0f * offset) / extent;
    }
}
} // namespace

void Relayout(SImageLayout &v)
{
    // 1.
    v.fScale = 1.0f;
    v.fPanFactorX = 1.0;
    v.fPanFactorY = 1.0;
    v.rectImage = QRectF(0, 0, 0, 0);
    v.rectZoomArea = QRectF(0, 0, 0, 0);
    // 2.
    const QRectF &d = v.rectDraw;
    // Written as a negated comparison so that a NaN zoom also stops here.
    if (!(v.fZoom > 0.0f) || !HasArea(d) || !HasArea(v.sizePicture))
        return;
    // 3.
    const QSizeF fitted = FitSizeF(d.size(), QSizeF(v.sizePicture), 0);
    if (!(fitted.width() > 0.0) || !(fitted.height() > 0.0))
        return;
    // 4.
    v.fPanFactorX = d.width() / fitted.width();
    v.fPanFactorY = d.height() / fitted.height();
    // 5.
    const float w = float(fitted.width()) * v.fZoom;
    const float h = float(fitted.height()) * v.fZoom;
    // 6. - 7.
    const SAxis x = PlaceAxis(float(v.fPntCenterRel.x()), w, float(d.width()));
    const SAxis y = PlaceAxis(float(v.fPntCenterRel.y()), h, float(d.height()));
    // Stored back clamped, so panning beyond an edge does not pile up and the next pan starts from
    // the edge.
    v.fPntCenterRel = QPointF(x.center, y.center);
    // 8.
    v.rectImage = QRectF(d.left() + x.offset, d.top() + y.offset, w, h);
    // 9.
    double ax = 0.0, aw = 0.0, ay = 0.0, ah = 0.0;
    VisibleAxis(x.offset, w, float(d.width()), ax, aw);
    VisibleAxis(y.offset, h, float(d.height()), ay, ah);
    v.rectZoomArea = QRectF(ax, ay, aw, ah);
    // 10.
    v.fScale = (w / float(v.sizePicture.width()) + h / float(v.sizePicture.height())) / 2.0f;
}

bool IsInsideImage(const QPointF &position, const QRect &contents, const QRectF &rectImage)
{
    return contents.contains(position.toPoint()) && rectImage.contains(position);
}

QPointF MapToImageRel(const QPointF &position, const QRectF &contents, const QRectF &rectImage)
{
    if (!HasArea(rectImage) || !HasArea(contents))
        return QPointF(-1.0, -1.0);
    // Clamped as the label's relative mapping clamps: into 0 .. the
    // contents' width and height.
    const double x = std::clamp(position.x(), 0.0, contents.width());
    const double y = std::clamp(position.y(), 0.0, contents.height());
    return QPointF((x - rectImage.left()) / rectImage.width(), (y - rectImage.top()) / rectImage.height());
}

QPoint MapRelToPixel(const QPointF &rel, const QSize &picture)
{
    if (!HasArea(picture))
        return QPoint(0, 0);
    const auto axis = [](double r, int extent) {
        const double p = std::trunc(double(extent) * r);
        // A position of 1.0 on 100 pixels gives 100 and is pulled back to 99. An extent of 0 would
        // put the upper bound below the lower one, which std::clamp does not allow, hence the
        // check above.
        return int(std::clamp(p, 0.0, double(extent - 1)));
    };
    return QPoint(axis(rel.x(), picture.width()), axis(rel.y(), picture.height()));
}

QPointF PanCenter(const SImageLayout &v, const QPointF &from, const QPointF &to)
{
    // Subtracted, so the picture follows the pointer: a drag of 0.1 to the right at zoom 2 and
    // factor 1 lowers the centre by 0.05. The zoom must not be 0.
    return v.fPntCenterRel - QPointF((to.x() - from.x()) * v.fPanFactorX / v.fZoom,
                                     (to.y() - from.y()) * v.fPanFactorY / v.fZoom);
}

bool GetMarkerCenter(const SImageLayout &v, const QPointF &rel, QPointF &center)
{
    if (v.rectImage.width() == 0.0 && v.rectImage.height() == 0.0)
        return false;
    if (!(rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0))
        return false;
    const QPoint pixel = MapRelToPixel(rel, v.sizePicture);
    const double s = v.fScale;
    // With the picture's left edge at 10, pixel 3 and scale 4, x becomes 10 + 12 + 2 = 24.
    center = QPointF(v.rectImage.left() + pixel.x() * s + s / 2.0, v.rectImage.top() + pixel.y() * s + s / 2.0);
    return true;
}

SImageModes GetImageModes(const SLayerStates &states, const std::vector<SColorLayerSettings> &layers)
{
    SImageModes modes;
    modes.iOpen = states.iOpen;
    modes.iSrcPick = states.iPickSrc;
    modes.iDstPick = states.iPickDst;
    modes.bSrcPick = modes.iSrcPick >= 0;
    // A source pick takes precedence here, but iDstPick keeps its index, so a caller that needs
    // the precedence must test the flag.
    modes.bDstPick = modes.iDstPick >= 0 && !modes.bSrcPick;
    if (modes.iOpen >= 0 && modes.iOpen < int(layers.size()))
    {
        const SColorLayerSettings &open = layers[size_t(modes.iOpen)];
        modes.bShowModifiedMask = open.m_bActive && open.m_bShowModifiedMask;
    }
    return modes;
}
} // namespace ColorModule
