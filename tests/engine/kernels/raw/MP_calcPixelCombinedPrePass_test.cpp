// Combined pre-pass against a slow reference of its five steps, and the cases
// whose answer is known without one.
#include "engine/kernels/raw/RawKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace MP_calcPixelCombinedPrePass_test
{
namespace
{
using testsupport::ImageRGB16;

// Runs the combined pre-pass on small synthetic images and checks the result against a
// double-precision reference or against values worked out by hand. Record builds a near-neutral
// settings record, and a test then changes the slots it is about. Apply feeds a copy of the source
// to the kernel, while Reference computes the same image from the same record, so the two can be
// compared channel by channel. Panorama mode is engine-wide state: Apply sets it for one call and
// puts the earlier value back.
std::unique_ptr<MP_Params> Record(float s, float d)
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = s;
    p->p[1][0] = d;
    // White values of 1 and two identity matrices make the last three steps close to neutral. The
    // matrices are stored row by row, so index 4 * i hits the diagonal entries 0, 4 and 8.
    for (int i = 0; i < 3; ++i) {
        p->p[2][i] = 1.0f;
        p->p[3][4 * i] = 1.0f;
        p->p[4][4 * i] = 1.0f;
    }
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, MP_Params &p, bool panorama = false)
{
    const int before = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
    // The fill value 7 makes a pixel the kernel failed to write stand out instead of passing for
    // black.
    ImageRGB16 out(src.width, src.height, 3, 7);
    ImageRGB16 in = src;
    // EXPECT carries on after a failure, so the panorama mode is still restored below; ASSERT
    // could not be used here because the function returns a value.
    EXPECT_EQ(MP_calcPixelCombinedPrePass(src.width, src.height, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    MP_UI_SetPanoramaMode(before);
    return out;
}

// The pass written out pixel by pixel in double precision.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int w = src.width, h = src.height;
    const double lum[3] = {p.lumr, p.lumg, p.lumb};
    ImageRGB16 out(w, h, 3);
    const double s = p.p[0][0], d = p.p[1][0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = src.at(x, y, i);
            // A negative strength skips the smoothing altogether. Strength 0 enters it but ends
            // with g = 0, which leaves the pixel as it was.
            if (s >= 0) {
                long lo = 1L << 40, hi = -1, sum = 0, n = 0;
                for (int wy = y - 1; wy <= y + 1; ++wy)
                    for (int wx = x - 1; wx <= x + 1; ++wx) {
                        // Rows beyond the image are dropped in both modes; only columns can wrap.
                        // Without wrapping a corner window therefore holds 4 samples, and n must
                        // be counted rather than taken as 9.
                        if (wy < 0 || wy >= h)
                            continue;
                        int cx = wx;
                        if (cx < 0 || cx >= w) {
                            if (!panorama)
                                continue;
                            // Adding w first keeps the remainder from going negative: with w = 23,
                            // column -1 becomes 22 and column 23 becomes 0.
                            cx = (cx + w) % w;
                        }
                        long l = 0;
                        // The window luminance uses floored integer weights: 0.299, 0.587 and
                        // 0.114 become 4898, 9616 and 1867. They add up to 16381, not 16384, so a
                        // grey of 30000 reads as 29994 after the shift.
                        for (int i = 0; i < 3; ++i)
                            l += (long)src.at(cx, wy, i) * (long)std::floor(lum[i] * 16383.0);
                        l >>= 14;
                        lo = std::min(lo, l);
                        hi = std::max(hi, l);
                        sum += l;
                        ++n;
                    }
                // A window with a single luminance leaves the pixel alone, which also avoids the
                // small darkening that the ratio below would bring.
                if (hi > lo) {
                    const double centre = std::floor(c[0] * lum[0] + c[1] * lum[1] + c[2] * lum[2]);
                    // k is the share of the original that is kept. At s = 0.5 the factor is
                    // 10.375, so a window range of 6317 or more gives k = 1 and detail survives;
                    // at s = 1 the factor falls to 1 and nearly flat windows are smoothed hardest.
                    const double k = std::min(((1 - std::pow(s, 4)) * 10 + 1) * (hi - lo) / 65535.0, 1.0);
                    // Ratio of the window mean to the centre luminance. The added 0.001 keeps a
                    // black centre from dividing by zero. One ratio scales all three channels, so
                    // their proportions hold.
                    const double l = ((double)sum / n / 65535.0) / (centre / 65535.0 + 0.001);
                    const double g = std::pow(s, 0.25);
                    for (double &v : c)
                        v = (1 - g) * v + g * (k * v + (1 - k) * l * v);
                }
            }
            // The luminance is taken again from the smoothed channels, so this step has to follow
            // the smoothing.
            const double e = (c[0] * lum[0] + c[1] * lum[1] + c[2] * lum[2]) / 65535.0;
            if (e < 0.5) {
                // f runs from 0 at half luminance to 1 at black. At e = 0.25, f * f is 0.25, so
                // with d = 1 a channel becomes three quarters itself and one quarter grey.
                const double f = (0.5 - e) * 2;
                for (double &v : c)
                    v = (1 - d) * v + d * ((1 - f * f) * v + e * f * f * 65535.0);
            }
            // A white value below the average raises its channel. For 0.8, 1 and 1, m is about
            // 1.9333, which gives red a gain of 1.1333 and the others 0.9333.
            const double m = (p.p[2][0] + p.p[2][1] + p.p[2][2]) * 0.33333 + 1;
            for (int i = 0; i < 3; ++i)
                c[i] *= m - p.p[2][i];
            double x1[3], x2[3];
            // The two matrices are applied in turn, and the values between them are neither
            // clamped nor rounded. Just the final result is limited to 16 bits and truncated.
            for (int i = 0; i < 3; ++i)
                x1[i] = p.p[3][3 * i] * c[0] + p.p[3][3 * i + 1] * c[1] + p.p[3][3 * i + 2] * c[2];
            for (int i = 0; i < 3; ++i) {
                x2[i] = p.p[4][3 * i] * x1[0] + p.p[4][3 * i + 1] * x1[1] + p.p[4][3 * i + 2] * x1[2];
                out.at(x, y, i) = (uint16_t)std::trunc(std::clamp(x2[i], 0.0, 65535.0));
            }
        }
    return out;
}

void ExpectNear(const ImageRGB16 &a, const ImageRGB16 &b, int tolerance)
{
    // The sizes must agree before the loop indexes both images with one counter.
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    for (size_t i = 0; i < a.pixels.size(); ++i)
        ASSERT_LE(std::abs((int)a.pixels[i] - (int)b.pixels[i]), tolerance)
            << "pixel " << i / 3 % a.width << "," << i / 3 / a.width << " channel " << i % 3;
}

class CombinedPrePass : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(CombinedPrePass, NeutralSettingsGiveTheInputLessTheGainsRoundingStep)
{
    // (1 + 1 + 1) * 0.33333 + 1 - 1 = 0.99999: every value from 1 up loses one step.
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(29, 17, 3);
    auto p = Record(-1.0f, 0.0f);
    const ImageRGB16 out = Apply(src, *p);
    // Zero has no step to lose. For 65535 the product is 65534.34, so even white drops by just one
    // after truncation.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], src.pixels[i] == 0 ? 0 : src.pixels[i] - 1) << i;
    const ImageRGB16 white = testsupport::MakeFlatRGB16(2, 2, 65535, 65535, 65535);
    EXPECT_EQ(Apply(white, *p).at(1, 1, 2), 65534);
}

TEST_F(CombinedPrePass, MatchesTheReferenceAtEveryStrength)
{
    // A smooth ramp with noise on top, so that flat and busy windows both occur.
    ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 13, 9);
    const ImageRGB16 ramp = testsupport::MakeRampRGB16(23, 13);
    // The sum cannot overflow 16 bits: at most 32767 from the ramp plus 1023 from the noise.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        src.pixels[i] = (uint16_t)(ramp.pixels[i] / 2 + src.pixels[i] / 64);
    const struct
    {
        float s, d;
        bool panorama;
    } cases[] = {{0.0f, 0.0f, false}, {0.5f, 0.3f, false}, {1.0f, 1.0f, false}, {0.8f, 0.0f, true}};
    for (const auto &c : cases) {
        auto p = Record(c.s, c.d);
        p->p[2][0] = 0.8f; // unequal white values: real gains
        // The extra entries sit off the diagonal, green into red here and blue out of green in the
        // next line, so reading a matrix by columns would change the result.
        p->p[3][1] = 0.1f;
        p->p[4][5] = -0.05f;
        SCOPED_TRACE(testing::Message() << "s " << c.s << " d " << c.d << " panorama " << c.panorama);
        ExpectNear(Apply(src, *p, c.panorama), Reference(src, *p, c.panorama), 1);
    }
    // A one-row image: the window is a single row.
    const ImageRGB16 row = testsupport::MakeNoiseRGB16(31, 1, 5);
    auto p = Record(0.7f, 0.5f);
    ExpectNear(Apply(row, *p), Reference(row, *p, false), 1);
}

TEST_F(CombinedPrePass, UniformImagesPassTheSmoothingUnchanged)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(9, 7, 20000, 30000, 40000);
    for (float s : {0.0f, 0.3f, 1.0f}) {
        auto p = Record(s, 0.0f);
        // The luminance here is 28150, below one half, so the dark step would apply if d were not
        // 0.
        const ImageRGB16 out = Apply(flat, *p);
        EXPECT_EQ(out.at(4, 3, 0), 19999) << s;
        EXPECT_EQ(out.at(0, 0, 2), 39999) << s;
    }
}

