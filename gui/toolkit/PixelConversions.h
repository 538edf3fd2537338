// Conversions between the pixel layouts of the Helper buffers, and the
// transparency checkerboard. Planes are rows packed one after another; a
// conversion does nothing when a pointer is null or the height is not
// positive.
#pragma once

#include <cstdint>

class QColor;
class QImage;
class QSize;

namespace Helper
{

// Each 8-bit channel c of 0xAARRGGBB becomes c x 257 in red, green, blue;
// alpha is dropped.
void ARGB32ToRGB48(const QSize *size, const uint32_t *source, uint16_t *target);
// Each value goes to all three channels.
void ExpandMonoToRGB48(const QSize *size, const uint16_t *source, uint16_t *target);
// (red + green + blue) / 3, truncated.
void MonoFromRGB48(const QSize *size, const uint16_t *source, uint16_t *target);

// Paints `count` squares along the longer side of an existing image (edge at
// least 16 pixels), the top-left square in `base`. False for a null image, a
// count below 1 or an invalid colour.
bool FillCheckerboard(QImage &image, int count, const QColor &base, const QColor &square);

} // namespace Helper
