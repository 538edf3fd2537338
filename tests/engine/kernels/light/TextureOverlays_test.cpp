// The tinted texture overlays and the spot and firework shapes: what each
// formula promises at its telling settings, the slot each one keeps or
// leaves, and the failures that leave the destination untouched.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_Textures.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace TextureOverlays_test
{
namespace
{
using testsupport::ImageRGB16;

class TextureOverlays : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override
    {
        // Frees what install8 and install16 recorded, so no later test finds a texture left by
        // this one.
        for (int slot : m_slots)
            MP_UI_FreeTexture(slot);
    }
    // An 8-bit RGB texture of one colour, or with `noise` a varied one.
    uint8_t *install8(int slot, int width, int height, uint8_t r, uint8_t g, uint8_t b)
    {
        // Empties the slot before allocating. The check below is EXPECT because a fatal assertion
        // cannot be used in a function that returns a value.
        MP_UI_FreeTexture(slot);
        EXPECT_EQ(MP_UI_AllocTexture(slot, width, height, 3, 0), MP_SUCCESS);
        m_slots.push_back(slot);
        uint8_t *t = MP_GetTextureData(slot);
        for (int i = 0; i < width * height; ++i) {
            t[3 * i] = r;
            t[3 * i + 1] = g;
            t[3 * i + 2] = b;
        }
        return t;
    }
    // A 16-bit RGB texture of one colour.
    uint16_t *install16(int slot, int width, int height, uint16_t r, uint16_t g, uint16_t b)
    {
        MP_UI_FreeTexture(slot);
        EXPECT_EQ(MP_UI_AllocTexture(slot, width, height, 6, 0), MP_SUCCESS);
        m_slots.push_back(slot);
        // Format 6 holds three 16-bit values per texel, so the byte pointer is used as uint16_t.
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
        for (int i = 0; i < width * height; ++i) {
            t[3 * i] = r;
            t[3 * i + 1] = g;
            t[3 * i + 2] = b;
        }
        return t;
    }
    // A flat mask of 1 in the spline row, full opacity in the combo row.
    static std::unique_ptr<MP_Params> record(int splineRow, int comboRow)
    {
        auto p = testsupport::KernelTestRecord();
        // A negative row leaves the spline alone. Otherwise six points go in as (x, y) pairs: i =
        // 3 sets entries 6 and 7 to 0.6 and 1.
        if (splineRow >= 0)
            for (int i = 0; i < 6; ++i) {
                p->p[splineRow][2 * i] = 0.2f * (float)i;
                p->p[splineRow][2 * i + 1] = 1.0f;
            }
        p->p[comboRow][1] = 100.0f;
        return p;
    }

    std::vector<int> m_slots;
};

// ---------------------------------------------------------------- double

std::unique_ptr<MP_Params> doubleRecord()
{
    // Full mask in row 5 and full opacity in row 6, so the blend alone decides the result. p[0][0]
    // picks a slot from 280 to 291: 1/11 of the 11 steps lands on 281.
    auto p = testsupport::KernelTestRecord();
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * (float)i;
        p->p[5][2 * i + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    p->p[0][0] = 1.0f / 11.0f; // slot 281
    p->p[1][0] = 1.0f;         // a = 0.75
    p->p[2][0] = p->p[3][0] = 0.5f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    return p;
}

TEST_F(TextureOverlays, DoubleBlendsTheTextureAsASecondExposure)
{
    install8(281, 8, 8, 200, 100, 50);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 12, 4);
    // An 8-bit texel counts as its value times 256 in 16 bits: 200 becomes 51200 / 65535 = 0.781.
    const float texture[3] = {200 * 256 / 65535.0f, 100 * 256 / 65535.0f, 50 * 256 / 65535.0f};
    struct SCase
    {
        float contrast;
        bool flatGrey; // contrast 0: the texture becomes 0.5 grey
    };
    for (const SCase c : {SCase{0.0f, true}, SCase{0.5f, false}}) {
        SCOPED_TRACE(c.contrast);
        auto p = doubleRecord();
        p->p[2][0] = c.contrast;
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureDouble, source, *p);
        for (size_t i = 0; i < source.pixels.size(); ++i) {
            const float t = c.flatGrey ? 0.5f : texture[i % 3];
            // The texture weighs 0.75 and the source 0.25. Flat grey over a black source gives
            // 0.75 * 0.5 * 65535 = 24576.
            const float expected = (0.25f * source.pixels[i] / 65535.0f + 0.75f * t) * 65535.0f;
            ASSERT_NEAR(out.pixels[i], expected, 3.0f) << i;
        }
    }
}

