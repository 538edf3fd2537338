// The moon: disc, glow and composite against a reference written from the
// formulas over a table of phases, sizes and colours; the phases without
// glow; intensity 0; the edge with and without panorama mode; the missing
// texture.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace MP_calcPixelMoon_test
{
namespace
{
using testsupport::ImageRGB16;

// Side of the square test texture in texels; installTexture and referenceMoon both depend on it.
constexpr int kTexture = 24;

// A full moon at half the width and a fifth of the height. Tests overwrite single entries: p[0][0]
// is size, p[1][0] phase, p[2][0] intensity, p[3][0] colour, p[4][0] glow, p[5] the centre and
// p[6][1] the opacity in percent.
std::unique_ptr<MP_Params> defaults()
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.20f;
    p->p[1][0] = 0.50f;
    p->p[2][0] = 0.80f;
    p->p[3][0] = 0.25f;
    p->p[4][0] = 0.20f;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.20f;
    p->p[6][1] = 100.0f;
    return p;
}

// A textured surface in slot 1: 8-bit RGB with a pattern, so the texture
// coordinates show.
void installTexture()
{
    ASSERT_EQ(MP_UI_AllocTexture(MP_MOON_TEXTURE_SLOT, kTexture, kTexture, 3, 0), MP_SUCCESS);
    uint8_t *t = MP_GetTextureData(MP_MOON_TEXTURE_SLOT);
    // Values run from 120 to 249, so they fit a byte and no texel is black. The 40 per channel
    // keeps the channels apart: texel (1, 0) holds 127, 167 and 207.
    for (int y = 0; y < kTexture; ++y)
        for (int x = 0; x < kTexture; ++x)
            for (int c = 0; c < 3; ++c)
                t[(y * kTexture + x) * 3 + c] = (uint8_t)(120 + ((x * 7 + y * 13 + c * 40) % 130));
}

// Runs out of place on a copy of the record, because the kernel takes a mutable pointer. The
// destination starts as 0xA5A5, so a test can recognise pixels that were not written.
ImageRGB16 run(const MP_Params &record, const ImageRGB16 &source, int expected = MP_SUCCESS)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(MP_calcPixelMoon(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                               params.get()),
              expected);
    return out;
}

// The dome's shading at (u, v) in radii; false on the dark side or outside.
bool shadeAt(float u, float v, const float *L, float &d, float &shade)
{
    d = std::sqrt(u * u + v * v);
    if (d >= 1.0f)
        return false;
    // The height uses d, not d squared, so (u, v, z) has no unit length and n below has to
    // normalise it. The check above keeps the root's argument positive.
    const float z = std::sqrt(1.0f - d);
    const float k = u * L[0] + v * L[1] + z * L[2];
    // Lit points have a negative k. Leaving at 0 also means that n cannot be 0 in the division.
    if (k >= 0.0f)
        return false;
    const float n = std::sqrt((u * u + v * v + z * z) * (L[0] * L[0] + L[1] * L[1] + L[2] * L[2]));
    // Full moon at the centre: L is (0, 0, -2) up to rounding, z = 1, k = -2 and n = 2, so shade =
    // 0.99 + 0.01 = 1.
    shade = -(k / n) * z * 0.99f + 0.01f;
    return true;
}

