// Highlight recovery: the whole kernel against a slow reference (mask, blur,
// four integer passes with colour keeping), strength 0, the progress per
// pass, the plain and the blended path, the unread source and the run
// without per-pixel weights.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace MP_calcPixelHighlightRecover_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Rows 0 to 2 are the sliders; row 3 carries the opacity in slot 1, as the half-opacity test uses
// it.
constexpr int kCombo = 3;

std::unique_ptr<MP_Params> Sliders(float strength, float smoothing, float contrast)
{
    auto p = Record(kCombo);
    p->p[0][0] = strength;
    p->p[1][0] = smoothing;
    p->p[2][0] = contrast;
    return p;
}

// The kernel as it works: in place on `image`.
ImageRGB16 Recover(const ImageRGB16 &source, const MP_Params &record)
{
    // The kernel takes a pointer to a record it could change, so it gets a copy and the caller's
    // record can serve several runs.
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 image = source;
    EXPECT_EQ(MP_calcPixelHighlightRecover(image.width, image.height, image.data(), image.data(), 6, 6,
                                           params.get()),
              0);
    return image;
}

// Bright blocks over a noisy mid-grey ramp: highlights the mask finds, and
// dark pixels it leaves alone.
ImageRGB16 Scene()
{
    ImageRGB16 image = testsupport::MakeNoiseRGB16(64, 48, 21);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c) {
                // Blocks of 16 by 12 pixels form a checkerboard, four by four on this image, which
                // gives the mask blur sharp edges to spread over.
                const bool bright = (x / 16 + y / 12) % 2 == 0;
                // The channel offset of 4000 tints the bright blocks towards blue, so the
                // colour-keeping step has a spread to work on. The ramp ends at 63 * 600 = 37800,
                // below the bright base.
                const int base = bright ? 52000 + c * 4000 : x * 600;
                image.at(x, y, c) = (uint16_t)std::min(65535, base + image.at(x, y, c) % 4000);
            }
    // The black pixel lies inside a bright block, where blurring can carry mask values onto it. It
    // tests that black survives even under a mask above 0.
    image.at(5, 5, 0) = image.at(5, 5, 1) = image.at(5, 5, 2) = 0;
    return image;
}

// The kernel from its formulas, one pixel and one pass at a time.
ImageRGB16 Reference(const ImageRGB16 &source, const MP_Params &p, bool panorama)
{
    const int w = source.width, h = source.height;
    // Smoothing is squared and contrast becomes an exponent from 1 to 2. Smoothing 0.5 gives sigma
    // 0.25 * 0.15 + 0.001 = 0.0385.
    const float s = p.p[0][0], sigma = p.p[1][0] * p.p[1][0] * 0.15f + 0.001f, q = p.p[2][0] + 1.0f;
    // Weights are fixed point with 14 fraction bits, where 16384 stands for 1. Truncating them
    // here is part of the result, as the comparison allows no difference.
    const int lr = (int)(p.lumr * 16384.0f), lg = (int)(p.lumg * 16384.0f), lb = (int)(p.lumb * 16384.0f);
    // The mask is made once from the untouched source and serves all four passes. Building it
    // again from a pass's output would give another result.
    std::vector<uint16_t> mask((size_t)w * h);
    for (size_t i = 0; i < mask.size(); ++i) {
        const uint16_t *c = &source.pixels[3 * i];
        const int index = (lr * c[0] + lg * c[1] + lb * c[2]) >> 14;
        mask[i] = (uint16_t)(int)(std::pow((float)index * 1.5259022e-05f, q) * 65535.0f);
    }
    // Halving, truncating and doubling keeps the size even. On the 64 pixel side smoothing 0.5
    // gives 2 * (int)1.23 = 2, smoothing 1 gives 2 * (int)4.83 = 8, and smoothing 0 gives 0, which
    // skips the blur.
    const int kernelSize = 2 * (int)((float)std::max(w, h) * sigma * 0.5f);
    if (kernelSize > 0) {
        // The panorama blur takes its size from a record instead of arguments. Using the library's
        // blurs here means this reference checks the choice and the size of the blur, not the blur
        // itself.
        if (panorama) {
            MP_Params record{};
            record.p[0][0] = (float)kernelSize;
            record.p[1][0] = 2.0f;
            EXPECT_EQ(MP_BlurGrey16SeemlessKernelSize(w, h, mask.data(), mask.data(), 2, 2, &record), 0);
        } else {
            EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(kernelSize, 2, w, h, mask.data(), mask.data(), 2, 2), 0);
        }
    }
    const int S = (int)(s * 16384.0f);
    ImageRGB16 image = source;
    for (int pass = 0; pass < 4; ++pass)
        for (size_t i = 0; i < mask.size(); ++i) {
            uint16_t *px = &image.pixels[3 * i];
            const int R = px[0], G = px[1], B = px[2];
            // With mask 65535 and strength 1 the product is about 1.07e9, which fits an int, and k
            // is 16383, just under a full share. A strength above 1 would take k past 16384 and
            // make the other share negative.
            const int k = (mask[i] * S) >> 16;
            // The index is a mean with green counted twice; its largest value is (4 * 65535) >> 2
            // = 65535. The table value becomes the second mix weight, again with 14 fraction bits.
            const int t = (int)(MP_SqrtLut[(R + 2 * G + B) >> 2] * 16384.0f);
            int c2[3];
            for (int c = 0; c < 3; ++c) {
                // Squaring darkens the midtones: 32768 becomes 16384, while 0 and 65535 stay where
                // they are. The two mixes below apply it first by mask and strength, then by the
                // pixel's brightness.
                const int squared = (int)(std::pow((float)px[c] * 1.5259022e-05f, 2.0f) * 65535.0f);
                const int c1 = (squared * k + (16384 - k) * px[c]) >> 14;
                c2[c] = (c1 * t + (16384 - t) * px[c]) >> 14;
            }
            // a1 is a divisor below. For a black pixel the floor of 0.001 keeps the division
            // defined, and since the channels are 0 the result is still 0.
            const float a1 = std::max(0.001f, (float)(R + G + B) * 0.3333f);
            const int mn = std::min({c2[0], c2[1], c2[2]}), mx = std::max({c2[0], c2[1], c2[2]});
            // The root raises weak colour: channels from 30000 to 40000 give 10000 / 40000 = 0.25
            // and sat = 0.5. The max with 1 covers a pixel darkened to 0.
            const float sat = std::sqrt((float)(mx - mn) / (float)std::max(1, mx));
            const float a2 = (float)(c2[0] + c2[1] + c2[2]) * 0.3333f;
            const int in[3] = {R, G, B};
            // Two results are mixed by sat. Scaling the input by a2 / a1 keeps its channel ratios
            // at the new brightness, and c2 is the darkened colour as it came out. A grey has sat
            // 0 and takes the scaled input alone.
            for (int c = 0; c < 3; ++c)
                px[c] = (uint16_t)(int)std::min(65535.0f,
                                                (float)in[c] * (1.0f / a1) * (1.0f - sat) * a2 + (float)c2[c] * sat);
        }
    return image;
}

