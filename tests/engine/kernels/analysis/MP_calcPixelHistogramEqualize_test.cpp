// The histogram equalisation's curve points from known luminance
// distributions (sampled on the 7 x 7 grid, the extreme bins left out), the
// record it hands to the curve operator, and a refused geometry table.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

namespace MP_calcPixelHistogramEqualize_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kComboRow = 1;

// Grey rows 0..6 at `top` and 7..13 at `bottom`, 8 pixels wide: the grid
// samples two pixels of each half. Pixel (3, 3) lies off the grid and is white.
ImageRGB16 TwoHalves(uint16_t top, uint16_t bottom)
{
    ImageRGB16 image(8, 14, 3);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = y < 7 ? top : bottom;
    for (int c = 0; c < 3; ++c)
        image.at(3, 3, c) = 65535;
    return image;
}

// Point k (x = 0.2, 0.4, 0.6, 0.8) at strength s for the distribution value f.
float Pulled(int k, float f, float s)
{
    const float x[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const float pull[4] = {0.35f, 0.7f, 0.7f, 0.35f};
    return x[k] - (x[k] - f) * s * pull[k];
}
} // namespace

TEST(HistogramEqualize, CurvePointsFollowTheDistribution)
{
    testsupport::EnsureEngineStarted();
    // Grey 6553 lies in bin 1637, grey 45874 in bin 11466, grey 32768 in 8190.
    const struct
    {
        const char *name;
        ImageRGB16 image;
        float strength;
        float distribution[4]; // F at the bins of 0.2, 0.4, 0.6, 0.8
    } cases[] = {
        {"strength 0: the diagonal", testsupport::MakeNoiseRGB16(30, 20, 3), 0.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
        // No sample in bins 10..16374: every F is 0 (0.13, 0.12, 0.18, 0.52).
        {"all samples in the darkest bins", testsupport::MakeFlatRGB16(15, 15, 0, 0, 0), 1.0f, {0, 0, 0, 0}},
        {"all samples in the brightest bins", testsupport::MakeFlatRGB16(15, 15, 65535, 65535, 65535), 1.0f,
         {0, 0, 0, 0}},
        {"two halves, strength 1", TwoHalves(6553, 45874), 1.0f, {0.5f, 0.5f, 0.5f, 1.0f}},
        {"two halves, strength 0.5", TwoHalves(6553, 45874), 0.5f, {0.5f, 0.5f, 0.5f, 1.0f}},
        {"one pixel decides", testsupport::MakeFlatRGB16(1, 1, 32768, 32768, 32768), 1.0f, {0, 0, 1, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto params = Record(kComboRow);
        params->p[0][0] = c.strength;
        const ImageRGB16 out = RunOn(MP_calcPixelHistogramEqualize, c.image, *params);
        const float *row = params->p[0];
        EXPECT_EQ(row[0], 0.0f);
        EXPECT_EQ(row[1], 0.0f);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(row[2 + 2 * k], 0.2f * (float)(k + 1));
            EXPECT_NEAR(row[3 + 2 * k], Pulled(k, c.distribution[k], c.strength), 1e-6f) << "point " << k + 2;
        }
        EXPECT_EQ(row[10], 1.0f);
        EXPECT_EQ(row[11], 1.0f);
        // The image is the curve operator's with the record as left.
        EXPECT_EQ(out.pixels, Apply(MP_calcPixelGradationLagrange, c.image, *params).pixels);
    }
}

TEST(HistogramEqualize, HandsTheCurveAWholeLayerMethod)
{
    testsupport::EnsureEngineStarted();
    auto params = Record(kComboRow);
    params->p[0][0] = 0.5f;
    params->p[kComboRow][0] = 0.8f; // no method: truncated to 0
    params->p[kComboRow][1] = 50.0f;
    RunOn(MP_calcPixelHistogramEqualize, testsupport::MakeNoiseRGB16(12, 9, 1), *params);
    EXPECT_EQ(params->p[kComboRow][0], 0.0f);
    EXPECT_FLOAT_EQ(params->p[kComboRow][1], 50.0f);
}

// The curve operator's failure is this operator's, with nothing written.
TEST(HistogramEqualize, RefusedGeometryTablesAreReported)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(21, 15, 6);
    auto params = Record(kComboRow);
    const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
    std::copy(set, set + 8, params->p[MP_HISTOGRAM_EQUALIZE_GEOMETRY_ROW]);
    MP_releaseGeometryTables();
    ImageRGB16 in = image;
    ImageRGB16 out(image.width, image.height, 3, 0xA5A5);
    int code;
    {
        const testalloc::FailNothrowArrays fail(0);
        code = MP_calcPixelHistogramEqualize(image.width, image.height, in.data(), out.data(), 6, 6, params.get());
    }
    EXPECT_EQ(code, MP_OUTOFMEMORY);
    EXPECT_EQ(out.pixels, ImageRGB16(image.width, image.height, 3, 0xA5A5).pixels);
}

} // namespace MP_calcPixelHistogramEqualize_test
