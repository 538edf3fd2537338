// The canvas's display picture and its drawing steps.
#include "selectivepainter/SePa_Image.h"

#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_ImageLayout.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
// The guides are drawn only on a picture larger than this on both sides;
// on a smaller one they would hide what is being picked.
constexpr int kSePaDrawGuidesMinSide = 300;
// The brush preview picture's side and half side in picture pixels.
constexpr double kSePaDrawPreviewSide = 1414.0;
constexpr double kSePaDrawPreviewHalf = 707.0;

int SePaDrawRound(double value) { return int(std::lround(value)); }
} // namespace

void CSePa_Image::RenderDisplayImage()
{
    const uint16_t *source = nullptr;
    QSize size;
    if (m_bShowOriginal)
    {
        int width = 0, height = 0;
        source = IDockHost::Get().GetCurrentResultImage(width, height);
        size = QSize(width, height);
    }
    else
    {
        Helper::CRGB48Buffer &result = m_pSelectivePainter->Painter().ResultImage();
        size = result.GetSize();
        source = size.isEmpty() ? nullptr : result.GetData();
    }
    if (!source || size.width() <= 0 || size.height() <= 0)
        return;
    // The picture lies over the buffer, which may move when it grows.
    m_Image = QImage();
    m_Buffer.Create(size, Helper::eCP_ON_CREATE);
    uint32_t *pixels = m_Buffer.GetData();
    if (!pixels)
        return;
    // A conversion the engine refused shows no picture rather than the
    // buffer's old bytes.
    if (!MP_MT_RGB16toARGB32(size.width(), size.height(), source, pixels))
        return;
    m_Image = QImage(reinterpret_cast<uchar *>(pixels), size.width(), size.height(), size.width() * 4,
                     QImage::Format_RGB32);
    // Zoom and centre stay: the view keeps its place while the result is
    // refreshed.
    Relayout();
}

void CSePa_Image::Paint(QPainter &painter)
{
    if (contentsRect().isEmpty())
        return;
    DrawImage(painter);
    const int mode = m_pSelectivePainter->Painter().GetMode();
    if (CSePa_Painter::IsBrushMode(mode))
    {
        if (!m_bDragMoved)
            DrawBrushPreview(painter);
        return;
    }
    if (!IsPerspectivePick() || !GetVisibleImageRect().contains(m_PntMouse))
        return;
    if (std::min(m_RectImage.width(), m_RectImage.height()) > kSePaDrawGuidesMinSide)
        DrawPerspectiveGuides(painter);
    DrawPerspectiveLine(painter);
}

void CSePa_Image::DrawImage(QPainter &painter)
{
    const QRect draw = GetDrawRect();
    if (m_RectImage.isEmpty() || draw.isEmpty())
        return;
    painter.save();
    painter.setClipRect(draw);
    if (!m_Image.isNull())
    {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(1.0);
        painter.drawImage(m_RectImage, m_Image);
    }
    CSePa_MaskContainer &masks = m_pSelectivePainter->MaskContainer();
    // Pictures of another size belong to masks of an earlier picture.
    const QImage &selected = masks.GetSelectedPicture();
    if (!selected.isNull() && selected.size() == m_Image.size())
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(m_pSelectivePainter->MaskOverlayOpacity());
        painter.drawImage(m_RectImage, selected);
    }
    const QImage &overlay = masks.GetOverlayPicture();
    if (m_pSelectivePainter->Painter().GetMode() == eMODE_PICK && masks.IsOverlayPictureValid() &&
        !overlay.isNull() && overlay.size() == m_Image.size())
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(1.0);
        painter.drawImage(m_RectImage, overlay);
    }
    painter.restore();
}

void CSePa_Image::DrawBrushPreview(QPainter &painter)
{
    const QRect visible = GetVisibleImageRect();
    const SSePa_BrushArea &brush = m_pSelectivePainter->Painter().GetBrushArea();
    if (m_RectImage.isEmpty() || visible.isEmpty() || m_Image.isNull() || !brush.IsValid())
        return;
    const double s = m_fScale;
    const QPoint b = brush.pntViewPos;
    const int r = SePaDrawRound(brush.iBrushSize * 0.5 * s);
    const int n = SePaDrawRound(kSePaDrawPreviewSide * s);
    const int c = SePaDrawRound(kSePaDrawPreviewHalf * s);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(visible);
    // The brush's extent as a faint disc, then the stamp it will lay down.
    painter.setPen(QPen(QColor(210, 210, 210, 255)));
    painter.setBrush(QBrush(QColor::fromRgb(kShadowColor), Qt::SolidPattern));
    painter.setOpacity(0.25);
    painter.drawEllipse(QPointF(b.x() + s / 2.0, b.y() + s / 2.0), r, r);
    painter.setOpacity(1.0);
    painter.drawImage(QRect(b.x() - c, b.y() - c, n, n), brush.imgPreview);
    painter.restore();
}

void CSePa_Image::DrawPerspectiveLine(QPainter &painter)
{
    const int mode = m_pSelectivePainter->PerspectivePickMode();
    QLine line;
    if (mode == 1)
        line = QLine(m_PntMouse.x(), m_RectImage.top(), m_PntMouse.x(), m_RectImage.bottom());
    else if (mode == 2)
        line = QLine(m_RectImage.left(), m_PntMouse.y(), m_RectImage.right(), m_PntMouse.y());
    else
        return;
    painter.save();
    painter.setPen(QPen(QColor::fromRgb(kShadowColor), 3.0, Qt::SolidLine));
    painter.drawLine(line);
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine));
    painter.drawLine(line);
    painter.restore();
}

void CSePa_Image::DrawPerspectiveGuides(QPainter &painter)
{
    const int mode = m_pSelectivePainter->PerspectivePickMode();
    if (!m_RectImage.isValid() || (mode != 1 && mode != 2) || !m_pSelectivePainter->PerspectiveGuidesShown(mode))
        return;
    // A vertical pick (mode 2) draws a horizontal line: u runs along x and
    // v along y; a horizontal pick the other way round.
    const bool uIsX = mode == 2;
    const int uLo = uIsX ? m_RectImage.left() : m_RectImage.top();
    const int uHi = uIsX ? m_RectImage.right() : m_RectImage.bottom();
    const int vLo = uIsX ? m_RectImage.top() : m_RectImage.left();
    const int vHi = uIsX ? m_RectImage.bottom() : m_RectImage.right();
    const int m = uIsX ? m_PntMouse.y() : m_PntMouse.x();
    const double length = double(uHi - uLo + 1);
    const int middle = (uLo + uHi) / 2;
    const auto point = [&](double u, double v, int sigma, int d) {
        const int a = SePaDrawRound(length * 0.5 * u + middle);
        const int b = SePaDrawRound(m + sigma * v * d);
        return uIsX ? QPoint(a, b) : QPoint(b, a);
    };
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine));
    for (int side = 0; side < 2; ++side)
    {
        const int sigma = side == 0 ? -1 : 1;
        const int d = std::max(side == 0 ? m - vLo : vHi - m, 0);
        painter.setOpacity(SePa_GuideOpacity(d));
        for (const SSePa_GuideLine &g : kSePa_GuideLines)
            painter.drawLine(point(g.u0, g.v0, sigma, d), point(g.u1, g.v1, sigma, d));
    }
    painter.restore();
}
