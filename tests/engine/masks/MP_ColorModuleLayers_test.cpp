// The colour module's layers: which image each layer reads, what a selected
// colour becomes, the neutral layer, and refused records.
#include "engine/masks/MP_ColorModuleLayers.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Simd.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace MP_ColorModuleLayers_test
{
namespace
{
using Pixels = std::vector<uint16_t>;

struct Layer
{
    float h0, h1, s0, s1, t, k;
    int invert;
    float dstHue, dstSat, dstVal, satContrast, valContrast;
};

void setLayer(SColorModuleCalcParams &p, int i, const Layer &l)
{
    p.iActive[i] = 1;
    p.fSrcHueMin[i] = l.h0;
    p.fSrcHueMax[i] = l.h1;
    p.fSrcSatMin[i] = l.s0;
    p.fSrcSatMax[i] = l.s1;
    p.fSrcVal[i] = l.t;
    p.fSrcSoftness[i] = l.k;
    p.iInverted[i] = l.invert;
    p.fDstHue[i] = l.dstHue;
    p.fDstSat[i] = l.dstSat;
    p.fDstVal[i] = l.dstVal;
    p.fDstSatContrast[i] = l.satContrast;
    p.fDstValContrast[i] = l.valContrast;
}

// The colours of the hue window h0..h1 with a saturation of at least 0.5 (no
// softness, so greys are never selected) get their hue moved so that the
// window's centre lands on `to`; saturation, value and contrast stay.
Layer hardHueTurn(float h0, float h1, float to)
{
    return {h0, h1, 0.5f, 1.0f, 0.0f, 0.0f, 0, to, 0.75f, 0.0f, 0.5f, 0.5f};
}

SColorModuleCalcParams record(const Pixels &source, Pixels &destination, int width, int height)
{
    SColorModuleCalcParams p;
    p.iWidth = width;
    p.iHeight = height;
    p.pSource = source.data();
    p.pDestination = destination.data();
    return p;
}

Pixels colourField(int width, int height)
{
    Pixels image((size_t)width * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)((i * 40503u + (i / 3) * 977u) & 0xFFFF);
    return image;
}

class ColorModuleLayers : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(ColorModuleLayers, WithoutActiveLayersTheSourceIsCopiedOrLeft)
{
    Pixels source = colourField(5, 4);
    Pixels destination(source.size(), 9);
    SColorModuleCalcParams p = record(source, destination, 5, 4);
    ASSERT_EQ(MP_CM_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(destination, source);

    const Pixels before = source;
    p.pDestination = source.data();
    ASSERT_EQ(MP_CM_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(source, before);
}

TEST_F(ColorModuleLayers, RedTurnsGreenAndTheFirstActiveLayerReadsTheSource)
{
    // Layer 0 is inactive (and would turn reds blue); layer 1 is the first
    // active one: it must read the source, not the destination's garbage.
    const Pixels source = {65535, 0, 0, /* grey */ 30000, 30000, 30000};
    Pixels destination(source.size(), 4321);
    SColorModuleCalcParams p = record(source, destination, 2, 1);
    setLayer(p, 0, hardHueTurn(0.9f, 0.1f, 2.0f / 3.0f));
    p.iActive[0] = 0;
    setLayer(p, 1, hardHueTurn(0.9f, 0.1f, 1.0f / 3.0f));
    ASSERT_EQ(MP_CM_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(destination, (Pixels{0, 65535, 0, 30000, 30000, 30000}));
}

TEST_F(ColorModuleLayers, LaterLayersSelectAmongChangedColours)
{
    // Layer 2 turns reds green, layer 5 turns greens blue. A red pixel ends
    // blue; a green one is copied by layer 2 (weight 0 there) and turned
    // blue by layer 5; a grey one is copied by layer 2 and then kept.
    const Pixels source = {65535, 0, 0, 0, 65535, 0, 20000, 20000, 20000};
    Pixels destination(source.size(), 4321);
    SColorModuleCalcParams p = record(source, destination, 3, 1);
    setLayer(p, 2, hardHueTurn(0.9f, 0.1f, 1.0f / 3.0f));
    // Window centre 0.325: green (1/3) lands on 2/3 with the destination 0.325 + 1/3.
    setLayer(p, 5, hardHueTurn(0.25f, 0.4f, 0.325f + 1.0f / 3.0f));
    ASSERT_EQ(MP_CM_CalcCMEffects(&p), MP_SUCCESS);
    const Pixels expected = {0, 0, 65535, 0, 0, 65535, 20000, 20000, 20000};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(destination[i], expected[i], 1) << i;
    EXPECT_EQ(Pixels(destination.begin() + 6, destination.end()), Pixels(expected.begin() + 6, expected.end()));
}

TEST_F(ColorModuleLayers, ANeutralLayerMovesNoChannelByMoreThanTwo)
{
    const int width = 61, height = 17;
    const Pixels source = colourField(width, height);
    struct Case { const char *why; float h0, h1, s0, s1, t, k; };
    const Case cases[] = {
        {"window through red, soft", 0.8f, 0.2f, 0.1f, 0.9f, 0.3f, 0.5f},
        {"everything, hard", 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
        {"narrow soft window", 0.4f, 0.5f, 0.4f, 0.6f, 0.6f, 1.0f},
    };
    for (const Case &c : cases) {
        // Destination = the window's centre, mean saturation and threshold.
        const float centre = c.h0 <= c.h1 ? (c.h0 + c.h1) / 2.0f : std::fmod((c.h1 + 1.0f + c.h0) / 2.0f, 1.0f);
        Pixels destination(source.size());
        SColorModuleCalcParams p = record(source, destination, width, height);
        setLayer(p, 0, {c.h0, c.h1, c.s0, c.s1, c.t, c.k, 0, centre, (c.s0 + c.s1) / 2.0f, c.t, 0.5f, 0.5f});
        ASSERT_EQ(MP_CM_CalcCMEffects(&p), MP_SUCCESS);
        for (size_t i = 0; i < source.size(); ++i)
            ASSERT_LE(std::abs(destination[i] - source[i]), 2) << c.why << ": value " << i;
    }
}

TEST_F(ColorModuleLayers, ValueContrastZeroPullsSelectedColoursTowardsMidGrey)
{
    // Every colour selected with weight 1; only the value contrast moves.
    const Pixels source = {65535, 65535, 65535, 65535, 0, 0, 0, 0, 0};
    Pixels destination(source.size());
    SColorModuleCalcParams p = record(source, destination, 3, 1);
    setLayer(p, 0, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f});
    ASSERT_EQ(MP_CM_CalcCMEffects(&p), MP_SUCCESS);
    const float factor = std::sqrt(0.05f);
    const int high = (int)((0.5f * factor + 0.5f) * 65535.0f);
    const int low = (int)((-0.5f * factor + 0.5f) * 65535.0f);
    const Pixels expected = {(uint16_t)high, (uint16_t)high, (uint16_t)high, (uint16_t)high, (uint16_t)low,
                             (uint16_t)low};
    // At threshold 0 nothing fades, so black is selected and moves too.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(destination[i], expected[i], 1) << i;
    EXPECT_NEAR(destination[6], low, 1);
}

TEST_F(ColorModuleLayers, SameResultAtEveryThreadCountAndInPlace)
{
    const int width = 53, height = 41;
    const Pixels source = colourField(width, height);
    auto run = [&](const uint16_t *in, uint16_t *out) {
        SColorModuleCalcParams p;
        p.iWidth = width;
        p.iHeight = height;
        p.pSource = in;
        p.pDestination = out;
        setLayer(p, 0, {0.9f, 0.15f, 0.2f, 0.9f, 0.2f, 0.7f, 0, 0.45f, 0.7f, 0.4f, 0.8f, 0.3f});
        setLayer(p, 3, {0.3f, 0.6f, 0.0f, 0.5f, 0.5f, 0.3f, 1, 0.1f, 0.2f, 0.6f, 0.2f, 0.9f});
        return MP_CM_CalcCMEffects(&p);
    };
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        Pixels out(source.size(), 5);
        run(source.data(), out.data());
        return testsupport::BytesOf(out);
    }));
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(source), [&](const void *in, void *out) {
        return run(static_cast<const uint16_t *>(in), static_cast<uint16_t *>(out));
    }));
}

