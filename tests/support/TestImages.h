// Small generated fixtures and comparisons for engine tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace testsupport
{

// An interleaved image of `channels` samples per pixel, rows top-down.
template <class T> struct Image
{
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<T> pixels;

    Image() = default;
    Image(int w, int h, int c, T fill = T()) : width(w), height(h), channels(c), pixels((size_t)w * h * c, fill) {}
    T *data() { return pixels.data(); }
    const T *data() const { return pixels.data(); }
    T &at(int x, int y, int c = 0) { return pixels[((size_t)y * width + x) * channels + c]; }
    const T &at(int x, int y, int c = 0) const { return pixels[((size_t)y * width + x) * channels + c]; }
    size_t bytes() const { return pixels.size() * sizeof(T); }
};

using ImageRGB16 = Image<uint16_t>;  // channels 3, engine bytes per pixel 6
using ImageGrey16 = Image<uint16_t>; // channels 1, bytes per pixel 2
using ImageFloat = Image<float>;     // channels 3 (RGB) or 1 (plane)
using ImageARGB32 = Image<uint32_t>; // channels 1, 0xAARRGGBB

// Horizontal ramp: value rises linearly from 0 at x = 0 to `max` at the last
// column; channel c is offset by c * 1/8 of the range and wraps, so channels differ.
ImageRGB16 MakeRampRGB16(int width, int height);
ImageGrey16 MakeRampGrey16(int width, int height);
ImageFloat MakeRampFloat(int width, int height, int channels = 3);
ImageARGB32 MakeRampARGB32(int width, int height);

// Checkerboard of `cell`-pixel squares alternating `low` and `high`.
ImageRGB16 MakeCheckerRGB16(int width, int height, int cell, uint16_t low = 0, uint16_t high = 65535);
ImageGrey16 MakeCheckerGrey16(int width, int height, int cell, uint16_t low = 0, uint16_t high = 65535);
ImageFloat MakeCheckerFloat(int width, int height, int channels, int cell, float low = 0.0f, float high = 1.0f);
ImageARGB32 MakeCheckerARGB32(int width, int height, int cell, uint32_t low = 0xFF000000u, uint32_t high = 0xFFFFFFFFu);

ImageRGB16 MakeFlatRGB16(int width, int height, uint16_t r, uint16_t g, uint16_t b);
ImageGrey16 MakeFlatGrey16(int width, int height, uint16_t value);
ImageFloat MakeFlatFloat(int width, int height, int channels, float value);
ImageARGB32 MakeFlatARGB32(int width, int height, uint32_t argb);

// Vertical gradient whose exact mean (over all samples) is `mean` (0..65535):
// rows run symmetric around the mean, so the mean holds for any height.
ImageRGB16 MakeGradientRGB16(int width, int height, uint16_t mean, uint16_t spread);
ImageGrey16 MakeGradientGrey16(int width, int height, uint16_t mean, uint16_t spread);
// Float samples (nominally 0..1); the mean holds up to float rounding.
ImageFloat MakeGradientFloat(int width, int height, int channels, float mean, float spread);
// Grey ARGB32 (alpha 0xFF): red, green and blue bytes each have mean `mean`.
ImageARGB32 MakeGradientARGB32(int width, int height, uint8_t mean, uint8_t spread);

// Deterministic pseudo-random content (fixed seed) for stress cases.
ImageRGB16 MakeNoiseRGB16(int width, int height, uint32_t seed);

// Compares two sample arrays of one image shape; on failure names the first
// differing pixel (x, y, channel) and both values.
::testing::AssertionResult SamplesNear(const uint16_t *expected, const uint16_t *actual, int width, int height,
                                       int channels, int tolerance);
::testing::AssertionResult SamplesNear(const float *expected, const float *actual, int width, int height,
                                       int channels, float tolerance);
::testing::AssertionResult SamplesNear(const uint32_t *expected, const uint32_t *actual, int width, int height,
                                       int tolerancePerChannel);

template <class T> ::testing::AssertionResult ImagesNear(const Image<T> &expected, const Image<T> &actual, double tolerance)
{
    if (expected.width != actual.width || expected.height != actual.height || expected.channels != actual.channels)
        return ::testing::AssertionFailure() << "image shapes differ";
    if constexpr (sizeof(T) == 4 && !std::is_floating_point_v<T>)
        return SamplesNear(expected.data(), actual.data(), expected.width, expected.height, (int)tolerance);
    else
        return SamplesNear(expected.data(), actual.data(), expected.width, expected.height, expected.channels,
                           (decltype(T() - T()))tolerance);
}

} // namespace testsupport
