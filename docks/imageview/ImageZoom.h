// The arithmetic of the central image view, kept apart from its widgets so
// that it can be checked without painting: the screen-class sizes, the zoom
// steps of the buttons and the wheel, the fit factor, the label size, the
// scroll values, the loupe's block and the status row's pixel position.
#pragma once

#include <QPoint>
#include <QSize>

// Sizes that follow the desktop width (thresholds 2560 and 3840 pixels).
struct SImageViewMetrics
{
    int toolButtonEdge;
    int maximumZoom; // percent
    int zoomSliderWidth;
    int gapWidth;
    int swatchEdge;

    static SImageViewMetrics ForScreenWidth(int screenWidth);
};

class CImageZoom
{
public:
    static constexpr int kMinimumZoom = 5;

    explicit CImageZoom(int maximumZoom) : m_iMaximum(maximumZoom) {}

    int Clamp(int zoom) const;
    // The next lower (higher) multiple of 25, the value itself excluded,
    // clamped to the range.
    int ZoomOut(int zoom) const;
    int ZoomIn(int zoom) const;
    // One wheel event of `delta` (120 a notch): about 10 % per notch, at
    // least one percent, clamped.
    int Wheel(int zoom, int delta) const;
    // The zoom value that fits `picture` into `area` (the scroll area with
    // its frame), clamped; the current value for an empty picture or area.
    int Fit(const QSize &area, const QSize &picture, int current) const;

    // The label's size for the picture at `zoom` percent (truncated).
    static QSize LabelSize(const QSize &picture, int zoom);
    // A scroll bar's value after a resize: its new maximum times the
    // fraction it was at.
    static int ScrollValue(int maximum, double fraction);
    // A bar's value while dragging: the press value moved by the drag
    // distance; a bar without range stays at 0.
    static int DragValue(int distance, int maximum, int start);

private:
    int m_iMaximum;
};

// The top-left of the 7 x 7 block the pixel loupe magnifies around (px, py):
// the centre is kept 3 pixels inside the picture.
QPoint LoupeBlockOrigin(int px, int py, const QSize &picture);

// A displayed pixel column (or row) as a pixel of the loaded file: the
// displayed picture is `displayExtent` wide, the series `fullExtent`, and the
// file was divided by `divisor` when it was loaded.
int FilePixelPosition(int position, int divisor, int fullExtent, int displayExtent);
