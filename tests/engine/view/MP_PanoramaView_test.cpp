// Panorama view: the camera's rays, tile sizes, bands and the exact path.
#include "engine/view/MP_PanoramaView.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MP_PanoramaView_test
{
using namespace testsupport;

TEST(PanoramaView, CentreLooksAtAQuarterOfTheWidthOnTheHorizon)
{
    float x = 0, y = 0;
    MP_PanoramaViewPosition(0, 0, 1, 640, 320, 320, 160, 4000, 2000, &x, &y);
    EXPECT_NEAR(x, 1000.0f, 0.01f);
    EXPECT_NEAR(y, 1000.0f, 0.01f);
    // Top-left ray (-1, 0.5, 0.7): longitude atan2(0.7, -1), latitude
    // asin(0.5 / |D|).
    MP_PanoramaViewPosition(0, 0, 1, 640, 320, 0, 0, 4000, 2000, &x, &y);
    const float length = std::sqrt(1.0f + 0.25f + 0.49f);
    EXPECT_NEAR(x, (0.5f - std::atan2(0.7f, -1.0f) * 0.15915494f) * 4000.0f, 0.05f);
    EXPECT_NEAR(y, (0.5f - std::asin(0.5f / length) * 0.31830987f) * 2000.0f, 0.05f);
}

TEST(PanoramaView, SeamAndPoleTilesAreExactAndOthersClose)
{
    EnsureEngineStarted();
    // A smooth panorama whose green rises one level per row and red one
    // level per two columns.
    const int sw = 512, sh = 256;
    ImageRGB16 pano(sw, sh, 3, 0);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            pano.at(x, y, 0) = (uint16_t)(x * 128);
            pano.at(x, y, 1) = (uint16_t)(y * 256);
        }
    // Yaw pi/2 puts the seam in the view's centre; pitch pi/2 looks at the
    // pole. Tiles there are projected per pixel; elsewhere the affine map
    // stays within a few levels.
    struct Case { float yaw, pitch; int exactColumns; int tolerance; const char *why; };
    const Case cases[] = {
        {1.5707963f, 0.0f, 8, 0, "seam"},
        {0.0f, 1.5707963f, 8, 0, "pole"},
        {0.0f, 0.0f, 0, 2, "horizon"},
    };
    const int vw = 320, vh = 160;
    for (const Case &c : cases) {
        std::vector<uint32_t> view((size_t)vw * vh, 0xDEADBEEFu);
        MP_MT_CalcPanoramaView(c.yaw, c.pitch, 1.0f, vw, vh, vw, sw, sh, pano.data(), view.data());
        for (int r = 0; r < vh; r += 5)
            for (int col = 0; col < vw; col += 3) {
                const bool centre = std::abs(col - vw / 2) < c.exactColumns && std::abs(r - vh / 2) < 8;
                if (c.exactColumns > 0 && !centre)
                    continue;
                float x, y, v[3];
                MP_PanoramaViewPosition(c.yaw, c.pitch, 1.0f, vw, vh, (float)col, (float)r, sw, sh, &x, &y);
                MP_tex2D16intSeemless(x, y, sw, sh, pano.data(), v);
                const uint32_t got = view[(size_t)r * vw + col];
                for (int k = 0; k < 2; ++k) {
                    const int expected = (int)(v[k] * 65535.0f) >> 8;
                    const int actual = (int)(got >> (16 - 8 * k)) & 0xFF;
                    ASSERT_LE(std::abs(actual - expected), c.tolerance) << c.why << " at " << col << ", " << r;
                }
            }
    }
}

TEST(PanoramaView, BandsAreWholeMultiplesOf32RowsAndNarrowViewsAreClipped)
{
    EnsureEngineStarted();
    const ImageRGB16 pano = MakeFlatRGB16(256, 128, 0x1200, 0x3400, 0x5600);
    const int restore = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(64);
    // 512 rows on 64 threads: every fourth band holds 32 rows; all are drawn.
    std::vector<uint32_t> view((size_t)64 * 512, 0);
    MP_MT_CalcPanoramaView(0, 0, 1, 64, 512, 64, 256, 128, pano.data(), view.data());
    EXPECT_EQ(view[(size_t)511 * 64 + 63], 0x123456u);
    MP_UI_SetThreadCount(restore);
    // A width that is not a multiple of the tile: the last tile stops at the
    // row's end (guard columns beyond it stay untouched).
    const int vw = 40, rowLength = 48;
    std::vector<uint32_t> guarded((size_t)rowLength * 32, 0xAAAAAAAAu);
    MP_MT_CalcPanoramaView(0, 0, 1, vw, 32, rowLength, 256, 128, pano.data(), guarded.data());
    EXPECT_EQ(guarded[(size_t)31 * rowLength + 39], 0x123456u);
    EXPECT_EQ(guarded[(size_t)31 * rowLength + 40], 0xAAAAAAAAu);
}

} // namespace MP_PanoramaView_test
