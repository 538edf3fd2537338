#include "tools/crop/CropLabel.h"

#include "gui/toolkit/ClampedTypes.h"
#include "model/imagefiles/CropData.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{
// Shorter side of the rectangle per point of text, by subtitle size.
int SizeDivisor(int textSize)
{
    switch (textSize) {
    case 0: return 40;
    case 1: return 30;
    case 2: return 20;
    default: return 0;
    }
}
} // namespace

void CCropLabel::DrawSubtitle(QPainter &painter, const SClampedRect &rect, const SCropData &data, bool /*preview*/)
{
    // 1.
    painter.save();
    // 2.
    const int w = rect.Right() - rect.Left();
    const int h = rect.Bottom() - rect.Top();
    const int divisor = SizeDivisor(data.iTextSize);
    QPaintDevice *device = painter.device();
    if (w > 0 && h > 0 && divisor > 0 && device && !data.strText.isEmpty()) {
        // 3. and 4.
        const float points = std::max((float)std::min(w, h) / (float)divisor, 0.01f);
        // 5.
        const int margin = std::max(1, h / 20);
        const int top = rect.Top() + margin;
        // 6.
        const QRect box(rect.Left(), top, std::min(w, device->width()), std::min(h - 2 * margin, device->height()));
        // 7.
        const int alignment = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
        // 8.
        QFont font(data.strFont);
        font.setPointSizeF(points);
        painter.setFont(font);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // 10. Source: the text's pixels replace the target's, alpha included.
        painter.setPen(QColor(255, 255, 255, 255));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawText(box, alignment, data.strText);
    }
    painter.restore();
}
