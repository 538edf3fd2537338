// Analog grain: what it reads from its rows (slot, sizes, tint), the cases
// that leave the source, the tint on the channels, grey kept grey by the HSV
// and HSL variants, wrap-around on an image smaller than a grain, and the
// texture slot checks.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelAnalogGrain_test
{
using testsupport::ImageRGB16;

namespace
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);
// All three drivers share one signature, so a loop over this table puts each variant through the
// same wrap-around and slot checks.
constexpr Driver kDrivers[] = {MP_calcPixelAnalogGrain, MP_calcPixelAnalogHSVGrain, MP_calcPixelAnalogHSLGrain};

// The memset leaves p[0][0] at 0, which selects slot 900, the one the fixture fills. A test that
// wants another slot changes the record afterwards.
std::unique_ptr<MP_Params> Record(float iso, float size = 0.251f, float r = 1.0f, float g = 1.0f, float b = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[1][0] = iso;
    p->p[2][0] = size;
    p->p[3][0] = 0.5f;
    // Six pairs: the first value climbs from 0 to 1 in steps of 0.2 (i = 3 gives 0.6) while the
    // second stays 1.
    for (int i = 0; i < 6; ++i) {
        p->p[4][2 * i] = 0.2f * (float)i;
        p->p[4][2 * i + 1] = 1.0f;
    }
    p->p[5][2] = r;
    p->p[5][3] = g;
    p->p[5][4] = b;
    p->p[6][1] = 100.0f;
    return p;
}

// Runs the driver on its own copy of the record, because the driver takes a non-const pointer and
// the caller's record must stay as it was. The status is checked with EXPECT, since a gtest ASSERT
// cannot be used in a function that returns a value.
ImageRGB16 Apply(const ImageRGB16 &source, const MP_Params &base, Driver driver = MP_calcPixelAnalogGrain)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                     params.get()),
              MP_SUCCESS);
    return out;
}

// A 64 x 64 RGB16 grain texture in slot 900: a bright disc on black, with a
// different red and blue so that reading the wrong channel would show.
void InstallTexture(int slot = 900)
{
    // A failed ASSERT returns from this helper alone, not from its caller. SetUp calls it last,
    // and gtest skips the test body after a fatal failure there.
    ASSERT_EQ(MP_UI_AllocTexture(slot, 64, 64, 6, 0), MP_SUCCESS);
    auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The centre 31.5 lies between pixels 31 and 32, so the disc is symmetric. Pixel (31,
            // 31) has d of about 0.022 and a green near 64086; a corner has d of about 1.39, where
            // the d < 1 test gives 0 instead of converting a negative float to uint16_t.
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
            t[3 * (y * 64 + x) + 0] = 0;
            t[3 * (y * 64 + x) + 1] = (uint16_t)(d < 1.0f ? (1.0f - d) * 65535.0f : 0.0f);
            t[3 * (y * 64 + x) + 2] = 65535;
        }
}

class AnalogGrain : public ::testing::Test
{
protected:
    // The engine has to be running before a texture slot is filled. The frame index is set back to
    // 0 so that a value left by another test cannot carry over.
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetFrameIndex(0);
        InstallTexture();
    }
    void TearDown() override { MP_UI_FreeTexture(900); }
};
} // namespace

TEST_F(AnalogGrain, WhatTheRowsGive)
{
    auto p = Record(0.25f, 1.0f, 0.5f, 0.25f, 0.0f);
    p->p[0][0] = 1.0f;
    p->p[3][0] = 0.25f;
    const SAnalogGrainShape s = MP_calcAnalogGrainShape(*p);
    EXPECT_EQ(s.slot, 917);
    EXPECT_FLOAT_EQ(s.a7, 0.5f / 7.0f);
    EXPECT_FLOAT_EQ(s.size, 11.0f);
    EXPECT_EQ(s.repetitions, 250 + 126); // trunc(1000 z) + trunc(253 c)
    // The tint is divided by its largest component: 0.5, 0.25 and 0 over 0.5 give 1, 0.5 and 0.
    EXPECT_FLOAT_EQ(s.tint[0], 1.0f);
    EXPECT_FLOAT_EQ(s.tint[1], 0.5f);
    EXPECT_FLOAT_EQ(s.tint[2], 0.0f);
    // Layer sizes 10 down to about 5.8 at the largest grain.
    EXPECT_NEAR(MP_calcAnalogGrainLayerSize(s.size, 0), 10.0f, 1e-5f);
    EXPECT_NEAR(MP_calcAnalogGrainLayerSize(s.size, 6), 5.783f, 1e-3f);
    const struct
    {
        // Black has no largest component to divide by and counts as white; equal components divide
        // to 1 as well.
        float r, g, b, expected;
    } tints[] = {{0.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}};
    for (const auto &t : tints)
        for (float c : MP_calcAnalogGrainShape(*Record(0.1f, 0.2f, t.r, t.g, t.b)).tint)
            EXPECT_FLOAT_EQ(c, t.expected);
}