TEST_F(TextureOverlays, DoubleFirstSlotHoldsTheImageAfterwards)
{
    install8(280, 10, 6, 7, 7, 7);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(10, 6, 11);
    auto p = doubleRecord();
    // 0 selects slot 280. Texture and image are both 10 x 6, so they compare index by index, and a
    // texel keeps the high byte of its pixel value.
    p->p[0][0] = 0.0f;
    testsupport::ApplyKernel(MP_calcPixelStructureDouble, source, *p);
    const uint8_t *t = MP_GetTextureData(280);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_EQ(t[i], source.pixels[i] >> 8) << i;

    // Another size: the whole image stretched into the texture.
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(33, 17, 0x1234, 0x5678, 0x9ABC);
    // t was fetched before this run and is read again after it, so the texture has to stay in the
    // same memory, refilled and not reallocated.
    testsupport::ApplyKernel(MP_calcPixelStructureDouble, flat, *p);
    // The loop follows the texture's 10 x 6 size, not the image's 33 x 17. The flat image makes
    // the result independent of how the stretch samples.
    for (int i = 0; i < 10 * 6; ++i) {
        ASSERT_EQ(t[3 * i], 0x12);
        ASSERT_EQ(t[3 * i + 1], 0x56);
        ASSERT_EQ(t[3 * i + 2], 0x9A);
    }
}

// ---------------------------------------------------------------- tone

std::unique_ptr<MP_Params> toneRecord()
{
    // Mask in row 7 and opacity in row 8, both full. Tests change p[0][0] for the slot, p[1][0]
    // for the intensity, p[2][0] for the angle and p[3][0] for the hue.
    auto p = testsupport::KernelTestRecord();
    for (int i = 0; i < 6; ++i) {
        p->p[7][2 * i] = 0.2f * (float)i;
        p->p[7][2 * i + 1] = 1.0f;
    }
    p->p[8][1] = 100.0f;
    p->p[1][0] = 1.0f; // Intensität
    p->p[2][0] = 0.5f; // no turn
    p->p[3][0] = p->p[4][0] = 0.5f;
    return p; // Schatten = Lichter = 0
}

TEST_F(TextureOverlays, ToneWithoutIntensityReturnsTheSourceLifted)
{
    install16(140, 8, 8, 60000, 1000, 30000);
    auto p = toneRecord();
    p->p[1][0] = 0.0f;
    ImageRGB16 source = testsupport::MakeNoiseRGB16(16, 9, 2);
    // Pixels 0 and 1 pin both ends of the range: black rises by 0.001 * 65535 = 65.5, while white
    // has no room to rise. The limit of 66 for the other values comes from the same lift.
    source.pixels[0] = source.pixels[1] = source.pixels[2] = 0;
    source.pixels[3] = source.pixels[4] = source.pixels[5] = 65535;
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureTone, source, *p);
    EXPECT_NEAR(out.pixels[0], 65, 1); // black lifted by the bleach step's 0.001
    EXPECT_NEAR(out.pixels[3], 65534, 1);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], source.pixels[i], 66) << i;
}

TEST_F(TextureOverlays, ToneGreyTextureGivesTheSourceLuminanceInGrey)
{
    install16(140, 8, 8, 40000, 40000, 40000);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(12, 10, 8);
    // With a grey texture the hue must not matter, so one expectation serves the three settings.
    for (const float hue : {0.0f, 0.3f, 1.0f}) {
        SCOPED_TRACE(hue);
        auto p = toneRecord();
        p->p[3][0] = hue;
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureTone, source, *p);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                // Each output channel should equal this luminance; the limit of 200 is about 0.3
                // percent of the full range.
                const float l = 0.299f * source.at(x, y, 0) + 0.587f * source.at(x, y, 1) + 0.114f * source.at(x, y, 2);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.at(x, y, c), std::min(65535.0f, l), 200.0f) << x << "," << y;
            }
    }
}

