// The fog reduction and the luminance flattening: each equals the operators
// it calls with the rows it derives, the flattening's mix against a slow
// reference written here; the cases where either must give back the source;
// the progress share each leaves behind; a refused step reported with the
// destination untouched.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace MP_calcPixelReduceFog_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
// Hazy: everything squeezed into the upper middle of the range.
ImageRGB16 Haze()
{
    ImageRGB16 image = testsupport::MakeNoiseRGB16(40, 28, 8u);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = (uint16_t)(26000 + x * 500 + image.at(x, y, c) / 8);
    return image;
}

std::unique_ptr<MP_Params> Fog(float strength)
{
    auto p = Record(1);
    p->p[0][0] = strength;
    return p;
}

// The progress mapping as a run leaves it, from offset 0.1 and scale 0.6.
void ProgressAfter(Driver driver, const ImageRGB16 &source, const MP_Params &record, float &offset, float &scale)
{
    const int step = MP_ProgressStep;
    const float oldOffset = MP_ProgressOffset, oldScale = MP_ProgressScale;
    MP_SetProgressMapping(-1, 0.1f, 0.6f);
    Apply(driver, source, record);
    offset = MP_ProgressOffset;
    scale = MP_ProgressScale;
    MP_SetProgressMapping(step, oldOffset, oldScale);
}

// The flattening's record: strength, smoothing, brightness, base grey.
std::unique_ptr<MP_Params> Flatten(float strength, float smoothing, float brightness, float base)
{
    auto p = Record(4);
    p->p[0][0] = strength;
    p->p[1][0] = smoothing;
    p->p[2][0] = brightness;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = base;
    return p;
}

// Flat areas with soft noise at two brightnesses, and a band of hard texture.
ImageRGB16 Patches()
{
    ImageRGB16 image = testsupport::MakeNoiseRGB16(36, 30, 5u);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t &v = image.at(x, y, c);
                if (y >= 20)
                    v = ((x + y) & 1) ? 65535 : 0;
                else
                    v = (uint16_t)((x < 18 ? 12000 : 40000) + c * 3000 + v / 64);
            }
    return image;
}
} // namespace

// At strength 0 the stretch is mixed in at opacity 0 and the local contrast
// is skipped; only the light and shadow step's own neutral setting remains
// (its shadow curve lifts dark tones by up to 0.001 of the scale).
TEST(ReduceFog, EqualsItsThreeStages)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Haze();
    for (const float s : {1.0f, 0.4f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "strength " << s);
        auto stretch = Record(1);
        stretch->p[0][0] = 0.25f * s;
        stretch->p[1][1] = std::sqrt(s) * 100.0f;
        ImageRGB16 t = Apply(MP_calcPixelWeighedBW, source, *stretch);
        if (s == 0.0f) {
            EXPECT_LE(MaxDiff(t, source), 1) << "the stretch at opacity 0";
        }

        auto light = Record(4);
        light->p[0][0] = 1.0f;
        light->p[2][0] = 0.5f - 0.5f * s;
        light->p[3][0] = 0.5f;
        t = Apply(MP_calcPixelLightShadow, t, *light);

        if (s > 0.0f) {
            auto contrast = Record(3);
            contrast->p[0][0] = 0.5f;
            contrast->p[1][0] = 0.25f + 0.5f * s;
            const float mask[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
            std::memcpy(contrast->p[2], mask, sizeof mask);
            MP_calcKernelWidths(250, contrast.get());
            t = Apply(MP_calcPixelLocalContrast, t, *contrast);
        }
        EXPECT_EQ(Apply(MP_calcPixelReduceFog, source, *Fog(s)).pixels, t.pixels);
    }
}

// A third of the range per stage; the local contrast, when it runs, moves on
// within its third and leaves half of it as the scale.
TEST(ReduceFog, LeavesTheProgressAtTheEndOfItsStages)
{
    testsupport::EnsureEngineStarted();
    float offset, scale;
    ProgressAfter(MP_calcPixelReduceFog, Haze(), *Fog(0.0f), offset, scale);
    EXPECT_FLOAT_EQ(scale, 0.2f);
    EXPECT_NEAR(offset, 0.1f + 3.0f * 0.2f, 1e-6f);
    ProgressAfter(MP_calcPixelReduceFog, Haze(), *Fog(1.0f), offset, scale);
    EXPECT_FLOAT_EQ(scale, 0.1f);
    EXPECT_NEAR(offset, 0.1f + 0.6f, 1e-6f);
}

TEST(ReduceFog, RefusedStepLeavesTheDestination)
{
    testsupport::EnsureEngineStarted();
    ExpectRefusedAndUntouched(MP_calcPixelReduceFog, Haze(), *Fog(0.6f), 1);
}