class HighlightRecover : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    // Panorama mode, the luminance option and the memory gate outlive a test. Resetting them here
    // covers tests that stop early on a failed assertion, so the next one starts from the same
    // state.
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
        MP_SetWorkMemoryGate(nullptr);
    }
};
} // namespace

TEST_F(HighlightRecover, MatchesTheReference)
{
    const ImageRGB16 source = Scene();
    struct Case
    {
        const char *why;
        float strength, smoothing, contrast;
        bool panorama;
    };
    const Case cases[] = {
        {"defaults: squared mask, blur size 2", 0.5f, 0.5f, 1.0f, false},
        {"full strength, hardest mask: no blur on this image", 1.0f, 0.0f, 1.0f, false},
        {"softest mask (size 8), linear mask curve", 0.8f, 1.0f, 0.0f, false},
        {"panorama mode blurs the mask across the seam", 0.8f, 1.0f, 1.0f, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        // The mode is set for each case before the kernel runs, so the result doesn't depend on
        // the order of the table.
        MP_UI_SetPanoramaMode(k.panorama ? 1 : 0);
        const auto p = Sliders(k.strength, k.smoothing, k.contrast);
        const ImageRGB16 out = Recover(source, *p);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(source, *p, k.panorama), out, 0));
        // Guards against a match that means nothing, with kernel and reference both leaving the
        // image as it was.
        EXPECT_NE(out.pixels, source.pixels);
    }
}

TEST_F(HighlightRecover, StrengthZeroKeepsTheImageAndBlackStaysBlack)
{
    const ImageRGB16 source = Scene();
    const ImageRGB16 out = Recover(source, *Sliders(0.0f, 0.5f, 1.0f));
    // Each pass writes the image back within the float error of c / a1 * a2.
    EXPECT_TRUE(testsupport::ImagesNear(source, out, 4));
    EXPECT_EQ(out.at(5, 5, 0) + out.at(5, 5, 1) + out.at(5, 5, 2), 0);
    const ImageRGB16 black = testsupport::MakeFlatRGB16(6, 4, 0, 0, 0);
    // Full strength on an all-black image reaches the zero-sum path for the whole buffer.
    EXPECT_EQ(Recover(black, *Sliders(1.0f, 0.5f, 1.0f)).pixels, black.pixels);
}

