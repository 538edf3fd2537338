// The pictures behind a layer's colour circle: the dark backdrop, the
// unshaded HSV ring (both shared by all circles and made once per size) and
// the ring shaded by the layer's selection, which a drag redoes on every
// move. Plain functions over pictures and buffers, so the benchmark and the
// tests run them without a widget.
#pragma once

#include <QPointF>

#include <cstdint>

class QImage;
struct SColorLayerSettings;

namespace ColorModule
{
// A new side x side ARGB32 picture: a dark disc of radius R + 10 around C
// that fades quadratically into the panel colour towards the corners (d0
// away from C), with a small glow of the panel colour in the middle.
void DrawColorCircleBackdrop(QImage &backdrop, int side, const QPointF &center, float outerRadius, float d0);
// A new side x side ARGB32 picture with the HSV ring between radius 50 and
// R at value 1 (saturation 0.1 inside, 1 at the rim) on transparent black.
// False when the ring does not fit.
bool CreateBaseColorCircle(QImage &ring, int side);
// The colour circle's shading: each ring pixel of `base` (alpha above 0)
// is written into `target` (side x side words, rows packed) dimmed to half
// where the layer does not select its colour and scaled by the value
// threshold `value` (0.25 at value 0, 1 at value 1). Pixels outside the ring
// are left as they are. False, writing nothing, when `base` is not
// side x side ARGB32 or `target` is null.
bool ShadeColorCircle(const QImage &base, uint32_t *target, int side, int outerRadius,
                      const SColorLayerSettings &settings, float value);
} // namespace ColorModule
