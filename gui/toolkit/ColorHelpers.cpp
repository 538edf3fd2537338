// The colour half of DrawingHelpers.h: colour arithmetic, the wheel and grey
// image generators and the style's colours for custom painting.
#include "gui/toolkit/DrawingHelpers.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
// GetStyleColor leaves its output alone on failure, so the initial black is the fallback.
QColor StyleColorOrBlack(const char *token)
{
    QColor color(Qt::black);
    GetStyleColor(QString::fromLatin1(token), color);
    return color;
}

// Checks the line length as well as the depth, so that a scan line holds exactly width 32-bit
// words with no padding.
bool IsFourBytesPerPixel(const QImage &image)
{
    return image.depth() == 32 && image.bytesPerLine() == qsizetype(4) * image.width();
}
} // namespace

QColor LerpColor(const QColor &a, const QColor &b, float t)
{
    return QColor(LerpClamped(a.red(), b.red(), t), LerpClamped(a.green(), b.green(), t),
                  LerpClamped(a.blue(), b.blue(), t), LerpClamped(a.alpha(), b.alpha(), t));
}

QColor PingPongColor(const QColor &a, const QColor &b, float t)
{
    int ar, ag, ab, aa, br, bg, bb, ba;
    a.getRgb(&ar, &ag, &ab, &aa);
    b.getRgb(&br, &bg, &bb, &ba);
    return QColor(PingPongLerp(ar, br, t), PingPongLerp(ag, bg, t), PingPongLerp(ab, bb, t), PingPongLerp(aa, ba, t));
}

// Sum of the channel differences, from 0 to 765 (black against white); alpha does not count. (10,
// 20, 30) and (13, 15, 30) are 3 + 5 + 0 = 8 apart.
int ColorDistance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Scales the channels so that the largest becomes full, which keeps their ratios and the alpha:
// (64, 128, 32) becomes about (128, 255, 64). Colours not held as RGB come back unchanged, as does
// black, which has no largest channel to divide by.
QColor NormalizeColorBrightness(const QColor &c)
{
    QColor result = c;
    if (c.spec() != QColor::Rgb)
        return result;
    const float m = std::max({c.redF(), c.greenF(), c.blueF()});
    if (!(m > 0.0f))
        return result;
    auto scaled = [m](float channel) { return std::clamp(channel / m, 0.0f, 1.0f); };
    result.setRgbF(scaled(c.redF()), scaled(c.greenF()), scaled(c.blueF()), c.alphaF());
    return result;
}

bool IsValidPixmap(const QPixmap *pixmap) { return pixmap && !pixmap->isNull(); }

// Paints hue by angle and saturation by distance from the centre, at one fixed value. Pixels off
// the ring keep their content unless clearFirst is set, and opaque affects only that clearing.
// Every failure returns before the first write, so the image is then unchanged.
bool CreateColorWheelImage(QImage *image, int margin, int innerRadius, float rimSaturation, float innerSaturation,
                           float value, bool clearFirst, bool opaque)
{
    // 1. Arguments into their ranges.
    const int b = std::max(innerRadius, 0);
    const float s1 = std::clamp(rimSaturation, 0.0f, 1.0f);
    const float s0 = std::clamp(innerSaturation, 0.0f, 1.0f);
    margin = std::max(margin, 0);
    // 2. Every pixel is written as one 32-bit word: any other depth would be
    // written past its scan lines.
    if (!image || image->isNull() || image->depth() != 32)
        return false;
    // 3. The wheel's radius.
    const int width = image->width();
    const int height = image->height();
    // The shorter side decides: 200 x 100 with a margin of 5 gives R = 50 - 5 = 45.
    const int R = RoundToInt(float(std::min(width, height)) * 0.5f) - margin;
    if (R <= 0 || R < b)
        return false;
    // 4., 5.
    const int cx = RoundToInt(float(width) * 0.5f);
    const int cy = RoundToInt(float(height) * 0.5f);
    if (clearFirst)
        image->fill(QColor(0, 0, 0, opaque ? 255 : 0));
    // 6. The ring between b and R.
    const double ringWidth = double(R - b);
    const float sLo = std::min(s0, s1);
    const float sHi = std::max(s0, s1);
    for (int y = 0; y < height; ++y)
    {
        QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < width; ++x)
        {
            // dx is mirrored and dy grows downwards. Together with the quarter turn below, this
            // puts hue 0 at the top and runs clockwise: a pixel straight to the right has the
            // angle 180, and 360 - 180 - 90 gives hue 90.
            const double dx = double(cx - x);
            const double dy = double(y - cy);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < b || d > R)
                continue;
            // R == b leaves only the circle d == R: it takes the rim.
            const float t = ringWidth > 0.0 ? float(std::clamp((d - b) / ringWidth, 0.0, 1.0)) : 1.0f;
            float a = 0.0f;
            if (std::abs(dx) > 1e-12 || std::abs(dy) > 1e-12)
                a = WrapHue(float(std::atan2(dy, dx)) * 57.295776f);
            const float h = std::clamp(WrapHue(360.0f - a - 90.0f) / 360.0f, 0.0f, 1.0f);
            // With b = 10, R = 50 and d = 30, t is 0.5, halfway between the saturations. The rim
            // may be the less saturated end, so the limits are sorted first, as std::clamp
            // requires.
            const float s = std::clamp(s0 + (s1 - s0) * t, sLo, sHi);
            line[x] = QColor::fromHsvF(h, s, value, 1.0f).rgba();
        }
    }
    // 7.
    return true;
}

