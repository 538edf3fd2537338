#include "tools/crop/CropWindow.h"

#include "tools/crop/CropLabel.h"

#include "gui/toolkit/ClampedTypes.h"

#include <QPaintDevice>
#include <QPainter>

void CCropWindow::DrawSubtitle(QPainter &painter, const SCropData &data)
{
    QPaintDevice *device = painter.device();
    if (!device || device->width() <= 0 || device->height() <= 0)
        return;
    SClampedRect rect;
    rect.SetHorizontalLimits({0, device->width()});
    rect.SetVerticalLimits({0, device->height()});
    rect.Set(0, 0, device->width(), device->height());
    CCropLabel::DrawSubtitle(painter, rect, data, false);
}
