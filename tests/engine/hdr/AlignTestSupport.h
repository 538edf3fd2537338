// Fixtures shared by the MTB and alignment tests: engine settings as after
// start-up, a textured image with structure at several scales, and a moved
// copy of an image.
#pragma once

#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace aligntest
{

using testsupport::ImageRGB16;

// Settings as MP_UI_Init leaves them (equal luminance weights, four-level
// maps, alignment quality 1), silent, on 8 threads.
class AlignSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetEngineSettings();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetAlignQuality(1);
        MP_UI_SetThreadCount(8);
    }
    void TearDown() override { MP_ResetEngineSettings(); }
};

// Noise on a coarse grid of `cell` pixels, interpolated bilinearly: blobs
// that give a map with structure and no repeating pattern.
inline ImageRGB16 MakeBlobsRGB16(int width, int height, int cell, uint32_t seed)
{
    const int gw = width / cell + 2;
    const int gh = height / cell + 2;
    const ImageRGB16 grid = testsupport::MakeNoiseRGB16(gw, gh, seed);
    ImageRGB16 image(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int gx = x / cell, gy = y / cell;
            const double fx = (double)(x % cell) / cell, fy = (double)(y % cell) / cell;
            for (int c = 0; c < 3; ++c) {
                const double top = grid.at(gx, gy, c) * (1 - fx) + grid.at(gx + 1, gy, c) * fx;
                const double bottom = grid.at(gx, gy + 1, c) * (1 - fx) + grid.at(gx + 1, gy + 1, c) * fx;
                image.at(x, y, c) = (uint16_t)(top * (1 - fy) + bottom * fy);
            }
        }
    return image;
}

// A 600 x 400 landscape: a sky brightening towards the horizon over a ground
// that darkens smoothly towards the bottom, with an object on it (columns
// 220..339, rows 250..329) of the value `object`. Its horizon pins the rows
// along the whole width, its object alone the columns: a shift a row off
// outweighs the object's columns set right.
inline ImageRGB16 SmoothLandscapeRGB16(int horizon, uint16_t object)
{
    constexpr int kWidth = 600, kHeight = 400;
    ImageRGB16 image(kWidth, kHeight, 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double v = 50000.0 + 4000.0 * (double)y / (double)horizon;
            if (y >= horizon)
                v = 14000.0 - 11000.0 * (double)(y - horizon) / (double)(kHeight - horizon);
            if (x >= 220 && x < 340 && y >= 250 && y < 330)
                v = object;
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = (uint16_t)v;
        }
    return image;
}

// image(x, y) = source(x - dx, y - dy), edges repeated: the content moved by
// (dx, dy).
inline ImageRGB16 Moved(const ImageRGB16 &source, int dx, int dy)
{
    ImageRGB16 image(source.width, source.height, 3);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            const int sx = std::clamp(x - dx, 0, source.width - 1);
            const int sy = std::clamp(y - dy, 0, source.height - 1);
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = source.at(sx, sy, c);
        }
    return image;
}

// image(x, y) = source(where(x, y)), sampled bilinearly in double precision
// with the edges repeated: an independent model of a warp.
template <class Where> ImageRGB16 Remapped(const ImageRGB16 &source, Where where)
{
    ImageRGB16 image(source.width, source.height, 3);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            double sx, sy;
            where((double)x, (double)y, sx, sy);
            sx = std::clamp(sx, 0.0, (double)source.width - 1);
            sy = std::clamp(sy, 0.0, (double)source.height - 1);
            const int x0 = (int)sx, y0 = (int)sy;
            const int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
            const double fx = sx - x0, fy = sy - y0;
            for (int c = 0; c < 3; ++c) {
                const double top = source.at(x0, y0, c) * (1 - fx) + source.at(x1, y0, c) * fx;
                const double bottom = source.at(x0, y1, c) * (1 - fx) + source.at(x1, y1, c) * fx;
                image.at(x, y, c) = (uint16_t)(top * (1 - fy) + bottom * fy + 0.5);
            }
        }
    return image;
}

// Mean absolute difference of two images over the pixels at least `margin`
// from every edge.
inline double MeanDifference(const ImageRGB16 &a, const ImageRGB16 &b, int margin)
{
    double sum = 0;
    long long count = 0;
    for (int y = margin; y < a.height - margin; ++y)
        for (int x = margin; x < a.width - margin; ++x)
            for (int c = 0; c < 3; ++c, ++count)
                sum += std::abs((int)a.at(x, y, c) - (int)b.at(x, y, c));
    return count ? sum / (double)count : 0.0;
}

// The reference map a series builds of its master: built and smoothed on the
// calling thread.
inline std::vector<uint8_t> ReferenceMap(const ImageRGB16 &master)
{
    const size_t pixels = (size_t)master.width * master.height;
    std::vector<uint8_t> map(pixels), scratch(pixels);
    MP_CreateMTB(-1, master.data(), map.data(), master.width, master.height, nullptr, nullptr, nullptr);
    MP_ReduceMTB(-1, 2, master.width, master.height, map.data(), scratch.data());
    return map;
}

} // namespace aligntest
