// The geometry of the colour window's image view as plain functions of its
// state, so that zoom, pan, picks and markers can be checked without a
// widget. Widget coordinates are pixels of the view; picture-relative ones
// run from (0, 0) at the top-left to (1, 1) at the bottom-right corner of the
// displayed picture; contents-relative ones from 0 to 1 across the view's
// contents rectangle.
#pragma once

#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/ImageZoom.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <vector>

struct SColorLayerSettings;

namespace ColorModule
{
// The loupe follows the cursor while one picture pixel covers at most this
// many screen pixels; beyond, the picture itself shows the pixels.
inline constexpr float kMaxLoupeScale = 5.0f;

// What the layout reads (draw rectangle, picture size, zoom, centre) and
// what it yields.
struct SImageLayout
{
    QRectF rectDraw;
    QSize sizePicture;
    float fZoom = 1.0f;
    QPointF fPntCenterRel{0.5, 0.5};

    // Screen pixels per picture pixel (mean of both axes).
    float fScale = 1.0f;
    // The draw rectangle's width (height) over the fitted picture's.
    double fPanFactorX = 1.0;
    double fPanFactorY = 1.0;
    // The zoomed picture in widget coordinates; it may reach past the view.
    QRectF rectImage{0, 0, 0, 0};
    // The visible part of the picture, picture-relative.
    QRectF rectZoomArea{0, 0, 0, 0};
};

// Places the picture: fits it into the draw rectangle, scales it by the
// zoom, keeps the centre where no gap opens at an edge and stores the
// clamped centre. An empty picture, draw rectangle or zoom leaves the
// results at their neutral values (scale 1, empty rectangles).
void Relayout(SImageLayout &layout);

// The point rounded to whole pixels lies in the contents rectangle, and the
// point itself in the picture's rectangle.
bool IsInsideImage(const QPointF &position, const QRect &contents, const QRectF &rectImage);
// The position, clamped into the contents rectangle, relative to the
// picture; outside 0..1 beside the picture. (-1, -1) while the picture or
// the contents rectangle is empty.
QPointF MapToImageRel(const QPointF &position, const QRectF &contents, const QRectF &rectImage);
// The picture pixel under a picture-relative position, clamped into the
// picture; (0, 0) for an empty picture.
QPoint MapRelToPixel(const QPointF &rel, const QSize &picture);
// The new zoom centre after a pan from the contents-relative position
// `from` to `to`.
QPointF PanCenter(const SImageLayout &layout, const QPointF &from, const QPointF &to);
// The centre of a pick marker at the picture-relative position: the middle
// of its picture pixel on screen. False (no marker) for positions outside
// [0, 1) or while the picture has no rectangle.
bool GetMarkerCenter(const SImageLayout &layout, const QPointF &rel, QPointF &center);

// The layer states that decide what the view shows, read from the list.
struct SImageModes
{
    int iOpen = -1;    // the first open layer
    int iSrcPick = -1; // the first layer that waits for a source pick
    int iDstPick = -1; // the first layer that waits for a destination pick
    bool bSrcPick = false;          // a source pick waits
    bool bDstPick = false;          // a destination pick waits and no source pick
    bool bShowModifiedMask = false; // the open layer is on and shows its mask
};
SImageModes GetImageModes(const SLayerStates &states, const std::vector<SColorLayerSettings> &layers);
} // namespace ColorModule
