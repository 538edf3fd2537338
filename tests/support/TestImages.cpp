/*
 * Builds synthetic images whose samples follow from their position, or from a seed, and compares
 * sample arrays within a tolerance. The ramp and checker templates hold the pattern loops, and the
 * public makers pick the sample type, channel count and full-scale value. Gradients share one
 * offset formula, which the integer formats round and clamp and the float format uses directly.
 * Packed ARGB32 needs its own handling: its ramp and gradient are assembled from bytes, and its
 * comparison takes each pixel apart again.
 */
#include "tests/support/TestImages.h"

#include <algorithm>
#include <cmath>

namespace testsupport
{
namespace
{
template <class T> Image<T> ramp(int width, int height, int channels, double max)
{
    Image<T> image(width, height, channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                // A single column has no range to divide by, so it starts at 0.
                double t = width > 1 ? (double)x / (width - 1) : 0.0;
                // The divisor is just above 1 so that exactly 1.0 survives instead of wrapping to
                // 0. In a 16-bit ramp the last column is 65535 in channel 0, while channel 1
                // reaches 1.125, wraps to about 0.125 and is stored as 8191.
                t = std::fmod(t + c * 0.125, 1.0000001);
                image.at(x, y, c) = (T)(t * max);
            }
    return image;
}

// The parity of the cell column plus the cell row picks the value, so the top-left cell is `low`.
// With cell 8, pixel (8, 0) gives 1 + 0 and is `high`, and (8, 8) gives 1 + 1 and is `low` again.
// `cell` must not be 0, as it is a divisor.
template <class T> Image<T> checker(int width, int height, int channels, int cell, T low, T high)
{
    Image<T> image(width, height, channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                image.at(x, y, c) = ((x / cell + y / cell) & 1) ? high : low;
    return image;
}

// Offset of row y from the mean in a vertical gradient of `spread`: row y
// pairs with row height-1-y at the same distance on the other side; an odd
// middle row sits on the mean itself. Whole-number images round the distance,
// never the sign, so the pairs still cancel.
double gradientOffset(int y, int height, double spread)
{
    // k is antisymmetric about the middle: height 4 gives -3, -1, 1, 3, so a spread of 300 yields
    // offsets -150, -50, 50, 150. First and last row are thus one full spread apart.
    const int k = y - (height - 1 - y);
    return height > 1 ? spread * k / (height - 1) / 2.0 : 0.0;
}

int roundedGradientValue(int y, int height, int mean, int spread, int maxValue)
{
    const double offset = gradientOffset(y, height, spread);
    // With mean 1000, spread 5 and height 2 the offsets are -2.5 and 2.5, which become 997 and
    // 1003 and still average 1000.
    const int value = mean + (offset < 0.0 ? -1 : 1) * (int)std::lround(std::fabs(offset));
    // Clamping can cut one end without the other, so the mean holds only while half the spread
    // fits on both sides of it.
    return std::clamp(value, 0, maxValue);
}

template <class T>
::testing::AssertionResult compare(const T *expected, const T *actual, int width, int height, int channels,
                                   double tolerance)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                // Widening to size_t before multiplying keeps the index from overflowing int on
                // large images.
                const size_t i = ((size_t)y * width + x) * channels + c;
                const double e = (double)expected[i];
                const double a = (double)actual[i];
                // The negated test also fails on NaN, which a plain `>` would let pass.
                if (!(std::fabs(e - a) <= tolerance))
                    return ::testing::AssertionFailure()
                           << "first difference at (x " << x << ", y " << y << ", channel " << c << "): expected "
                           << e << ", got " << a << " (tolerance " << tolerance << ")";
            }
    return ::testing::AssertionSuccess();
}
} // namespace

ImageRGB16 MakeRampRGB16(int width, int height) { return ramp<uint16_t>(width, height, 3, 65535.0); }
ImageGrey16 MakeRampGrey16(int width, int height) { return ramp<uint16_t>(width, height, 1, 65535.0); }
ImageFloat MakeRampFloat(int width, int height, int channels) { return ramp<float>(width, height, channels, 1.0); }

ImageARGB32 MakeRampARGB32(int width, int height)
{
    ImageARGB32 image(width, height, 1);
    const ImageRGB16 rgb = MakeRampRGB16(width, height);
    // The high byte of each 16-bit sample is kept, so 65535 becomes 255 and 8191 becomes 31.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = 0xFF000000u | (uint32_t)(rgb.at(x, y, 0) >> 8) << 16 | (uint32_t)(rgb.at(x, y, 1) >> 8) << 8 |
                             (uint32_t)(rgb.at(x, y, 2) >> 8);
    return image;
}

ImageRGB16 MakeCheckerRGB16(int width, int height, int cell, uint16_t low, uint16_t high)
{
    return checker<uint16_t>(width, height, 3, cell, low, high);
}

