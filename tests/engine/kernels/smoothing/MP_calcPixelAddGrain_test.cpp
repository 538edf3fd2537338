// Add grain: the position hash, the grain's size from the image side, the
// whole driver against the steps written out (noise, the engine's Grey16
// blur, masked mix), the frame seed, the blended path and a missing scratch
// buffer.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MP_calcPixelAddGrain_test
{
using testsupport::ImageRGB16;

namespace
{
// Tests the grain filter from its parts up to the whole driver. The position hash and the size
// rule are checked against fixed numbers, and Reference then combines them with the engine's blur
// and spline table to rebuild the full image, which must equal the driver's output exactly. Record
// supplies the settings and Apply runs the driver on a copy of them. Reference uses the seed of
// frame 0, so the fixture resets the engine-wide frame index before a test and both frame index
// and panorama mode after it.
constexpr int kFrameSeed = 0x12345678;

std::unique_ptr<MP_Params> Record(float strength, float smoothing, float lastY = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = strength;
    p->p[1][0] = smoothing;
    // Six curve points stored as x, y pairs, with x from 0 to 1 in steps of 0.2 and y at 1, make a
    // flat curve. Changing the last y alone bends it at the bright end.
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * (float)i;
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[2][11] = lastY;
    // Full opacity; ZeroOpacityKeepsTheSource sets this slot to 0 and expects the source back.
    p->p[3][1] = 100.0f;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &source, const MP_Params &base)
{
    // The driver takes a record it may write to. The copy keeps the caller's record unchanged, so
    // repeated runs start from the same settings.
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(MP_calcPixelAddGrain(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6,
                                   6, params.get()),
              MP_SUCCESS);
    return out;
}

// The driver's steps at frame 0, written out with the masked mix for every
// curve (a flat curve gives weight 16384, so this also checks that the
// unmasked worker agrees with the masked one).
ImageRGB16 Reference(const ImageRGB16 &source, const MP_Params &p)
{
    const int w = source.width, h = source.height;
    const SAddGrainShape shape = MP_calcAddGrainShape(w, h, p.p[0][0], p.p[1][0]);
    std::vector<uint16_t> noise((size_t)w * h);
    // The noise can be negative but is stored as its unsigned 16-bit pattern: -14880 becomes
    // 50656. It goes to the blur in that form and is read as signed again when it is added to the
    // pixel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            noise[(size_t)y * w + x] = (uint16_t)MP_calcAddGrainNoise(x, y, kFrameSeed, shape.amplitude);
    // The two blurs take their settings differently: the panorama one through a record, the other
    // as arguments with the radius cut to a whole number, 8.6 to 8. Both write back into the noise
    // buffer.
    if (MP_UI_GetPanoramaMode() == 1) {
        MP_Params record{};
        record.p[0][0] = shape.radius;
        record.p[1][0] = (float)shape.passes;
        EXPECT_EQ(MP_BlurGrey16Seemless(w, h, noise.data(), noise.data(), 2, 2, &record), MP_SUCCESS);
    } else {
        EXPECT_EQ(MP_MT_BlurGrey16((int)shape.radius, shape.passes, w, h, noise.data(), noise.data(), 2, 2),
                  MP_SUCCESS);
    }
    std::vector<float> curve(65536);
    const float *m = p.p[2];
    // The spline function wants the six x values first and then the six y values, so the stored
    // pairs are taken apart here.
    MP_calcSplineTable(0, 65536, curve.data(), m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7], m[9],
                       m[11]);
    // Truncated, the weights add up to 16381, so white gives index 65523 and the lookup stays
    // within the 65536 entries.
    const uint32_t kr = (uint32_t)(p.lumr * 16383.0f), kg = (uint32_t)(p.lumg * 16383.0f),
                   kb = (uint32_t)(p.lumb * 16383.0f);
    ImageRGB16 out(w, h, 3);
    for (int i = 0; i < w * h; ++i) {
        const uint16_t *s = source.data() + 3 * i;
        const int weight = (int)(curve[((kr * s[0] + kg * s[1] + kb * s[2]) >> 14) & 0xFFFF] * 16384.0f);
        for (int k = 0; k < 3; ++k) {
            // The sum is clamped before the mix, so the mix blends two valid pixel values.
            const int c2 = std::clamp(s[k] + (int16_t)noise[i], 0, 65535);
            // The two weights add up to 16384, which the shift divides out. A source of 1000 with
            // noise 400 and weight 8192 gives 1200. With weights from 0 to 16384 the sum stays
            // below 2^30 and fits an int.
            out.pixels[3 * i + k] = (uint16_t)((c2 * weight + s[k] * (16384 - weight)) >> 14);
        }
    }
    return out;
}

class AddGrain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetFrameIndex(0);
    }
    // TearDown also runs after a failed assertion, so a test that stops early does not hand its
    // mode or frame to the next one.
    void TearDown() override
    {
        MP_UI_SetFrameIndex(0);
        MP_UI_SetPanoramaMode(0);
    }
};
} // namespace

TEST_F(AddGrain, NoiseIsAHashOfThePositionAndTheSeed)
{
    const struct
    {
        int x, y, expected;
    } cases[] = {{0, 0, -14880}, {1, 0, -9419}, {5, 7, 9647}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_calcAddGrainNoise(c.x, c.y, kFrameSeed, 16384), c.expected) << c.x << ", " << c.y;
    // Amplitude 1: only -1 and 0.
    for (int x = 0; x < 64; ++x) {
        const int n = MP_calcAddGrainNoise(x, 3, kFrameSeed, 1);
        EXPECT_TRUE(n == -1 || n == 0) << n;
    }
}

