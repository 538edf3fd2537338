// Bokeh blur and bokeh light: the shape plane, what the drivers read from
// their rows, the shaped gather against a reference written from its
// formulas (a window cut to the image on every side included), the settings
// that leave the image as it was, and the unusable texture slots and refused
// buffers that must leave the destination untouched.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_PolarWarp.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Bokeh_test
{
using testsupport::ImageRGB16;

namespace
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

constexpr int kBlurSlot = 68;   // "Typ" 0 of the blur
constexpr int kLightSlot = 660; // "Typ" 0 of the light
constexpr int kShapeSize = 32;

// The operator's defaults ("Unschärfe" 0.5, "Winkel" 0.5, "Sättigung" 0.5,
// "Präzision" 0.5: v = 0.4, beta = 1), opacity 100 %, no geometry set.
std::unique_ptr<MP_Params> Record(float light = 0.25f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = light;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

// An asymmetric aperture, t x t: a wedge below the diagonal with a ramp of
// strengths, and a dim stripe inside it that still counts.
std::vector<uint16_t> WedgeTexture(int t)
{
    std::vector<uint16_t> texture((size_t)t * t * 3, 0);
    for (int i = 0; i < t; ++i)
        for (int j = 0; j < t; ++j) {
            uint16_t *p = &texture[((size_t)i * t + j) * 3];
            const bool inside = j >= i / 2;
            p[1] = inside ? (uint16_t)(j == t / 2 ? 4 << 8 : 20000 + 1400 * i) : 0;
            p[0] = p[2] = 0x5555; // red and blue are never read
        }
    return texture;
}

void InstallTexture(int slot, int t, int u, const std::vector<uint16_t> &pixels, int bytesPerPixel = 6)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, t, u, bytesPerPixel, 0), MP_SUCCESS);
    std::memcpy(MP_GetTextureData(slot), pixels.data(), (size_t)t * u * bytesPerPixel);
}

ImageRGB16 Apply(Driver driver, const ImageRGB16 &source, const MP_Params &base, int *code = nullptr)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    const int result =
        driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6, params.get());
    if (code != nullptr)
        *code = result;
    else
        EXPECT_EQ(result, MP_SUCCESS);
    return out;
}

// The source at the working size, as the drivers take it.
ImageRGB16 Reduced(const ImageRGB16 &source, const SBokehSettings &s)
{
    ImageRGB16 reduced(s.reducedWidth, s.reducedHeight, 3);
    EXPECT_TRUE(MP_MT_Resize(s.reducedWidth, s.reducedHeight, s.reducedWidth, source.width, source.height, 0.0f,
                             0.0f, (float)source.width, (float)source.height, source.data(), reduced.data()));
    return reduced;
}

// The full-size image sampled bilinearly from a reduced one, without a
// saturation change: trunc(C * 65535).
ImageRGB16 ScaledUp(const ImageRGB16 &reduced, int width, int height)
{
    ImageRGB16 out(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float c[3];
            MP_tex2D16intBilinear((float)x * (float)reduced.width / (float)width,
                                  (float)y * (float)reduced.height / (float)height, reduced.width, reduced.height,
                                  reduced.data(), c);
            for (int k = 0; k < 3; ++k)
                out.at(x, y, k) = (uint16_t)(int)(std::min(std::max(c[k], 0.0f), 1.0f) * 65535.0f);
        }
    return out;
}

