// Image bloom and veiling glare removal against slow references of their
// formulas (the window walked pixel by pixel, with and without panorama
// mode) and their neutral cases; the bloom's temperature factors; the gauss
// aura's screen, darkening, final stretch and the record it leaves, and its
// in-place variant.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace WindowGlow_test
{
using testsupport::ImageRGB16;

namespace
{
constexpr float kUnit = 1.0f / 65535.0f;

// The twelve curve values go to row 3, the row ReferenceBloom reads its curve from; the glare
// keeps its curve in row 2. The two sides have to agree, or driver and reference would use
// different curves.
std::unique_ptr<MP_Params> BloomRecord(int k, float strength, float temperature, const float *curve = kFlatCurve)
{
    auto p = RadiusRecord(k);
    p->p[1][0] = strength;
    p->p[2][0] = temperature;
    std::copy(curve, curve + 12, p->p[3]);
    p->p[4][1] = 100.0f;
    return p;
}

// The temperature factors v - t of the bloom.
void BloomFactors(float slider, float *f)
{
    float t[3];
    // The slider covers 1000 to 16500 kelvin.
    MP_ColorTemperatureToRGB(slider * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    // v is 1 plus the mean of the three channels, so the factors add up to about 3: the
    // temperature shifts the glow's colour without changing its average strength. A white t of (1,
    // 1, 1) gives v = 2 and three factors of 1.
    const float v = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    for (int i = 0; i < 3; ++i)
        f[i] = v - t[i];
}

ImageRGB16 ReferenceBloom(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    const std::vector<uint16_t> lum = GlobalLuminance(src, p);
    const std::vector<float> curve = CurveOfRow(p, 3);
    int k = 1, step = 1;
    ReferenceRadius(p, k, step);
    // Scales squared distances so that k squared becomes 65535; with k = 5 the factor is 2621.4
    // and a distance of 5 gives 25 * 2621.4.
    const float scale = 65535.0f / ((float)k * (float)k);
    float f[3];
    BloomFactors(p.p[2][0], f);
    // Half the slider, so even at full strength half of the pixel's own value remains in e.
    const float s = p.p[1][0] * 0.5f;
    // The mode is read from the engine's global setting, so a test has to set it before both the
    // driver and the reference run.
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sum = 0.0f, weight = 0.0f;
            ReferenceWindowWalk(W, H, x, y, k, step, p, panorama, [&](int cx, int cy, int dx, int dy) {
                const float w = ReferenceSpatialWeight(dx, dy, scale);
                sum += w * (float)lum[(size_t)cy * W + cx];
                weight += w;
            });
            const int L0 = lum[(size_t)y * W + x];
            const float A = sum / weight * kUnit;
            const float K = sqrtf((float)L0 * kUnit);
            const float M = curve[L0];
            // The 0.001 keeps the division defined for black, where K and N are both 0 and the
            // pixel takes the window's mean unchanged.
            const float N = K / ((float)L0 * kUnit + 0.001f);
            for (int i = 0; i < 3; ++i) {
                const float c = src.at(x, y, i) * kUnit;
                // For a grey pixel the bracket is close to 1: at L = 0.25, K is 0.5 and N 1.992,
                // so c = 0.25 gives 0.998. A channel stronger than the luminance gets more, c =
                // 0.5 giving 1.496, so the glow follows the pixel's own colour.
                const float a = A * ((1.0f - K) + N * c) * f[i];
                // The square holds back dim surroundings: a = 0.5 adds 0.425 before the factor s,
                // and a reaches 1 only at about 0.77.
                const float e = (1.0f - s) * c + s * 1.7f * a * a;
                // e can pass 1: a = 1.3567 at s = 0.5 contributes about 1.56 alone. The limit has
                // to come before the conversion to 16 bits.
                const float r = std::min(1.0f, (1.0f - M) * c + M * e);
                out.at(x, y, i) = (uint16_t)(int)(r * 65535.0f);
            }
        }
    return out;
}

std::unique_ptr<MP_Params> GlareRecord(int k, float strength, const float *curve = kFlatCurve)
{
    auto p = RadiusRecord(k);
    p->p[1][0] = strength;
    std::copy(curve, curve + 12, p->p[2]);
    p->p[3][1] = 100.0f;
    return p;
}

ImageRGB16 ReferenceGlare(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    const std::vector<uint16_t> lum = GlobalLuminance(src, p);
    const std::vector<float> curve = CurveOfRow(p, 2);
    int k = 1, step = 1;
    ReferenceRadius(p, k, step);
    const float s = p.p[1][0];
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float weight = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
            // The weights come from the luminance plane and are shared by the three channels,
            // while each channel gets its own mean.
            ReferenceBilateralWalk(lum.data(), W, H, x, y, k, step, p, panorama, [&](int cx, int cy, float q) {
                weight += q;
                for (int i = 0; i < 3; ++i)
                    sum[i] += q * (float)src.at(cx, cy, i);
            });
            const float M = curve[lum[(size_t)y * W + x]];
            for (int i = 0; i < 3; ++i) {
                const float v = (float)src.at(x, y, i);
                const float m = sum[i] / weight;
                const float d = std::fabs(m - v);
                // The exponent runs from 1 at strength 0 to 0.5 at strength 1, so small
                // differences are enlarged. Cutting d to a whole number matters: a rounding error
                // of 0.01 in the mean would otherwise become a shift of about 25 units under the
                // root.
                const float P = powf((float)(int)d * kUnit, 1.0f - s * 0.5f);
                // The channel is pushed away from its mean, down when below it and up when above.
                // If both are equal, P is 0 and nothing moves.
                const float q = m > v ? v - 65535.0f * P : v + 65535.0f * P;
                // The push can leave the range: a value of 3000 that lies 655 below its mean would
                // land near -3550 at strength 1.
                const float g = std::clamp((1.0f - s) * v + s * q, 0.0f, 65535.0f);
                // The curve is looked up at the pixel's own luminance, not at the window's mean,
                // and mixes the result with the source.
                out.at(x, y, i) = (uint16_t)(int)(M * g + (1.0f - M) * v);
            }
        }
    return out;
}

class WindowGlowTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    // Panorama mode is global, and a failed ASSERT leaves a test early, so it is reset here and
    // not at the end of the test.
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(WindowGlowTest, BloomAndGlareMatchTheirReferencesWithAndWithoutPanorama)
{
    const ImageRGB16 src = TexturedNoise(37, 23, 5);
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPanoramaMode(panorama);
        // The middle value stands for 7000 kelvin: 1000 + 0.387097 * 15500.
        for (float temperature : {0.0f, 0.387097f, 1.0f}) {
            auto p = BloomRecord(5, 0.8f, temperature, kRampCurve);
            ImageRGB16 out;
            ASSERT_EQ(ApplyDriver(MP_calcPixelImageBloom, src, *p, out), MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, ReferenceBloom(src, *p)), 1) << "bloom " << temperature;
            // A driver and a reference that both returned the source would pass the comparison
            // above, so the effect also has to be visible.
            EXPECT_GT(MaxDiff(out, src), 300) << "bloom " << temperature;
        }
        for (float strength : {0.5f, 1.0f}) {
            auto p = GlareRecord(5, strength, kRampCurve);
            ImageRGB16 out;
            ASSERT_EQ(ApplyDriver(MP_calcPixelVeilingGlare, src, *p, out), MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, ReferenceGlare(src, *p)), 1) << "glare " << strength;
            EXPECT_GT(MaxDiff(out, src), 300) << "glare " << strength;
        }
    }
}