ImageGrey16 MakeCheckerGrey16(int width, int height, int cell, uint16_t low, uint16_t high)
{
    return checker<uint16_t>(width, height, 1, cell, low, high);
}

ImageFloat MakeCheckerFloat(int width, int height, int channels, int cell, float low, float high)
{
    return checker<float>(width, height, channels, cell, low, high);
}

ImageARGB32 MakeCheckerARGB32(int width, int height, int cell, uint32_t low, uint32_t high)
{
    // A whole packed pixel is one sample here, so `low` and `high` are complete colours including
    // alpha.
    return checker<uint32_t>(width, height, 1, cell, low, high);
}

ImageRGB16 MakeFlatRGB16(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    ImageRGB16 image(width, height, 3);
    for (size_t i = 0; i < image.pixels.size(); i += 3) {
        image.pixels[i] = r;
        image.pixels[i + 1] = g;
        image.pixels[i + 2] = b;
    }
    return image;
}

ImageGrey16 MakeFlatGrey16(int width, int height, uint16_t value) { return ImageGrey16(width, height, 1, value); }
ImageFloat MakeFlatFloat(int width, int height, int channels, float value) { return ImageFloat(width, height, channels, value); }
ImageARGB32 MakeFlatARGB32(int width, int height, uint32_t argb) { return ImageARGB32(width, height, 1, argb); }

ImageRGB16 MakeGradientRGB16(int width, int height, uint16_t mean, uint16_t spread)
{
    ImageRGB16 image(width, height, 3);
    for (int y = 0; y < height; ++y) {
        const uint16_t value = (uint16_t)roundedGradientValue(y, height, mean, spread, 65535);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = value;
    }
    return image;
}

ImageGrey16 MakeGradientGrey16(int width, int height, uint16_t mean, uint16_t spread)
{
    ImageGrey16 image(width, height, 1);
    for (int y = 0; y < height; ++y) {
        const uint16_t value = (uint16_t)roundedGradientValue(y, height, mean, spread, 65535);
        for (int x = 0; x < width; ++x)
            image.at(x, y) = value;
    }
    return image;
}

ImageFloat MakeGradientFloat(int width, int height, int channels, float mean, float spread)
{
    ImageFloat image(width, height, channels);
    for (int y = 0; y < height; ++y) {
        // There is no rounding or clamping, so a wide spread can leave 0..1. Mean 0.5 with spread
        // 0.5 over three rows gives 0.25, 0.5, 0.75.
        const float value = (float)((double)mean + gradientOffset(y, height, spread));
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                image.at(x, y, c) = value;
    }
    return image;
}

ImageARGB32 MakeGradientARGB32(int width, int height, uint8_t mean, uint8_t spread)
{
    ImageARGB32 image(width, height, 1);
    for (int y = 0; y < height; ++y) {
        const uint32_t v = (uint32_t)roundedGradientValue(y, height, mean, spread, 255);
        // The same byte goes into red, green and blue: 128 gives 0xFF808080.
        for (int x = 0; x < width; ++x)
            image.at(x, y) = 0xFF000000u | v << 16 | v << 8 | v;
    }
    return image;
}

ImageRGB16 MakeNoiseRGB16(int width, int height, uint32_t seed)
{
    ImageRGB16 image(width, height, 3);
    // Zero would stay zero through every xor and shift below, so it is replaced by 1; seeds 0 and
    // 1 give the same image.
    uint32_t state = seed ? seed : 1u;
    for (uint16_t &v : image.pixels) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state carries on from sample to sample in storage order, and its upper half is the
        // sample.
        v = (uint16_t)(state >> 16);
    }
    return image;
}

::testing::AssertionResult SamplesNear(const uint16_t *expected, const uint16_t *actual, int width, int height,
                                       int channels, int tolerance)
{
    return compare(expected, actual, width, height, channels, tolerance);
}

::testing::AssertionResult SamplesNear(const float *expected, const float *actual, int width, int height,
                                       int channels, float tolerance)
{
    return compare(expected, actual, width, height, channels, tolerance);
}

::testing::AssertionResult SamplesNear(const uint32_t *expected, const uint32_t *actual, int width, int height,
                                       int tolerancePerChannel)
{
    for (int i = 0; i < width * height; ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            // Bytes are compared separately because a difference of 1 in red would count as 65536
            // in the packed value. Byte 0 is blue and byte 3 is alpha.
            const int e = (int)((expected[i] >> shift) & 0xFF);
            const int a = (int)((actual[i] >> shift) & 0xFF);
            if (std::abs(e - a) > tolerancePerChannel)
                return ::testing::AssertionFailure() << "first difference at (x " << i % width << ", y " << i / width
                                                     << ", byte " << shift / 8 << "): expected " << e << ", got " << a;
        }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