// The gather from its formulas, for a window exactly as wide as the texture
// (beta = 1, so window column c reads texture column c and row i texture row
// i): the mean of the reduced source over the d x d window from (x - d/2,
// y - d/2) cut to the image, each pixel weighted by its plane value - from
// the first column of its row with a value of 9 or more up to, not
// including, the last - and by (lum / 65535)^exponent.
ImageRGB16 ReferenceGather(const ImageRGB16 &reduced, const std::vector<uint8_t> &plane, int t, float exponent)
{
    const int d = t, g = d / 2;
    const uint8_t *first = plane.data() + (size_t)t * t;
    const uint8_t *last = first + t;
    ImageRGB16 out(reduced.width, reduced.height, 3);
    for (int y = 0; y < reduced.height; ++y)
        for (int x = 0; x < reduced.width; ++x) {
            double sum[4] = {0.0, 0.0, 0.0, 0.0};
            for (int i = 0; i < d; ++i) {
                const int yy = y - g + i;
                if (yy < 0 || yy >= reduced.height || first[i] >= t)
                    continue;
                for (int c = first[i]; c < last[i]; ++c) {
                    const int xx = x - g + c;
                    if (xx < 0 || xx >= reduced.width)
                        continue;
                    const int lum = (4898 * reduced.at(xx, yy, 0) + 9617 * reduced.at(xx, yy, 1) +
                                     1867 * reduced.at(xx, yy, 2)) >> 14;
                    const double w = plane[(size_t)i * t + c] * std::pow(lum / 65535.0, (double)exponent);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += w * reduced.at(xx, yy, k);
                    sum[3] += w;
                }
            }
            for (int k = 0; k < 3; ++k)
                out.at(x, y, k) = sum[3] > 0.0 ? (uint16_t)(sum[k] / sum[3]) : reduced.at(x, y, k);
        }
    return out;
}

// The shape plane the drivers make: the texture turned by the angle's turn
// value, then MP_prepareBokehShape.
std::vector<uint8_t> ShapePlane(const std::vector<uint16_t> &texture, int t, float turn)
{
    std::vector<uint16_t> turned(texture.size());
    EXPECT_EQ(MP_MT_PolarWarp(t, t, texture.data(), turned.data(), turn, 0.0f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    std::vector<uint8_t> plane((size_t)t * (t + 2));
    MP_prepareBokehShape(turned.data(), plane.data(), t, t);
    return plane;
}

int MaxDifference(const ImageRGB16 &a, const ImageRGB16 &b)
{
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max(worst, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return worst;
}

class Bokeh : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        InstallTexture(kBlurSlot, kShapeSize, kShapeSize, WedgeTexture(kShapeSize));
        InstallTexture(kLightSlot, kShapeSize, kShapeSize, WedgeTexture(kShapeSize));
    }
    void TearDown() override
    {
        MP_UI_FreeTexture(kBlurSlot);
        MP_UI_FreeTexture(kLightSlot);
    }
};

TEST(BokehShape, PlaneIsTheTextureTurnedWithTheSpansOfItsRows)
{
    // Green high bytes of a 5 x 4 texture; row 1 has no value of 9 or more.
    const uint8_t high[4][5] = {{0, 10, 200, 8, 0}, {8, 8, 8, 8, 8}, {9, 0, 0, 0, 255}, {0, 0, 0, 0, 9}};
    std::vector<uint16_t> texture(5 * 4 * 3);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) {
            uint16_t *p = &texture[(size_t)(i * 5 + j) * 3];
            p[0] = p[2] = 0xFFFF;                      // not read
            p[1] = (uint16_t)(high[i][j] << 8 | 0xAB); // low byte dropped
        }
    std::vector<uint8_t> plane(5 * 6, 0x77);
    MP_prepareBokehShape(texture.data(), plane.data(), 5, 4);
    const std::vector<uint8_t> expected = {
        9,   0, 0, 0, 0,   // texture row 3, reversed
        255, 0, 0, 0, 9,   // row 2
        8,   8, 8, 8, 8,   // row 1: nothing of 9 or more
        0,   8, 200, 10, 0, // row 0
        0,   0, 5, 2, 0x77, // first column per plane row (5 = none); the fifth byte is not a row's
        0,   4, 0, 3, 0x77, // last column per plane row (0 = none)
    };
    EXPECT_EQ(plane, expected);
}