bool ToGrayscale(QImage *image)
{
    if (!image || image->isNull())
        return false;
    // Anything but four bytes per pixel cannot be read as 32-bit words; this
    // is a failure, not a grey image.
    if (!IsFourBytesPerPixel(*image))
        return false;
    for (int y = 0; y < image->height(); ++y)
    {
        // The non-const scanLine detaches an image that shares its pixels with copies, so those
        // copies stay coloured.
        QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x)
        {
            const QRgb p = line[x];
            // The weights add up to 32, so white stays 255 and nothing can overflow a channel. The
            // division truncates: (200, 100, 50) gives 4050 / 32 = 126.
            const int g = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 32;
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return true;
}

// The token goes in without a leading '#', which would make the hexadecimal parse fail. A token
// that is not replaced by hex digits fails as well, and color then keeps the caller's value.
bool GetStyleColor(const QString &token, QColor &color)
{
    bool ok = false;
    const uint value = MainWindowServices::Get().ReplaceStyleTokens(token).toUInt(&ok, 16);
    // The mask drops a possible alpha byte, so 80FF0000 is read as FF0000; fromRgb makes the
    // result opaque.
    if (ok)
        color = QColor::fromRgb(QRgb(value & 0xFFFFFFu));
    return ok;
}

void SetThemedStyleSheet(QWidget *widget, const QString &sheet, const char *where)
{
    RunGuarded(where, [widget, &sheet] {
        const QString resolved = MainWindowServices::Get().ReplaceStyleTokens(sheet);
        // Setting a style sheet makes Qt restyle the widget even if the text is the same, so the
        // resolved text is compared first.
        if (resolved != widget->styleSheet())
            widget->setStyleSheet(resolved);
    });
}

QColor GetStyleBackgroundColor() { return StyleColorOrBlack("STYLE_BACKGROUND"); }

QColor GetStyleBackgroundLight() { return StyleColorOrBlack("STYLE_BACKGROUND+2"); }

void DrawStyleFrame(const QWidget *widget, QPainter &painter)
{
    if (!widget)
        return;
    // QRect's right() and bottom() are the last pixels inside, so the frame lies within the
    // contents: 100 x 50 at the origin is outlined at 99 and 49. Without a border colour nothing
    // is drawn.
    const QRect r = widget->contentsRect();
    QColor border;
    if (!r.isValid() || !GetStyleColor(QStringLiteral("STYLE_BORDERCOLOR"), border))
        return;
    // Saved and restored so that the caller's pen survives.
    painter.save();
    painter.setPen(QPen(border, 1.0, Qt::SolidLine));
    painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    painter.drawLine(r.right(), r.bottom(), r.right(), r.top());
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter.restore();
}