TEST_F(WindowGlowTest, BloomTemperatureFactors)
{
    // This pins the factors ReferenceBloom uses; the driver is tied to them by the comparison with
    // that reference. The middle row is 6500 kelvin, where white is only approximate, so its
    // tolerance is ten times wider.
    const struct
    {
        float slider, r, g, b, tolerance;
    } cases[] = {{0.0f, 0.3567f, 1.2867f, 1.3567f, 0.002f},
                 {(6500.0f - 1000.0f) / 15500.0f, 1.0f, 1.0f, 1.0f, 0.02f},
                 {1.0f, 1.2275f, 1.0768f, 0.6957f, 0.002f}};
    for (const auto &c : cases) {
        float f[3];
        BloomFactors(c.slider, f);
        EXPECT_NEAR(f[0], c.r, c.tolerance) << c.slider;
        EXPECT_NEAR(f[1], c.g, c.tolerance) << c.slider;
        EXPECT_NEAR(f[2], c.b, c.tolerance) << c.slider;
    }
}

TEST_F(WindowGlowTest, NeutralSettingsKeepTheSource)
{
    const ImageRGB16 src = TexturedNoise(19, 13, 8);
    // Six points as pairs of position and value, all values 0: M is 0 at every luminance, and the
    // source returns whatever the strength.
    const float zeroCurve[12] = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
    ImageRGB16 out;
    ASSERT_EQ(ApplyDriver(MP_calcPixelImageBloom, src, *BloomRecord(3, 0.0f, 0.2f), out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, src), 1) << "bloom strength 0";
    ASSERT_EQ(ApplyDriver(MP_calcPixelImageBloom, src, *BloomRecord(3, 1.0f, 0.2f, zeroCurve), out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, src), 1) << "bloom curve 0";
    ASSERT_EQ(ApplyDriver(MP_calcPixelVeilingGlare, src, *GlareRecord(3, 0.0f), out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, src), 1) << "glare strength 0";
    // On a uniform area each mean equals the pixel, so even full strength finds no difference to
    // enlarge.
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(13, 9, 30000, 20000, 9000);
    ASSERT_EQ(ApplyDriver(MP_calcPixelVeilingGlare, flat, *GlareRecord(3, 1.0f), out), MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, flat), 1) << "glare on a uniform area";
}

