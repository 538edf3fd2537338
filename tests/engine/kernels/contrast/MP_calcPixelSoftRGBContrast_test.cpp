// Soft RGB contrast against a slow reference written from its formulas (each
// channel against its own blurred plane, with the engine's Grey16 box blur
// for the planes), its neutral settings, a grey pixel in grey surroundings,
// the radius at "Glättung" 0, and a refused scratch buffer.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MP_calcPixelSoftRGBContrast_test
{
using testsupport::ImageRGB16;

namespace
{
// Flat curve of height `curve`, opacity 100 %, no sets.
std::unique_ptr<MP_Params> Record(float smoothing, float glow, float curve = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    // Rows not set below stay zero.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->p[0][0] = smoothing;
    p->p[1][0] = glow;
    for (int i = 0; i < 6; ++i) {
        // The y values of all six points are the same, so `curve` is the share of the effect at
        // every position: 1 full, 0 none.
        p->p[2][2 * i] = 0.2f * (float)i;
        p->p[2][2 * i + 1] = curve;
    }
    p->p[3][1] = 100.0f;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &source, const MP_Params &record)
{
    auto params = std::make_unique<MP_Params>(record);
    // Starting from a pattern instead of zeros exposes pixels the driver leaves unwritten.
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(MP_calcPixelSoftRGBContrast(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                          out.data(), 6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

// Per-pass radius r given by the test; the curve is flat at 1.
ImageRGB16 Reference(const ImageRGB16 &src, float glow, int r)
{
    const int w = src.width, h = src.height;
    // S runs from 0 to 2 and is never negative, so the planes are used as they are, without an
    // inverted form.
    const float S = 2 * glow;
    std::vector<uint16_t> planes[3];
    for (int k = 0; k < 3; ++k) {
        planes[k].resize((size_t)w * h);
        // Halving brings the channel to the 15-bit range of the blur planes: 65535 becomes 32767,
        // which reads back as A = 1.
        for (size_t i = 0; i < (size_t)w * h; ++i)
            planes[k][i] = (uint16_t)(src.pixels[3 * i + k] >> 1);
        if (r > 0) {
            // The radius passed is the total for both passes. Each channel is blurred on its own
            // and in place, so no colour leaks into another plane.
            EXPECT_EQ(MP_MT_BlurGrey16(2 * r, 2, w, h, planes[k].data(), planes[k].data(), 2, 2), MP_SUCCESS);
        }
    }
    ImageRGB16 out(w, h, 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        for (int k = 0; k < 3; ++k) {
            const float c = src.pixels[3 * i + k] / 65535.0f;
            const float A = planes[k][i] / 32767.0f;
            const float ov = c < 0.5f ? 2 * c * A : 1 - 2 * (1 - c) * (1 - A);
            // Here every channel has its own gain, so hues may shift. S = 0 gives exactly 1. Above
            // S = 1 the constant part is negative, hence the floor at 0, and the 0.001 covers a
            // channel value of 0.
            const float g = std::max(0.0f, ov / (c + 0.001f) * S + 1 - S);
            // Only the upper end needs clipping, as neither the gain nor the channel can be
            // negative.
            out.pixels[3 * i + k] = (uint16_t)(std::min(g * c, 1.0f) * 65535.0f);
        }
    return out;
}

class SoftRGBContrast : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // The reference uses the blur without wrapping, so the driver must not run in panorama
        // mode.
        MP_UI_SetPanoramaMode(0);
    }
};
} // namespace

TEST_F(SoftRGBContrast, DriverMatchesItsFormulas)
{
    // 401 is just long enough for smoothing 0 to blur: 401 * 0.005 * 0.5 = 1.0025.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(401, 9, 12);
    const struct
    {
        float smoothing, glow;
        // With s = 0.5 the formula gives 401 * 0.0175 * 0.5 = 3.51, cut to 3; with s = 1 it gives
        // 6.015, cut to 6.
        int r; // trunc(401 * (0.025 s + 0.005) * 0.5)
        const char *why;
    } cases[] = {
        {0.5f, 0.5f, 3, "defaults: S = 1"},
        {1.0f, 1.0f, 6, "strongest glow, largest radius"},
        {0.0f, 0.3f, 1, "smoothing 0 still blurs from a longer side of 400 on"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(source, c.glow, c.r), Apply(source, *Record(c.smoothing, c.glow)),
                                            1));
    }
    // The counterpart to the last case: 399 * 0.005 * 0.5 = 0.9975 is cut to 0, so the reference
    // keeps its planes sharp.
    const ImageRGB16 shorter = testsupport::MakeNoiseRGB16(399, 9, 12);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(shorter, 0.3f, 0), Apply(shorter, *Record(0.0f, 0.3f)), 1))
        << "below 400 pixels: unblurred";
}

