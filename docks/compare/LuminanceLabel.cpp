/*
 * Shows a strip of luminance levels with two draggable markers that bound a range from 0 to 1.
 * UpdateView renders the strip for the current markers into a pixmap, and paintEvent lays the
 * frame, the default positions and the handles over it. MarkerPosition turns a value into a pixel
 * for both drawing and hit tests, and the drag code holds its inverse, so the two must change
 * together. The mouse handlers work only once a pixmap exists, and report through SigUpdate
 * without rendering the strip again themselves.
 */
#include "docks/compare/LuminanceLabel.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/view/MP_CompareRenderers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace
{
// A marker counts as under the mouse within this many pixels.
constexpr int kHoverDistance = 8;

QColor LabelGraphColor(int variant) { return QColor::fromRgb(static_cast<QRgb>(MP_UI_GetGraphColor(variant))); }

// A handle: the triangle filled, then its edges drawn as lines.
void DrawHandle(QPainter &painter, const QPoint &apex, const QPoint &baseLeft, const QPoint &baseRight)
{
    const QPoint points[3] = {apex, baseLeft, baseRight};
    painter.drawPolygon(points, 3);
    painter.drawLine(apex, baseLeft);
    painter.drawLine(baseLeft, baseRight);
    painter.drawLine(baseRight, apex);
}
} // namespace

CLuminanceLabel::CLuminanceLabel(QWidget *parent) : GUI::CBaseLabel(parent)
{
    for (auto &marker : m_Markers)
    {
        // The markers have to exist before ResetMarkers below, which dereferences them.
        marker = std::make_unique<SLuminanceMarker>();
        marker->m_pOwner = this;
    }
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    ResetMarkers();
}

CLuminanceLabel::~CLuminanceLabel() = default;

void CLuminanceLabel::ResetMarkers()
{
    for (auto &marker : m_Markers)
    {
        marker->m_bHover = false;
        marker->m_bDragging = false;
        marker->m_iDragOffset = 0;
    }
    // Set directly and not through SetMarker, so the distance between the two rests on the
    // constants alone.
    m_Markers[0]->m_Value.Set(kDefaultLower);
    m_Markers[1]->m_Value.Set(kDefaultUpper);
}

// Sets one marker and pushes the other away if it is closer than kMinimumGap. If the gap were 0.1,
// moving the lower one to 0.5 would push an upper one at 0.55 to 0.6. The pushed marker stops at 0
// or 1, so a caller that needs the full gap must leave room for it, as the drag code does. An
// index other than 0 or 1 changes nothing.
void CLuminanceLabel::SetMarker(int index, float value)
{
    const float v = ClampToLimits(value, 0.0f, 1.0f);
    SClampedFloat &lower = m_Markers[0]->m_Value;
    SClampedFloat &upper = m_Markers[1]->m_Value;
    if (index == 0)
    {
        lower.Set(v);
        upper.Set(std::min(1.0f, std::max(upper.Value(), v + kMinimumGap)));
    }
    else if (index == 1)
    {
        upper.Set(v);
        lower.Set(std::max(0.0f, std::min(lower.Value(), v - kMinimumGap)));
    }
}

int CLuminanceLabel::MarkerPosition(float value) const
{
    const int w = width();
    // Values map to the strip between its 4-pixel side margins. At a width of 208, 0.5 gives 4 +
    // 0.5 * 200 = 104, while 1.0 gives 204 and is held at 203, the strip's last column.
    return ClampToLimits(RoundToInt(4.0f + value * static_cast<float>(w - 8)), 4, w - 5);
}