TEST_F(WindowGlowTest, GlarePushesAChannelBelowItsMeanDownByTheSquareRoot)
{
    // Strength 1: exponent 0.5; a channel 655 below its mean (1 % of full
    // scale) drops by about 65535 sqrt(0.01) = 6553. The pixel's own sample
    // pulls its mean a little towards it, so the gap is a little smaller.
    ImageRGB16 src = testsupport::MakeFlatRGB16(41, 41, 30000, 30000, 30000);
    src.at(20, 20, 0) = 30000 - 655;
    ImageRGB16 out;
    ASSERT_EQ(ApplyDriver(MP_calcPixelVeilingGlare, src, *GlareRecord(10, 1.0f), out), MP_SUCCESS);
    // The drop is sqrt(65535 * gap), so a gap 12 units smaller, 643 in place of 655, already
    // shortens it by about 60. That is the tolerance.
    EXPECT_NEAR(out.at(20, 20, 0), 30000 - 655 - 6552, 60);
    // Green at the same pixel equals its mean and stays, though red beside it drops by thousands:
    // each channel is pushed by its own difference.
    EXPECT_NEAR(out.at(20, 20, 1), 30000, 1);
}

TEST_F(WindowGlowTest, AuraScreensTheDarkenedSourceThenStretches)
{
    auto record = [](float radius, float intensity, float darken) {
        auto p = RadiusRecord(1);
        p->p[0][0] = radius;
        p->p[1][0] = intensity;
        p->p[2][0] = darken;
        p->p[3][1] = 100.0f;
        return p;
    };
    // Intensity 0, no darkening: the aura is the source (through the power
    // table's round trip); the stretch maps its luminance range to the full
    // range.
    const ImageRGB16 src = TexturedNoise(23, 17, 2);
    auto p = record(0.3f, 0.0f, 0.0f);
    // The driver writes into the record it is given. The copy takes these changes, and p keeps the
    // settings from which the expected record is built below.
    MP_Params params = *p;
    ImageRGB16 out(src.width, src.height, 3);
    ASSERT_EQ(MP_calcPixelGaussAura(4, src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                    &params),
              MP_SUCCESS);
    ImageRGB16 aura = src;
    // Even the exponent 1 goes through float and is cut to a whole number again, so a value may
    // lose one unit, as it may in the driver.
    for (uint16_t &v : aura.pixels)
        v = (uint16_t)(int)(powf((float)v * (1.0f / 65535.0f), 1.0f) * 65535.0f);
    // Builds by hand the record the stretch should run with: rows 0 to 10 cleared and 100 in slot
    // 1 of row 0.
    MP_Params bw = *p;
    for (int row = 0; row <= 10; ++row)
        std::fill(bw.p[row], bw.p[row] + MP_MAX_PARAMETERSETS, 0.0f);
    bw.p[0][1] = 100.0f;
    // The range is measured on the aura before the stretch, and before the call that needs it;
    // taken from the result it would describe the wrong image.
    MP_MT_GetMinMaxLuminance((float)src.width, (float)src.height, aura.data(), &bw.lummin, &bw.lummax);
    ImageRGB16 stretched(src.width, src.height, 3);
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(src.width, src.height, aura.data(), stretched.data(), 6, 6, &bw),
              MP_SUCCESS);
    EXPECT_LE(MaxDiff(out, stretched), 1);
    // The record now describes the stretch.
    EXPECT_FLOAT_EQ(params.lummin, bw.lummin);
    EXPECT_FLOAT_EQ(params.lummax, bw.lummax);
    EXPECT_FLOAT_EQ(params.p[0][1], 100.0f);
    for (int row = 0; row <= 10; ++row)
        for (int i = 0; i < 16; ++i)
            if (!(row == 0 && i == 1)) {
                ASSERT_EQ(params.p[row][i], 0.0f) << row << "," << i;
            }

    // Darkening 1 (x^4), radius 0 (the blur is the source), intensity 0:
    // mid grey becomes 0.0625; black and white keep the range, so the
    // stretch leaves it.
    ImageRGB16 grey = testsupport::MakeFlatRGB16(4, 1, 32768, 32768, 32768);
    // Columns 0 and 3 span the full luminance range. Without them the picture would be a single
    // grey with no range to stretch, and the darkening could not be read off column 1.
    for (int c = 0; c < 3; ++c) {
        grey.at(0, 0, c) = 0;
        grey.at(3, 0, c) = 65535;
    }
    MP_Params dark = *record(0.0f, 0.0f, 1.0f);
    ImageRGB16 darkOut(4, 1, 3);
    ASSERT_EQ(MP_calcPixelGaussAura(4, 4, 1, grey.data(), darkOut.data(), 6, 6, &dark), MP_SUCCESS);
    // The expected value is 0.5 to the power of 4 times 65535, about 4096.
    EXPECT_NEAR(darkOut.at(1, 0, 0), (int)(powf(32768.0f * kUnit, 4.0f) * 65535.0f), 2);
    EXPECT_NEAR(0.0625f * 65535.0f, powf(32768.0f * kUnit, 4.0f) * 65535.0f, 8.0f);
}

