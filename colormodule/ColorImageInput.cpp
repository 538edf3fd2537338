// The image view's mouse handling, cursor, loupe and painting.
#include "colormodule/ColorImage.h"

#include "colormodule/ColorLayerSettings.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace ColorModule
{
namespace
{
// The loupe shows 7 x 7 screen pixels around the cursor, 20 pixels a cell.
constexpr int kLoupeCells = 7;
// Seven cells of 20 pixels plus one: the label draws eight grid lines for seven cells, and the
// last, at offset 7 x 20 = 140, still falls inside.
constexpr int kLoupeSide = 141;
// Size of the pick marker, pixels across.
constexpr float kMarkerSize = 16.0f;
} // namespace

// --- Mouse -------------------------------------------------------------------

void CImage::mousePressEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    const Qt::MouseButton button = event->button();
    if (IsInsideImage(position))
    {
        // 1.
        if ((IsLeftButton(button) || IsRightButton(button)) && !m_bDrag)
        {
            // The anchor serves twice: mouseMoveEvent measures each pan step from it, and
            // mouseReleaseEvent compares the release position with it to tell a click from a drag.
            // A second button pressed during a drag leaves it alone, as m_bDrag is already set.
            m_fPntDragRel = MapToRelativeF(position);
            m_bDrag = true;
            m_bMoved = false;
        }
        // 2. The right button shows the source image while it is held.
        if (IsRightButton(button) && !m_bShowOriginal)
        {
            m_bShowOriginal = true;
            emit SigUpdate(eUPDATE_VIEW);
        }
    }
    event->accept();
}

void CImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    m_fPntMouse = position;
    m_bMouseInside = IsInsideImage(position);
    if (m_bDrag)
    {
        // PanCenter divides by the zoom, so a zoom of 0 must not reach it.
        if (m_fZoom > 0.0f)
        {
            const QPointF to = MapToRelativeF(position);
            const QPointF center = PanCenter(GetLayout(), m_fPntDragRel, to);
            // PanCenter shifts the current centre, so the anchor follows the cursor and each event
            // adds only its own step. Measured from the press point, the distance already panned
            // would count again.
            m_fPntDragRel = to;
            SetZoomParamRel(center, m_fZoom);
        }
        // Any move event during a drag rules out a pick, even when the pointer returns to where it
        // was pressed.
        m_bMoved = true;
    }
    emit SigUpdate(kUpdateNothing);
    event->accept();
}

void CImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    // 1. Only a left click that neither moved nor left its place picks.
    if (IsInsideImage(position) && IsLeftButton(event->button()) &&
        IsEqualPointF(MapToRelativeF(position), m_fPntDragRel) && !m_bMoved)
    {
        const SImageModes modes = GetModes();
        const QPointF rel = MapToImageRel(position);
        QColor color;
        // The order matters: the colour is read only for a position that may be picked, and
        // neither signal below goes out unless that reading succeeded.
        const bool onPixel = m_bMouseInside && IsPickable(rel, modes) && GetPixelColor(color, m_Image, false, rel);
        // A waiting source pick claims the click even where no colour can be read; the destination
        // branch is not tried then.
        if (modes.bSrcPick)
        {
            if (onPixel)
                emit SigSetSrcColor(color, rel);
        }
        else if (modes.iDstPick >= 0 && onPixel)
            emit SigSetDstColor(color, rel);
    }
    // 2.
    m_bDrag = false;
    // 3.
    if (m_bShowOriginal)
    {
        m_bShowOriginal = false;
        emit SigUpdate(eUPDATE_VIEW);
    }
    event->accept();
}

void CImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (m_bShowColorWheel)
        return;
    const QPointF position = event->position();
    if (!IsInsideImage(position))
        return;
    OnDoubleClick(position);
    emit SigUpdate(kUpdateNothing);
}

void CImage::wheelEvent(QWheelEvent *event)
{
    if (m_bShowColorWheel)
        return;
    if (isVisible())
    {
        // Only the sign of the vertical angle counts, so events of -120 and -240 both make one
        // step out.
        ZoomStep(event->angleDelta().y() < 0 ? kZoomStepOut : kZoomStepIn);
        emit SigUpdate(kUpdateNothing);
    }
    GUI::CBaseLabel::wheelEvent(event);
}

void CImage::leaveEvent(QEvent *event)
{
    // Cleared first, because both calls below read it: with the flag off, UpdateCursorShape
    // restores the cursor and UpdateZoomLabel hides the loupe.
    m_bMouseInside = false;
    UpdateCursorShape();
    UpdateZoomLabel();
    emit SigUpdate(kUpdateNothing);
    GUI::CBaseLabel::leaveEvent(event);
}

void CImage::hideEvent(QHideEvent *event)
{
    // The loupe is a window of its own, and Qt does not hide such a child together with its parent
    // widget, so it is hidden by hand.
    m_pZoomLabel->hide();
    m_Cursor.Restore();
    GUI::CBaseLabel::hideEvent(event);
}

// --- Cursor and loupe ----------------------------------------------------------

void CImage::UpdateCursorShape()
{
    const SImageModes modes = GetModes();
    if (m_bMouseInside && (modes.bSrcPick || modes.iDstPick >= 0))
    {
        const bool pickable = IsPickable(MapToImageRel(m_fPntMouse), modes);
        m_Cursor.Set(pickable ? MainWindowServices::Get().pipetteCursor() : QCursor(Qt::ForbiddenCursor));
    }
    else
        m_Cursor.Restore();
}

bool CImage::IsZoomLabelWanted() const
{
    return m_bMouseInside && m_fScale <= kMaxLoupeScale && GetModes().bSrcPick;
}

