/*
 * Paints the pictures that lie behind a colour circle and shades the ring pixel by pixel. The
 * backdrop is built from filled discs laid over one another, so the drawing order decides what
 * stays visible. The ring is made separately at full brightness and serves as read-only input for
 * the shading, which writes into a buffer of the caller's and can therefore be repeated for new
 * settings without the dimming adding up.
 */
#include "colormodule/ColorCirclePictures.h"

#include "colormodule/ColorCircleGeometry.h"
#include "colormodule/ColorLayerSettings.h"
#include "engine/masks/MP_ColorModuleSelection.h"
#include "gui/toolkit/DrawingHelpers.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace ColorModule
{
namespace
{
constexpr int kRingMargin = 6;
constexpr int kBackdropSteps = 32;
constexpr float kGlowRadius = 40.0f;
// Pixels this close to the centre (squared) belong to the inner edge of
// the ring: two pixels of slack around radius 50 for the antialiased edge.
constexpr int kInnerEdgeSquared = 48 * 48;
const QColor kBackdropDark(23, 23, 23);

void FillCircle(QPainter &painter, const QPointF &center, float radius, const QColor &color)
{
    painter.setPen(QPen(color, 1.0, Qt::SolidLine));
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    DrawCircleF(painter, center, radius);
}
} // namespace

void DrawColorCircleBackdrop(QImage &backdrop, int side, const QPointF &center, float outerRadius, float d0)
{
    // 1.
    backdrop = QImage(side, side, QImage::Format_ARGB32);
    backdrop.fill(Qt::black);
    QPainter painter(&backdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    // 2.
    const float rb = outerRadius + 10.0f;
    const QColor panel = GetStyleBackgroundLight();
    // 3. From the corners inwards, darker with the square of the step.
    const float lo = std::min(d0, rb);
    // std::clamp needs its bounds in order, whichever of d0 and rb is the larger.
    const float hi = std::max(d0, rb);
    // Each disc covers the middle of the one before, which leaves a narrow rim of the earlier
    // colour while d0 exceeds rb. The last step has t = 31/32, so the loop stops short of rb and
    // the full dark disc has to follow it.
    for (int i = 0; i < kBackdropSteps; ++i)
    {
        const float t = float(i) / float(kBackdropSteps);
        FillCircle(painter, center, std::clamp(d0 + (rb - d0) * t, lo, hi), LerpColor(panel, kBackdropDark, t * t));
    }
    // 4.
    FillCircle(painter, center, rb, kBackdropDark);
    // 5. The glow, shrinking towards the panel colour.
    for (int i = 0; i < kBackdropSteps; ++i)
    {
        const float t = float(i) / float(kBackdropSteps);
        FillCircle(painter, center, std::clamp(kGlowRadius - kGlowRadius * t, 0.0f, kGlowRadius),
                   LerpColor(kBackdropDark, panel, t));
    }
}

bool CreateBaseColorCircle(QImage &ring, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    if (image.isNull() ||
        !CreateColorWheelImage(&image, kRingMargin, int(kCircleInnerRadius), 1.0f, 0.1f, 1.0f, true, false))
        return false;
    // Assigned only on success, so a failure leaves the caller's picture as it was.
    ring = image;
    return true;
}

bool ShadeColorCircle(const QImage &base, uint32_t *target, int side, int outerRadius,
                      const SColorLayerSettings &s, float value)
{
    if (!target || base.width() != side || base.height() != side || base.format() != QImage::Format_ARGB32)
        return false;
    // 2. The value threshold dims the whole ring.
    const float k = std::clamp(0.75f * value + 0.25f, 0.25f, 1.0f);
    // 3. Every ring pixel is its own value threshold, so only hue and
    // saturation decide whether it is selected.
    const int cx = (side - 1) / 2;
    const int cy = (side - 1) / 2;
    // Squared distances are compared below, which spares a square root per pixel.
    const int outerSquared = (outerRadius + 2) * (outerRadius + 2);
    for (int y = 0; y < side; ++y)
    {
        const QRgb *in = reinterpret_cast<const QRgb *>(base.constScanLine(y));
        uint32_t *out = target + size_t(y) * size_t(side);
        const int dy = y - cy;
        for (int x = 0; x < side; ++x)
        {
            const QRgb c = in[x];
            if (qAlpha(c) == 0)
                continue;
            const int dx = x - cx;
            const int d2 = dx * dx + dy * dy;
            if (d2 < kInnerEdgeSquared || d2 > outerSquared)
            {
                // Edge pixels are copied opaque, without the selection or the value dimming.
                out[x] = c | 0xFF000000u;
                continue;
            }
            const float r = float(qRed(c)) / 255.0f;
            const float g = float(qGreen(c)) / 255.0f;
            const float b = float(qBlue(c)) / 255.0f;
            const float own = std::max({r, g, b});
            const float w = MP_CM_CalcSelectionWeight(r, g, b, s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin,
                                                      s.m_fSrcSatMax, own, s.m_fSrcSoftness, s.m_bInverted ? 1 : 0);
            // A weight of 0 halves the pixel and 1 keeps it, before k is applied: at value 0 and
            // weight 0 the factor is 0.5 * 0.25 = 0.125, and a channel of 200 becomes 25.
            const float f = std::clamp(0.5f * w + 0.5f, 0.5f, 1.0f) * k;
            out[x] = qRgba(int(float(qRed(c)) * f), int(float(qGreen(c)) * f), int(float(qBlue(c)) * f), 255);
        }
    }
    return true;
}
} // namespace ColorModule
