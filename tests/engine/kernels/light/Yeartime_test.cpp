// Season: the chain of the three colour steps against the same chain run
// step by step; the equal first and last knots (slider 1 still weighs
// October by 0.0004, which the palette step amplifies to some 16 units); the
// blended path at opacity 0.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace Yeartime_test
{
namespace
{
using testsupport::ImageRGB16;

std::unique_ptr<MP_Params> record(float day)
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = day;
    p->p[1][1] = 100.0f;
    return p;
}

ImageRGB16 run(const MP_Params &rec, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(rec);
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(MP_calcPixelYeartime(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(),
                                   6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

class Yeartime : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Yeartime, JulyIsTheChainOfItsThreeSteps)
{
    // Slider 0.5 lands just short of the July knot (the day scale keeps the
    // position below the last knot): April's settings weigh 1 - f.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(30, 20, 4);
    const float f = 0.5f * 4.0f * 0.9999f - 1.0f;
    const float april[10] = {0.5f, 0.55f, 0.8f, 0.85f, 0.55f, 0.5f, 0.5f, 0.5f, 0.4f, 0.45f};
    const float july[10] = {0.5f, 0.57f, 0.62f, 0.58f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    float palette[10];
    for (int k = 0; k < 10; ++k)
        palette[k] = f * july[k] + (1.0f - f) * april[k];
    auto p = record(0.5f);
    ImageRGB16 expected(30, 20, 3, 0);
    MP_Params step = *p;
    for (int k = 0; k < 8; ++k)
        step.p[k][0] = palette[k];
    step.p[8][0] = 0.0f;
    step.p[8][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelColorPalette(30, 20, const_cast<uint16_t *>(source.data()), expected.data(), 6, 6, &step),
              MP_SUCCESS);
    // Each step finds its geometry row empty, as the caller's is here.
    std::fill(std::begin(step.p[3]), std::end(step.p[3]), 0.0f);
    step.p[0][0] = palette[8];
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int k = 0; k < 12; ++k)
        step.p[1][k] = flat[k];
    step.p[2][0] = 0.0f;
    step.p[2][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelColorTemperature(30, 20, expected.data(), expected.data(), 6, 6, &step), MP_SUCCESS);
    std::fill(std::begin(step.p[5]), std::end(step.p[5]), 0.0f);
    step.p[0][0] = 1.0f;
    step.p[1][0] = 0.0f;
    step.p[2][0] = palette[9];
    step.p[3][0] = 0.5f;
    step.p[4][0] = 0.0f;
    step.p[4][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelLightShadow(30, 20, expected.data(), expected.data(), 6, 6, &step), MP_SUCCESS);
    const ImageRGB16 out = run(*p, source);
    EXPECT_EQ(out.pixels, expected.pixels);
    EXPECT_NE(out.pixels, source.pixels);
}

TEST_F(Yeartime, DecemberEndsWhereJanuaryBegins)
{
    const ImageRGB16 source = testsupport::MakeRampRGB16(64, 8);
    EXPECT_TRUE(testsupport::ImagesNear(run(*record(0.0f), source), run(*record(1.0f), source), 24));
}

TEST_F(Yeartime, BlendedAtOpacityZeroKeepsTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(24, 18, 3);
    auto p = record(0.3f);
    p->p[1][1] = 0.0f;
    const ImageRGB16 out = run(*p, source);
    EXPECT_TRUE(testsupport::ImagesNear(source, out, 1));
    EXPECT_NE(run(*record(0.3f), source).pixels, source.pixels);
}

} // namespace Yeartime_test