TEST_F(AddGrain, GrainSizeFollowsTheLargerSide)
{
    // The expected amplitudes fit strength * side / 4000 * 32768, rounded and capped at 32767: 0.1
    // at 6000 px gives 4915. The radii fit 0.024 * smoothing * side - 1 with a floor of 1: 0.1 at
    // 4000 px gives 8.6. Wide and tall cases show that the larger side decides.
    const struct
    {
        int width, height;
        float strength, smoothing;
        int amplitude;
        float radius;
        int passes;
        const char *why;
    } cases[] = {
        {300, 200, 0.0f, 0.1f, 1, 1.0f, 1, "strength 0 still gives amplitude 1; radius at its floor"},
        {4000, 100, 1.0f, 0.1f, 32767, 8.6f, 3, "full strength at 4000 px reaches the cap"},
        {100, 6000, 0.1f, 0.1f, 4915, 13.4f, 3, "6000 px: radius 13.4, three passes of 4"},
        {1000, 1000, 0.5f, 0.5f, 4096, 11.0f, 3, "the defaults of strength, more smoothing"},
        {2000, 10, 0.2f, 0.05f, 3277, 1.4f, 1, "radius below 2: one pass"},
        {2000, 10, 0.2f, 0.06f, 3277, 1.88f, 1, "radius just below 2"},
        {2000, 10, 0.2f, 0.07f, 3277, 2.36f, 2, "radius between 2 and 3: two passes"},
    };
    for (const auto &c : cases) {
        const SAddGrainShape s = MP_calcAddGrainShape(c.width, c.height, c.strength, c.smoothing);
        EXPECT_EQ(s.amplitude, c.amplitude) << c.why;
        EXPECT_NEAR(s.radius, c.radius, 1e-3f) << c.why;
        EXPECT_EQ(s.passes, c.passes) << c.why;
    }
}

TEST_F(AddGrain, DriverMatchesTheStepsWrittenOut)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(70, 50, 13);
    const struct
    {
        float strength, smoothing, lastY;
    } cases[] = {
        {0.5f, 0.1f, 1.0f}, // the defaults: flat curve, unmasked worker
        {1.0f, 1.0f, 0.3f}, // masked worker, highlights get less grain
        {0.0f, 0.0f, 1.0f}, // amplitude 1
    };
    for (int panorama : {0, 1}) {
        // A panorama's grain is smoothed across the edges where it closes.
        MP_UI_SetPanoramaMode(panorama);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(c.lastY) + (panorama ? " panorama" : ""));
            const auto params = Record(c.strength, c.smoothing, c.lastY);
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of pixel
            // values.
            EXPECT_TRUE(Apply(source, *params).pixels == Reference(source, *params).pixels);
        }
    }
}

TEST_F(AddGrain, FullStrengthOnALargeImageClips)
{
    // A light row over two dark ones: amplitude 32767, smoothed over 3 x 3.
    ImageRGB16 grey(4000, 3, 3, 1000);
    // Fills the first row, 4000 pixels of three channels. Noise of at least 1535 takes it to
    // white, while the dark rows need -1000 or less to reach black.
    std::fill(grey.pixels.begin(), grey.pixels.begin() + 4000 * 3, 64000);
    const ImageRGB16 out = Apply(grey, *Record(1.0f, 0.0f));
    EXPECT_TRUE(std::count(out.pixels.begin(), out.pixels.end(), 0) > 0);
    EXPECT_TRUE(std::count(out.pixels.begin(), out.pixels.end(), 65535) > 0);
}

TEST_F(AddGrain, EachFrameGetsItsOwnReproducibleGrain)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 5);
    const auto params = Record(0.5f, 0.1f);
    const ImageRGB16 first = Apply(source, *params);
    // The first two runs share frame 0 and must agree, which shows that no state carries over from
    // one call to the next.
    EXPECT_TRUE(first.pixels == Apply(source, *params).pixels);
    MP_UI_SetFrameIndex(1);
    const ImageRGB16 next = Apply(source, *params);
    EXPECT_FALSE(next.pixels == first.pixels);
    EXPECT_TRUE(next.pixels == Apply(source, *params).pixels);
}

TEST_F(AddGrain, ZeroOpacityKeepsTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(30, 20, 9);
    // The lowered last point bends the curve and the strength is full, so unchanged pixels must
    // come from the opacity. A difference of 1 is allowed for rounding in the blend.
    auto params = Record(1.0f, 0.1f, 0.5f);
    params->p[3][1] = 0.0f;
    EXPECT_TRUE(testsupport::ImagesNear(source, Apply(source, *params), 1));
}

TEST_F(AddGrain, MissingScratchBufferIsAFailureWithTheDestinationUntouched)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 10, 8);
    ImageRGB16 out(20, 10, 3, 0xA5A5);
    auto params = Record(0.5f, 0.1f);
    // A scratch buffer kept from an earlier call could be reused without a new allocation, and the
    // forced failure would then never be reached.
    MP_UI_FreeScratchBuffer();
    {
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_calcPixelAddGrain(20, 10, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                       params.get()),
                  MP_OUTOFMEMORY);
    }
    // The fill pattern 0xA5A5 must survive in every channel, so the driver has to fail before it
    // writes any output.
    EXPECT_TRUE(out.pixels == ImageRGB16(20, 10, 3, 0xA5A5).pixels);
}

} // namespace MP_calcPixelAddGrain_test
