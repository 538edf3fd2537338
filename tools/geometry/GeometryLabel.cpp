#include "tools/geometry/GeometryLabel.h"

#include "engine/view/MP_LetterboxRenderers.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <new>

IGeometrySurfaceHost::~IGeometrySurfaceHost() = default;

CGeometryLabel::CGeometryLabel(const IGeometrySurfaceHost &host, QWidget *parent)
    : GUI::CBaseLabel(parent)
    , m_Host(host)
{
    // The window widens the policy; moves without a button must arrive for
    // the hover.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    ResetAll();
}

CGeometryLabel::~CGeometryLabel() = default;

void CGeometryLabel::ResetAll()
{
    m_fPulsePhase = 0.0f;
    m_iImageWidth = 0;
    m_iImageHeight = 0;
    m_List.ResetAll();
    m_afSetBuffer.fill(0.0f);
    m_iSetBufferCount = 0;
}

void CGeometryLabel::SetImageSize(int width, int height)
{
    m_iImageWidth = width;
    m_iImageHeight = height;
}

bool CGeometryLabel::HasPicture() const
{
    const QPixmap picture = pixmap();
    return IsValidPixmap(&picture);
}

bool CGeometryLabel::Refresh()
{
    // 1. and 2. The result must still be the one captured at the show: the
    // shapes are relative to it.
    int width = 0, height = 0;
    const uint16_t *image = IDockHost::Get().GetCurrentResultImage(width, height);
    if (m_iImageWidth < 1 || m_iImageHeight < 1 || !image || width != m_iImageWidth || height != m_iImageHeight)
        return false;
    // 3.
    const QRect contents = contentsRect();
    const int wc = contents.width();
    const int hc = contents.height();
    if (wc <= 2 * kPreviewInset || hc <= 2 * kPreviewInset)
        return false;
    // 5. The picture letterboxed into the preview area.
    const int pw = wc - 2 * kPreviewInset;
    const int ph = hc - 2 * kPreviewInset;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    MP_FitGeometryRect(pw, ph, m_iImageWidth, m_iImageHeight, &left, &top, &right, &bottom);
    // 6. The relative fit in the area's pixels (its last pixel is the far
    // edge), so the shapes map exactly onto the preview's pixels.
    SClampedRect area;
    area.SetHorizontalLimits({kPreviewInset, wc - kPreviewInset - 1});
    area.SetVerticalLimits({kPreviewInset, hc - kPreviewInset - 1});
    area.Clamp();
    SClampedRectF fitted;
    fitted.Set(left, top, right, bottom);
    const SClampedRect imageRect = SClampedRect::FromRelative(area, fitted);
    // 4. and 7. The frame reaches the inset beyond the picture; the list
    // takes both rectangles with their own edges as limits.
    m_List.SetSurfaceRects(imageRect.ToQRect(), QSize(wc, hc));
    // 8.
    m_List.PlaceHandles();
    // 9. The mask preview only while the pointer is over the window and the
    // user asked for one.
    const float *sets = nullptr;
    m_iSetBufferCount = 0;
    if (m_Host.IsMouseInside() && m_List.DisplayMode() != eGEOMETRY_DISPLAY_NONE)
    {
        m_List.WriteToSetBuffer(m_afSetBuffer.data());
        sets = m_afSetBuffer.data();
        m_iSetBufferCount = static_cast<int>(m_afSetBuffer.size());
    }
    // 10. The buffer only grows, so dragging allocates nothing.
    try
    {
        m_PreviewBuffer.tCreate(static_cast<uint32_t>(pw) * static_cast<uint32_t>(ph), Helper::eCP_ON_CREATE);
    }
    catch (const std::bad_alloc &)
    {
        return false;
    }
    uint32_t *pixels = m_PreviewBuffer.GetData();
    // 11.
    if (MP_MT_RenderGeometryPreview(pw, ph, pixels, m_iImageWidth, m_iImageHeight, image, sets, m_iSetBufferCount,
                                    m_Host.DisplayStrength()) != 1)
        return false;
    // 12.
    const QImage picture(reinterpret_cast<const uchar *>(pixels), pw, ph, 4 * pw, QImage::Format_ARGB32);
    const SThreadSafePixmap converted(&picture);
    setPixmap(converted.Pixmap());
    return true;
}

void CGeometryLabel::AdvancePulse(float elapsedMs)
{
    if (!HasPicture())
        return;
    float phase = m_fPulsePhase + elapsedMs;
    phase -= std::floor(phase / kPulseMs) * kPulseMs;
    m_fPulsePhase = phase > 0.0f ? phase : 0.0f;
}

void CGeometryLabel::Paint(QPainter &painter) const
{
    // 1. to 3.
    const QPixmap picture = pixmap();
    if (!IsValidPixmap(&picture))
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(kPreviewInset, kPreviewInset, picture.width(), picture.height()), picture);
    // 4.
    if (!m_Host.IsMouseInside())
        return;
    for (int i = 0; i < CGeometryList::kShapes; ++i)
    {
        const CGeometry &shape = m_List.Shape(i);
        if (!shape.IsUsed())
            continue;
        painter.save();
        shape.PaintOutline(painter);
        shape.PaintCrosshair(painter);
        shape.PaintCenterMarker(painter, m_fPulsePhase);
        // No handles while the shape is moved: they would only hide it.
        if (shape.State() == eGEOMETRY_SELECTED || shape.State() == eGEOMETRY_RESIZING)
        {
            for (const SGeometryHandle &handle : shape.Handles())
                handle.Paint(painter);
        }
        painter.restore();
    }
}

void CGeometryLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

void CGeometryLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        m_List.MousePress(event->position().toPoint(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        m_List.MouseMove(event->position().toPoint(), event->buttons());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        m_List.MouseRelease(event->position().toPoint(), event->button(), event->buttons());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent *event)
{
    if (HasPicture())
    {
        m_List.ClearHandleHover();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}
