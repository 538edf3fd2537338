// A widget point as a fraction of the widget's contents rectangle, in double
// precision, each coordinate clamped to [0, 1]. Views that pan by relative
// positions start their drag from it; (0, 0) for an empty rectangle.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <algorithm>

inline QPointF RelativeFromWidgetPoint(const QPoint &point, const QRect &contentsRect)
{
    const double width = double(contentsRect.right() - contentsRect.left() + 1);
    const double height = double(contentsRect.bottom() - contentsRect.top() + 1);
    if (!(width > 0.0) || !(height > 0.0))
        return QPointF(0.0, 0.0);
    return QPointF(std::clamp(double(point.x()) / width, 0.0, 1.0), std::clamp(double(point.y()) / height, 0.0, 1.0));
}
