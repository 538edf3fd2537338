// Local contour and colour contrast against slow references of their
// formulas (the bilateral window walked pixel by pixel, with and without
// panorama mode), their neutral and uniform cases, the blended worker at
// full coverage, and refused buffers.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/kernels/contrast/LocalContrastTest.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace LocalContourColorContrast_test
{
using testsupport::ImageRGB16;

namespace
{
// Scales a 16-bit sample to 0..1; results go back through a multiplication by 65535 and a
// truncating cast.
constexpr float kUnit = 1.0f / 65535.0f;

// Row 1 holds the strength, row 2 the curve's six x, y pairs and row 3, column 1 the opacity in
// percent. The opacity must be set because RadiusRecord zeroes the record; 100 selects the plain
// mix that both references model.
std::unique_ptr<MP_Params> Record(int k, float strength, const float *curve = kFlatCurve)
{
    auto p = RadiusRecord(k);
    p->p[1][0] = strength;
    std::copy(curve, curve + 12, p->p[2]);
    p->p[3][1] = 100.0f;
    return p;
}

// Measures how far a pixel's luminance lies from its bilateral mean and adds a share of the
// squared channel value in proportion. The record has to be the one given to the driver, since
// radius, weights, curve and strength are all read from it.
ImageRGB16 ReferenceContour(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    const std::vector<uint16_t> lum = GlobalLuminance(src, p);
    const std::vector<float> curve = CurveOfRow(p, 2);
    // Strength 0.5 is neutral: 0.95 gives S = 1.35 and 0.1 gives S = -1.2.
    const float S = (p.p[1][0] - 0.5f) * 3.0f;
    int k = 1, step = 1;
    ReferenceRadius(p, k, step);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sqn = 0.0f, sq = 0.0f;
            // The weight falls with luminance difference: an equal sample gets the factor 1 / 0.01
            // = 100, one 0.1 away about 1 / 0.11 = 9, so samples across an edge hardly move the
            // mean.
            ReferenceBilateralWalk(lum.data(), W, H, x, y, k, step, p, panorama, [&](int cx, int cy, float q) {
                sqn += q * (float)lum[(size_t)cy * W + cx];
                sq += q;
            });
            const int c = lum[(size_t)y * W + x];
            const float D = (float)c * kUnit - sqn * kUnit / sq;
            // Works out to |D| * S * 20 apart from float rounding. The sign of D is dropped, so S
            // alone decides whether the pixel is raised or lowered. With |D| = 0.02 and S = 1.35,
            // g = 0.54, and a channel of 0.5 becomes 0.54 * 0.25 + 0.5 = 0.635.
            const float g = 1.0f - (1.0f - std::fabs(D) * (S * 20.0f));
            const float h = curve[c];
            for (int ch = 0; ch < 3; ++ch) {
                const float o = src.at(x, y, ch) * kUnit;
                const float e = std::clamp(g * o * o + o, 0.0f, 1.0f);
                // The curve, looked up at the centre's luminance, fades between source (0) and
                // effect (1).
                out.at(x, y, ch) = (uint16_t)(int)((e * h + (1.0f - h) * o) * 65535.0f);
            }
        }
    return out;
}

// Moves each channel away from or toward its own bilateral mean, then rescales by the ratio of
// channel to luminance. The three means share weights taken from luminance, so one edge bounds
// them alike.
ImageRGB16 ReferenceColorContrast(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    const std::vector<uint16_t> lum = GlobalLuminance(src, p);
    const std::vector<float> curve = CurveOfRow(p, 2);
    // Neutral at 0.25, not in the middle: 0.9 gives S = 5.2 and 0 gives S = -2.
    const float S = (p.p[1][0] - 0.25f) * 8.0f;
    int k = 1, step = 1;
    ReferenceRadius(p, k, step);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sq = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
            ReferenceBilateralWalk(lum.data(), W, H, x, y, k, step, p, panorama, [&](int cx, int cy, float q) {
                sq += q;
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += q * (float)src.at(cx, cy, ch);
            });
            const int c = lum[(size_t)y * W + x];
            const float c1 = (float)c * kUnit;
            const float O = curve[c] * 65535.0f;
            for (int ch = 0; ch < 3; ++ch) {
                const float o = src.at(x, y, ch) * kUnit;
                const float mean = sum[ch] * (kUnit / sq);
                const float d = o - mean;
                // Starts from a blend of mean and luminance. For S = 5.2, mean 0.4 and luminance
                // 0.5 this is 0.743 * 0.4 + 0.257 * 0.5 = 0.426.
                float t = mean * (S / 7.0f) + (1.0f - S / 7.0f) * c1;
                const float a = std::fabs(d);
                const int i = std::min(65535, (int)(a * 65535.0f));
                // The exponent grows from 1 to 5 with the difference, so middling differences are
                // damped most: 0.1 gives 0.1^1.4 = 0.04 and 0.5 gives 0.5^3 = 0.125, before S. A
                // negative S reverses the push.
                const float P = S * powf((float)i * kUnit, 1.0f + (float)i * 4.0f * kUnit);
                t += d >= 0.0f ? P : -P;
                // The 0.001 keeps a black pixel from dividing by zero, and is why S = 0 still
                // darkens slightly.
                const float e = std::clamp(t * o / (c1 + 0.001f), 0.0f, 1.0f);
                out.at(x, y, ch) = (uint16_t)(int)((65535.0f - O) * o + e * O);
            }
        }
    return out;
}

