// Rain and snow, and the polar light beside them: the rain's direction
// against the drops written out from the random sequence, the same bytes at
// every thread count with the source left alone, the flake atlas that is too
// small to read.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/engine/kernels/light/LightReference.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Weather_test
{
namespace
{
using testsupport::ImageRGB16;

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

std::unique_ptr<MP_Params> rainRecord(float direction)
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = direction;
    p->p[3][0] = 0.0f;
    p->p[4][1] = 100.0f;
    return p;
}

class Weather : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_threads = MP_UI_GetThreadCount();
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_threads);
        MP_UI_FreeTexture(MP_SNOW_ATLAS_SLOT);
    }
    int m_threads = 8;
};

// One drop as drawn: its top row, x, length and opacity.
struct Drop
{
    int y0;
    float x, length, alpha;
};

// The drops of a record, from the seed the driver uses.
std::vector<Drop> rainDrops(int W, int H, const MP_Params &p)
{
    const float density = p.p[0][0] * 0.99f + 0.01f;
    const int N = (int)((float)(W + H) * 50.0f * density);
    const float longest = std::pow((float)H, 0.6f) * (p.p[1][0] * 0.99f + 0.01f);
    lightreference::Lcg r{0x12345678u};
    std::vector<Drop> drops(N);
    for (int n = 0; n < N; ++n) {
        drops[n].y0 = (int)((float)n * (float)H / (float)N) % H;
        drops[n].x = (float)W * (float)(r.next() & 0x7fff) / 32768.0f;
        drops[n].alpha = (1.0f - p.p[3][0]) * (float)(r.next() & 0x7fff) * 0.4f / 32768.0f;
        const float length = ((float)(r.next() & 0x7fff) / 32768.0f * 0.5f + 0.5f) * longest;
        drops[n].length = length > 1.0f ? length : 1.0f;
    }
    return drops;
}

// Direction 0.5 falls straight down, 0 and 1 move one column per row to the
// left and right. Where a single drop covers a pixel, the pixel is that
// drop's blend towards 80 % grey at the column its slope gives.
TEST_F(Weather, RainFallsInItsDirection)
{
    constexpr int W = 160, H = 40;
    const ImageRGB16 src = testsupport::MakeFlatRGB16(W, H, 8000, 8000, 8000);
    for (const float direction : {0.5f, 0.0f, 1.0f}) {
        SCOPED_TRACE(direction);
        auto p = rainRecord(direction);
        ImageRGB16 out(W, H, 3, 0);
        ASSERT_EQ(MP_calcPixelRain(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        const float slope = (direction - 0.5f) * 2.0f;
        const std::vector<Drop> drops = rainDrops(W, H, *p);
        // How many drop steps touch each pixel.
        std::vector<int> cover((size_t)W * H, 0);
        auto wrapped = [](int v, int n) { return ((v % n) + n) % n; };
        for (const Drop &d : drops) {
            float x = d.x;
            for (int i = 0; i < (int)d.length; ++i, x += slope) {
                const int col = (int)std::floor(x);
                const int y = (d.y0 + i) % H;
                ++cover[(size_t)y * W + wrapped(col, W)];
                ++cover[(size_t)y * W + wrapped(col + 1, W)];
            }
        }
        int checked = 0;
        for (const Drop &d : drops) {
            float x = d.x;
            for (int i = 0; i < (int)d.length; ++i, x += slope) {
                const int col = (int)std::floor(x);
                const int y = (d.y0 + i) % H;
                if (col < 0 || col >= W || cover[(size_t)y * W + col] != 1)
                    continue;
                const float v = (float)i / d.length;
                const float P = v < 0.8f ? v * 1.25f : 1.0f - (v - 0.8f) * 5.0f;
                const int64_t w = (int64_t)((1.0f - (x - (float)col)) * P * d.alpha * 16384.0f);
                const int expected = (int)((w * 52428 + 8000 * (16384 - w)) >> 14);
                ASSERT_NEAR(out.at(col, y, 0), expected, 1) << "column " << col << " row " << y;
                ++checked;
            }
        }
        EXPECT_GT(checked, 100);
    }
}

// A flake atlas: RGB16, green sprites that fade from the cell centre.
void installAtlas(int width, int height)
{
    ASSERT_EQ(MP_UI_AllocTexture(MP_SNOW_ATLAS_SLOT, width, height, 6, 0), MP_SUCCESS);
    uint16_t *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(MP_SNOW_ATLAS_SLOT));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x % 64 - 32, dy = y % 64 - 32;
            const int d2 = dx * dx + dy * dy;
            uint16_t *px = t + ((size_t)y * width + x) * 3;
            px[0] = 0;
            px[1] = (uint16_t)(d2 < 1024 ? 65535 - d2 * 64 : 0);
            px[2] = 0;
        }
}

