// The two Gauss smoothing drivers: the blur size rule against the box blur it
// stands for, the blur sizes that leave the image as it is, the blended
// worker's opacity and geometry sets, and the colour transfer of the
// saturation variant against a slow reference written from its steps.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelGaussSmooth_test
{
using testsupport::ImageRGB16;

namespace
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

std::unique_ptr<MP_Params> Record(float radius, float method = 0.0f, float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->p[0][0] = radius;
    p->p[1][0] = method;
    p->p[1][1] = opacity;
    return p;
}

ImageRGB16 Apply(Driver driver, const ImageRGB16 &source, const MP_Params &base)
{
    auto params = std::make_unique<MP_Params>(base); // the geometry row is prepared in place
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                     params.get()),
              MP_SUCCESS);
    return out;
}

ImageRGB16 ApplyInPlace(Driver driver, const ImageRGB16 &source, const MP_Params &base)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 image = source;
    EXPECT_EQ(driver(image.width, image.height, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
    return image;
}

ImageRGB16 Blurred(const ImageRGB16 &source, int size)
{
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(MP_MT_BlurRGB16(size, 4, source.width, source.height, source.data(), out.data(), 6, 6), MP_SUCCESS);
    return out;
}

class GaussSmooth : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(GaussSmooth, BlurSizesBelowFourReturnTheSourceExactly)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(400, 300, 3);
    // 300 x p^1.3 x 0.48 < 4 up to p = 0.0253; slider 0 gives size 0.
    for (float slider : {0.0f, 0.02f}) {
        SCOPED_TRACE(slider);
        ASSERT_LT(MP_OpBlurSize(400, 300, slider), 4);
        EXPECT_TRUE(Apply(MP_calcPixelGaussSmooth, source, *Record(slider)).pixels == source.pixels);
        EXPECT_TRUE(ApplyInPlace(MP_calcPixelGaussSmooth, source, *Record(slider)).pixels == source.pixels);
        // The colour variant goes through the HSL round trip.
        EXPECT_TRUE(testsupport::ImagesNear(source, Apply(MP_calcPixelGaussSaturationSmooth, source, *Record(slider)), 1));
    }
}

TEST_F(GaussSmooth, FullSliderIsFourBoxPassesOfSize144On400x300)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(400, 300, 5);
    ASSERT_EQ(MP_OpBlurSize(400, 300, 1.0f), 144);
    const ImageRGB16 expected = Blurred(source, 144);
    // The plain worker writes the blur straight into the destination; with a
    // geometry set the blended worker reads it from the effect image, and
    // where the set's opacity reaches 1 it gives the blur too.
    EXPECT_TRUE(Apply(MP_calcPixelGaussSmooth, source, *Record(1.0f)).pixels == expected.pixels);
    EXPECT_TRUE(ApplyInPlace(MP_calcPixelGaussSmooth, source, *Record(1.0f)).pixels == expected.pixels);
    auto covered = Record(1.0f);
    const float strong[8] = {1.0f, 0.5f, 0.5f, 0.0f, 0.5f, 4.0f, 0.5f, 0.5f};
    std::copy(strong, strong + 8, covered->p[MP_GAUSS_SMOOTH_GEOMETRY_ROW]);
    auto prepared = std::make_unique<MP_Params>(*covered);
    ASSERT_EQ(MP_prepareGeometrySets(400, 300, MP_GAUSS_SMOOTH_GEOMETRY_ROW, prepared.get()), MP_SUCCESS);
    const ImageRGB16 viaBlend = Apply(MP_calcPixelGaussSmooth, source, *covered);
    int full = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            if (MP_calcGeometryMethodOpacity(x, y, 400, 300, MP_GAUSS_SMOOTH_GEOMETRY_ROW, prepared.get()) < 1.0f)
                continue;
            ++full;
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(viaBlend.at(x, y, c) - expected.at(x, y, c)), 1) << x << "," << y;
        }
    EXPECT_GT(full, 1000);
}

