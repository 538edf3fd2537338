// Colour scheme: the texture slot of the "Typ" slider, the colour table a
// texture gives (percentiles, exponents, hue weights with their wrap-around),
// and the kernel's paths: no texture, separate buffers, blending, and the
// table that cannot be built.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelColorHarmonic_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 7;
constexpr int kN = 17;

// Defaults of the operator: slot 950, full intensity, neutral brightness,
// contrast and colour, no sky or skin protection.
std::unique_ptr<MP_Params> Scheme()
{
    auto p = Record(kCombo);
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 1.0f;
    p->p[6][0] = 1.0f;
    return p;
}

// An RGB16 texture in a slot for the length of a test.
struct STexture
{
    int slot;
    STexture(int slot, const ImageRGB16 &pixels) : slot(slot)
    {
        EXPECT_EQ(MP_UI_AllocTexture(slot, pixels.width, pixels.height, 6, 0), MP_SUCCESS);
        std::copy(pixels.pixels.begin(), pixels.pixels.end(), reinterpret_cast<uint16_t *>(MP_GetTextureData(slot)));
    }
    ~STexture() { MP_UI_FreeTexture(slot); }
};

std::vector<float> Table(const ImageRGB16 &texture, int mode)
{
    std::vector<float> lut(3 * kN * kN * kN, -1.0f);
    EXPECT_EQ(MP_calcColorHarmonicTable(texture.data(), texture.width, texture.height, lut.data(), kN, mode),
              MP_SUCCESS);
    return lut;
}
const float *Entry(const std::vector<float> &lut, int i, int j, int k)
{
    return &lut[3 * (i + kN * j + kN * kN * k)];
}
float Exponent(int median)
{
    return (0.5f - (float)median / 65536.0f) * 1.1f + 1.0f;
}
// The red channel of grid point (i, 0, 0) without the hue step, for T_R[i] = t.
float MappedRed(int t, int i, float exponent)
{
    return std::pow((float)t * 0.4f / 65536.0f + (float)i / (float)(kN - 1) * 0.6f, exponent);
}
} // namespace

TEST(ColorHarmonic, TypeSliderChoosesTheSlot)
{
    const float cases[][2] = {{0.0f, 950}, {0.5f, 964}, {1.0f, 979}, {2.0f, 979}, {-1.0f, 950}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_ColorHarmonicSlot(c[0]), (int)c[1]) << "slider " << c[0];
}

TEST(ColorHarmonic, GreyTextureGivesItsGreyAsEveryPercentileAndOnlyGreys)
{
    testsupport::EnsureEngineStarted();
    const uint16_t g = 20000;
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(8, 6, g, g, g);
    const std::vector<float> plain = Table(grey, 0);
    for (int i = 0; i < kN; ++i)
        EXPECT_FLOAT_EQ(Entry(plain, i, 0, 0)[0], MappedRed(g, i, Exponent(g))) << "T_R[" << i << "] = g";
    const std::vector<float> hued = Table(grey, 2);
    for (int n = 0; n < kN * kN * kN; ++n) {
        ASSERT_FLOAT_EQ(hued[3 * n], hued[3 * n + 1]) << "no hue in the texture: keep 0, greys only";
        ASSERT_FLOAT_EQ(hued[3 * n], hued[3 * n + 2]);
    }
}

TEST(ColorHarmonic, PercentileTiesTakeTheSmallestAndLargestValue)
{
    testsupport::EnsureEngineStarted();
    // 16 pixels, red values 1000, 2000, ..., 16000 in shuffled order.
    ImageRGB16 texture(4, 4, 3, 30000);
    const int order[16] = {7, 2, 15, 0, 9, 4, 12, 1, 14, 3, 8, 11, 5, 13, 6, 10};
    for (int i = 0; i < 16; ++i)
        texture.pixels[3 * i] = (uint16_t)(1000 * (order[i] + 1));
    const std::vector<float> lut = Table(texture, 0);
    // The median (k = 8, from the middle on: cumulative count >= 8) is the
    // 8th smallest value.
    const float e = Exponent(8000);
    EXPECT_FLOAT_EQ(Entry(lut, 0, 0, 0)[0], MappedRed(1000, 0, e)) << "T_R[0] is the smallest value";
    EXPECT_FLOAT_EQ(Entry(lut, 16, 0, 0)[0], MappedRed(16000, 16, e)) << "T_R[16] is the largest value";
    EXPECT_FLOAT_EQ(Entry(lut, 3, 0, 0)[0], MappedRed(4000, 3, e)) << "below the middle: count > 3";
}

