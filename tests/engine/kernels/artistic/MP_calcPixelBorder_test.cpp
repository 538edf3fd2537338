// The frame against a slow reference of its distance terms and corner
// rounding, its thickness for both aspect ratios, the extra row and column at
// the bottom and right, the hard edge without rounding, and the opacity.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelBorder_test
{
namespace
{
using testsupport::ImageRGB16;

std::unique_ptr<MP_Params> record(float rounding, float width, float r, float g, float b,
                                  float opacityPercent = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->p[0][0] = rounding;
    p->p[1][0] = width;
    p->p[2][2] = r;
    p->p[2][3] = g;
    p->p[2][4] = b;
    p->p[3][1] = opacityPercent;
    return p;
}

ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelBorder(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                 params.get()),
              MP_SUCCESS);
    return out;
}

// The effect colour 0..1 of pixel (x, y) from the definition.
void reference(const MP_Params &p, const ImageRGB16 &s, int x, int y, float *e)
{
    const int W = s.width, H = s.height;
    const float ex = 0.25f * p.p[0][0] + 0.1f, T = 0.32f * p.p[1][0] + 0.001f;
    const float m0 = (float)std::min(W, H);
    const float vy = 0.5f - std::fabs((float)(H - 1 - y) / (float)H - 0.5f) - (float)W * T / m0;
    const float vx = 0.5f - std::fabs((float)(W - 1 - x) / (float)W - 0.5f) - (float)H * T / m0;
    const float C[3] = {p.p[2][2], p.p[2][3], p.p[2][4]};
    for (int c = 0; c < 3; ++c) {
        const float o = s.at(x, y, c) / 65535.0f;
        if (vy < 0.0f || vy > 1.0f || vx < 0.0f || vx > 1.0f)
            e[c] = C[c];
        else if (ex <= 0.1f)
            e[c] = o;
        else {
            // The column term through the power table's entry of vx.
            const float column = powf((float)(int)(vx * 65535.0f) * (1.0f / 65535.0f), ex);
            const float m = std::clamp(powf(vy, ex) + column, 0.0f, 1.0f);
            const float n = powf(m, 8.0f);
            e[c] = (1.0f - n) * C[c] + n * o;
        }
    }
}

bool isColour(const ImageRGB16 &img, int x, int y, uint16_t r, uint16_t g, uint16_t b)
{
    return img.at(x, y, 0) == r && img.at(x, y, 1) == g && img.at(x, y, 2) == b;
}

class Border : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Border, EveryPixelFollowsTheReference)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(64, 41, 12u);
    for (float rounding : {0.0f, 0.4f, 1.0f})
        for (float opacity : {100.0f, 40.0f}) {
            SCOPED_TRACE(testing::Message() << rounding << " / " << opacity);
            const auto p = record(rounding, 0.3f, 0.9f, 0.2f, 0.5f, opacity);
            const ImageRGB16 out = run(*p, source);
            const float o = opacity / 100.0f;
            for (int y = 0; y < source.height; ++y)
                for (int x = 0; x < source.width; ++x) {
                    float e[3];
                    reference(*p, source, x, y, e);
                    for (int c = 0; c < 3; ++c) {
                        const float v = (1.0f - o) * (source.at(x, y, c) / 65535.0f) + o * e[c];
                        ASSERT_NEAR(out.at(x, y, c), (int)(v * 65535.0f), 1) << x << "," << y;
                    }
                }
        }
}

TEST_F(Border, FullWidthCoversWideImagesAndLeavesASquareCentre)
{
    // "Breite" 100 %: T = 0.321, thicker than half the shorter side of a
    // 1.6 : 1 image; a square keeps 1 - 2 T = 0.358 of its width.
    const ImageRGB16 wide = run(*record(0.0f, 1.0f, 0.0f, 1.0f, 0.0f), testsupport::MakeNoiseRGB16(160, 100, 1u));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_TRUE(isColour(wide, x, y, 0, 65535, 0)) << x << "," << y;

    const ImageRGB16 square = run(*record(0.0f, 1.0f, 0.0f, 1.0f, 0.0f), testsupport::MakeFlatRGB16(1000, 1000, 9, 9, 9));
    int inner = 0;
    for (int x = 0; x < 1000; ++x)
        inner += isColour(square, x, 500, 9, 9, 9);
    EXPECT_NEAR(inner, 358, 2);
}

TEST_F(Border, TheFrameIsOneRowAndColumnThickerAtTheBottomAndRight)
{
    // No rounding: a hard edge. 50 x 50 at T = 0.105: the top and left lose
    // 5 rows and columns, the bottom and right 6.
    const float T = (0.105f - 0.001f) / 0.32f;
    const ImageRGB16 out = run(*record(0.0f, T, 1.0f, 1.0f, 1.0f), testsupport::MakeFlatRGB16(50, 50, 7, 7, 7));
    int top = 0, bottom = 0, left = 0, right = 0;
    while (isColour(out, 25, top, 65535, 65535, 65535))
        ++top;
    while (isColour(out, 25, 49 - bottom, 65535, 65535, 65535))
        ++bottom;
    while (isColour(out, left, 25, 65535, 65535, 65535))
        ++left;
    while (isColour(out, 49 - right, 25, 65535, 65535, 65535))
        ++right;
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, top + 1);
    EXPECT_EQ(right, left + 1);
    EXPECT_TRUE(isColour(out, 25, 25, 7, 7, 7));
}

} // namespace MP_calcPixelBorder_test
