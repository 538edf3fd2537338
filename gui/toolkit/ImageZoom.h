// The zoom arithmetic of the tool windows' image views (the colour window's
// view and the painter's canvas). Zoom 1 shows the whole picture fitted into
// the view; the largest zoom lets one picture pixel cover MaxPixelZoom screen
// pixels; the steps and the zoom slider are exponential in base 1.1.
#pragma once

#include <QSize>
#include <QSizeF>

// One factor of the views' zoom steps, and the inverse as single precision
// gives it.
inline constexpr float kZoomStepIn = 1.1f;
inline constexpr float kZoomStepOut = 0.9090909f;

// 0 for an empty view or picture; otherwise the zoom at which one picture
// pixel covers MaxPixelZoom screen pixels, at least MinZoom.
float GetMaxZoom(const QSizeF &view, const QSize &picture);
// The zoom at which one picture pixel covers `ratio` screen pixels, at least
// MinZoom; MinZoom for an empty view or picture.
float GetZoomForPixelRatio(const QSizeF &view, const QSize &picture, float ratio);
// The zoom kept between MinZoom and the largest zoom, whichever is smaller
// being the lower bound (0 .. 1 without a picture, whose largest zoom is 0).
float ClampZoom(float zoom, float maxZoom);
// The zoom on the slider's scale: 0 fitted, 1 the largest zoom; 0 when the
// largest zoom is not above 1.
float GetZoomFraction(float zoom, float maxZoom);
// The inverse: 1.1 to the power of the fraction of log1.1(largest zoom).
float GetZoomFromFraction(float fraction, float maxZoom);
