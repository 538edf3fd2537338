// The gradient pictures from which gradient masks are made: 56 grey 80 x 80
// pictures, numbered 1 to 56, drawn by code. Seven families of eight: the
// family picks the shape (linear ramp, smooth ramp, ramp over the far half,
// steep edge, glow from a border point, shadow from a border point, centre
// spot), the number within the family the direction or border point (eight
// steps of 45 degrees, starting at the left edge) or, for the centre spot,
// its size and whether it is bright or dark.
#pragma once

class QImage;

inline constexpr int kGradientPictureCount = 56;
inline constexpr int kGradientPictureSize = 80;

// Picture `number` (1..56) as an RGB32 image with red = green = blue; a null
// image for any other number.
QImage MakeGradientPicture(int number);