TEST_F(CombinedPrePass, FullStrengthPullsAFlatWindowsLuminanceToItsMean)
{
    // Grey values 30000 +- 30: a range of about 0.1 % gives K close to 0.
    ImageRGB16 src = testsupport::MakeFlatRGB16(3, 3, 30000, 30000, 30000);
    // The offsets add up to 45, giving a mean of 30005, while the centre pixel is 30030 and has to
    // move visibly.
    const int offsets[9] = {-30, 10, 20, 0, 30, -10, 5, -5, 25};
    double mean = 0;
    for (int i = 0; i < 9; ++i) {
        for (int c = 0; c < 3; ++c)
            src.at(i % 3, i / 3, c) = (uint16_t)(30000 + offsets[i]);
        mean += 30000 + offsets[i];
    }
    mean /= 9;
    auto p = Record(1.0f, 0.0f);
    const ImageRGB16 out = Apply(src, *p);
    // K = 60 / 65535 keeps a thousandth of the original; the window
    // luminances' 16383 scale and the 0.001 guard of the ratio hold it a
    // fraction of a percent below the mean.
    ExpectNear(out, Reference(src, *p, false), 1);
    // The tolerance is about 90 and would also admit the unsmoothed 30029, so the next check rules
    // that value out.
    EXPECT_NEAR(out.at(1, 1, 0), mean, mean * 0.003);
    EXPECT_NE(out.at(1, 1, 0), src.at(1, 1, 0) - 1);
}

