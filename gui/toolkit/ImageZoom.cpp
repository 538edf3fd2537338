/*
 * Derives zoom limits from the view and picture sizes, and maps a zoom to a slider fraction and
 * back through logarithms. Empty sizes are answered before anything is divided by them.
 */
#include "gui/toolkit/ImageZoom.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
bool ImageZoomHasArea(const QSizeF &s) { return s.width() > 0.0 && s.height() > 0.0; }

bool ImageZoomHasArea(const QSize &s) { return s.width() > 0 && s.height() > 0; }
} // namespace

float GetMaxZoom(const QSizeF &view, const QSize &picture)
{
    if (!ImageZoomHasArea(view) || !ImageZoomHasArea(picture))
        return 0.0f;
    const float byWidth = MaxPixelZoom() * float(picture.width()) / float(view.width());
    const float byHeight = MaxPixelZoom() * float(picture.height()) / float(view.height());
    return std::max({MinZoom(), byWidth, byHeight});
}

float GetZoomForPixelRatio(const QSizeF &view, const QSize &picture, float ratio)
{
    if (!ImageZoomHasArea(view) || !ImageZoomHasArea(picture))
        return MinZoom();
    // Picture pixels per screen pixel at zoom 1, decided by the tighter axis: 4000 x 2000 in an
    // 800 x 600 view gives max(5, 3.33) = 5, so a ratio of 1 needs zoom 5.
    const float fit =
        std::max(float(picture.width()) / float(view.width()), float(picture.height()) / float(view.height()));
    return std::max(ratio * fit, MinZoom());
}

float ClampZoom(float zoom, float maxZoom)
{
    const float a = MinZoom();
    // Without a picture the largest zoom is 0, so the range is 0 .. 1.
    return std::clamp(zoom, std::min(a, maxZoom), std::max(a, maxZoom));
}

float GetZoomFraction(float zoom, float maxZoom)
{
    const float range = LogBase(kZoomStepIn, maxZoom);
    // Also keeps the division below from dividing by zero.
    if (range <= 0.0f)
        return 0.0f;
    return std::clamp(LogBase(kZoomStepIn, zoom) / range, 0.0f, 1.0f);
}

float GetZoomFromFraction(float fraction, float maxZoom)
{
    const float range = LogBase(kZoomStepIn, maxZoom);
    // For maxZoom 1.21 the range is 2, so fraction 0.5 gives exponent 1 and zoom 1.1; a range of 0
    // gives zoom 1.
    const float exponent = std::clamp(fraction * range, 0.0f, std::max(range, 0.0f));
    return std::pow(kZoomStepIn, exponent);
}
