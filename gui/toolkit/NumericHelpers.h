// Interpolation, wrapping and the scaling of nominal sizes to large desktops.
#pragma once

#include <QPointF>

#include <cstdint>

// RoundToInt(a + (b - a) t), kept between a and b.
int LerpClamped(const int &a, const int &b, float t);
uint16_t LerpClampedU16(uint16_t a, uint16_t b, float t);
// LerpClamped along the triangle 0 -> 1 -> 0 over t = 0 .. 0.5 .. 1 (0
// outside 0..1): a at both ends, b in the middle.
int PingPongLerp(int a, int b, float t);
// The angle in degrees brought into [0, 360); whole multiples above 360 end
// at 360.
float WrapHue(float angle);
// v moved into lo..hi by whole periods (hi - lo + 1).
int WrapInRange(int v, int lo, int hi);
// Direction from `from` to `to` in degrees 0..360 with y pointing up: 0
// right, 90 up; 0 for equal points.
float AngleOfVector(const QPointF &from, const QPointF &to);
// a / b (with `offset` > 0: the fractional part of a / b + offset) in 0..1;
// 0 unless a and b are positive.
float FractionalPhase(float a, float b, float offset);

// A nominal pixel size grown for the desktop width the engine stored:
// factor x a quarter at 3840 and wider, factor x a twelfth from 2560.
int ScaleToScreen(int size, float factor);
// Largest magnification of one image pixel in the zoomable image labels.
float MaxPixelZoom();
// Smallest zoom factor of those labels.
float MinZoom();
