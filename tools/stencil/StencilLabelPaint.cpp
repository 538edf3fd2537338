// The stencil view's drawing: the preview picture, the stencils over it and
// the outline of a stencil about to be placed.
#include "tools/stencil/StencilLabel.h"

#include "gui/toolkit/DrawingHelpers.h"

#include <QLineF>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace
{
// Stencil colours: every stencil grey; while they can be edited, the
// selected one white and a hovered one yellow.
constexpr unsigned kStencilPaintPlain = 0xA0A0A0;
constexpr unsigned kStencilPaintSelected = 0xFFFFFF;
constexpr unsigned kStencilPaintHovered = 0xE0E064;
// Pen width of the shadow under every stencil line.
constexpr int kStencilPaintShadowWidth = 2;
// Side of the cross a stencil shrinks to while stencils cannot be edited.
constexpr float kStencilPaintCrossSize = 6.0f;
// The source's dashed circle: eight arcs of 22 degrees, one every 45
// degrees, the first centred on 0 degrees.
constexpr int kStencilPaintDashes = 8;
constexpr int kStencilPaintDashSpan = 22;
constexpr int kStencilPaintDashStep = 45;
constexpr int kStencilPaintDashStart = -11;

QLine StencilPaintLine(const QPointF &from, const QPointF &to) { return QLineF(from, to).toLine(); }
} // namespace

// --- The view -----------------------------------------------------------------

void CStencilLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // 1.
    const QPixmap *picture = m_Window.GetPixmap(0);
    if (!IsValidPixmap(picture))
        return;
    // 2.
    const QRectF draw = m_Geometry.DrawRect();
    const QRectF target = m_Geometry.TargetRect();
    const QRectF source = m_Geometry.SourceRect();
    if (draw.isEmpty() || target.isEmpty() || source.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(GetContentsRectF(), GetStyleBackgroundColor());
    DrawStyleFrame(this, painter);
    painter.setClipRect(draw);
    painter.drawPixmap(target, *picture, source);
    // 3. Marks only while the pointer is over the window, so the picture can
    // be judged without them.
    if (!m_Window.IsMouseOverWindow())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(draw.intersected(target));
    PaintStencils(painter);
    PaintNewStencilCursor(painter);
}

void CStencilLabel::PaintStencils(QPainter &painter) const
{
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    {
        const CStencil &stencil = m_Stencils.Slot(i);
        if (stencil.m_bInUse && !stencil.IsHovered() && !stencil.IsSelected())
            stencil.Paint(painter, *this);
    }
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
        if (m_Stencils.Slot(i).IsHovered())
            m_Stencils.Slot(i).Paint(painter, *this);
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
        if (m_Stencils.Slot(i).IsSelected())
            m_Stencils.Slot(i).Paint(painter, *this);
}

void CStencilLabel::PaintNewStencilCursor(QPainter &painter) const
{
    const QPointF q = m_ptPointerInImage;
    if (!m_Window.IsNewStencilMode() || !m_bMouseInside || q.x() < 0.0 || q.x() >= 1.0 || q.y() < 0.0 ||
        q.y() >= 1.0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Qt::white), 1.0, Qt::SolidLine));
    const int radius = static_cast<int>(RadiusToWidget(m_Window.NewStencilTemplate().fRadiusRel));
    DrawCircleShadowed(painter, ImageToWidget(q).toPoint(), radius, kStencilPaintShadowWidth);
    painter.restore();
}

// --- One stencil ----------------------------------------------------------------

QPen CStencil::Pen(const CStencilLabel &view) const
{
    unsigned color = kStencilPaintPlain;
    if (view.StencilsEditable())
    {
        if (IsSelected())
            color = kStencilPaintSelected;
        else if (IsHovered())
            color = kStencilPaintHovered;
    }
    return QPen(QColor::fromRgb(color), 1.0, Qt::SolidLine);
}

void CStencil::Paint(QPainter &painter, const CStencilLabel &view) const
{
    if (!m_bInUse)
        return;
    // 1.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // 2. The line joins the two outlines; crosses are joined centre to centre.
    const QPointF s = SourceToWidget();
    const QPointF t = DestinationToWidget();
    const double r = m_pDstHandle->RadiusPx();
    QLineF joint(s, t);
    if (view.StencilsEditable())
    {
        const double length = joint.length();
        const QPointF from = length > 0.0 ? s + (t - s) * (r / length) : s;
        joint = QLineF(from, t);
        joint.setLength(std::max(0.0, joint.length() - r));
    }
    // 3.
    if (!view.Window().ShowSources() && !IsHovered() && !IsSelected())
    {
        m_pDstHandle->Paint(painter, view);
        painter.restore();
        return;
    }
    // 4.
    painter.setPen(Pen(view));
    DrawLineShadowed(painter, joint.toLine(), kStencilPaintShadowWidth);
    m_pSrcHandle->Paint(painter, view);
    m_pDstHandle->Paint(painter, view);
    painter.restore();
}

// --- One handle ----------------------------------------------------------------

QPen SStencilHandle::Pen(const CStencilLabel &view) const { return m_pOwner->Pen(view); }

void SStencilHandle::Paint(QPainter &painter, const CStencilLabel &view) const
{
    painter.save();
    painter.setPen(Pen(view));
    const QPointF center = view.ImageToWidget(Center());
    const float r = RadiusPx();
    if (!view.StencilsEditable())
        DrawCrossShadowed(painter, center, kStencilPaintCrossSize, kStencilPaintShadowWidth);
    else if (m_iKind == eDESTINATION)
        DrawCircleShadowed(painter, center.toPoint(), static_cast<int>(r), kStencilPaintShadowWidth);
    else
    {
        for (int k = 0; k < kStencilPaintDashes; ++k)
            DrawArcShadowed(painter, center.toPoint(), static_cast<int>(r),
                            kStencilPaintDashStart + k * kStencilPaintDashStep, kStencilPaintDashSpan,
                            kStencilPaintShadowWidth);
        // A source placed by hand: diagonal ticks from 1.41 r in to 0.71 r.
        if (!m_pOwner->m_sSettings.bFindBestMatch)
        {
            for (const QPointF direction : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)})
            {
                const QPointF outer = center + direction * r;
                DrawLineShadowed(painter, StencilPaintLine(outer, center + direction * (r * 0.5)),
                                 kStencilPaintShadowWidth);
            }
        }
    }
    painter.restore();
}