// A reddish disc on a bluish ground, centred in the texture: the turn leaves
// it as it is, so the middle row shows where the window's edges fall.
TEST_F(TextureOverlays, ToneWindowNarrowsAtHalfRightAngles)
{
    constexpr int kSize = 64;
    constexpr float kRadius = 20.0f;
    uint16_t *t = install16(141, kSize, kSize, 0, 0, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (float)x - 32.0f, dy = (float)y - 32.0f;
            const bool inside = dx * dx + dy * dy < kRadius * kRadius;
            uint16_t *texel = t + 3 * (y * kSize + x);
            // Green is the same in disc and ground, so comparing red with blue tells which of the
            // two was sampled.
            texel[0] = inside ? 60000 : 20000;
            texel[1] = 30000;
            texel[2] = inside ? 20000 : 60000;
        }
    struct SCase
    {
        float angle;
        float scale;
    };
    // 0.5 is no turn, 0.625 an eighth of a turn away from it, and 0.25 a quarter turn, where the
    // window is wide again.
    for (const SCase c : {SCase{0.5f, 0.95f}, SCase{0.625f, 0.525f}, SCase{0.25f, 0.95f}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(MP_StructureToneWindowScale(c.angle), c.scale, 1e-5f);
        auto p = toneRecord();
        p->p[0][0] = 1.0f / 31.0f;
        p->p[2][0] = c.angle;
        constexpr int kWidth = 200;
        const ImageRGB16 source = testsupport::MakeFlatRGB16(kWidth, 3, 26000, 26000, 26000);
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureTone, source, *p);
        int checked = 0;
        for (int x = 0; x < kWidth; ++x) {
            // Maps a column into the centred window. At scale 0.95 the row starts at texel 1.6, on
            // the ground, and crosses the disc; at 0.525 it runs from 15.2 to 48.6 and stays
            // inside, so it has to be red throughout.
            const float tx = ((float)x / kWidth * c.scale + 0.5f * (1.0f - c.scale)) * kSize;
            const float ty = (1.0f / 3.0f * c.scale + 0.5f * (1.0f - c.scale)) * kSize; // row 1 of 3
            const float distance = std::hypot(tx - 32.0f, ty - 32.0f);
            if (std::abs(distance - kRadius) < 2.0f)
                continue; // the disc's soft edge
            ++checked;
            const bool red = out.at(x, 1, 0) > out.at(x, 1, 2);
            ASSERT_EQ(red, distance < kRadius) << x;
        }
        // Skipping the edge columns must not leave too little of the row checked.
        EXPECT_GT(checked, kWidth / 2);
    }
}

// ---------------------------------------------------------------- light