TEST(BokehSettings, RowsMapToSlotScaleApertureAndSaturation)
{
    struct Case
    {
        float type, size, scale, saturation, opacity;
        int width, slot, lightSlot, reducedWidth, aperture;
        float sigma;
        const char *why;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0.5f, 0.5f, 1.0f, 1000, 68, 660, 400, 64, 0.0f, "defaults: v 0.4, beta 1, a 64-pixel aperture"},
        {1.0f, 0.5f, 0.0f, 1.0f, 1.0f, 1000, 99, 677, 300, 48, -1.0f, "last slots; v 0.3; saturation doubled"},
        {0.5f, 0.5f, 1.0f, 0.0f, 1.0f, 1000, 83, 668, 500, 80, 1.0f, "v 0.5; grey"},
        {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 68, 660, 400, 16, 0.0f, "opacity 0.5: a quarter of the aperture"},
        {0.0f, 0.5f, 0.5f, 0.5f, 0.7f, 1000, 68, 660, 400, 30, 0.0f, "64 * 0.49 = 31.36, down to even 30"},
        {0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 1000, 68, 660, 400, 0, 0.0f, "no blur: no aperture"},
        {0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 3, 68, 660, 0, 48, 0.0f, "3 pixels at v 0.3: nothing left"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto p = Record();
        p->p[0][0] = c.type;
        p->p[1][0] = c.size;
        p->p[4][0] = c.saturation;
        p->p[5][0] = c.scale;
        const SBokehSettings blur = MP_calcBokehSettings(*p, c.width, 10, false);
        EXPECT_EQ(blur.slot, c.slot);
        EXPECT_EQ(MP_calcBokehSettings(*p, c.width, 10, true).slot, c.lightSlot);
        EXPECT_EQ(blur.reducedWidth, c.reducedWidth);
        EXPECT_EQ(MP_calcBokehAperture(64, c.opacity, blur.beta), c.aperture);
        EXPECT_FLOAT_EQ(blur.sigma, c.sigma);
    }
}

// The gather against its reference, the window as wide as the texture: on an
// image whose reduced size exceeds the window and on one whose reduced size
// is smaller than the window on every side.
TEST_F(Bokeh, GatherMatchesItsFormulasAlsoWhenTheWindowIsCutOnEverySide)
{
    struct Case
    {
        int width, height;
        float light;
        const char *why;
    };
    const Case cases[] = {
        {100, 80, 0.25f, "40 x 32 reduced, a 32-pixel window, weights (lum / 65535)^0.5"},
        {50, 40, 0.0f, "20 x 16 reduced, smaller than the window: every weight 1"},
        {50, 40, 1.0f, "the same with weights (lum / 65535)^2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 11u);
        const auto params = Record(c.light);
        const SBokehSettings s = MP_calcBokehSettings(*params, c.width, c.height, false);
        ASSERT_EQ(MP_calcBokehAperture(kShapeSize, 1.0f, s.beta), kShapeSize);
        const ImageRGB16 reduced = Reduced(source, s);
        const std::vector<uint8_t> plane = ShapePlane(WedgeTexture(kShapeSize), kShapeSize, s.turn);
        const ImageRGB16 expected =
            ScaledUp(ReferenceGather(reduced, plane, kShapeSize, 2.0f * c.light), c.width, c.height);
        // One step in the reduced result (float sums), one in the scaling up.
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelBokehBlur, source, *params), expected), 2);
    }
}

// "Unschärfe" 0 has no aperture: the source scaled down and up again.
TEST_F(Bokeh, NoBlurGivesTheSourceScaledDownAndUp)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(61, 47, 3u);
    auto params = Record();
    params->p[1][0] = 0.0f;
    const SBokehSettings s = MP_calcBokehSettings(*params, source.width, source.height, false);
    const ImageRGB16 expected = ScaledUp(Reduced(source, s), source.width, source.height);
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelBokehBlur, source, *params), expected), 1);
}

// "Leuchten" 0: the light darkens nothing and adds nothing, whichever
// workers run.
TEST_F(Bokeh, LightWithoutHighlightWeightReturnsTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(64, 48, 5u);
    struct Case
    {
        float opacity;
        bool geometry;
        const char *why;
    };
    const Case cases[] = {
        {100.0f, false, "plain gather and plain final stage"},
        {50.0f, false, "blended by opacity"},
        {100.0f, true, "blended by a geometry set"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto params = Record(0.0f);
        params->p[6][1] = c.opacity;
        if (c.geometry) {
            const float set[8] = {1.0f, 0.4f, 0.4f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
            std::copy(set, set + 8, params->p[MP_BOKEH_GEOMETRY_ROW]);
        }
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelBokehLight, source, *params), source), 1);
    }
}

