// The adaptive black and white against a slow reference: the 8-bit
// luminance plane, the stepped window's histogram (cut at the borders or
// wrapped in panorama mode), the quantile of the white point, the mask curve;
// pure black and white under a mask of 1, the source under a mask of 0, and
// the white point at 100 %.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace MP_calcPixelBlackWhite_test
{
namespace
{
using testsupport::ImageRGB16;

// A mask of 0 at every luminance, which must leave the source as it is.
constexpr float kZeroCurve[12] = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

std::unique_ptr<MP_Params> record(int k, int loopstep, float whitePoint, const float (&curve)[12],
                                  float opacityPercent = 100.0f)
{
    auto p = RadiusRecord(k, 1.0f, loopstep);
    p->p[1][0] = whitePoint;
    std::copy(curve, curve + 12, p->p[MP_BLACKWHITE_MASK_ROW]);
    p->p[3][1] = opacityPercent;
    return p;
}

// The effect 0..1 of every sample, from the definition.
std::vector<float> reference(const MP_Params &p, const ImageRGB16 &src, bool panorama)
{
    // Leaves out the opacity and gives the effect at full strength, unrounded, so a caller can mix
    // it with the source itself.
    const int W = src.width, H = src.height;
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    std::vector<int> grey((size_t)W * H);
    // The shift takes off the weights' 14 bits and 8 bits of the sample: with weights summing to
    // 16384, a grey of 32768 gives 2^29 >> 22 = 128.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            grey[(size_t)y * W + x] = ((wr * src.at(x, y, 0) + wg * src.at(x, y, 1) + wb * src.at(x, y, 2)) >> 22) & 255;
    const std::vector<float> curve = CurveOfRow(p, MP_BLACKWHITE_MASK_ROW);
    int k, step;
    ReferenceRadius(p, k, step);
    std::vector<float> out(src.pixels.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int hist[256] = {};
            int n = 0;
            // Samples are counted as they come, because windows cut at the border hold fewer of
            // them and the quantile has to refer to the real number.
            ReferenceWindowWalk(W, H, x, y, k, step, p, panorama, [&](int column, int row, int, int) {
                ++hist[grey[(size_t)row * W + column]];
                ++n;
            });
            // With 49 samples and white point 0.5, t is 24, so the search stops at the bin holding
            // the 25th sample, the median. If that bin is grey 100, N is 101.
            const int t = (int)((float)n * p.p[1][0]);
            // At white point 1, t equals n and the sum never exceeds it, so N stays 256. At white
            // point 0 the search stops at the darkest grey present.
            int N = 256, below = 0; // the search ends at the last bin
            for (int i = 1; i <= 256; ++i) {
                below += hist[i - 1];
                if (below > t) {
                    N = i;
                    break;
                }
            }
            float s[3];
            for (int c = 0; c < 3; ++c)
                s[c] = src.at(x, y, c) / 65535.0f;
            const float l = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
            // The pixel's float luminance is compared with the upper edge of the bin found, so a
            // pixel inside that bin still turns black.
            const float bw = l < (float)N / 256.0f ? 0.0f : 1.0f;
            // The limit keeps the index inside the curve if rounding lifts the luminance above 1.
            const float m = curve[std::min(65535, (int)(l * 65535.0f))];
            for (int c = 0; c < 3; ++c)
                out[((size_t)y * W + x) * 3 + c] = (1.0f - m) * s[c] + m * bw;
        }
    return out;
}

// Panorama mode is global, so it is switched off after each test; the other tests here rely on it
// being off.
class BlackWhite : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(BlackWhite, EveryPixelFollowsTheWindowQuantile)
{
    struct Case
    {
        int k, loopstep;
        float whitePoint;
        // A reference to one of the constant curves, so a case holds no copy and the array must
        // outlive it.
        const float (&curve)[12];
        bool panorama;
        const char *why;
    };
    const Case cases[] = {
        {3, 1, 0.5f, kFlatCurve, false, "the median, every sample"},
        {6, 2, 0.0f, kRampCurve, false, "white point 0, every second sample, a curved mask"},
        {5, 3, 1.0f, kFlatCurve, false, "white point 100 %: only luminance 1 turns white"},
        {4, 2, 0.3f, kRampCurve, true, "panorama: columns wrap, the top rows start at row 0"},
        {12, 1, 0.7f, kFlatCurve, false, "a window wider than the image"},
    };
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(19, 17, 3u);
    const ImageRGB16 textured = TexturedNoise(41, 23, 5u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        // Two images of different size and content go through each case; the window of the last
        // case is wider than the smaller one.
        for (const ImageRGB16 *img : {&source, &textured}) {
            const auto p = record(c.k, c.loopstep, c.whitePoint, c.curve);
            ImageRGB16 out;
            ASSERT_EQ(ApplyDriver(MP_calcPixelBlackWhite, *img, *p, out), MP_SUCCESS);
            const std::vector<float> expected = reference(*p, *img, c.panorama);
            for (size_t i = 0; i < expected.size(); ++i)
                ASSERT_NEAR(out.pixels[i], (int)(expected[i] * 65535.0f), 1) << i;
        }
    }
}

TEST_F(BlackWhite, MaskOneIsPureBlackAndWhiteMaskZeroTheSource)
{
    const ImageRGB16 source = TexturedNoise(37, 29, 9u);
    ImageRGB16 out;
    ASSERT_EQ(ApplyDriver(MP_calcPixelBlackWhite, source, *record(4, 1, 0.5f, kFlatCurve), out), MP_SUCCESS);
    int white = 0;
    for (uint16_t v : out.pixels) {
        ASSERT_TRUE(v == 0 || v == 65535) << v;
        white += v == 65535;
    }
    // Both colours must occur, or an entirely black or entirely white picture would pass the check
    // above.
    EXPECT_GT(white, 0);
    EXPECT_LT(white, (int)out.pixels.size());
    ASSERT_EQ(ApplyDriver(MP_calcPixelBlackWhite, source, *record(4, 1, 0.5f, kZeroCurve), out), MP_SUCCESS);
    // Here the comparison is exact: with a mask of 0 no sample may lose a level on its way through
    // float.
    EXPECT_TRUE(out.pixels == source.pixels);
}

TEST_F(BlackWhite, HalfOpacityMixesTheLookWithTheSource)
{
    const ImageRGB16 source = TexturedNoise(23, 19, 4u);
    // Only the driver uses the 50 %; the reference ignores it, and the mixing is done by hand
    // below.
    const auto p = record(3, 1, 0.4f, kRampCurve, 50.0f);
    ImageRGB16 out;
    ASSERT_EQ(ApplyDriver(MP_calcPixelBlackWhite, source, *p, out), MP_SUCCESS);
    const std::vector<float> effect = reference(*p, source, false);
    for (size_t i = 0; i < effect.size(); ++i) {
        const float v = 0.5f * (source.pixels[i] / 65535.0f) + 0.5f * effect[i];
        ASSERT_NEAR(out.pixels[i], (int)(std::min(1.0f, v) * 65535.0f), 1) << i;
    }
}

} // namespace MP_calcPixelBlackWhite_test