TEST_F(CombinedPrePass, DarkAreasTurnGreyBlackStaysBlackBrightIsUntouched)
{
    ImageRGB16 src(3, 1, 3);
    // The luminance is 3680, so f * f is about 0.788 and the spread between red and blue shrinks
    // from 7000 to about 1484. Strength -1 keeps the bright neighbour from mixing in.
    const uint16_t dark[3] = {8000, 2000, 1000};
    for (int c = 0; c < 3; ++c) {
        src.at(1, 0, c) = dark[c];
        src.at(2, 0, c) = (uint16_t)(40000 + 1000 * c); // luminance above one half
    }
    auto p = Record(-1.0f, 1.0f);
    const ImageRGB16 out = Apply(src, *p);
    EXPECT_EQ(out.at(0, 0, 0), 0);
    EXPECT_EQ(out.at(0, 0, 2), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(2, 0, c), src.at(2, 0, c) - 1) << c;
    // The dark pixel moves towards grey: the channel spread shrinks.
    EXPECT_LT(out.at(1, 0, 0) - out.at(1, 0, 2), dark[0] - dark[2]);
}

TEST_F(CombinedPrePass, EdgeWindowsWrapOnlyInPanoramaMode)
{
    // Only the last column is bright: the first column sees it only by wrapping.
    ImageRGB16 src = testsupport::MakeFlatRGB16(5, 3, 20000, 20000, 20000);
    for (int y = 0; y < 3; ++y)
        for (int c = 0; c < 3; ++c)
            src.at(4, y, c) = 21000;
    auto p = Record(1.0f, 0.0f);
    // Unwrapped, column 0 sees columns 0 and 1, both 20000. Wrapped, three of its nine samples are
    // 21000 and lift the mean to about 20333.
    EXPECT_EQ(Apply(src, *p, false).at(0, 1, 0), 19999);
    EXPECT_GT(Apply(src, *p, true).at(0, 1, 0), 19999);
    // The window of column 2 covers columns 1 to 3, so it misses the bright column in either mode.
    EXPECT_EQ(Apply(src, *p, true).at(2, 1, 0), 19999);
}

TEST_F(CombinedPrePass, MatrixResultsClampInsteadOfWrapping)
{
    const ImageRGB16 src = testsupport::MakeFlatRGB16(2, 2, 50000, 10000, 10000);
    auto p = Record(-1.0f, 0.0f);
    p->p[3][0] = 2.0f;  // red doubled
    p->p[3][4] = -1.0f; // green negated
    const ImageRGB16 out = Apply(src, *p);
    // Doubled red comes to about 99999; cut to 16 bits without a clamp it would turn into 34463.
    EXPECT_EQ(out.at(1, 1, 0), 65535);
    EXPECT_EQ(out.at(1, 1, 1), 0);
    EXPECT_EQ(out.at(1, 1, 2), 9999);
}

TEST_F(CombinedPrePass, WithoutItsResultBufferFailsAndLeavesTheDestination)
{
    ImageRGB16 src = testsupport::MakeNoiseRGB16(8, 8, 2);
    ImageRGB16 dst(8, 8, 3, 77);
    auto p = Record(0.5f, 0.5f);
    {
        // The braces end the forced allocation failure before the comparison below. The kernel is
        // called directly because Apply expects success.
        testalloc::FailNothrowArrays failing;
        EXPECT_EQ(MP_calcPixelCombinedPrePass(8, 8, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(dst.pixels, std::vector<uint16_t>(dst.pixels.size(), 77));
}
} // namespace

} // namespace MP_calcPixelCombinedPrePass_test
