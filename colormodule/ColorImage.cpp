#include "colormodule/ColorImage.h"

#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/NumericHelpers.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ColorModule
{
CImage::CImage(IColorModuleWindow *window, QWidget *parent)
    : QLabel(parent)
    , m_pWindow(window)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(64, 64);
}

CImage::~CImage() = default;

void CImage::Init()
{
    m_fZoom = MinZoom();
    m_bShowColorWheel = false;
    ReleasePictures();
}

void CImage::ReleasePictures() { m_Picture = QImage(); }

void CImage::Update(uint flags)
{
    bool changed = false;
    if ((flags & eUPDATE_RESULT) && m_pWindow)
        m_pWindow->CalcImage(m_pWindow->GetViewCalcParams(m_pWindow->ResultLayerLimit(), false));
    if (flags & eUPDATE_VIEW)
    {
        RenderPicture();
        changed = true;
    }
    if (changed || (flags & (eUPDATE_REPAINT | eUPDATE_MASK_VIEW)))
        update();
}

void CImage::RenderPicture()
{
    if (!m_pWindow)
        return;
    Helper::CRGB48Buffer &result = m_pWindow->ResultBuffer();
    const QSize size = result.GetSize();
    const uint16_t *pixels = result.GetData();
    if (!pixels || size.isEmpty())
    {
        m_Picture = QImage();
        return;
    }
    m_Picture = QImage(size, QImage::Format_ARGB32);
    // The picture's rows are packed (4 x width bytes), as the conversion
    // writes them.
    MP_MT_RGB16toARGB32(size.width(), size.height(), pixels, reinterpret_cast<uint32_t *>(m_Picture.bits()));
}

float CImage::GetZoomForPixelRatio(float ratio) const
{
    if (m_Picture.isNull() || width() <= 0 || height() <= 0)
        return MinZoom();
    // Zoom 1 fits the picture into the view; a pixel ratio r needs the
    // picture r times its own size.
    const float fitted = std::min(float(width()) / float(m_Picture.width()), float(height()) / float(m_Picture.height()));
    return fitted > 0.0f ? ratio / fitted : MinZoom();
}

float CImage::GetZoomFraction() const
{
    const float maximum = std::max(GetZoomForPixelRatio(MaxPixelZoom()), MinZoom() * 1.1f);
    const float zoom = std::clamp(m_fZoom, MinZoom(), maximum);
    return float(std::log(zoom / MinZoom()) / std::log(maximum / MinZoom()));
}

void CImage::SetZoomFraction(float fraction)
{
    const float maximum = std::max(GetZoomForPixelRatio(MaxPixelZoom()), MinZoom() * 1.1f);
    m_fZoom = MinZoom() * std::pow(maximum / MinZoom(), std::clamp(fraction, 0.0f, 1.0f));
    emit SigUpdate(kUpdateNothing);
}

void CImage::OnZoomIn() { SetZoomFraction(GetZoomFraction() + 0.1f); }

void CImage::OnZoomOut() { SetZoomFraction(GetZoomFraction() - 0.1f); }

void CImage::OnZoom1To1()
{
    m_fZoom = GetZoomForPixelRatio(1.0f);
    emit SigUpdate(kUpdateNothing);
}

void CImage::OnSaveModifiedMask() {}

void CImage::OnWheel(int delta) { delta > 0 ? OnZoomIn() : OnZoomOut(); }

void CImage::OnSetZoomCenter(const QPointF &) {}

void CImage::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_Picture.isNull())
        return;
    QPainter painter(this);
    const QSize fitted = m_Picture.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(contentsRect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_Picture);
}

CImageControls::CImageControls(IColorModuleWindow *window, QWidget *parent)
    : GUI::CLocalSectionFrame(parent)
    , m_pColorModule(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    m_pImage = new CImage(window, this);
    layout->addWidget(m_pImage);
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

CImageControls::~CImageControls()
{
    delete m_pImage;
    m_pImage = nullptr;
}

void CImageControls::OnUpdate(uint flags) { emit SigUpdate(flags); }
} // namespace ColorModule
