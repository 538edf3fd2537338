// The dynamic luminance: its curve points, the result as the curve operator
// followed by the weighted black and white point, the final blend, the
// caller's record, the intermediate image only where it blends, and refused
// work memory passed on with the destination untouched.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace MP_calcPixelDynamicLuminance_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kComboRow = 2;
constexpr int kGeometryRow = MP_DYNAMIC_LUMINANCE_GEOMETRY_ROW;

std::unique_ptr<MP_Params> Sliders(float intensity, float compression, float opacity = 100.0f)
{
    auto p = Record(kComboRow);
    p->p[0][0] = intensity;
    p->p[1][0] = compression;
    p->p[kComboRow][1] = opacity;
    return p;
}

// What the operator is made of, step by step: the curve with its points,
// then (`twice`) the curve again, then the weighted black and white point at
// spread 0, each on a fresh plain record.
ImageRGB16 Composed(const ImageRGB16 &source, float intensity, float compression, bool twice)
{
    const SDynamicLuminanceCurve curve = MP_calcDynamicLuminanceCurve(intensity, compression);
    auto curveRecord = Record(1);
    const float points[12] = {0, 0, 0.2f, curve.y[0], 0.4f, curve.y[1], 0.6f, curve.y[2], 0.8f, curve.y[3], 1, 1};
    std::memcpy(curveRecord->p[0], points, sizeof points);
    ImageRGB16 image = Apply(MP_calcPixelGradationLagrange, source, *curveRecord);
    if (twice)
        image = Apply(MP_calcPixelGradationLagrange, image, *curveRecord);
    return Apply(MP_calcPixelWeighedBW, image, *Record(1));
}
} // namespace

TEST(DynamicLuminance, CurvePoints)
{
    const struct
    {
        float intensity, compression;
        float y[4];
    } cases[] = {
        {1.0f, 0.0f, {0.36f, 0.61f, 0.79f, 0.94f}},
        {0.0f, 0.0f, {0.05f, 0.16f, 0.34f, 0.61f}},
        {0.5f, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}}, // neutral: no compression either
        // l = 0.5, c = 0.5: compression lifts the lower points, lowers the upper.
        {0.75f, 1.0f, {0.36f, 0.545f, 0.655f, 0.79f}},
        {0.25f, 1.0f, {0.205f, 0.32f, 0.43f, 0.625f}},
    };
    for (const auto &c : cases) {
        const SDynamicLuminanceCurve curve = MP_calcDynamicLuminanceCurve(c.intensity, c.compression);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(curve.y[k], c.y[k], 1e-6f) << "I " << c.intensity << " K " << c.compression << " point " << k;
    }
}

TEST(DynamicLuminance, IsTheCurveFollowedByTheStretch)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(43, 29, 12);
    for (const float intensity : {0.0f, 0.5f, 0.8f}) {
        SCOPED_TRACE("intensity " + std::to_string(intensity));
        EXPECT_EQ(Apply(MP_calcPixelDynamicLuminance, source, *Sliders(intensity, 0.4f)).pixels,
                  Composed(source, intensity, 0.4f, false).pixels);
        EXPECT_EQ(Apply(MP_calcPixelDoubleDynamicLuminance, source, *Sliders(intensity, 0.4f)).pixels,
                  Composed(source, intensity, 0.4f, true).pixels);
    }
}

TEST(DynamicLuminance, OpacityBlendsTheResultWithTheSource)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(37, 11, 3);
    const struct
    {
        Driver driver;
        bool twice;
    } drivers[] = {{MP_calcPixelDynamicLuminance, false}, {MP_calcPixelDoubleDynamicLuminance, true}};
    for (const auto &d : drivers) {
        const ImageRGB16 effect = Composed(source, 0.7f, 0.0f, d.twice);
        const ImageRGB16 out = Apply(d.driver, source, *Sliders(0.7f, 0.0f, 25.0f));
        for (size_t i = 0; i < out.pixels.size(); ++i) {
            const float mixed = 0.75f * ((float)source.pixels[i] * MP_FROM16) + 0.25f * ((float)effect.pixels[i] * MP_FROM16);
            ASSERT_EQ(out.pixels[i], (uint16_t)(int)(mixed * 65535.0f)) << "index " << i;
        }
    }
}

TEST(DynamicLuminance, CallersRecordKeepsItsValues)
{
    testsupport::EnsureEngineStarted();
    for (Driver driver : {MP_calcPixelDynamicLuminance, MP_calcPixelDoubleDynamicLuminance}) {
        auto params = Sliders(0.9f, 0.3f, 60.0f);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        const MP_Params before = *params;
        RunOn(driver, testsupport::MakeNoiseRGB16(16, 12, 7), *params);
        EXPECT_EQ(params->lummin, 0.1f);
        EXPECT_EQ(params->lummax, 0.9f);
        for (int row = 0; row < kGeometryRow; ++row)
            EXPECT_EQ(std::memcmp(params->p[row], before.p[row], sizeof before.p[row]), 0) << "row " << row;
    }
}

TEST(DynamicLuminance, IntermediateImageOnlyWhenItBlends)
{
    testsupport::EnsureEngineStarted();
    // Larger than the stretch's histogram store, the largest block it takes.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(800, 600, 5);
    const size_t imageBytes = source.bytes();
    // The blocks a run leaves for reuse are the blocks it took.
    auto keptAfter = [&](float opacity) {
        MP_FreeWorkMemory();
        Apply(MP_calcPixelDynamicLuminance, source, *Sliders(0.7f, 0.2f, opacity));
        return MP_GetWorkMemoryCached();
    };
    const size_t plain = keptAfter(100.0f);
    const size_t blended = keptAfter(50.0f);
    EXPECT_GE(blended - plain, imageBytes);
    EXPECT_LT(blended - plain, imageBytes + 65536) << "the blend takes the intermediate image alone";
    EXPECT_LT(plain, imageBytes) << "layer method 0 at 100 % without sets takes no image";
}

// Memory refused before anything is written: the stretch's histogram store
// (after the intermediate image where there is one).
TEST(DynamicLuminance, RefusedMemoryIsReportedWithTheImageUntouched)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(25, 17, 9);
    const struct
    {
        const char *name;
        Driver driver;
        int allowed;
    } cases[] = {
        {"dynamic luminance, plain", MP_calcPixelDynamicLuminance, 0},
        {"double dynamic luminance", MP_calcPixelDoubleDynamicLuminance, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.driver, source, *Sliders(0.8f, 0.0f)); // the geometry tables exist from here on
        for (const bool inPlace : {false, true}) {
            auto params = Sliders(0.8f, 0.0f);
            ImageRGB16 in = source;
            ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
            uint16_t *destination = inPlace ? in.data() : out.data();
            int code;
            {
                const testalloc::FailNothrowArrays fail(c.allowed);
                code = c.driver(source.width, source.height, in.data(), destination, 6, 6, params.get());
            }
            EXPECT_EQ(code, MP_OUTOFMEMORY) << (inPlace ? "in place" : "out of place");
            EXPECT_EQ(in.pixels, source.pixels) << (inPlace ? "in place" : "out of place");
            EXPECT_EQ(out.pixels, ImageRGB16(source.width, source.height, 3, 0xA5A5).pixels);
        }
    }
}

} // namespace MP_calcPixelDynamicLuminance_test
