// The stencil view's mouse: placing a new stencil, hovering, selecting and
// dragging handles, panning, wheel zoom, toggling a source's search by a
// double click and the original shown while the right button is held.
#include "tools/stencil/StencilLabel.h"

#include "gui/toolkit/GeometryHelpers.h"

#include <QCursor>
#include <QEnterEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QWheelEvent>

namespace
{
// One wheel step or zoom button press.
constexpr float kStencilMouseZoomStep = 1.1f;

bool StencilMouseInsideImage(const QPointF &q) { return q.x() >= 0.0 && q.x() < 1.0 && q.y() >= 0.0 && q.y() < 1.0; }
} // namespace

void CStencilLabel::StorePointer(const QPoint &pos)
{
    m_ptPointerRelative = MapToRelative(pos);
    m_ptPointerInImage = MapToImage(pos);
}

void CStencilLabel::DeselectAll()
{
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    {
        CStencil &stencil = m_Stencils.Slot(i);
        if (stencil.m_bInUse)
        {
            stencil.m_pDstHandle->m_bSelected = false;
            stencil.m_pSrcHandle->m_bSelected = false;
        }
    }
}

void CStencilLabel::mousePressEvent(QMouseEvent *event)
{
    // 1.
    const QPoint pos = event->position().toPoint();
    StorePointer(pos);
    const QPointF q = m_ptPointerInImage;
    // 2. to 4.
    if (!StencilMouseInsideImage(q))
        DeselectAll();
    else if (IsLeftButton(event->button()))
    {
        DeselectAll();
        const unsigned hovered = m_Stencils.HoveredStencil();
        if (m_Window.IsNewStencilMode())
        {
            // The first press inside the image ends the mode, placed or not.
            emit SigSetNewStencil(false);
            if (StencilsEditable())
            {
                const unsigned created = m_Stencils.CreateStencilAt(q);
                if (created < eMAX_STENCILS)
                {
                    HoverAndDrag(pos, q, true);
                    m_Stencils.Slot(created).PressHandles(q, true);
                }
            }
        }
        else if (hovered < eMAX_STENCILS)
        {
            if (StencilsEditable())
                m_Stencils.Slot(hovered).PressHandles(q, true);
        }
        else
        {
            m_ptPanAnchor = m_ptPointerRelative;
            m_bPanning = true;
        }
    }
    else if (IsRightButton(event->button()))
    {
        m_bShowOriginal = true;
        emit SigCreatePixmap();
    }
    // 5.
    emit SigUpdate();
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent *event)
{
    // 1.
    const QPoint pos = event->position().toPoint();
    StorePointer(pos);
    // 2. The picture follows the pointer; the next refresh limits the centre.
    if (m_bPanning && Zoom() > 0.0f)
    {
        m_Geometry.Pan(m_ptPointerRelative - m_ptPanAnchor);
        m_ptPanAnchor = m_ptPointerRelative;
    }
    // 3.
    else if (StencilsEditable())
        HoverAndDrag(pos, m_ptPointerInImage, HasLeftButton(event->buttons()));
    // 4.
    emit SigUpdate();
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // 1. and 2. A moved destination gets a new source unless its search is
    // off, and stencils whose sources it now covers get new ones.
    bool recreate = false;
    if (!m_bPanning)
    {
        recreate = true;
        const unsigned selected = m_Stencils.SelectedStencil();
        if (selected < eMAX_STENCILS)
        {
            m_Stencils.FindBestMatch(selected);
            m_Stencils.RematchOverlapping(selected);
        }
    }
    // 3.
    m_ptPanAnchor = QPointF(0.0, 0.0);
    m_bPanning = false;
    // 4.
    if (m_bShowOriginal)
    {
        m_bShowOriginal = false;
        emit SigCreatePixmap();
    }
    else if (recreate)
        emit SigCreatePixmap();
    // 5.
    emit SigUpdate();
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    const unsigned hovered = m_Stencils.HoveredStencil();
    if (StencilsEditable() && hovered < eMAX_STENCILS)
    {
        // Only a source toggles its search; a destination does nothing.
        if (m_Stencils.Slot(hovered).HoveredHandleKind() == SStencilHandle::eSOURCE)
            emit SigToggleBestMatch();
    }
    else
    {
        // The whole image: MaxZoom is never below 1.
        m_Geometry.SetZoom(1.0f);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CStencilLabel::wheelEvent(QWheelEvent *event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent *event)
{
    m_bMouseInside = true;
    emit SigUpdate();
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(event);
}

void CStencilLabel::OnWheel(int delta, QPoint pos)
{
    // 1. The centre stays: the zoom does not move towards the pointer.
    ApplyWheelZoom(delta < 0 ? 1.0f / kStencilMouseZoomStep : kStencilMouseZoomStep);
    // 2.
    StorePointer(pos);
    // 3.
    if (!StencilsEditable())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnSetZoomCenter(QPointF center)
{
    m_Geometry.SetZoomCenter(center);
    emit SigUpdate();
}

void CStencilLabel::HoverAndDrag(const QPoint &pos, const QPointF &q, bool leftHeld)
{
    // 1.
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    {
        CStencil &stencil = m_Stencils.Slot(i);
        if (stencil.m_bInUse)
        {
            stencil.m_pDstHandle->m_bHovered = false;
            stencil.m_pSrcHandle->m_bHovered = false;
        }
    }
    // 2. The selected stencil first: it is the one being dragged.
    bool found = false;
    const unsigned selected = m_Stencils.SelectedStencil();
    if (selected < eMAX_STENCILS)
    {
        CStencil &stencil = m_Stencils.Slot(selected);
        stencil.m_pDstHandle->MouseMove(*this, pos, q, leftHeld);
        stencil.m_pSrcHandle->MouseMove(*this, pos, q, leftHeld);
        found = stencil.IsHovered();
    }
    // 3. Then from the last slot down, the smallest stencils (drawn last)
    // first, until one is under the pointer.
    for (unsigned n = eMAX_STENCILS; n-- > 0 && !found;)
    {
        CStencil &stencil = m_Stencils.Slot(n);
        if (!stencil.m_bInUse)
            continue;
        stencil.m_pDstHandle->MouseMove(*this, pos, q, leftHeld);
        stencil.m_pSrcHandle->MouseMove(*this, pos, q, leftHeld);
        found = stencil.IsHovered();
    }
}

void SStencilHandle::MouseMove(const CStencilLabel &view, const QPoint &pos, const QPointF &q, bool leftHeld)
{
    // 1. A source is found only while it is shown.
    if ((StencilMouseInsideImage(q) && m_iKind == eDESTINATION) || view.Window().ShowSources() ||
        m_pOwner->IsSelected())
    {
        const float distance = static_cast<float>(QLineF(QPointF(pos), view.ImageToWidget(Center())).length());
        m_bHovered = RadiusPx() >= distance;
    }
    // 2.
    if (!m_bSelected || !leftHeld)
        return;
    SStencilSettings &s = m_pOwner->m_sSettings;
    if (m_iKind == eDESTINATION)
        s.fPntDstPosRel = q - m_ptGrabOffset;
    else
    {
        s.fPntSrcPosRel = q - m_ptGrabOffset;
        s.bFindBestMatch = false;
    }
}
