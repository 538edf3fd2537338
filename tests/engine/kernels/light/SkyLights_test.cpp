// Rainbow and polar light: the arc limited by its two ends, intensity 0, a
// vertical aurora line drawing every step, and the edge columns never drawn.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace SkyLights_test
{
namespace
{
using testsupport::ImageRGB16;

constexpr float kPi = 3.14159265358979f;

std::unique_ptr<MP_Params> rainbowRecord(float left, float right)
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = left;
    p->p[4][0] = right;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

class SkyLights : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// Left end 1 and right end 0 keep only the arc between 0.4 and 0.6 of the
// half circle; in place, as the pipeline runs it.
TEST_F(SkyLights, RainbowEndsLimitTheArc)
{
    constexpr int W = 120, H = 90;
    const ImageRGB16 src = testsupport::MakeFlatRGB16(W, H, 4000, 5000, 6000);
    ImageRGB16 img = src;
    auto p = rainbowRecord(1.0f, 0.0f);
    ASSERT_EQ(MP_calcPixelRegenbogen(W, H, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
    const float cx = W * 0.5f, cy = H * (0.5f + 0.3f);
    int changed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (img.at(x, y, 0) == src.at(x, y, 0) && img.at(x, y, 1) == src.at(x, y, 1) &&
                img.at(x, y, 2) == src.at(x, y, 2))
                continue;
            ++changed;
            const float a = std::atan2(cy - (float)y, cx - (float)x) / kPi;
            ASSERT_GE(a, 0.4f - 1e-5f) << x << "," << y;
            ASSERT_LE(a, 0.6f + 1e-5f) << x << "," << y;
            // Light is only added.
            ASSERT_GE(img.at(x, y, 1), src.at(x, y, 1));
        }
    EXPECT_GT(changed, 50);

    // The whole arc with its defaults reaches further round.
    ImageRGB16 wide = src;
    auto q = rainbowRecord(0.1f, 0.9f);
    ASSERT_EQ(MP_calcPixelRegenbogen(W, H, wide.data(), wide.data(), 6, 6, q.get()), MP_SUCCESS);
    int wideChanged = 0;
    for (size_t i = 0; i < src.pixels.size(); ++i)
        wideChanged += wide.pixels[i] != src.pixels[i];
    EXPECT_GT(wideChanged, 3 * changed);
}

TEST_F(SkyLights, RainbowWithoutIntensityKeepsTheSource)
{
    const ImageRGB16 src = testsupport::MakeRampRGB16(64, 48);
    ImageRGB16 out(64, 48, 3, 0);
    auto p = rainbowRecord(0.1f, 0.9f);
    p->p[0][0] = 0.0f;
    ASSERT_EQ(MP_calcPixelRegenbogen(64, 48, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    EXPECT_EQ(out.pixels, src.pixels);
}

std::unique_ptr<MP_Params> polarRecord(float x1, float y1, float x2, float y2, float height)
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.8f;
    p->p[1][0] = height;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = x1;
    p->p[4][1] = y1;
    p->p[4][2] = x2;
    p->p[4][3] = y2;
    p->p[5][2] = 0.55f;
    p->p[5][3] = 0.98f;
    p->p[5][4] = 0.69f;
    p->p[6][1] = 100.0f;
    return p;
}

// A vertical line has no direction to move on in: every step draws, so
// short strokes light the column from the line's top to its bottom.
TEST_F(SkyLights, PolarLightOnAVerticalLineDrawsEveryStep)
{
    constexpr int W = 48, H = 80;
    const ImageRGB16 src = testsupport::MakeFlatRGB16(W, H, 2000, 2000, 2000);
    ImageRGB16 out(W, H, 3, 0);
    auto p = polarRecord(0.5f, 0.1f, 0.5f, 0.9f, 0.08f);
    ASSERT_EQ(MP_calcPixelPolarLight(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    const int X = W / 2;
    int top = H, bottom = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool lit = out.at(x, y, 1) != src.at(x, y, 1);
            if (x != X) {
                ASSERT_FALSE(lit) << x << "," << y;
            } else if (lit) {
                top = y < top ? y : top;
                bottom = y;
            }
        }
    EXPECT_LT(top, H / 4);
    EXPECT_GT(bottom, H * 3 / 4);
}

// A stroke stands on column X and shares its light with X + 1; X is never
// the first or the last column. A line running beyond both sides lights the
// columns in between but not column 0, and a vertical line on either edge
// column draws nothing.
TEST_F(SkyLights, PolarLightNeverDrawsOnTheEdgeColumns)
{
    constexpr int W = 64, H = 48;
    const ImageRGB16 src = testsupport::MakeFlatRGB16(W, H, 2000, 2000, 2000);
    ImageRGB16 img = src;
    auto p = polarRecord(-0.5f, 0.5f, 1.5f, 0.6f, 0.4f);
    ASSERT_EQ(MP_calcPixelPolarLight(W, H, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
    int litColumns = 0;
    for (int x = 0; x < W; ++x) {
        bool lit = false;
        for (int y = 0; y < H; ++y)
            lit = lit || img.at(x, y, 1) != src.at(x, y, 1);
        if (x == 0) {
            EXPECT_FALSE(lit);
        }
        litColumns += lit;
    }
    EXPECT_GT(litColumns, W / 2);

    for (const float column : {0.0f, (W - 1.0f) / W}) {
        ImageRGB16 edge = src;
        auto q = polarRecord(column, 0.1f, column, 0.9f, 0.3f);
        ASSERT_EQ(MP_calcPixelPolarLight(W, H, edge.data(), edge.data(), 6, 6, q.get()), MP_SUCCESS);
        EXPECT_EQ(edge.pixels, src.pixels) << column;
    }
}
} // namespace

} // namespace SkyLights_test
