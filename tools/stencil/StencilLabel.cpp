/*
 * Connects the stencil list and the view geometry to the window: the list's questions about image,
 * quality and template are passed on to the window, and zoom calls go to the geometry object.
 * Those calls run SyncFrame first, so limits and placement are worked out from the current frame
 * and image size.
 */
#include "tools/stencil/StencilLabel.h"

IStencilViewWindow::~IStencilViewWindow() = default;

// The list receives this view as its host; m_Geometry is declared before m_Stencils, so the
// rectangles it can ask for already exist.
CStencilLabel::CStencilLabel(IStencilViewWindow &window, QWidget *parent)
    : GUI::CBaseLabel(parent), m_Window(window), m_Stencils(*this)
{
    setObjectName(QStringLiteral("stencil_view"));
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    // Three pixels of the style's frame colour around the picture.
    SetBorder(3.0f);
    ResetView();
}

CStencilLabel::~CStencilLabel() = default;

// --- The list's host ------------------------------------------------------------

SImageView CStencilLabel::StencilImage() const { return m_Window.StencilImage(); }

int CStencilLabel::Quality() const { return m_Window.Quality(); }

SStencilSettings CStencilLabel::NewStencilTemplate() const { return m_Window.NewStencilTemplate(); }

void CStencilLabel::CreatePixmap() { emit SigCreatePixmap(); }

// --- Geometry and zoom ------------------------------------------------------------

void CStencilLabel::SyncFrame()
{
    const SImageView image = m_Window.StencilImage();
    // Without a valid image the size becomes 0 x 0, so the geometry does not keep that of an
    // earlier picture.
    m_Geometry.SetFrame(GetDrawRect(), GetContentsRectF().size(), image.IsValid() ? image.m_Size : QSize(0, 0));
}

void CStencilLabel::UpdateGeometry()
{
    SyncFrame();
    m_Geometry.UpdateGeometry();
}

// Does not sync, so the result rests on the frame last passed to the geometry.
QPointF CStencilLabel::MapToImage(const QPoint &pos) const { return m_Geometry.MapToImage(MapToRelative(pos)); }

float CStencilLabel::MaxZoom()
{
    SyncFrame();
    return m_Geometry.MaxZoom();
}

void CStencilLabel::SetZoomClamped(float zoom)
{
    SyncFrame();
    m_Geometry.SetZoomClamped(zoom);
}

float CStencilLabel::InitialZoomHint()
{
    SyncFrame();
    return m_Geometry.InitialZoomHint();
}

void CStencilLabel::InitZoom()
{
    SyncFrame();
    m_Geometry.InitZoom();
}

void CStencilLabel::SetZoomFromSlider(float position)
{
    SyncFrame();
    m_Geometry.SetZoomFromSlider(position);
}

void CStencilLabel::ApplyWheelZoom(float factor)
{
    SyncFrame();
    m_Geometry.ApplyWheelZoom(factor);
}

void CStencilLabel::ResetView()
{
    m_Geometry.ResetView();
    m_bPanning = false;
    m_bMouseInside = false;
    m_bShowOriginal = false;
    m_ptPointerRelative = QPointF(0.0, 0.0);
    m_ptPanAnchor = QPointF(0.0, 0.0);
    m_ptPointerInImage = QPointF(0.0, 0.0);
    m_Stencils.ClearStencilList();
}