TEST_F(AnalogGrain, NoStrengthKeepsTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(50, 40, 2);
    EXPECT_TRUE(Apply(source, *Record(0.0f)).pixels == source.pixels);
    for (Driver driver : {MP_calcPixelAnalogHSVGrain, MP_calcPixelAnalogHSLGrain})
        EXPECT_TRUE(testsupport::ImagesNear(source, Apply(source, *Record(0.0f), driver), 1));
}

TEST_F(AnalogGrain, TintScalesTheChannels)
{
    const ImageRGB16 grey(60, 50, 3, 30000);
    const ImageRGB16 white = Apply(grey, *Record(0.5f));
    // Guards the comparisons below, which would also hold for a kernel that adds no grain at all.
    EXPECT_FALSE(white.pixels == grey.pixels);
    EXPECT_TRUE(Apply(grey, *Record(0.5f, 0.251f, 0.0f, 0.0f, 0.0f)).pixels == white.pixels);
    EXPECT_TRUE(Apply(grey, *Record(0.5f, 0.251f, 0.5f, 0.5f, 0.5f)).pixels == white.pixels);
    // After division by 0.5 the factors are 1, 0.5 and 0, so red must match the white run exactly
    // and blue must not move.
    const ImageRGB16 warm = Apply(grey, *Record(0.5f, 0.251f, 0.5f, 0.25f, 0.0f));
    bool redMoves = false;
    for (size_t i = 0; i < warm.pixels.size(); i += 3) {
        ASSERT_EQ(warm.pixels[i + 2], 30000) << "blue gets no grain";
        ASSERT_EQ(warm.pixels[i], white.pixels[i]) << "red is the largest component, as white";
        redMoves = redMoves || warm.pixels[i] != 30000;
    }
    EXPECT_TRUE(redMoves);
}

TEST_F(AnalogGrain, ValueAndLightnessGrainKeepGreyGrey)
{
    const ImageRGB16 grey(48, 40, 3, 25000);
    for (Driver driver : {MP_calcPixelAnalogHSVGrain, MP_calcPixelAnalogHSLGrain}) {
        const ImageRGB16 out = Apply(grey, *Record(0.5f), driver);
        EXPECT_FALSE(out.pixels == grey.pixels);
        for (size_t i = 0; i < out.pixels.size(); i += 3) {
            ASSERT_EQ(out.pixels[i], out.pixels[i + 1]) << i;
            ASSERT_EQ(out.pixels[i], out.pixels[i + 2]) << i;
        }
    }
}

TEST_F(AnalogGrain, ImagesSmallerThanAGrainWrapAround)
{
    for (Driver driver : kDrivers)
        for (int size : {1, 3, 20}) {
            const ImageRGB16 source = testsupport::MakeNoiseRGB16(size, size, 4);
            // The returned image is dropped: Apply checks only the status, so a stray access shows
            // up only in a build with the address checker.
            Apply(source, *Record(1.0f, 1.0f), driver); // clean under the address checker
        }
}

TEST_F(AnalogGrain, OnlyAnRGB16TextureInAGrainSlotIsRead)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 20, 6);
    const struct
    {
        int bytesPerPixel;
        bool install;
        const char *why;
    } cases[] = {
        {0, false, "empty slot"},
        {3, true, "8-bit data, half the bytes the stamps would read"},
    };
    for (const auto &c : cases) {
        // The second case frees a slot that the first one already left empty, so the call must
        // accept that.
        MP_UI_FreeTexture(900);
        if (c.install) {
            ASSERT_EQ(MP_UI_AllocTexture(900, 64, 64, c.bytesPerPixel, 0), MP_SUCCESS);
        }
        for (Driver driver : kDrivers) {
            // The fill pattern shows whether a refused call wrote anything: the output has to hold
            // it unchanged. Apply cannot be used here because it expects success.
            ImageRGB16 out(20, 20, 3, 0xA5A5);
            auto p = Record(0.5f);
            EXPECT_EQ(driver(20, 20, const_cast<uint16_t *>(source.data()), out.data(), 6, 6, p.get()),
                      MP_OUTOFMEMORY)
                << c.why;
            EXPECT_TRUE(out.pixels == ImageRGB16(20, 20, 3, 0xA5A5).pixels) << c.why;
        }
    }
}

} // namespace MP_calcPixelAnalogGrain_test