TEST_F(GaussSmooth, OpacityZeroAndPixelsOutsideAGeometrySetKeepTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(64, 48, 9);
    for (Driver driver : {MP_calcPixelGaussSmooth, MP_calcPixelGaussSaturationSmooth}) {
        EXPECT_TRUE(testsupport::ImagesNear(source, Apply(driver, source, *Record(0.5f, 0.0f, 0.0f)), 1));

        // One additive set over the left part: outside it the source, inside the effect.
        auto params = Record(0.5f);
        const float set[8] = {1.0f, 0.2f, 0.3f, 0.5f, 0.5f, 1.0f, 0.2f, 0.5f};
        std::copy(set, set + 8, params->p[MP_GAUSS_SMOOTH_GEOMETRY_ROW]);
        auto prepared = std::make_unique<MP_Params>(*params);
        ASSERT_EQ(MP_prepareGeometrySets(64, 48, MP_GAUSS_SMOOTH_GEOMETRY_ROW, prepared.get()), MP_SUCCESS);
        const ImageRGB16 result = Apply(driver, source, *params);
        int outside = 0, changedInside = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const float g = MP_calcGeometryMethodOpacity(x, y, 64, 48, MP_GAUSS_SMOOTH_GEOMETRY_ROW, prepared.get());
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(result.at(x, y, c) - source.at(x, y, c));
                    if (g <= 0.0f) {
                        ++outside;
                        ASSERT_LE(d, 1) << "outside the set at " << x << "," << y;
                    } else if (g > 0.5f && d > 1) {
                        ++changedInside;
                    }
                }
            }
        EXPECT_GT(outside, 0);
        EXPECT_GT(changedInside, 0) << "the set's centre should be smoothed";
    }
}

TEST_F(GaussSmooth, SaturationVariantTakesBlurredHueAndMeanSaturationAtOwnLightness)
{
    // Colour noise with grey pixels among it: grey stays grey. 81 columns:
    // the rows run four pixels at a time and the last one alone.
    ImageRGB16 source = testsupport::MakeNoiseRGB16(81, 60, 11);
    for (int y = 0; y < 60; y += 3)
        for (int x = 0; x < 81; x += 4)
            source.at(x, y, 1) = source.at(x, y, 2) = source.at(x, y, 0);
    const float slider = 0.4f;
    const ImageRGB16 blurred = Blurred(source, MP_OpBlurSize(81, 60, slider));
    const ImageRGB16 result = Apply(MP_calcPixelGaussSaturationSmooth, source, *Record(slider));
    ImageRGB16 expected(81, 60, 3);
    const float unit = 1.0f / 65535.0f;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 81; ++x) {
            float hs, ss, ls, he, se, le, rgb[3];
            MP_RGBtoHSL(source.at(x, y, 0) * unit, source.at(x, y, 1) * unit, source.at(x, y, 2) * unit, &hs, &ss, &ls);
            MP_RGBtoHSL(blurred.at(x, y, 0) * unit, blurred.at(x, y, 1) * unit, blurred.at(x, y, 2) * unit, &he, &se,
                        &le);
            MP_HSLtoRGB(he, std::sqrt(ss * se), ls, &rgb[0], &rgb[1], &rgb[2]);
            for (int c = 0; c < 3; ++c)
                expected.at(x, y, c) = (uint16_t)(std::fmin(std::fmax(rgb[c], 0.0f), 1.0f) * 65535.0f);
        }
    EXPECT_TRUE(testsupport::ImagesNear(expected, result, 0));
    for (int y = 0; y < 60; y += 3)
        for (int x = 0; x < 81; x += 4) {
            ASSERT_EQ(result.at(x, y, 0), result.at(x, y, 1)) << x << "," << y;
            ASSERT_EQ(result.at(x, y, 0), result.at(x, y, 2)) << x << "," << y;
        }
}

} // namespace MP_calcPixelGaussSmooth_test
