// The geometry of the painter's canvas as plain functions of its state, in
// whole widget pixels: where the zoomed picture lies, which part of it shows,
// how widget points map to the picture, the brush outline's area and the
// perspective guides. The canvas and the radar share them; tests check them
// without a widget. Picture-relative positions run from (0, 0) top left to
// (1, 1) bottom right of the picture; rounding is half away from zero.
#pragma once

#include "gui/toolkit/HelperRectF.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>

struct SSePa_BrushArea;

// What the layout reads (draw rect, picture size, zoom, centre) and what it
// yields.
struct SSePa_ImageLayout
{
    QRect rectDraw;
    QSize sizePicture;
    float fZoom = 1.0f;
    QPointF fPntCenterRel{0.5, 0.5};

    // Widget pixels per picture pixel (mean of both axes).
    float fScale = 1.0f;
    // The draw rect's width (height) over the fitted picture's, at least 1.
    double fPanFactorX = 1.0;
    double fPanFactorY = 1.0;
    // The zoomed picture in widget coordinates; it may reach past the view.
    QRect rectImage;
    // The visible part of the picture, picture-relative.
    Helper::CRectF fRectZoomAera;
};

// Fits the picture into the draw rect, scales it by the zoom, keeps the
// centre where the view stays inside a zoomed picture (storing the clamped
// centre) and places it. An empty draw rect, picture or zoom leaves the
// neutral results: scale 1, empty rects.
void SePa_Relayout(SSePa_ImageLayout &layout);

// The widget point, clamped into the contents rect, relative to the picture's
// rect: below 0 or above 1 beside the picture. (-1, -1) for a negative
// coordinate or while either rect is empty. Only the contents rect's size
// counts: widget points start at its origin.
QPointF SePa_MapToImageRel(const QPoint &point, const QRect &contents, const QRect &rectImage);
// The picture pixel under the widget point, clamped into the picture; (-1,
// -1) for a negative coordinate or an empty picture.
QPoint SePa_MapToImagePixel(const QPoint &point, const QRect &contents, const QRect &rectImage,
                            const QSize &picture);

// The square that the brush outline and its preview may touch: (brush size +
// 40) picture pixels at `scale` around the brush's view position; empty for
// an invalid brush area.
QRect SePa_BrushOutlineRect(const SSePa_BrushArea &area, float scale);

// One perspective guide from (u0, v0) to (u1, v1). u runs along the picked
// line over the whole picture (-1 and 1 its two ends), v from the picked line
// (0) to the picture's edge on the guide's side (1).
struct SSePa_GuideLine
{
    double u0, v0, u1, v1;
};
inline constexpr std::array<SSePa_GuideLine, 6> kSePa_GuideLines = {{
    {-1.0, 0.15, 1.0, 0.15},
    {-1.0, 0.5, 1.0, 0.5},
    {-0.6, 0.0, -1.0, 0.35},
    {-0.2, 0.0, -0.6, 1.0},
    {0.2, 0.0, 0.6, 1.0},
    {0.6, 0.0, 1.0, 0.35},
}};
// The opacity of one side's guides with the mouse `distance` pixels from
// that side's edge: 0.5 from 100 pixels on, fading to nothing at 50.
float SePa_GuideOpacity(int distance);