// An image too small for the working scale is copied, in place or not.
TEST_F(Bokeh, NoReducedSizeCopiesTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(3, 3, 9u);
    auto params = Record();
    params->p[5][0] = 0.0f; // v 0.3: trunc(0.9) = 0
    for (Driver driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight}) {
        EXPECT_TRUE(Apply(driver, source, *params).pixels == source.pixels);
        ImageRGB16 inPlace = source;
        auto copy = std::make_unique<MP_Params>(*params);
        EXPECT_EQ(driver(3, 3, inPlace.data(), inPlace.data(), 6, 6, copy.get()), MP_SUCCESS);
        EXPECT_TRUE(inPlace.pixels == source.pixels);
    }
}

// At the defaults with a 64-pixel texture: the same bytes at every thread
// count (the column interleave changes with it) and in place.
TEST_F(Bokeh, DefaultsGiveTheSameBytesAtEveryThreadCountAndInPlace)
{
    std::vector<uint16_t> texture = WedgeTexture(64);
    InstallTexture(kBlurSlot, 64, 64, texture);
    InstallTexture(kLightSlot, 64, 64, texture);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(320, 240, 21u);
    for (Driver driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight}) {
        auto params = Record(driver == MP_calcPixelBokehLight ? 0.625f : 0.25f);
        EXPECT_TRUE(testsupport::SameAtThreadCounts(
            [&] { return testsupport::BytesOf(Apply(driver, source, *params).pixels); }));
        EXPECT_TRUE(
            testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(source.pixels), [&](const void *s, void *d) {
                auto copy = std::make_unique<MP_Params>(*params);
                return driver(source.width, source.height, static_cast<uint16_t *>(const_cast<void *>(s)),
                              static_cast<uint16_t *>(d), 6, 6, copy.get());
            }));
    }
}

bool g_refuseWorkMemory = false;
bool workMemoryGate()
{
    return !g_refuseWorkMemory;
}

// Textures a driver cannot use and buffers it does not get: -1, the
// destination untouched, no work memory kept.
TEST_F(Bokeh, UnusableTextureOrRefusedBufferFailsWithoutWriting)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 2u);
    struct Case
    {
        int t, u, bytesPerPixel; // t 0: the slot stays empty
        bool refuse;
        const char *why;
    };
    const Case cases[] = {
        {0, 0, 6, false, "empty slot"},
        {16, 16, 3, false, "8-bit texture: half the bytes the shape would read"},
        {256, 16, 6, false, "wider than the span rows' byte columns"},
        {8, 16, 6, false, "taller than wide: more span entries than a row holds"},
        {16, 16, 6, true, "work memory refused"},
    };
    MP_SetWorkMemoryGate(workMemoryGate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        for (int slot : {kBlurSlot, kLightSlot}) {
            MP_UI_FreeTexture(slot);
            if (c.t > 0)
                InstallTexture(slot, c.t, c.u,
                               std::vector<uint16_t>((size_t)c.t * c.u * 3, 0xFFFF), c.bytesPerPixel);
        }
        for (Driver driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight}) {
            const size_t inUse = MP_GetWorkMemoryInUse();
            g_refuseWorkMemory = c.refuse;
            int code = 0;
            const ImageRGB16 out = Apply(driver, source, *Record(), &code);
            g_refuseWorkMemory = false;
            EXPECT_EQ(code, MP_OUTOFMEMORY);
            EXPECT_TRUE(out.pixels == ImageRGB16(source.width, source.height, 3, 0xA5A5).pixels);
            EXPECT_EQ(MP_GetWorkMemoryInUse(), inUse);
        }
    }
    MP_SetWorkMemoryGate(nullptr);
}

} // namespace

} // namespace Bokeh_test