class ContourTest : public LocalContrastFixture
{
protected:
    // Panorama mode is global and outlives a test; resetting it here also covers a test that an
    // ASSERT ended early.
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(ContourTest, BothMatchTheirReferencesWithAndWithoutPanorama)
{
    const ImageRGB16 src = TexturedNoise(37, 23, 5);
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPanoramaMode(panorama);
        // One strength on each side of neutral, so both signs of S are compared.
        for (float strength : {0.95f, 0.1f}) {
            auto p = Record(5, strength, kRampCurve);
            ImageRGB16 out;
            ASSERT_EQ(ApplyDriver(MP_calcPixelLocalContour, src, *p, out), MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, ReferenceContour(src, *p)), 1) << "contour " << strength;
            // Guards against a pass in which driver and reference both merely return the source.
            EXPECT_GT(MaxDiff(out, src), 300) << "contour " << strength;
        }
        for (float strength : {0.9f, 0.0f}) {
            auto p = Record(5, strength, kRampCurve);
            ImageRGB16 out;
            ASSERT_EQ(ApplyDriver(MP_calcPixelColorContrast, src, *p, out), MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, ReferenceColorContrast(src, *p)), 1) << "colour " << strength;
            EXPECT_GT(MaxDiff(out, src), 300) << "colour " << strength;
        }
    }
}

TEST_F(ContourTest, NeutralAndUniformCases)
{
    // Contour at 0.5 (S = 0) and on a uniform image: the source. Colour
    // contrast at 0.25 (S = 0): o c' / (c' + 0.001), not the source; on a
    // uniform grey image about o o / (o + 0.001) whatever the strength.
    const ImageRGB16 noise = TexturedNoise(19, 13, 8);
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(11, 9, 900, 900, 900);
    ImageRGB16 out;
    ASSERT_EQ(ApplyDriver(MP_calcPixelLocalContour, noise, *Record(3, 0.5f), out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, noise), 1);
    // In a uniform image the mean equals the centre, so D is 0 up to rounding even at high
    // strength.
    ASSERT_EQ(ApplyDriver(MP_calcPixelLocalContour, grey, *Record(3, 0.95f), out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, grey), 1);

    auto p = Record(3, 0.25f);
    ASSERT_EQ(ApplyDriver(MP_calcPixelColorContrast, noise, *p, out), MP_SUCCESS);
    const std::vector<uint16_t> lum = GlobalLuminance(noise, *p);
    int worst = 0;
    for (int y = 0; y < noise.height; ++y)
        for (int x = 0; x < noise.width; ++x) {
            const float c1 = lum[(size_t)y * noise.width + x] * kUnit;
            for (int ch = 0; ch < 3; ++ch) {
                const float o = noise.at(x, y, ch) * kUnit;
                // With S = 0 the blend is the luminance itself, and the flat curve applies the
                // effect in full.
                const int expected = (int)(std::min(1.0f, o * c1 / (c1 + 0.001f)) * 65535.0f);
                worst = std::max(worst, std::abs(out.at(x, y, ch) - expected));
            }
        }
    EXPECT_LE(worst, 2);
    EXPECT_GT(MaxDiff(out, noise), 0);

    for (float strength : {0.25f, 0.9f}) {
        ASSERT_EQ(ApplyDriver(MP_calcPixelColorContrast, grey, *Record(3, strength), out), MP_SUCCESS);
        const float o = 900.0f * kUnit;
        // For 900 this gives 838. The fixed-point weights sum to 16382 of 16384, so the measured
        // luminance is 899, one reason for the tolerance.
        const int expected = (int)(o * o / (o + 0.001f) * 65535.0f);
        for (uint16_t v : out.pixels)
            ASSERT_NEAR(v, expected, 3) << strength;
    }
}

TEST_F(ContourTest, BlendedWorkerAtFullOpacityFollowsThePlainOne)
{
    const ImageRGB16 src = TexturedNoise(26, 19, 11);
    for (WindowDriver driver : {MP_calcPixelLocalContour, MP_calcPixelColorContrast}) {
        auto p = Record(3, 0.8f, kRampCurve);
        ImageRGB16 plain, blended;
        ASSERT_EQ(ApplyDriver(driver, src, *p, plain), MP_SUCCESS);
        p->p[3][1] = 99.999f; // just below 100 % selects the blended worker
        ASSERT_EQ(ApplyDriver(driver, src, *p, blended), MP_SUCCESS);
        // The missing 0.001 % is worth about 0.66 of a level at full scale; the rest of the
        // tolerance is for differing arithmetic.
        EXPECT_LE(MaxDiff(plain, blended), 2);
    }
}

TEST_F(ContourTest, RefusedBuffersLeaveTheDestination)
{
    const ImageRGB16 src = TexturedNoise(15, 11, 3);
    const ImageRGB16 marker = testsupport::MakeFlatRGB16(src.width, src.height, 7, 7, 7);
    for (WindowDriver driver : {MP_calcPixelLocalContour, MP_calcPixelColorContrast}) {
        // Drops a scratch buffer kept from an earlier run, which could otherwise spare the driver
        // the allocation that is to fail.
        MP_UI_FreeScratchBuffer();
        auto p = Record(2, 0.9f);
        ImageRGB16 out = marker;
        MP_Params params = *p;
        int rc;
        {
            const testalloc::FailNothrowArrays fail(0);
            // Called directly because ApplyDriver would replace the marker image with a fresh one.
            // The enclosing block ends the forced failure before the checks run.
            rc = driver(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &params);
        }
        EXPECT_EQ(rc, MP_OUTOFMEMORY);
        EXPECT_EQ(MaxDiff(out, marker), 0);
    }
}

} // namespace LocalContourColorContrast_test