TEST(FlattenLuminance, BrightnessExponent)
{
    EXPECT_FLOAT_EQ(MP_calcFlattenLuminanceExponent(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(MP_calcFlattenLuminanceExponent(1.0f), 0.05f);
    EXPECT_FLOAT_EQ(MP_calcFlattenLuminanceExponent(0.0f), 1.95f);
}

// The processed copy (colour intensity, then soft detail) mixed in by the
// band weight of the pixel's mean and the blurred flatness, all written out
// slowly here.
TEST(FlattenLuminance, MixesTheProcessedCopyWhereFlatAndInTheBand)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Patches();
    const int W = source.width, H = source.height;
    for (const float brightness : {0.5f, 0.8f, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "brightness " << brightness);
        const float s = 0.9f, w = 0.4f, base = 0.2f;
        auto intensity = Record(2);
        intensity->p[0][0] = 0.25f - 0.25f * s;
        std::memcpy(intensity->p[1], kFlatCurve, sizeof kFlatCurve);
        ImageRGB16 processed = Apply(MP_calcPixelColorIntensity, source, *intensity);
        auto detail = Record(3);
        detail->p[0][0] = w;
        std::memcpy(detail->p[2], kFlatCurve, sizeof kFlatCurve);
        processed = Apply(MP_calcPixelSoftDetail, processed, *detail);

        // Flatness: the mean absolute difference of channel sums over the 7 x
        // 7 window inside the image, then two box passes of radius 1.
        std::vector<uint16_t> flat((size_t)W * H);
        auto sum = [&](int x, int y) { return source.at(x, y, 0) + source.at(x, y, 1) + source.at(x, y, 2); };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int total = 0, n = 0;
                for (int v = std::max(0, y - 3); v <= std::min(H - 1, y + 3); ++v)
                    for (int u = std::max(0, x - 3); u <= std::min(W - 1, x + 3); ++u, ++n)
                        total += std::abs(sum(u, v) - sum(x, y));
                const float variation = (float)(total / 3) / (float)n * (1.0f / 65535.0f);
                const float rise = std::sqrt(std::clamp((variation - 0.025f) / 0.975f, 0.0f, 1.0f)) * 2.0f;
                flat[(size_t)y * W + x] = (uint16_t)((1.0f - std::min(rise, 1.0f)) * 65535.0f);
            }
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, W, H, flat.data(), flat.data(), 2, 2), 0);

        const float e = (1.0f - brightness) * 1.9f + 0.05f;
        const float d = 0.15f * w + 0.1f;
        const float lb = base * (0.299f + 0.587f + 0.114f);
        ImageRGB16 expected = source;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float mean = (float)(sum(x, y) / 3) / 65535.0f;
                const float weight = std::sqrt(1.0f - std::min(std::fabs(lb - mean), d) / d);
                const int b = (int)(std::clamp(weight, 0.0f, 1.0f) * 16383.0f * s);
                const int m = flat[(size_t)y * W + x] >> 2;
                for (int c = 0; c < 3; ++c) {
                    const int sc = source.at(x, y, c);
                    const int q = (int)(std::pow(processed.at(x, y, c) / 65535.0f, e) * 65535.0f);
                    const int mixed = ((16384 - b) * sc + b * q) >> 14;
                    expected.at(x, y, c) = (uint16_t)((m * mixed + (16384 - m) * sc) >> 14);
                }
            }
        const ImageRGB16 out = Apply(MP_calcPixelFlattenLuminance, source, *Flatten(s, w, brightness, base));
        EXPECT_LE(MaxDiff(out, expected), 1);
        EXPECT_NE(out.pixels, source.pixels) << "the dark flat patch lies in the band";
    }
}

TEST(FlattenLuminance, GivesTheSourceExactlyWhereNothingIsMixed)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Patches();
    const ImageRGB16 texture = testsupport::MakeCheckerRGB16(16, 12, 1);
    ImageRGB16 bright = source;
    for (uint16_t &v : bright.pixels)
        v = (uint16_t)(45000 + v % 20000);
    const struct
    {
        const char *why;
        ImageRGB16 image;
        float strength, base;
    } cases[] = {
        {"strength 0: every band weight 0", source, 0.0f, 0.2f},
        {"base colour far from every mean", bright, 1.0f, 0.0f},
        {"hard texture: flatness 0 everywhere", texture, 1.0f, 0.5f},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Apply(MP_calcPixelFlattenLuminance, c.image, *Flatten(c.strength, 0.0f, 0.2f, c.base)).pixels,
                  c.image.pixels)
            << c.why;
}

TEST(FlattenLuminance, HalvesTheProgressPerCalledOperator)
{
    testsupport::EnsureEngineStarted();
    float offset, scale;
    ProgressAfter(MP_calcPixelFlattenLuminance, Patches(), *Flatten(0.75f, 0.2f, 0.5f, 0.15f), offset, scale);
    EXPECT_FLOAT_EQ(scale, 0.3f);
    EXPECT_NEAR(offset, 0.1f + 0.6f, 1e-6f);
}

} // namespace MP_calcPixelReduceFog_test
