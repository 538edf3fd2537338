// The fractal operator: default rendering, tint, layer combo, in-place use
// and independence of the thread count.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelMandelbrot_test
{
namespace
{
// The operator's default settings (its definition entry).
std::unique_ptr<MP_Params> defaultParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    MP_Params &p = *params;
    p.p[0][0] = 0.0241f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.25f;
    p.p[4][0] = 0.5f;
    p.p[6][0] = 0.5f;
    p.p[6][1] = 0.5f;
    p.p[7][2] = 0.5f;
    p.p[7][3] = 0.7f;
    p.p[7][4] = 0.7f;
    p.p[8][1] = 100.0f;
    return params;
}

testsupport::ImageRGB16 render(const MP_Params &base, int width, int height,
                               const testsupport::ImageRGB16 *source = nullptr)
{
    auto params = std::make_unique<MP_Params>(base); // the driver rewrites its geometry row
    testsupport::ImageRGB16 out = source ? *source : testsupport::MakeFlatRGB16(width, height, 1, 2, 3);
    EXPECT_EQ(MP_calcPixelMandelbrot(width, height, out.data(), out.data(), 6, 6, params.get()), 0);
    return out;
}
} // namespace

TEST(Mandelbrot, DefaultSettingsDrawTheSetInBlackOnATintedRamp)
{
    const auto image = render(*defaultParams(), 250, 250);
    // Centre (-0.65, 0), 3.3 units across: pixel (159, 125) is c = (-0.2, 0),
    // inside the main cardioid.
    EXPECT_EQ(image.at(159, 125, 0) + image.at(159, 125, 1) + image.at(159, 125, 2), 0);
    // The corner escapes after one step: 1 - (1/192 + 0.5) of the tint, whose
    // strongest channels (green, blue) weigh 1 and red 0.501 / 0.701.
    EXPECT_EQ(image.at(0, 0, 0), 23174);
    EXPECT_EQ(image.at(0, 0, 1), 32426);
    EXPECT_EQ(image.at(0, 0, 2), 32426);
    // The row on the real axis is rendered with ci = 0 exactly: left of the
    // set lies the antenna, which never escapes.
    EXPECT_EQ(image.at(60, 125, 1), 0);
}

TEST(Mandelbrot, BlackTintStillGivesAGreyRamp)
{
    auto params = defaultParams();
    params->p[7][2] = params->p[7][3] = params->p[7][4] = 0.0f;
    params->p[5][0] = 1.0f / 9.0f; // 2 x 2 samples per pixel
    const auto image = render(*params, 40, 30);
    int coloured = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(image.at(x, y, 0), image.at(x, y, 1)) << x << "," << y;
            ASSERT_EQ(image.at(x, y, 1), image.at(x, y, 2)) << x << "," << y;
            coloured += image.at(x, y, 0) > 0;
        }
    EXPECT_GT(coloured, 0);
}

TEST(Mandelbrot, HalfOpacityMixesWithTheSource)
{
    auto params = defaultParams();
    const auto plain = render(*params, 32, 24);
    const auto source = testsupport::MakeRampRGB16(32, 24);
    params->p[8][1] = 50.0f;
    const auto mixed = render(*params, 32, 24, &source);
    for (size_t i = 0; i < mixed.pixels.size(); ++i) {
        const int mean = (plain.pixels[i] + source.pixels[i]) / 2;
        ASSERT_NEAR(mixed.pixels[i], mean, 2) << "sample " << i; // float steps, truncated twice
    }
}

TEST(Mandelbrot, SameResultAtEveryThreadCountAndInPlace)
{
    auto params = defaultParams();
    params->p[1][0] = 0.05f; // zoom in a little, so the border has detail
    params->p[5][0] = 1.0f / 9.0f;
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(render(*params, 37, 70).pixels); }));

    params->p[8][1] = 60.0f; // the blended worker reads the source
    const auto source = testsupport::MakeNoiseRGB16(33, 21, 7);
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(source.pixels), [&](const void *src, void *dst) {
        auto copy = std::make_unique<MP_Params>(*params);
        return MP_calcPixelMandelbrot(33, 21, (uint16_t *)src, (uint16_t *)dst, 6, 6, copy.get());
    }));
}

TEST(Mandelbrot, EmptyAndTinyImages)
{
    auto params = defaultParams();
    uint16_t pixel[3] = {7, 7, 7};
    EXPECT_EQ(MP_calcPixelMandelbrot(0, 5, pixel, pixel, 6, 6, params.get()), 0);
    EXPECT_EQ(pixel[0], 7); // nothing written
    EXPECT_EQ(MP_calcPixelMandelbrot(1, 1, pixel, pixel, 6, 6, params.get()), 0);
    EXPECT_NE(pixel[0], 7); // one pass of the eight covers the only row

    params->p[5][0] = -3.0f; // out of the slider's range: still one sample, no division by zero
    EXPECT_EQ(MP_calcPixelMandelbrot(1, 1, pixel, pixel, 6, 6, params.get()), 0);
}

} // namespace MP_calcPixelMandelbrot_test