TEST_F(HighlightRecover, ReportsAQuarterOfItsRangePerPass)
{
    testsupport::ProgressRecorder progress;
    // The range starts at 0.2 and is 0.4 wide, so the four passes should report 0.3, 0.4, 0.5 and
    // 0.6.
    MP_SetProgressMapping(7, 0.2f, 0.4f);
    Recover(Scene(), *Sliders(0.5f, 0.5f, 1.0f));
    MP_SetProgressMapping(-1, 0.0f, 0.0f);
    const std::vector<float> values = progress.progressValues();
    // A fatal assertion is needed here, since the loop below indexes four values.
    ASSERT_EQ(values.size(), 4u);
    for (int j = 0; j < 4; ++j)
        EXPECT_FLOAT_EQ(values[j], 0.2f + 0.4f * (float)(j + 1) * 0.25f);
}

TEST_F(HighlightRecover, HalfOpacityBlendsTheLastPassIntoTheImage)
{
    const ImageRGB16 source = Scene();
    auto p = Sliders(1.0f, 0.5f, 1.0f);
    const ImageRGB16 full = Recover(source, *p);
    p->p[kCombo][1] = 50.0f;
    const ImageRGB16 half = Recover(source, *p);
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        // The blend is expected once, between the untouched image and the result of all four
        // passes. Blending after each pass would feed mixed values into the next one and end
        // elsewhere.
        const float expected = 0.5f * Unit(source.pixels[i]) + 0.5f * Unit(full.pixels[i]);
        ASSERT_NEAR(half.pixels[i], Store(expected), 1) << "value " << i;
    }
}

TEST_F(HighlightRecover, WorksOnTheDestinationAndNeverReadsTheSource)
{
    const ImageRGB16 image = Scene();
    const auto p = Sliders(0.7f, 0.5f, 1.0f);
    // The source buffer holds noise unrelated to the picture, so if the kernel read it, the result
    // would differ from the in-place run. The copy taken next shows that it isn't written either.
    ImageRGB16 unrelated = testsupport::MakeNoiseRGB16(image.width, image.height, 99);
    const ImageRGB16 unrelatedBefore = unrelated;
    ImageRGB16 destination = image;
    auto params = std::make_unique<MP_Params>(*p);
    ASSERT_EQ(MP_calcPixelHighlightRecover(image.width, image.height, unrelated.data(), destination.data(), 6, 6,
                                           params.get()),
              0);
    EXPECT_EQ(destination.pixels, Recover(image, *p).pixels);
    EXPECT_EQ(unrelated.pixels, unrelatedBefore.pixels);
}

// With the luminance-per-pixel option on, the weights buffer is optional:
// without it the record's weights make the mask, as with the option off.
TEST_F(HighlightRecover, WithoutTheWeightsBufferTheRecordsWeightsServe)
{
    const ImageRGB16 source = Scene();
    const auto p = Sliders(1.0f, 1.0f, 1.0f);
    const ImageRGB16 recordWeights = Recover(source, *p);

    MP_UI_SetLuminancePerPixel(0x100 | 0x20 | 0x1000);
    const ImageRGB16 perPixel = Recover(source, *p);
    // Shows that the option takes effect on this scene. Otherwise the equality at the end would
    // hold even if the refused buffer made no difference.
    EXPECT_NE(perPixel.pixels, recordWeights.pixels) << "the per-pixel weights should change the mask";

    // The third work-memory request of the call, after the mask and the
    // scratch image, is the weights buffer.
    static int requests;
    // The counter is static so that the lambda can use it without a capture, and it has to be
    // zeroed before the gate goes in.
    requests = 0;
    // The gate refuses the third request and grants the others, so the mask and scratch image are
    // still obtained and the call can finish, which Recover checks through the return value.
    MP_SetWorkMemoryGate([] { return ++requests != 3; });
    const ImageRGB16 withoutWeights = Recover(source, *p);
    MP_SetWorkMemoryGate(nullptr);
    EXPECT_EQ(withoutWeights.pixels, recordWeights.pixels);
}

// Positions from a damaged record act as the sliders' ends: a strength above
// 1 would push the fixed-point mix weights past 1 and wrap the results.
TEST_F(HighlightRecover, PositionsBeyondTheTravelActAsItsEnds)
{
    const ImageRGB16 source = Scene();
    // Unlimited, strength 3 would make S 49152 and k up to 49151, three times a full share.
    EXPECT_EQ(Recover(source, *Sliders(3.0f, 5.0f, 2.0f)).pixels, Recover(source, *Sliders(1.0f, 1.0f, 1.0f)).pixels);
    // Smoothing is squared, so an unlimited -1 would act like +1, and contrast -1 would make the
    // mask exponent 0. The limits therefore have to apply to the positions, before the formulas
    // use them.
    EXPECT_EQ(Recover(source, *Sliders(-1.0f, -1.0f, -1.0f)).pixels,
              Recover(source, *Sliders(0.0f, 0.0f, 0.0f)).pixels);
}

} // namespace MP_calcPixelHighlightRecover_test
