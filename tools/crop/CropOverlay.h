// The figures the crop label draws over its preview, worked out as plain
// geometry before anything is painted: the section lines, the centre marks,
// the golden spiral and the outlines of the grips. Keeping the arithmetic
// apart from the painter lets it be checked exactly, and the painting code
// stays a loop over the lists. A frame is passed as a QRect built from its
// edges, QRect(QPoint(left, top), QPoint(right, bottom)), so that its
// left/top/right/bottom read back exactly as the editor holds them.
#pragma once

#include <QLine>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QVector>

// One quarter arc of the spiral and the square it sits in.
struct SCropSpiralArc
{
    // The square part of the step's rectangle, edges inclusive.
    QRect square;
    // The step that cut it: 0..3, turning one further each step.
    int iStepType = 0;
    // Which corner of the square the arc's ellipse is centred on: 0
    // bottom-right, 1 bottom-left, 2 top-left, 3 top-right.
    int iQuadrant = 0;
    // The box of the ellipse the arc belongs to, and the arc in degrees
    // (counter-clockwise from three o'clock), as QPainter::drawArc takes them.
    QRect box;
    int iStart = 0;
    int iSpan = 0;
};

struct SCropSpiral
{
    // The dotted grid of the squares; a line two rectangles share is listed
    // once.
    QVector<QLine> lines;
    QVector<SCropSpiralArc> arcs;
    // The x of every vertical and the y of every horizontal grid line.
    QVector<int> columns;
    QVector<int> rows;
};

// The spiral's deepest step: beyond it the squares are far below a pixel on
// any frame a screen can show.
inline constexpr int kCropSpiralMaxDepth = 32;

// Which way the spiral winds for a frame of `widthOverHeight`, given the way
// it wound before (-1 undecided, 0 wide, 1 tall). Near a square frame the
// previous choice holds (0 down to 0.95, 1 up to 1.05), so the spiral does
// not flip back and forth while the frame is dragged across the square.
int NextSpiralOrientation(int current, float widthOverHeight);

// The golden spiral of fraction `ratio` (0.381966 for the golden section)
// in `frame`, starting with step type `orientation`: each step cuts a square
// off its rectangle, puts a quarter arc into it and goes on with the rest,
// until the rest is smaller than 5 pixels or 32 steps are done. The flips
// mirror the construction left to right and top to bottom. Empty for an
// inverted frame or a ratio of 0 or less.
SCropSpiral BuildCropSpiral(const QRect &frame, float ratio, bool flipX, bool flipY, int orientation);

// The two vertical and two horizontal lines at `ratio` and 1 - `ratio` of
// the frame (each kept within 10..90 %); empty for a ratio of 0 or less.
QVector<QLine> CropSectionLines(const QRect &frame, float ratio);

struct SCropCentreMarks
{
    bool bCircle = false;
    // The frame's centre, halves rounded up.
    QPoint centre;
    // The centre-crop diagonals, from near each corner to near the centre.
    QVector<QLineF> diagonals;
};

// Radius of the centre circle and how far the diagonals stay off the
// corners and the centre.
inline constexpr int kCropCentreCircleRadius = 6;
inline constexpr float kCropDiagonalInset = 18.0f;
// Frames below this in either direction are too small for the marks to sit
// beside helplines (the circle) or at all (the diagonals).
inline constexpr int kCropCentreMarkMinExtent = 120;

// The centre circle (asked for by `centreMark`; beside section lines or the
// spiral only on frames of at least 120 pixels both ways) and the four
// diagonals of centre-crop mode (`centreCrop`, on frames of at least 120).
SCropCentreMarks CropCentreMarks(const QRect &frame, bool centreMark, bool centreCrop, int helplineType);

// The outline of the grip that moves `edges` (ECropEdge bits), relative to
// the grip's position, for size unit k: a 2k x 6k bar for the left and right
// edges, a 6k x 2k bar for the top and bottom, an L-shaped bracket with arms
// 4k long and 2k thick running into the frame for a corner; all with their
// corners cut off by 2 pixels. Empty for the move grip.
QVector<QPoint> CropGripOutline(int edges, int k);