std::unique_ptr<MP_Params> snowRecord()
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 0.05f;
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.75f;
    p->p[3][1] = 100.0f;
    return p;
}

// The three drawing operators at 1, 3, 8 and 64 threads, out of place and
// blended at 60 % opacity: the same bytes, and the source untouched.
TEST_F(Weather, DrawingIsIndependentOfTheThreadCountAndLeavesTheSource)
{
    installAtlas(576, 640);
    constexpr int W = 97, H = 71;
    const ImageRGB16 src = testsupport::MakeRampRGB16(W, H);
    auto polar = std::make_unique<MP_Params>();
    polar->previewscalingfactor = 1.0f;
    polar->p[0][0] = 0.5f;
    polar->p[1][0] = 0.25f;
    polar->p[2][0] = 0.7f;
    polar->p[3][0] = 0.3f;
    polar->p[4][0] = 0.1f;
    polar->p[4][1] = 0.15f;
    polar->p[4][2] = 0.9f;
    polar->p[4][3] = 0.35f;
    polar->p[5][2] = 0.55f;
    polar->p[5][3] = 0.98f;
    polar->p[5][4] = 0.69f;
    polar->p[6][1] = 100.0f;
    auto rain = rainRecord(0.39f);
    rain->p[0][0] = 0.495f;
    rain->p[1][0] = 0.4f;
    rain->p[3][0] = 0.5f;
    auto snow = snowRecord();
    struct Case
    {
        const char *name;
        Driver driver;
        MP_Params *record;
        int opacityRow;
    } cases[] = {{"polar light", MP_calcPixelPolarLight, polar.get(), 6},
                 {"rain", MP_calcPixelRain, rain.get(), 4},
                 {"snow", MP_calcPixelSnow, snow.get(), 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const float opacity : {100.0f, 60.0f}) {
            c.record->p[c.opacityRow][1] = opacity;
            std::vector<uint16_t> first;
            for (const int threads : {1, 3, 8, 64}) {
                MP_UI_SetThreadCount(threads);
                ImageRGB16 input = src;
                ImageRGB16 out(W, H, 3, 0);
                MP_Params record = *c.record;
                ASSERT_EQ(c.driver(W, H, input.data(), out.data(), 6, 6, &record), MP_SUCCESS);
                ASSERT_EQ(input.pixels, src.pixels) << threads;
                if (first.empty()) {
                    first = out.pixels;
                    EXPECT_NE(first, src.pixels);
                } else {
                    ASSERT_EQ(out.pixels, first) << threads;
                }
            }
        }
    }
}

// Layer 0 draws the smallest sprites, larger size settings and later layers
// larger ones; an atlas too small for every cell is treated as missing.
TEST_F(Weather, SnowNeedsAnAtlasLargeEnoughForEveryCell)
{
    constexpr int W = 80, H = 60;
    const ImageRGB16 src = testsupport::MakeFlatRGB16(W, H, 3000, 3000, 3000);
    auto p = snowRecord();
    installAtlas(576, 640);
    ImageRGB16 snowy(W, H, 3, 0);
    ASSERT_EQ(MP_calcPixelSnow(W, H, const_cast<uint16_t *>(src.data()), snowy.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_NE(snowy.pixels, src.pixels);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_GE(snowy.pixels[i], src.pixels[i]);

    installAtlas(576, 600);
    ImageRGB16 bare(W, H, 3, 0);
    ASSERT_EQ(MP_calcPixelSnow(W, H, const_cast<uint16_t *>(src.data()), bare.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(bare.pixels, src.pixels);
}
} // namespace

} // namespace Weather_test