TEST_F(TextureOverlays, LightWithoutIntensityStretchesTheLuminance)
{
    install16(110, 8, 8, 50000, 50000, 50000);
    auto p = record(5, 6);
    p->p[2][0] = p->p[3][0] = 0.5f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    ImageRGB16 source(40, 4, 3);
    // A grey ramp from 0.2 to 0.8. Stretched to the full range, column x becomes x / 39: column 20
    // holds 0.508 and goes to (0.508 - 0.2) / 0.6 = 0.513.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                source.at(x, y, c) = (uint16_t)(65535.0f * (0.2f + 0.6f * (float)x / 39.0f));
    // The kernel is called directly because its record is examined afterwards: p[4][0] goes in as
    // 0.5 and must come back as 0. A record used this way cannot serve a second call.
    auto params = std::make_unique<MP_Params>(*p);
    ImageRGB16 out(40, 4, 3);
    ASSERT_EQ(MP_calcPixelStructureLight(40, 4, source.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_LE(out.at(0, 0, 0), 300);
    EXPECT_GE(out.at(39, 0, 0), 65535 - 300);
    EXPECT_NEAR(out.at(20, 0, 1), 65535.0f * (20.0f / 39.0f), 400.0f);
    // The record is the stretch's now: combo in row 0, rows 2.. cleared.
    EXPECT_EQ(params->p[0][1], 100.0f);
    EXPECT_EQ(params->p[4][0], 0.0f);
}

// ---------------------------------------------------------------- spot

std::unique_ptr<MP_Params> spotRecord(float r, float g, float b)
{
    // p[5] places the spot at half the width and a quarter of the height, p[6][2] to p[6][4] give
    // its colour and p[7][1] the opacity in percent.
    auto p = testsupport::KernelTestRecord();
    p->p[1][0] = 0.5f; // Größe
    p->p[2][0] = 0.5f; // Winkel
    p->p[3][0] = 1.0f; // Intensität
    p->p[4][0] = 0.5f; // Schärfe
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.25f;
    p->p[6][2] = r;
    p->p[6][3] = g;
    p->p[6][4] = b;
    p->p[7][1] = 100.0f;
    return p;
}

TEST_F(TextureOverlays, SpotOnlyAddsLightAndNoneInBlack)
{
    install8(740, 1024, 1024, 255, 180, 90);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(60, 40, 6);
    struct SCase
    {
        float r, g, b;
        bool lights;
    };
    for (const SCase c : {SCase{0.0f, 0.0f, 0.0f, false}, SCase{1.0f, 1.0f, 1.0f, true}, SCase{1.0f, 0.2f, 0.6f, true}}) {
        SCOPED_TRACE(c.r + c.g + c.b);
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureSpot, source, *spotRecord(c.r, c.g, c.b));
        if (!c.lights) {
            EXPECT_EQ(out.pixels, source.pixels);
            continue;
        }
        int lit = 0;
        for (size_t i = 0; i < source.pixels.size(); ++i) {
            ASSERT_GE(out.pixels[i], source.pixels[i]) << i;
            lit += out.pixels[i] > source.pixels[i];
        }
        EXPECT_GT(lit, (int)source.pixels.size() / 10);
        // A geometry-free layer method of 0 at half opacity takes the blended
        // job: still only light added.
        auto p = spotRecord(c.r, c.g, c.b);
        p->p[7][1] = 50.0f;
        const ImageRGB16 blended = testsupport::ApplyKernel(MP_calcPixelStructureSpot, source, *p);
        // Blending may round one step down. The sum is an int, so 65535 + 1 does not wrap.
        for (size_t i = 0; i < source.pixels.size(); ++i)
            ASSERT_GE(blended.pixels[i] + 1, source.pixels[i]) << i;
    }
}

TEST_F(TextureOverlays, SpotAtSizeZeroStaysInASquareOfOnePercent)
{
    install8(740, 1024, 1024, 255, 255, 255);
    constexpr int kWidth = 400, kHeight = 300;
    const ImageRGB16 source = testsupport::MakeFlatRGB16(kWidth, kHeight, 10000, 10000, 10000);
    auto p = spotRecord(1.0f, 1.0f, 1.0f);
    p->p[1][0] = 0.0f;
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureSpot, source, *p);
    // Half size 400 x 0.01 / 2 = 2 pixels round (200, 75).
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Red alone is tested, which is enough for a white light and a white texture. At most
            // 4 x 4 = 16 pixels may differ, because the upper bounds 202 and 77 are excluded.
            if (out.at(x, y, 0) == 10000)
                continue;
            ++lit;
            ASSERT_TRUE(x >= 198 && x < 202 && y >= 73 && y < 77) << x << "," << y;
        }
    EXPECT_GT(lit, 0);
}

// ---------------------------------------------------------------- firework

