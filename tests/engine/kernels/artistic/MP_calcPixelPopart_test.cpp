// Pop-art against a slow reference: tiles, their hue offsets, the wrapped
// sample, the HSV steps and the posterise gain of the sampled colour.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/artistic/HueReference.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace MP_calcPixelPopart_test
{
namespace
{
using testsupport::ImageRGB16;

struct Settings
{
    float count, hue, saturation, spread, steps;
};

std::unique_ptr<MP_Params> record(const Settings &s, float opacityPercent = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = s.count;
    p->p[1][0] = s.hue;
    p->p[2][0] = s.saturation;
    p->p[3][0] = s.spread;
    p->p[4][0] = s.steps;
    p->p[5][1] = opacityPercent;
    return p;
}

ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelPopart(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6,
                                 6, params.get()),
              MP_SUCCESS);
    return out;
}

// The effect of pixel (x, y), 0..1 per channel.
void reference(const ImageRGB16 &src, const Settings &s, int x, int y, float *effect)
{
    const int W = src.width, H = src.height;
    const int n = (int)(s.count * 9.01f + 1.0f);
    int X = x * n, Y = y * n;
    int tx = 0, ty = 0;
    for (int k = 1; k <= 9; ++k) {
        tx += X >= k * W;
        ty += Y >= k * H;
    }
    const float tileTurn = ((float)(tx + n * ty) * 0.8f * (10.0f * s.spread + 1.0f) / (float)(n * n) - 0.4f) * 360.0f;
    while (X > W)
        X -= W;
    while (Y > H)
        Y -= H;
    float c[3];
    MP_tex2D16intBilinearSeemless((float)X, (float)Y, W, H, src.data(), c);
    float turned[3];
    RefTurn(c, tileTurn + (s.hue - 0.5f) * 360.0f, 2.0f * s.saturation - 1.0f, turned);
    const float q = (0.5f - 0.5f * s.steps) * 0.99f + 0.005f;
    const float k = RefPosterizeGain((int)((0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2]) * 65535.0f), q);
    for (int i = 0; i < 3; ++i)
        effect[i] = std::fmin(1.0f, k * turned[i]);
}

class Popart : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Popart, EveryPixelFollowsTheTileReference)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(47, 29, 5u);
    const Settings cases[] = {
        {0.0f, 0.5f, 0.5f, 0.0f, 1.0f},   // one tile
        {0.25f, 0.2f, 0.8f, 0.3f, 0.6f},  // three tiles per side
        {1.0f, 0.9f, 0.1f, 1.0f, 0.0f},   // ten tiles, coarse steps
    };
    for (const Settings &s : cases) {
        SCOPED_TRACE(s.count);
        const ImageRGB16 out = run(*record(s), source);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                float e[3];
                reference(source, s, x, y, e);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.at(x, y, c), (int)(e[c] * 65535.0f), 1) << x << "," << y << " channel " << c;
            }
    }
}

TEST_F(Popart, OneTileTurnsPureRedTo216Degrees)
{
    // N = 1: the tile's offset is -0.4 turns (-144 degrees); the hue slider
    // at its centre adds nothing. Red becomes hue 216: blue full, green at
    // 0.4 of it, red 0, all times the gain of red's luminance.
    const ImageRGB16 red = testsupport::MakeFlatRGB16(6, 5, 65535, 0, 0);
    const ImageRGB16 out = run(*record({0.0f, 0.5f, 0.5f, 0.0f, 1.0f}), red);
    const float k = RefPosterizeGain((int)(0.299f * 65535.0f), 0.005f);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(out.at(x, y, 0), 0);
            EXPECT_NEAR(out.at(x, y, 1), 0.4f * k * 65535.0f, 2.0f);
            EXPECT_NEAR(out.at(x, y, 2), k * 65535.0f, 1.0f);
        }
}

TEST_F(Popart, TheLastColumnOfTenTilesSamplesTheRightPart)
{
    // Left half black, right half white: with N = 10 the last column lies in
    // tile column 9 and samples x = 10 (W - 1) - 9 W = W - 10, in the white
    // half, so it is not black; the first column samples x = 0 (black).
    ImageRGB16 halves(40, 20, 3, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                halves.at(x, y, c) = 60000;
    const ImageRGB16 out = run(*record({1.0f, 0.5f, 0.5f, 0.0f, 1.0f}), halves);
    EXPECT_GT(out.at(39, 10, 0) + out.at(39, 10, 1) + out.at(39, 10, 2), 30000);
    EXPECT_EQ(out.at(0, 10, 0) + out.at(0, 10, 1) + out.at(0, 10, 2), 0);
}

TEST_F(Popart, HalfOpacityMixesTheTilesWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(21, 13, 9u);
    const Settings s = {0.25f, 0.3f, 0.6f, 0.5f, 0.4f};
    const ImageRGB16 out = run(*record(s, 50.0f), source);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            float e[3];
            reference(source, s, x, y, e);
            for (int c = 0; c < 3; ++c) {
                const float v = 0.5f * ((float)source.at(x, y, c) / 65535.0f) + 0.5f * e[c];
                ASSERT_NEAR(out.at(x, y, c), (int)(v * 65535.0f), 1) << x << "," << y;
            }
        }
}

} // namespace MP_calcPixelPopart_test