// The moon image from the formulas, then source + intensity * moon.
ImageRGB16 referenceMoon(const MP_Params &p, const ImageRGB16 &source, bool panorama)
{
    const int w = source.width, h = source.height;
    std::vector<int> moon((size_t)w * h * 3, 0);
    // The added 1 keeps the radius positive at size 0. For 64 x 48 and size 0.2, R = 48 * 0.2 *
    // 0.5 + 1 = 5.8 and I = 6.
    const float R = (float)std::min(w, h) * p.p[0][0] * 0.5f + 1.0f;
    const int I = (int)(R + 1.0f);
    // One unit of phase is a full turn: 0.5 gives L[2] = -2, lit from the front, while 0 gives
    // L[2] = 2 and no lit point.
    const float phi = p.p[1][0] * 3.14159265f * 2.0f;
    const float L[3] = {2.0f * std::sin(phi), -0.4f * std::sin(phi), 2.0f * std::cos(phi)};
    // Two linear ramps over c: white at 0, (255, 240, 96) at 1, (255, 96, 32) at 2. The default
    // 0.25 gives c = 0.5 and green (120 + 127.5) / 255 = 0.97.
    const float c = p.p[3][0] * 2.0f;
    float colour[3] = {1.0f, 0.0f, 0.0f};
    if (c < 1.0f) {
        colour[1] = (c * 240.0f + (1.0f - c) * 255.0f) / 255.0f;
        colour[2] = (c * 96.0f + (1.0f - c) * 255.0f) / 255.0f;
    } else {
        colour[1] = ((2.0f - c) * 240.0f + (c - 1.0f) * 96.0f) / 255.0f;
        colour[2] = ((2.0f - c) * 96.0f + (c - 1.0f) * 32.0f) / 255.0f;
    }
    const float glow = p.p[4][0] * 3.0f;
    const int mx = (int)((float)w * p.p[5][0]), my = (int)((float)h * p.p[5][1]);
    const uint8_t *texture = MP_GetTextureData(MP_MOON_TEXTURE_SLOT);
    for (int y = -I; y < I; ++y)
        for (int x = -I; x < I; ++x) {
            int col = mx + x;
            // The remainder keeps the sign of col, hence the second step: with w = 60, col -5
            // stays -5 and then becomes 55. Rows are clipped instead, in the check below.
            if (panorama)
                col = ((col % w) + w) % w;
            float d, s;
            if (my + y < 0 || my + y >= h || col < 0 || col >= w || !shadeAt(x / R, y / R, L, d, s))
                continue;
            float t[3];
            MP_tex2D8intBilinear(kTexture * ((float)x / I * 0.5f + 0.5f), ((float)y / I * 0.5f + 0.5f) * kTexture,
                                 kTexture, kTexture, texture, t);
            for (int ch = 0; ch < 3; ++ch)
                moon[((size_t)(my + y) * w + col) * 3 + ch] = std::min(65535, (int)(t[ch] * colour[ch] * 65535.0f * s));
        }
    // The glow is the same shading on a wider disc: p[4][0] = 0.2 gives glow = 0.6 and R2 = 2.2 *
    // R.
    const float R2 = R * (glow * 2.0f + 1.0f);
    // P peaks at 1.5 for phase 0.5 and falls to 0 at phases 0 and 1; phase 0.3 gives 0.9.
    const float P = (1.0f - std::fabs(p.p[1][0] - 0.5f) * 2.0f) * 1.5f;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            int x = col - mx;
            // Takes the nearer copy of the moon round the panorama: with w = 60 and mx = 1, column
            // 59 has x = 58, which becomes -2.
            if (panorama && x < -(w / 2))
                x += w;
            if (panorama && x >= w - w / 2)
                x -= w;
            float d, s;
            if (!shadeAt(x / R2, (row - my) / R2, L, d, s))
                continue;
            const float weight = P * (1.0f - d) * s;
            for (int ch = 0; ch < 3; ++ch) {
                int &v = moon[((size_t)row * w + col) * 3 + ch];
                v = std::min(65535, v + (int)(weight * colour[ch] * 65535.0f * glow * 0.25f));
            }
        }
    ImageRGB16 out = source;
    // Intensity in 14-bit fixed point; the mix reduces to source + a * moon / 16384. With a =
    // 16384 and both values at 65535 the sum is 2147450880, which still fits a 32-bit int. With
    // moon 0 the source comes back exactly.
    const int a = (int)(p.p[2][0] * 16384.0f);
    for (size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = (uint16_t)std::min(65535, (a * (moon[i] + source.pixels[i]) + (16384 - a) * source.pixels[i]) >> 14);
    return out;
}

::testing::AssertionResult within1(const ImageRGB16 &expected, const ImageRGB16 &actual)
{
    for (size_t i = 0; i < expected.pixels.size(); ++i)
        if (std::abs(expected.pixels[i] - actual.pixels[i]) > 1)
            return ::testing::AssertionFailure() << "pixel " << i / 3 << " channel " << i % 3 << ": expected "
                                                 << expected.pixels[i] << ", got " << actual.pixels[i];
    return ::testing::AssertionSuccess();
}

