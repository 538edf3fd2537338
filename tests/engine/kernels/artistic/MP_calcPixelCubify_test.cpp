// The cube tiling against a slow reference that draws every tile over the
// whole image in order (mean colour under the cube texels, transparency,
// shading, later tiles on top) and weighs it by the masking curve, the
// neutral shading, and the missing or too small cube strip.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelCubify_test
{
namespace
{
using testsupport::ImageRGB16;

// The smallest strip that holds the largest cube. Each of the eight size steps starts 64 rows
// after the last, and o is at most 25, so the last step reads 50 columns and rows 448 to 497.
constexpr int kStripWidth = 50, kStripHeight = 498;

// Installs a cube strip: `shade` in every channel, or (0) a seeded pattern
// whose first channel is 0 at about a quarter of the texels.
void installStrip(uint16_t shade, int width = kStripWidth, int height = kStripHeight)
{
    // Frees the slot first so a strip from an earlier case is replaced. The ASSERT below leaves
    // only this helper when it fails; the calling test carries on.
    MP_UI_FreeTexture(MP_CUBIFY_TEXTURE_SLOT);
    ASSERT_EQ(MP_UI_AllocTexture(MP_CUBIFY_TEXTURE_SLOT, width, height, 6, 0), 0);
    auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(MP_CUBIFY_TEXTURE_SLOT));
    for (int i = 0; i < width * height; ++i)
        for (int c = 0; c < 3; ++c) {
            const uint32_t hash = (uint32_t)(i * 2654435761u + c * 40503u) >> 7;
            // Only the first channel can be 0, which marks a texel outside the cube. All other
            // values lie in 20000..65535, so the three channels shade differently and swapping
            // them would show.
            t[3 * i + c] = shade != 0 ? shade : (c == 0 && hash % 4 == 0 ? 0 : (uint16_t)(20000 + hash % 45536));
        }
}

std::unique_ptr<MP_Params> record(float size, float transparency, float border, float opacityPercent = 100.0f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = size;
    params->p[1][0] = transparency;
    params->p[2][0] = border;
    // A rising masking curve, so tiles and source mix by brightness.
    const float curve[12] = {0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};
    // Six points as x, y pairs. The weight stays between 0.2 and 0.95, so neither the source nor
    // the cubes vanish entirely from the mix.
    std::copy(curve, curve + 12, params->p[3]);
    params->p[4][1] = opacityPercent;
    return params;
}

int run(const MP_Params &base, const ImageRGB16 &source, ImageRGB16 &out)
{
    auto params = std::make_unique<MP_Params>(base);
    return MP_calcPixelCubify(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                              params.get());
}

// The tiles drawn one after another over the whole image, then the curve
// weight read from the table the run left in MP_SharedLut.
ImageRGB16 reference(const ImageRGB16 &source, const MP_Params &p)
{
    const int w = source.width, h = source.height;
    // The size slider gives steps 1 to 8 and o is half the tile's side. For the defaults 0.43 * 7
    // + 1 = 4.01 gives s = 4, the border adds 1, and o = 1 + 8 + 1 = 10.
    const int s = (int)(p.p[0][0] * 7.0f + 1.0f);
    const float tau = p.p[1][0];
    const int o = (int)(p.p[2][0] * 8.0f + 0.05f) + 2 * s + 1;
    const auto *strip = reinterpret_cast<const uint16_t *>(MP_GetTextureData(MP_CUBIFY_TEXTURE_SLOT));
    auto texel = [&](int dr, int dc) { return strip + ((size_t)((s - 1) * 64 + dr) * kStripWidth + dc) * 3; };
    ImageRGB16 cubes(w, h, 3, 0);
    int parity = 0;
    // Tile rows lie 2 o - s apart, so neighbouring rows overlap by s lines, and every other row is
    // shifted by o like bricks. The loops start outside the image so that tiles cut by its edges
    // are drawn as well.
    for (int Y = -2 * o; Y < h + 2 * o; Y += 2 * o - s, parity ^= 1)
        for (int X = parity * o - 2 * o; X < (parity + 2) * o + w; X += 2 * o) {
            // The first pass finishes the mean before the second draws, since each pixel of the
            // tile needs it. Only pixels inside the image and under a cube texel count.
            long long sum[3] = {0, 0, 0};
            long long count = 0;
            for (int r = std::max(0, Y - o); r < std::min(h, Y + o); ++r)
                for (int c = std::max(0, X - o); c < std::min(w, X + o); ++c)
                    if (texel(r - Y + o, c - X + o)[0] != 0) {
                        for (int ch = 0; ch < 3; ++ch)
                            sum[ch] += source.at(c, r, ch);
                        ++count;
                    }
            // A tile that lies outside the image, or shows only empty texels there, has no mean;
            // skipping it avoids a division by zero.
            if (count == 0)
                continue;
            for (int r = std::max(0, Y - o); r < std::min(h, Y + o); ++r)
                for (int c = std::max(0, X - o); c < std::min(w, X + o); ++c) {
                    const uint16_t *t = texel(r - Y + o, c - X + o);
                    if (t[0] == 0)
                        continue;
                    for (int ch = 0; ch < 3; ++ch) {
                        // The colour comes from the source and not from `cubes`, so a tile that
                        // overlaps an earlier one replaces it without mixing. The shading factor
                        // is 1 at texel 43690 and 1.5 at 65535, hence the clamp. The mean is
                        // truncated to a whole number before it is weighted.
                        const float v = ((float)source.at(c, r, ch) * tau + (1.0f - tau) * (float)(sum[ch] / count)) *
                                        ((float)t[ch] * (1.5f / 65535.0f));
                        cubes.at(c, r, ch) = (uint16_t)(int)std::min(v, 65535.0f);
                    }
                }
        }
    ImageRGB16 out(w, h, 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The factor lies just under a third, so even white, at about 65534.3, truncates to an
            // index inside the table.
            const float mean =
                ((float)source.at(x, y, 0) + (float)source.at(x, y, 1) + (float)source.at(x, y, 2)) * 0.33333f;
            const float u = MP_SharedLut[(uint16_t)(int)mean];
            for (int ch = 0; ch < 3; ++ch) {
                // Pixels that no cube covers are still 0 in `cubes`, so they darken by the weight
                // u and do not keep the source colour.
                const float m = ((1.0f - u) * source.at(x, y, ch) + u * cubes.at(x, y, ch)) * (1.0f / 65535.0f);
                out.at(x, y, ch) = (uint16_t)(int)(std::min(m, 1.0f) * 65535.0f);
            }
        }
    return out;
}

class Cubify : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    // Texture slots belong to the engine, not to the fixture, so the strip is freed here to keep
    // it from reaching later tests.
    void TearDown() override { MP_UI_FreeTexture(MP_CUBIFY_TEXTURE_SLOT); }
};
} // namespace

