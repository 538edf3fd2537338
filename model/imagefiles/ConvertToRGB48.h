// The single entry of pixel data into the program: any FreeImage bitmap the
// program accepts becomes the engine's RGB16 work format.
#pragma once

#include <cstdint>

struct FIBITMAP;

// Converts `bitmap` into `output` (width x height x 3 samples, rows packed,
// top row first), then sets the engine's luminance weights: measured from
// the new image when the option "luminance/auto" is on, else the options'
// fixed "luminance/r", "g", "b". `multiThreaded` uses the engine's banded
// converters where a type has one. Types: standard bitmaps (converted to 24
// bits first unless RGB or RGBA), 16-bit grey, float grey, RGB16, RGBA16,
// float RGB and float RGBA. Float images are compressed into 16 bits with
// the engine gamma; infinite and NaN samples take no part in the range
// (NaN and -inf become 0, +inf 65535). True when the output was written; false
// for a bitmap without pixels, of another type (32-bit integers, doubles,
// complex values) or one a converter refuses: the output and the weights
// then stay as they were, and callers must not use the output.
bool ConvertToRGB48(FIBITMAP *bitmap, uint16_t *output, bool multiThreaded);

// The conversion of ConvertToRGB48 alone: the engine's luminance weights stay
// as they are. For pictures that are not the user's image (textures), whose
// colours must not steer the weights the user's image is developed with.
bool ConvertToRGB48Pixels(FIBITMAP *bitmap, uint16_t *output, bool multiThreaded);

// Sets the engine's luminance weights as a conversion does: measured from
// `image` when the option "luminance/auto" is on, else the options' fixed
// weights (weights the options never stored leave the engine's current ones).
void PublishLuminanceWeights(const uint16_t *image, int width, int height, bool multiThreaded);
// Publishes the user's fixed luminance weights ("luminance/r", "g", "b") to
// the engine, as the options window does; weights the options never stored
// leave the engine's current ones.
void PublishOptionsLuminanceWeights();
