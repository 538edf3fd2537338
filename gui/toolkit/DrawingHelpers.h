// The primitives every image overlay draws with (handles, frames, markers),
// so that they all look alike: thin lines with a dark shadow one pixel below
// and to the right. Also the colour arithmetic of the colour controls, two
// image generators and the current style's colours for custom painting.
//
// "Kept" primitives save the painter's state and restore it at the end.
// "Shadowed" ones draw the shape first offset by (+1, +1) with a copy of
// the current pen in the shadow colour (and the given width when it is
// greater than 0), then again with the painter's own pen. Angles are in
// degrees; Qt receives them in sixteenths of a degree.
#pragma once

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QImage;
class QPainter;
class QPixmap;
class QWidget;

// Opaque shadow colour of the shadowed primitives.
inline constexpr unsigned kShadowColor = 0x2E2E2E;

// --- Primitives ----------------------------------------------------------
// Kept. A 1-pixel outline inside r; nothing for an invalid r.
void DrawRectFrame(QPainter &painter, const QRect &r, const QColor &color);
// Kept. Right and bottom edges dark, top and left light; nothing for an
// invalid r.
void DrawTwoToneFrame(QPainter &painter, const QRect &r, const QColor &light, const QColor &dark);
// Kept. Odd-even filled; nothing for a count of 0 or less.
void DrawPolygon(QPainter &painter, const QPoint *points, int count);
// The arc of the inclusive square (c - r)..(c + r); nothing for r < 1.
void DrawArc(QPainter &painter, const QPoint &c, int radius, int start, int span);
void DrawArcF(QPainter &painter, const QPointF &c, float radius, float start, float span);
// Inclusive square (c - r)..(c + r); nothing for r <= 0.
void DrawCircle(QPainter &painter, const QPoint &c, int radius);
void DrawCircleF(QPainter &painter, const QPointF &c, float radius);
// An X (a +) of the given size about the centre rounded to whole pixels.
void DrawCrossF(QPainter &painter, const QPointF &c, float size);
void DrawPlusF(QPainter &painter, const QPointF &c, float size);

void DrawLineShadowed(QPainter &painter, const QLine &line, int width);
void DrawArcShadowed(QPainter &painter, const QPoint &c, int radius, int start, int span, int width);
void DrawArcShadowed(QPainter &painter, const QRect &r, int start, int span, int width);
void DrawCircleShadowed(QPainter &painter, const QPoint &c, int radius, int width);
void DrawCrossShadowed(QPainter &painter, const QPointF &c, float size, int width);
void DrawPlusShadowed(QPainter &painter, const QPointF &c, float size, int width);

// --- Colours -------------------------------------------------------------
// Per channel (alpha included) a + (b - a) t rounded, kept between a and b.
QColor LerpColor(const QColor &a, const QColor &b, float t);
// Per channel: a at t = 0 and 1, b at t = 0.5.
QColor PingPongColor(const QColor &a, const QColor &b, float t);
// |dR| + |dG| + |dB| in 8-bit units.
int ColorDistance(const QColor &a, const QColor &b);
// An RGB colour scaled so that its strongest channel is full; black and
// colours of other specs come back unchanged.
QColor NormalizeColorBrightness(const QColor &c);
bool IsValidPixmap(const QPixmap *pixmap);

// --- Image generators ----------------------------------------------------
// Paints an HSV wheel (red at the top, hue growing clockwise, saturation
// from `innerSaturation` at the inner radius to `rimSaturation` at the rim,
// radius half the shorter side less the margin) into a 32-bit image. False,
// writing nothing, for a null image, an image of another depth, or a wheel
// that does not fit (radius <= 0 or below the inner radius).
bool CreateColorWheelImage(QImage *image, int margin, int innerRadius, float rimSaturation, float innerSaturation,
                           float value, bool clearFirst, bool opaque);
// Each pixel of a 32-bit image becomes (11 R + 16 G + 5 B) / 32 in all three
// channels, alpha kept. False, leaving it unchanged, for a null image or one
// whose scan lines are not exactly 4 bytes per pixel.
bool ToGrayscale(QImage *image);

// --- Style colours and sheets -------------------------------------------
// The style's answer for `token` read as 0xRRGGBB (opaque); false, leaving
// `color` alone, when it is not a hexadecimal number.
bool GetStyleColor(const QString &token, QColor &color);
// The sheet with the current style's tokens resolved, set on `widget` only
// when it differs from its current sheet. For show handlers: a failing
// style service is logged with `where`, never thrown through Qt.
void SetThemedStyleSheet(QWidget *widget, const QString &sheet, const char *where);
// The current style's colours; black when the style gives no colour.
QColor GetStyleBackgroundColor();
QColor GetStyleBackgroundLight();
// Kept. The style's border colour around the widget's contents rectangle;
// nothing when the rectangle is invalid or the style gives no colour.
void DrawStyleFrame(const QWidget *widget, QPainter &painter);
