// Focus against a slow reference of its formula (the bilateral window cut at
// the borders also in panorama mode, the sharp-zone weight around the
// centre), the zone height of the radius slider, and the 1 x 1 image.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelFocus_test
{
using testsupport::ImageRGB16;

namespace
{
// The zone width goes to p[1][0] and its centre, as fractions of width and height, to p[2][0] and
// p[2][1]; Reference reads the same cells, so driver and reference run on one set of settings.
std::unique_ptr<MP_Params> FocusRecord(int k, float zone, float cx, float cy)
{
    auto p = RadiusRecord(k);
    p->p[1][0] = zone;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    p->p[3][1] = 100.0f;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &base)
{
    // The driver takes a mutable record, so it gets a copy and the caller's record stays as it was
    // for Reference.
    MP_Params params = base;
    ImageRGB16 out(src.width, src.height, 3);
    EXPECT_EQ(MP_calcPixelFocus(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &params),
              MP_SUCCESS);
    return out;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    const std::vector<uint16_t> lum = GlobalLuminance(src, p);
    int k = 1, step = 1;
    ReferenceRadius(p, k, step);
    // Zone height, from 0.01 at zone 0 to 2 at zone 1; zone 0.5 gives 2 - 0.7955 * 1.99 = 0.417.
    // It stays above 0, so d below is never 0.
    const float z = 2.0f - std::fabs(powf(1.0f - p.p[1][0], 0.33f) * 1.99f);
    // Distances are measured in units of the shorter side, which keeps the sharp zone round in
    // pixels: at 37 x 23 the left edge lies 0.5 * 37 / 23 = 0.80 from a middle centre.
    const float m = (float)std::min(W, H);
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float weight = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
            ReferenceBilateralWalk(
                lum.data(), W, H, x, y, k, step, p, false,
                [&](int cx, int cy, float q) {
                    weight += q;
                    for (int i = 0; i < 3; ++i)
                        sum[i] += q * (float)src.at(cx, cy, i);
                },
                0.25f);
            const float dx = ((float)x / (float)W - p.p[2][0]) * (float)W / m;
            const float dy = ((float)y / (float)H - p.p[2][1]) * (float)H / m;
            const float d = dx * dx + dy * dy + z * z;
            // Share of the unblurred pixel: 1 at the centre, and 1/4 where the distance from it
            // equals z, since d is then 2z².
            const float alpha = z * z * z * z / (d * d);
            for (int i = 0; i < 3; ++i)
                out.at(x, y, i) = (uint16_t)(int)(alpha * src.at(x, y, i) + (1.0f - alpha) * sum[i] / weight);
        }
    return out;
}

class FocusTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    // Panorama mode is global state, so it is reset here to keep the last loop pass from leaking
    // into later tests.
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(FocusTest, MatchesTheReferenceAndNeverWraps)
{
    const ImageRGB16 src = TexturedNoise(37, 23, 5);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (const float *c : {(const float[]){0.5f, 0.5f, 0.5f}, (const float[]){0.1f, 0.0f, 1.0f}}) {
            auto p = FocusRecord(5, c[0], c[1], c[2]);
            const ImageRGB16 out = Apply(src, *p);
            EXPECT_LE(MaxDiff(out, Reference(src, *p)), 1) << "panorama " << panorama << ", zone " << c[0];
            // Guards against a pass where driver and reference both leave the image as it was.
            EXPECT_GT(MaxDiff(out, src), 300);
        }
    }
}

TEST_F(FocusTest, ZoneHeightAndTheOnePixelImage)
{
    EXPECT_FLOAT_EQ(MP_FocusZoneHeight(1.0f), 2.0f);
    EXPECT_NEAR(MP_FocusZoneHeight(0.0f), 0.01f, 1e-6f);
    ImageRGB16 one(1, 1, 3);
    one.at(0, 0, 0) = 40000;
    one.at(0, 0, 1) = 1234;
    one.at(0, 0, 2) = 65535;
    // Zone 0 puts alpha near 4e-8 here, so the result rests on the window mean, which for a single
    // pixel is the pixel itself.
    EXPECT_LE(MaxDiff(Apply(one, *FocusRecord(1, 0.0f, 0.5f, 0.5f)), one), 1);
}

} // namespace MP_calcPixelFocus_test