TEST_F(SoftRGBContrast, NeutralSettingsAndGreyKeepTheirColours)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(30, 20, 4);
    // One step of tolerance covers the trip through floats and the truncation back to 16 bits.
    EXPECT_TRUE(testsupport::ImagesNear(source, Apply(source, *Record(0.5f, 0.0f)), 1)) << "glow 0: gain 1";
    EXPECT_TRUE(testsupport::ImagesNear(source, Apply(source, *Record(0.5f, 0.8f, 0.0f)), 1)) << "curve 0";

    // A grey pixel in grey surroundings gets one gain for all three channels.
    ImageRGB16 grey = testsupport::MakeFlatRGB16(30, 20, 20000, 20000, 20000);
    // In an image 30 wide, pixels 100 to 129 are row 3 from column 10 on and row 4 up to column 9.
    for (int i = 100; i < 130; ++i)
        std::fill(grey.pixels.begin() + 3 * i, grey.pixels.begin() + 3 * i + 3, (uint16_t)45000);
    const ImageRGB16 out = Apply(grey, *Record(0.5f, 1.0f));
    // Guards the loop below, which an unchanged grey image would pass as well. With S = 2 and
    // radius trunc(30 * 0.0175 * 0.5) = 0, the formulas take a grey of 20000 down to about 4335.
    EXPECT_NE(out.pixels, grey.pixels) << "the glow shows";
    for (size_t i = 0; i < out.pixels.size(); i += 3) {
        // Compared without tolerance: equal channels with equal planes go through the same
        // arithmetic, so any difference means that the channels are treated unequally. The fatal
        // check stops at the first bad pixel.
        ASSERT_EQ(out.pixels[i], out.pixels[i + 1]) << "pixel " << i / 3;
        ASSERT_EQ(out.pixels[i], out.pixels[i + 2]) << "pixel " << i / 3;
    }
}

TEST_F(SoftRGBContrast, RefusedScratchBufferFailsWithoutAReport)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 10, 8);
    ImageRGB16 out(20, 10, 3, 0xA5A5);
    auto params = Record(0.5f, 0.5f);
    testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(0, 0.25f, 0.5f);
    // Forces the driver to allocate again; a buffer kept from an earlier call would hide the
    // failure under test.
    MP_UI_FreeScratchBuffer();
    {
        // Refuses from the first allocation on, and only inside these braces.
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_calcPixelSoftRGBContrast(20, 10, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                              params.get()),
                  MP_OUTOFMEMORY);
    }
    // Put back before the checks so that later tests see the full progress range.
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    // A failed call must leave the destination exactly as it was, here the fill pattern.
    EXPECT_TRUE(out.pixels == ImageRGB16(20, 10, 3, 0xA5A5).pixels);
    // The caller learns of the failure from the return code alone; not even the mapped end value
    // 0.75 may be reported.
    EXPECT_TRUE(recorder.m_messages.empty());
}

} // namespace MP_calcPixelSoftRGBContrast_test