void CImage::UpdateZoomLabel()
{
    if (!IsZoomLabelWanted())
    {
        m_pZoomLabel->hide();
        return;
    }
    // The offset keeps the loupe window away from the pointer, which would otherwise leave the
    // view for the loupe and set off leaveEvent. Rendering comes before show, so the first picture
    // seen is current.
    m_pZoomLabel->move(QCursor::pos() + QPoint(10, 10));
    RenderZoomLabel();
    m_pZoomLabel->show();
}

void CImage::RenderZoomLabel()
{
    // 1.
    const QColor masked = m_pWindow ? m_pWindow->GetPickableMaskColor() : QColor(Qt::black);
    // A reference, so the cells are written straight into the picture that the label's paintEvent
    // enlarges. Cells skipped below keep the black fill.
    QImage &cells = m_pZoomLabel->m_Image;
    cells.fill(QColor(Qt::black));
    const SImageModes modes = GetModes();
    const QRect contents = contentsRect();
    for (int i = 0; i < kLoupeCells; ++i)
    {
        for (int j = 0; j < kLoupeCells; ++j)
        {
            // 2. One screen pixel per cell.
            const QPointF q = m_fPntMouse + QPointF(j - 3, i - 3);
            // Offsets run from -3 to 3, which puts the cursor in cell (3, 3). With the mouse at
            // (100, 50), the cell i = 0, j = 0 samples (97, 47). Samples beside the contents or
            // the picture are skipped.
            if (!contents.contains(q.toPoint()) || !m_RectImage.contains(q))
                continue;
            // 3. Colours that cannot be picked show as the mask's colour.
            QColor color = masked;
            const QPointF rel = MapToImageRel(q);
            // If reading fails, the mask's colour is put back, whatever the call left in color.
            if (m_bMouseInside && IsPickable(rel, modes) && !GetPixelColor(color, m_Image, false, rel))
                color = masked;
            cells.setPixel(j, i, color.rgb());
        }
    }
    // 4.
    m_pZoomLabel->repaint();
}

// The parent view owns the label, while the tool-tip flag makes it a top-level window that can
// reach past the view's edges.
CImage::CNestedCursorZoomLabel::CNestedCursorZoomLabel(CImage *view)
    : QLabel(view, Qt::ToolTip | Qt::WindowStaysOnTopHint)
    , m_Image(kLoupeCells, kLoupeCells, QImage::Format_RGB32)
    , m_pImageView(view)
{
    m_Image.fill(QColor(Qt::black));
    setFixedSize(kLoupeSide, kLoupeSide);
    hide();
}

void CImage::CNestedCursorZoomLabel::paintEvent(QPaintEvent *event)
{
    const QRect r = contentsRect();
    const int a = RoundToInt(float(r.width()) / float(kLoupeCells));
    const int c = RoundToInt(float(r.height()) / float(kLoupeCells));
    {
        // The inner block destroys this painter before QLabel::paintEvent runs, since a widget can
        // have only one active painter at a time.
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(r, m_Image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(Qt::black, 1));
        for (int k = 0; k <= kLoupeCells; ++k)
        {
            painter.drawLine(r.left() + k * a, r.top(), r.left() + k * a, r.bottom());
            painter.drawLine(r.left(), r.top() + k * c, r.right(), r.top() + k * c);
        }
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        // Qt's outline reaches one pixel past the rectangle's right and bottom. With cells of 20,
        // the rectangle from 61 to 78 is drawn from 61 to 79, just inside the grid lines at 60 and
        // 80.
        painter.drawRect(QRect(QPoint(r.left() + 3 * a + 1, r.top() + 3 * c + 1),
                               QPoint(r.left() + 4 * a - 2, r.top() + 4 * c - 2)));
        painter.drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    }
    QLabel::paintEvent(event);
}

// --- Painting --------------------------------------------------------------------

void CImage::paintEvent(QPaintEvent *)
{
    const QRectF draw = GetDrawRect();
    const bool placed = m_RectImage.width() > 0.0 && m_RectImage.height() > 0.0 && draw.width() > 0.0 &&
                        draw.height() > 0.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setOpacity(1.0);
    // 1. The picture, scaled without smoothing so pixels stay pixels.
    if (!m_Image.isNull() && placed)
    {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(m_RectImage, m_Image);
    }
    // 2. The mask overlay, never over the colour wheel.
    const SImageModes modes = GetModes();
    if (modes.iDstPick < 0 && (modes.bSrcPick || modes.bShowModifiedMask) && !m_ImageOverlay.isNull() && placed)
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Drawn into the same rectangle as the picture, so the overlay lines up with it at any
        // zoom, even if its resolution differs.
        painter.drawImage(m_RectImage, m_ImageOverlay);
    }
    // 3.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawMarker(painter, modes);
}

void CImage::DrawMarker(QPainter &painter, const SImageModes &modes) const
{
    const int index = modes.bSrcPick ? modes.iSrcPick : modes.iDstPick;
    if (index < 0 || !m_pWindow)
        return;
    const std::vector<SColorLayerSettings> layers = m_pWindow->GetLayerSettings();
    // The index comes from modes and the list is fetched separately, so the index is checked
    // against the size before use.
    if (index >= int(layers.size()))
        return;
    const SColorLayerSettings &layer = layers[size_t(index)];
    const QPointF rel = modes.bSrcPick ? layer.m_pntSrcImagePosRel : layer.m_pntDstImagePosRel;
    QPointF center;
    if (!GetMarkerCenter(GetLayout(), rel, center))
        return;
    painter.setPen(QPen(Qt::white, 1));
    DrawPlusShadowed(painter, center, kMarkerSize, -1);
}
} // namespace ColorModule