TEST(ColorHarmonic, HueWeightsWrapAroundTheCircle)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 red = testsupport::MakeFlatRGB16(5, 5, 65535, 0, 0);
    const std::vector<float> plain = Table(red, 0);
    const std::vector<float> hued = Table(red, 2);
    // keep = (smoothed weight)^0.25, recovered from c' = keep c + (1 - keep) Y.
    auto keepOf = [&](int i, int j, int k) {
        const float *c = Entry(plain, i, j, k);
        const float *h = Entry(hued, i, j, k);
        const float y = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
        return (h[0] - y) / (c[0] - y);
    };
    // Bin 0 holds 30; its smoothed weight is 30 / 40.0056 (the sum of the weights).
    EXPECT_NEAR(keepOf(16, 0, 0), std::pow(30.0f / 40.0056f, 0.25f), 1e-4f) << "red keeps about 0.93";
    EXPECT_NEAR(keepOf(16, 0, 8), std::pow(30.0f * std::pow(29.0f / 60.0f, 2.0f) / 40.0056f, 0.25f), 1e-3f)
        << "hue bin 329 is 31 bins from red across 360";
    EXPECT_NEAR(keepOf(16, 16, 0), std::pow(30.0f / 3600.0f / 40.0056f, 0.25f), 1e-3f)
        << "yellow, hue bin 59: the last bin red still reaches";
    for (const int g : {8, 16}) {
        const float *h = Entry(hued, 0, 16, g);
        EXPECT_FLOAT_EQ(h[0], h[1]) << "green-cyan and cyan hues (bins 149, 179) are absent: grey";
    }
}

TEST(ColorHarmonic, KernelPaths)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(23, 17, 51u);

    // No texture in the slot: the picture stays as it is.
    MP_UI_FreeTexture(950);
    EXPECT_TRUE(Apply(MP_calcPixelColorHarmonic, source, *Scheme()).pixels == source.pixels);

    // A grey texture makes a grey picture; a separate destination receives the
    // mapped source, not a mapping of what it held before.
    const STexture texture(950, testsupport::MakeFlatRGB16(6, 6, 30000, 30000, 30000));
    ImageRGB16 inPlace = source;
    auto record = Scheme();
    ASSERT_EQ(MP_calcPixelColorHarmonic(23, 17, inPlace.data(), inPlace.data(), 6, 6,
                                        std::make_unique<MP_Params>(*record).get()),
              MP_SUCCESS);
    ImageRGB16 apart = testsupport::MakeNoiseRGB16(23, 17, 52u);
    ImageRGB16 in = source;
    ASSERT_EQ(MP_calcPixelColorHarmonic(23, 17, in.data(), apart.data(), 6, 6,
                                        std::make_unique<MP_Params>(*record).get()),
              MP_SUCCESS);
    EXPECT_TRUE(apart.pixels == inPlace.pixels);
    EXPECT_TRUE(in.pixels == source.pixels);
    EXPECT_FALSE(apart.pixels == source.pixels);
    for (size_t i = 0; i < apart.pixels.size(); i += 3) {
        ASSERT_NEAR(apart.pixels[i], apart.pixels[i + 1], 1) << "greys only";
        ASSERT_NEAR(apart.pixels[i], apart.pixels[i + 2], 1) << "greys only";
    }

    // Blending at 40 %: the mapped picture over the source.
    record->p[kCombo][1] = 40.0f;
    const ImageRGB16 mixed = Apply(MP_calcPixelColorHarmonic, source, *record);
    const float opacity = 40.0f * 0.01f;
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_EQ(mixed.pixels[i], Store((1.0f - opacity) * Unit(source.pixels[i]) + opacity * Unit(apart.pixels[i])))
            << "value " << i;

    // Without work memory nothing is built and nothing is written.
    ImageRGB16 untouched(23, 17, 3, 0xA5A5);
    MP_SetWorkMemoryGate([] { return false; });
    const int code = MP_calcPixelColorHarmonic(23, 17, in.data(), untouched.data(), 6, 6,
                                               std::make_unique<MP_Params>(*Scheme()).get());
    MP_SetWorkMemoryGate(nullptr);
    EXPECT_EQ(code, MP_OUTOFMEMORY);
    EXPECT_TRUE(untouched.pixels == ImageRGB16(23, 17, 3, 0xA5A5).pixels);
}

} // namespace MP_calcPixelColorHarmonic_test