TEST_F(TextureOverlays, FireworkJitterIsCentredWithoutZufallAndBoundedWithIt)
{
    // 500 triples, prefilled with 7 so that an entry that was not written shows.
    std::vector<uint16_t> map(3 * 500, 7);
    MP_StructureFireworkJitter(map.data(), 500, 0);
    for (size_t i = 0; i < map.size(); ++i)
        ASSERT_EQ(map[i], i % 3 == 2 ? 0 : 16384) << i;
    MP_StructureFireworkJitter(map.data(), 500, 1000);
    int moved = 0;
    for (size_t i = 0; i < map.size(); i += 3)
        for (int c = 0; c < 2; ++c) {
            // The centre 16384 plus or minus 16383 allows 1 to 32767. The third value of a triple
            // is not checked in this pass.
            ASSERT_LE(std::abs((int)map[i + c] - 16384), 0x3fff);
            moved += map[i + c] != 16384;
        }
    // The loop looks at 1000 coordinates; a few may land on the centre by chance.
    EXPECT_GT(moved, 900);
}

TEST_F(TextureOverlays, FireworkTwiceIsIdenticalAndOnlyAddsLight)
{
    uint8_t *t = install8(720, 32, 32, 0, 0, 0);
    // A bright square of 16 x 16 texels in the middle of the black texture.
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) {
            t[3 * (y * 32 + x)] = 250;
            t[3 * (y * 32 + x) + 1] = 200;
            t[3 * (y * 32 + x) + 2] = 120;
        }
    auto p = testsupport::KernelTestRecord();
    p->p[1][0] = 1.0f; // Größe: 40 % of the larger side
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    p->p[7][0] = p->p[7][1] = 0.5f;
    p->p[8][1] = 100.0f;
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(120, 90, 3);
    const ImageRGB16 first = testsupport::ApplyKernel(MP_calcPixelStructureFirework, source, *p);
    // The scatter must not depend on state left by the first run: the same record has to give the
    // same picture.
    const ImageRGB16 second = testsupport::ApplyKernel(MP_calcPixelStructureFirework, source, *p);
    EXPECT_EQ(first.pixels, second.pixels);
    int lit = 0;
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        ASSERT_GE(first.pixels[i] + 1, source.pixels[i]) << i;
        lit += first.pixels[i] > source.pixels[i] + 1000;
    }
    EXPECT_GT(lit, 300);
    // Far outside the image: nothing placed, the source comes back.
    p->p[7][0] = 5.0f;
    // p[7][0] is the horizontal place as a share of the width, so 5 means column 600 of an image
    // 120 wide.
    EXPECT_EQ(testsupport::ApplyKernel(MP_calcPixelStructureFirework, source, *p).pixels, source.pixels);
}

// ---------------------------------------------------------------- failures

struct SFailingOperator
{
    const char *name;
    testsupport::KernelDriver driver;
    int slot; // the slot p[0][0] = 1 selects, left empty
};
// A setting of 1 selects the last slot of an operator's range, for example 280 + 11 = 291 for
// Double and 140 + 31 = 171 for Tone. If a range changes, its entry here has to follow.
const SFailingOperator kFailing[] = {
    {"Double", MP_calcPixelStructureDouble, 291},
    {"Tone", MP_calcPixelStructureTone, 171},
    {"Light", MP_calcPixelStructureLight, 139},
    {"Spot", MP_calcPixelStructureSpot, 763},
    {"Firework", MP_calcPixelStructureFirework, 737},
};

TEST_F(TextureOverlays, EmptySlotFailsWithTheDestinationUntouched)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(24, 16, 5);
    for (const SFailingOperator &op : kFailing) {
        SCOPED_TRACE(op.name);
        MP_UI_FreeTexture(op.slot);
        // Row -1 skips the mask. One record suits the five operators although their opacity rows
        // differ, because the empty slot has to fail the call whatever the other entries hold.
        auto p = record(-1, 8);
        p->p[0][0] = 1.0f;
        // The fill value 0x5A5A reveals a write that the return code alone would not show.
        ImageRGB16 destination(24, 16, 3, 0x5A5A);
        EXPECT_EQ(op.driver(24, 16, const_cast<uint16_t *>(source.data()), destination.data(), 6, 6, p.get()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(destination.pixels, ImageRGB16(24, 16, 3, 0x5A5A).pixels);
    }
}
} // namespace

} // namespace TextureOverlays_test
