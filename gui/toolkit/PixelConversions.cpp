#include "gui/toolkit/PixelConversions.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <algorithm>

namespace Helper
{
namespace
{
// Pixels of a plane, or 0 when a conversion has nothing to do.
size_t PixelCount(const QSize *size, const void *source, const void *target)
{
    if (!size || !source || !target || size->height() <= 0 || size->width() <= 0)
        return 0;
    return static_cast<size_t>(size->width()) * static_cast<size_t>(size->height());
}
} // namespace

void ARGB32ToRGB48(const QSize *size, const uint32_t *source, uint16_t *target)
{
    const size_t n = PixelCount(size, source, target);
    for (size_t i = 0; i < n; ++i)
    {
        const uint32_t p = source[i];
        target[3 * i + 0] = static_cast<uint16_t>(((p >> 16) & 0xFF) * 257);
        target[3 * i + 1] = static_cast<uint16_t>(((p >> 8) & 0xFF) * 257);
        target[3 * i + 2] = static_cast<uint16_t>((p & 0xFF) * 257);
    }
}

void ExpandMonoToRGB48(const QSize *size, const uint16_t *source, uint16_t *target)
{
    const size_t n = PixelCount(size, source, target);
    for (size_t i = 0; i < n; ++i)
    {
        const uint16_t v = source[i];
        target[3 * i + 0] = v;
        target[3 * i + 1] = v;
        target[3 * i + 2] = v;
    }
}

void MonoFromRGB48(const QSize *size, const uint16_t *source, uint16_t *target)
{
    const size_t n = PixelCount(size, source, target);
    for (size_t i = 0; i < n; ++i)
    {
        const uint32_t sum = uint32_t(source[3 * i]) + source[3 * i + 1] + source[3 * i + 2];
        target[i] = static_cast<uint16_t>(sum / 3);
    }
}

bool FillCheckerboard(QImage &image, int count, const QColor &base, const QColor &square)
{
    // 1. Nothing to paint on or with.
    if (image.isNull() || count <= 0 || !base.isValid() || !square.isValid())
        return false;
    const int width = image.width();
    const int height = image.height();
    QPainter painter(&image);
    // 2. The colours replace the pixels, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // 3. Base colour everywhere.
    painter.fillRect(image.rect(), base);
    // 4. Square edge, never below 16 pixels.
    const float edge = std::max(static_cast<float>(std::max(width, height)) / static_cast<float>(count), 16.0f);
    // 5. Odd squares; the last row and column reach one pixel further so
    //    that rounding leaves no seam at the image's far edges.
    for (int i = 0; i < count; ++i)
    {
        for (int j = 0; j < count; ++j)
        {
            if (((i + j) & 1) == 0)
                continue;
            const float x = static_cast<float>(j) * edge;
            const float y = static_cast<float>(i) * edge;
            if (x >= static_cast<float>(width) || y >= static_cast<float>(height))
                continue;
            const qreal w = edge + (j == count - 1 ? 1.0 : 0.0);
            const qreal h = edge + (i == count - 1 ? 1.0 : 0.0);
            painter.fillRect(QRectF(x, y, w, h), square);
        }
    }
    // 6.
    return true;
}

} // namespace Helper