TEST_F(Cubify, TilesFollowTheStripAndTheCurve)
{
    struct Case
    {
        float size, transparency, border;
        const char *why;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, "smallest cubes, no border: o 3, tiles 6 apart across and 5 down"},
        {0.43f, 0.0f, 0.125f, "the defaults: size step 4, border 1, o 10"},
        {1.0f, 0.5f, 1.0f, "largest cubes and border: o 25 reads the strip's last column and row"},
    };
    // One strip and one source serve all cases, so differences between them come from the settings
    // alone. The comparison has no tolerance, so reference() has to keep the kernel's truncations
    // and float steps.
    installStrip(0);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(53, 41, 12u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto params = record(c.size, c.transparency, c.border);
        ImageRGB16 out(source.width, source.height, 3, 0);
        ASSERT_EQ(run(*params, source, out), 0);
        EXPECT_TRUE(out.pixels == reference(source, *params).pixels);
    }
}

TEST_F(Cubify, NeutralShadingAtFullTransparencyKeepsTheSource)
{
    // Every texel a cube texel of shading 43690 (factor just below 1), the
    // curve all 1: each pixel keeps its own value, one step low at most.
    installStrip(43690);
    auto params = record(0.43f, 1.0f, 0.125f);
    // Sets the y value of each curve point to 1, which gives the cubes full weight at any
    // brightness. With no empty texels the tiles also leave no gaps, so a lost pixel would show up
    // as black.
    for (int i = 0; i < 6; ++i)
        params->p[3][2 * i + 1] = 1.0f;
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(29, 21, 5u);
    ImageRGB16 out(source.width, source.height, 3, 0);
    ASSERT_EQ(run(*params, source, out), 0);
    for (size_t i = 0; i < out.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], source.pixels[i], 1) << "sample " << i;
}

// The size check concerns the whole strip, not the part in use. The default cube reads only 20
// columns and rows 192 to 211, yet a strip one column or one row short is refused.
TEST_F(Cubify, MissingOrSmallStripFailsWithoutWriting)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(16, 12, 3u);
    struct Case
    {
        int width, height;
        const char *why;
    };
    const Case cases[] = {{0, 0, "empty slot"}, {49, 498, "one column short"}, {50, 497, "one row short"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        if (c.width == 0)
            MP_UI_FreeTexture(MP_CUBIFY_TEXTURE_SLOT);
        else
            installStrip(0, c.width, c.height);
        // The fill pattern shows that the kernel returns before touching the output, since a
        // single written sample would break the comparison.
        ImageRGB16 out(source.width, source.height, 3, 0x5A5A);
        EXPECT_EQ(run(*record(0.43f, 0.0f, 0.125f), source, out), -1);
        EXPECT_TRUE(out.pixels == ImageRGB16(source.width, source.height, 3, 0x5A5A).pixels);
    }
}

} // namespace MP_calcPixelCubify_test