void CLuminanceLabel::UpdateView(int mode)
{
    // The margins are 4 pixels left and right, 8 above and 7 below, the same as in paintEvent's
    // target rectangle. They leave space for the handles.
    const int w = width() - 8;
    const int h = height() - 15;
    if (w <= 0 || h <= 0)
        return;
    m_Buffer.tCreate(static_cast<uint32_t>(w) * static_cast<uint32_t>(h), Helper::eCP_NO_CLEAR);
    // If the calculation reports failure, the previous pixmap stays.
    if (!MP_CalcLuminanceSelection(w, h, m_Buffer.GetData(), m_Markers[0]->m_Value.Value(),
                                   m_Markers[1]->m_Value.Value(), mode, 2))
        return;
    // The image only points into m_Buffer, which must stay unchanged until the pixmap is made.
    const QImage image(reinterpret_cast<const uchar *>(m_Buffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    setPixmap(SThreadSafePixmap(&image).Pixmap());
}

bool CLuminanceLabel::HasPicture() const { return !pixmap().isNull(); }

void CLuminanceLabel::UpdateHover(SLuminanceMarker &marker, int mouseX) const
{
    // Only the horizontal distance counts, at any height in the widget. Markers close together can
    // both be hovered.
    marker.m_bHover = std::abs(mouseX - MarkerPosition(marker.m_Value.Value())) <= kHoverDistance;
}

void CLuminanceLabel::paintEvent(QPaintEvent * /*event*/)
{
    if (!HasPicture())
        return;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Given a target rectangle, the painter stretches a pixmap made for an earlier widget size
    // until UpdateView renders a new one.
    painter.drawPixmap(QRect(4, 8, w - 8, h - 15), pixmap());

    const bool enabled = isEnabled();
    // The lines at the default positions are drawn before the markers, so a marker standing on its
    // default covers its line.
    if (enabled)
    {
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        const int lowerX = MarkerPosition(kDefaultLower);
        painter.drawLine(lowerX, 8, lowerX, h - 8);
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        const int upperX = MarkerPosition(kDefaultUpper);
        painter.drawLine(upperX, 8, upperX, h - 8);
    }

    QColor frame = LabelGraphColor(1);
    // A factor of 255 divides the colour's brightness by 2.55.
    if (!enabled)
        frame = frame.darker(255);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // The pen adds a pixel to the right and below, so the frame ends on w - 5 and h - 8, the last
    // column and row of the picture.
    painter.drawRect(QRect(QPoint(4, 8), QPoint(w - 6, h - 9)));
    // A disabled strip shows its picture and frame but no markers.
    if (!enabled)
        return;

    for (const auto &marker : m_Markers)
    {
        const int x = MarkerPosition(marker->m_Value.Value());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(marker->m_bHover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
        painter.drawLine(x, 9, x, h - 8);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(LabelGraphColor(marker->m_bHover ? 1 : 0), 1, Qt::SolidLine));
        painter.setBrush(LabelGraphColor(marker->m_bHover ? 2 : 1));
        DrawHandle(painter, QPoint(x, h - 8), QPoint(x - 4, h - 1), QPoint(x + 4, h - 1));
        DrawHandle(painter, QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0));
    }
}

void CLuminanceLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        const int mouseX = event->position().toPoint().x();
        for (auto &marker : m_Markers)
        {
            if (marker->m_bHover && event->button() == Qt::LeftButton)
            {
                marker->m_bDragging = true;
                // Marker minus mouse, to be added back during the drag. A marker at 104 pressed at
                // 101 stores 3, so a mouse at 121 puts it at 124.
                marker->m_iDragOffset = MarkerPosition(marker->m_Value.Value()) - mouseX;
            }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        const int mouseX = event->position().toPoint().x();
        const int w = width();
        // Only the first dragging marker is moved before the return, so the lower one wins when a
        // press took hold of both.
        for (int i = 0; i < 2; ++i)
        {
            const SLuminanceMarker &marker = *m_Markers[i];
            if (!marker.m_bDragging)
                continue;
            const int x = ClampToLimits(marker.m_iDragOffset + mouseX, 4, w - 5);
            // The inverse of MarkerPosition: at a width of 208, x = 124 gives 120 / 200 = 0.6. The
            // test avoids dividing by zero in a very narrow widget.
            const float v = w - 8 > 0 ? static_cast<float>(x - 4) / static_cast<float>(w - 8) : 0.0f;
            // Each marker keeps room for the other's minimum gap.
            if (i == 0)
                SetMarker(0, ClampToLimits(v, 0.0f, 1.0f - kMinimumGap));
            else
                SetMarker(1, ClampToLimits(v, kMinimumGap, 1.0f));
            emit SigUpdate();
            GUI::CBaseLabel::mouseMoveEvent(event);
            return;
        }
        // Hover stays frozen while a button is held, so sweeping over a marker with a button down
        // does not light it.
        if (event->buttons() == Qt::NoButton)
            for (auto &marker : m_Markers)
                UpdateHover(*marker, mouseX);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        const int mouseX = event->position().toPoint().x();
        for (auto &marker : m_Markers)
        {
            // Releasing another button does not end a drag made with the left one.
            if (event->button() != Qt::LeftButton)
                continue;
            marker->m_bDragging = false;
            marker->m_iDragOffset = 0;
            UpdateHover(*marker, mouseX);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        for (int i = 0; i < 2; ++i)
        {
            if (!m_Markers[i]->m_bHover)
                continue;
            // Goes through SetMarker, so returning one marker to its default can push the other
            // along. The loop stops at the first hovered marker, which is the lower one if both
            // are.
            SetMarker(i, i == 0 ? kDefaultLower : kDefaultUpper);
            emit SigUpdate();
            break;
        }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent *event)
{
    if (HasPicture())
    {
        for (auto &marker : m_Markers)
        {
            marker->m_bHover = false;
            // A drag ends here as well, and the marker keeps the value it had reached.
            marker->m_bDragging = false;
            marker->m_iDragOffset = 0;
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}