TEST_F(WindowGlowTest, AuraIterInPlaceEqualsTheDriverOnSeparateImages)
{
    const ImageRGB16 src = TexturedNoise(29, 19, 6);
    auto p = RadiusRecord(1);
    p->p[0][0] = 0.4f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.3f;
    p->p[3][1] = 100.0f;
    // Each call rewrites its record, so both runs need their own copy of the same settings.
    MP_Params a = *p, b = *p;
    ImageRGB16 expected(src.width, src.height, 3);
    ASSERT_EQ(MP_calcPixelGaussAura(2, src.width, src.height, const_cast<uint16_t *>(src.data()), expected.data(), 6,
                                    6, &a),
              MP_SUCCESS);
    ImageRGB16 image = src;
    // The in-place variant takes its two work buffers from the caller, here each as large as the
    // whole image.
    std::vector<uint16_t> effect(src.pixels.size()), temp(src.pixels.size());
    // Source and destination are the same memory, so the result replaces the image; the comparison
    // for exact equality shows that no pixel was read after it had been overwritten.
    ASSERT_EQ(MP_calcPixelGaussAuraIterEntry(2, src.width, src.height, image.data(), image.data(), 6, 6, &b,
                                             effect.data(), temp.data()),
              MP_SUCCESS);
    EXPECT_EQ(MaxDiff(image, expected), 0);
    EXPECT_GT(MaxDiff(image, src), 300);
    // A null effect buffer is reported like a failed allocation. The call comes last because the
    // image and the record have already been used up by the run above.
    EXPECT_EQ(MP_calcPixelGaussAuraIter(2, src.width, src.height, image.data(), image.data(), 6, 6, &b, nullptr,
                                        temp.data()),
              MP_OUTOFMEMORY);
}

} // namespace WindowGlow_test