// Rows run eight lanes at once with AVX2, then four, the rest pixel by
// pixel; a layer works on each pixel alone, so the same pixels laid out one
// per row (every one by the single-pixel path) must give the same bits, with
// AVX2 and without, in rows of 64 and in rows of 13 (8 + 4 + 1).
TEST_F(ColorModuleLayers, LanesAndSinglePixelsGiveTheSameBits)
{
    const Pixels source = colourField(64, 13);
    auto run = [&](int width, int height) {
        Pixels out(source.size(), 0);
        SColorModuleCalcParams p = record(source, out, width, height);
        setLayer(p, 1, {0.85f, 0.3f, 0.1f, 0.8f, 0.3f, 0.8f, 0, 0.6f, 0.4f, 0.5f, 0.7f, 0.2f});
        setLayer(p, 4, {0.0f, 1.0f, 0.0f, 1.0f, 0.1f, 0.0f, 0, 0.2f, 0.6f, 0.15f, 0.5f, 0.4f});
        EXPECT_EQ(MP_CM_CalcCMEffects(&p), MP_SUCCESS);
        return out;
    };
    const Pixels single = run(1, 64 * 13);
    for (bool avx2 : {true, false}) {
        MP_SetAvx2Allowed(avx2);
        EXPECT_EQ(run(64, 13), single) << "avx2 " << avx2;
        EXPECT_EQ(run(13, 64), single) << "avx2 " << avx2;
    }
    MP_SetAvx2Allowed(true);
}

TEST_F(ColorModuleLayers, NullRecordOrImagesAreRefused)
{
    const Pixels source(3, 100);
    Pixels destination(3, 7);
    SColorModuleCalcParams p = record(source, destination, 1, 1);
    setLayer(p, 0, hardHueTurn(0.0f, 1.0f, 0.5f));
    EXPECT_EQ(MP_CM_CalcCMEffects(nullptr), MP_ZEROPOINTER);
    p.pSource = nullptr;
    EXPECT_EQ(MP_CM_CalcCMEffects(&p), MP_ZEROPOINTER);
    p.pSource = source.data();
    p.pDestination = nullptr;
    EXPECT_EQ(MP_CM_CalcCMEffects(&p), MP_ZEROPOINTER);
    EXPECT_EQ(destination, Pixels(3, 7));
}

} // namespace MP_ColorModuleLayers_test
