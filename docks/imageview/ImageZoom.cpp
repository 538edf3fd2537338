/*
 * Does the integer arithmetic behind zooming, scrolling and pixel lookup, with zoom held as a
 * percentage. The stepping methods take the current zoom and return the next one without storing
 * it, so the caller must keep the result and size the label from it. Their results pass through
 * Clamp, whereas LabelSize uses the zoom as given.
 */
#include "docks/imageview/ImageZoom.h"

#include <algorithm>

SImageViewMetrics SImageViewMetrics::ForScreenWidth(int screenWidth)
{
    const bool wide = screenWidth >= 2560;
    const bool huge = screenWidth >= 3840;
    SImageViewMetrics m;
    m.toolButtonEdge = huge ? 48 : 40;
    m.maximumZoom = 1000 + (wide ? 500 : 0) + (huge ? 500 : 0);
    m.zoomSliderWidth = huge ? 300 : 220;
    m.gapWidth = huge ? 240 : 200;
    m.swatchEdge = huge ? 30 : 20;
    return m;
}

// The maximum must not lie below kMinimumZoom, since std::clamp is undefined for reversed bounds.
int CImageZoom::Clamp(int zoom) const { return std::clamp(zoom, kMinimumZoom, m_iMaximum); }

int CImageZoom::ZoomOut(int zoom) const
{
    // Floor division, so that a value below 25 goes to 0 and is clamped.
    const int step = zoom > 0 ? (zoom - 1) / 25 : (zoom - 25) / 25;
    return Clamp(step * 25);
}

int CImageZoom::ZoomIn(int zoom) const
{
    // A multiple of 25 still moves on: 100 gives step 5, hence 125, and 110 also gives 125.
    const int step = zoom >= 0 ? zoom / 25 + 1 : zoom / 25;
    return Clamp(step * 25);
}

int CImageZoom::Wheel(int zoom, int delta) const
{
    // Division truncates toward zero, so deltas under 120 leave the zoom unchanged apart from
    // clamping; larger ones count as one step.
    const int notches = delta / 120;
    int value = zoom;
    if (notches < 0)
    {
        value = static_cast<int>(zoom * 0.9090909);
        if (value == zoom)
            value = zoom - 1;
    }
    else if (notches > 0)
    {
        // int(5 * 1.101) is 5: without the extra step small zooms would stick.
        value = static_cast<int>(zoom * 1.101);
        if (value == zoom)
            value = zoom + 1;
    }
    return Clamp(value);
}

int CImageZoom::Fit(const QSize &area, const QSize &picture, int current) const
{
    // Avoids dividing by zero; the current zoom comes back unclamped.
    if (picture.width() <= 0 || picture.height() <= 0 || area.width() <= 0 || area.height() <= 0)
        return current;
    const double W = area.width();
    const double H = area.height();
    const double w = picture.width();
    const double h = picture.height();
    // The tighter side decides: a 4000x3000 picture in a 1000x500 area takes 500/3000, giving 16
    // percent.
    const double factor = W / H >= w / h ? H / h : W / w;
    // 99 rather than 100 leaves room for the frame, so no scroll range
    // appears at the fitted size.
    return Clamp(static_cast<int>(factor * 99));
}

QSize CImageZoom::LabelSize(const QSize &picture, int zoom)
{
    return QSize(static_cast<int>(picture.width() * static_cast<double>(zoom) / 100.0),
                 static_cast<int>(picture.height() * static_cast<double>(zoom) / 100.0));
}

int CImageZoom::ScrollValue(int maximum, double fraction) { return static_cast<int>(maximum * fraction); }

int CImageZoom::DragValue(int distance, int maximum, int start)
{
    if (maximum <= 0)
        return 0;
    const double d = distance;
    return static_cast<int>(d / maximum * maximum + start);
}

QPoint LoupeBlockOrigin(int px, int py, const QSize &picture)
{
    // std::clamp needs low <= high; a picture narrower than 7 pixels keeps
    // the centre at 3 and the reader clips.
    const int cx = std::max(3, std::min(px, picture.width() - 4));
    // At height 100, py 99 becomes centre 96 and origin 93, so seven rows end at 99.
    const int cy = std::max(3, std::min(py, picture.height() - 4));
    return QPoint(cx - 3, cy - 3);
}

int FilePixelPosition(int position, int divisor, int fullExtent, int displayExtent)
{
    if (displayExtent <= 0)
        return 0;
    // The half addresses the display pixel's centre: position 10 of 1000, with extent 4000 and
    // divisor 1, gives 42.
    return static_cast<int>(static_cast<double>(divisor) * fullExtent * (position + 0.5) / displayExtent);
}