class Moon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        installTexture();
    }
    // The mode is engine state that outlives a test, so it is reset even after a failed assertion.
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(Moon, DiscGlowAndCompositeFollowTheFormulas)
{
    struct Case
    {
        const char *why;
        float size, phase, intensity, colour, glow;
    };
    const Case cases[] = {
        {"full moon, defaults: glow strength P = 1.5", 0.2f, 0.5f, 0.8f, 0.25f, 0.2f},
        {"a crescent lit from the side, reddish, strong glow", 0.5f, 0.3f, 1.0f, 0.9f, 0.6f},
        {"waning, white, no glow", 0.4f, 0.7f, 0.6f, 0.0f, 0.0f},
    };
    const ImageRGB16 source = testsupport::MakeGradientRGB16(64, 48, 12000, 8000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto p = defaults();
        p->p[0][0] = c.size;
        p->p[1][0] = c.phase;
        p->p[2][0] = c.intensity;
        p->p[3][0] = c.colour;
        p->p[4][0] = c.glow;
        const ImageRGB16 out = run(*p, source);
        EXPECT_TRUE(within1(referenceMoon(*p, source, false), out));
        // Rules out that kernel and reference agree because both draw nothing.
        EXPECT_FALSE(out.pixels == source.pixels);
    }
}

TEST_F(Moon, NewMoonAndZeroIntensityLeaveTheSource)
{
    struct Case
    {
        const char *why;
        float phase, intensity;
    };
    const Case cases[] = {
        {"phase 0: dark disc, P = 0", 0.0f, 0.8f},
        {"phase 1: dark disc, P = 0", 1.0f, 0.8f},
        {"intensity 0 adds nothing to a bright moon", 0.5f, 0.0f},
    };
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 4u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto p = defaults();
        p->p[1][0] = c.phase;
        p->p[2][0] = c.intensity;
        // Strong glow, so an unchanged source shows that the phase or the intensity removes it.
        p->p[4][0] = 0.6f;
        EXPECT_TRUE(run(*p, source).pixels == source.pixels);
    }
}

TEST_F(Moon, BesideTheLeftEdgeItContinuesAtTheRightOnlyInPanoramaMode)
{
    const ImageRGB16 source = testsupport::MakeFlatRGB16(60, 40, 5000, 5000, 8000);
    auto p = defaults();
    p->p[0][0] = 0.6f;
    // The centre falls in column 1 of 60. R is 13 and the glow reaches 2.2 * 13 = 28.6 pixels,
    // well short of column 59, so a change there has to come from wrapping.
    p->p[5][0] = 0.02f;
    p->p[5][1] = 0.5f;
    auto rightColumnChanged = [&](const ImageRGB16 &image) {
        for (int y = 0; y < image.height; ++y)
            for (int c = 0; c < 3; ++c)
                if (image.at(image.width - 1, y, c) != source.at(image.width - 1, y, c))
                    return true;
        return false;
    };
    MP_UI_SetPanoramaMode(0);
    const ImageRGB16 clipped = run(*p, source);
    EXPECT_TRUE(within1(referenceMoon(*p, source, false), clipped));
    EXPECT_FALSE(rightColumnChanged(clipped));
    MP_UI_SetPanoramaMode(1);
    const ImageRGB16 wrapped = run(*p, source);
    EXPECT_TRUE(within1(referenceMoon(*p, source, true), wrapped));
    EXPECT_TRUE(rightColumnChanged(wrapped));
}

TEST_F(Moon, HalfOpacityMixesAndThreadCountsAgree)
{
    const ImageRGB16 source = testsupport::MakeGradientRGB16(50, 40, 20000, 9000);
    auto p = defaults();
    p->p[0][0] = 0.5f;
    const ImageRGB16 plain = run(*p, source);
    p->p[6][1] = 50.0f;
    const ImageRGB16 half = run(*p, source);
    for (size_t i = 0; i < half.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (source.pixels[i] + plain.pixels[i]) / 2.0, 1.5) << "value " << i;
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(run(*p, source).pixels); }));
}

TEST_F(Moon, WithoutItsTextureNothingIsWritten)
{
    MP_UI_FreeTexture(MP_MOON_TEXTURE_SLOT);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 16, 8u);
    const ImageRGB16 out = run(*defaults(), source, MP_OUTOFMEMORY);
    EXPECT_TRUE(out.pixels == ImageRGB16(20, 16, 3, 0xA5A5).pixels);
    // In place the source must survive too, so the failure has to come before the first write.
    ImageRGB16 inPlace = source;
    auto params = defaults();
    EXPECT_EQ(MP_calcPixelMoon(20, 16, inPlace.data(), inPlace.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
    EXPECT_TRUE(inPlace.pixels == source.pixels);
    // An RGB16 texture in the slot is not the moon's format: read as 8-bit
    // it would be misread, so it counts as missing.
    ASSERT_EQ(MP_UI_AllocTexture(MP_MOON_TEXTURE_SLOT, 4, 4, 6, 0), MP_SUCCESS);
    run(*defaults(), source, MP_OUTOFMEMORY);
    installTexture();
}

} // namespace MP_calcPixelMoon_test
