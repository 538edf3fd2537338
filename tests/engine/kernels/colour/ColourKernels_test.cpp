// What all colour kernels promise: the same bytes at every thread count and in
// place as out of place (style operators call them in place), and pixels
// outside every geometry set keep their colour.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ColourKernels_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
struct Kernel
{
    const char *name;
    Driver driver;
    int comboRow;
    int geometryRow;
    void (*set)(MP_Params &); // settings with a visible effect
};

void sepia(MP_Params &p)
{
    const float mask[12] = {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(mask, mask + 12, p.p[0]);
    p.p[1][2] = 0.9f;
    p.p[1][3] = 0.8f;
    p.p[1][4] = 0.6f;
}
void exchange(MP_Params &p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.9f;
}

const Kernel kKernels[] = {
    {"Negative", MP_calcPixelNegative, 0, MP_NEGATIVE_GEOMETRY_ROW, [](MP_Params &) {}},
    {"Sepia", MP_calcPixelSepia, 2, MP_SEPIA_GEOMETRY_ROW, sepia},
    {"ColorExchange", MP_calcPixelColorExchange, 3, MP_COLOREXCHANGE_GEOMETRY_ROW, exchange},
};
} // namespace

TEST(ColourKernels, SameBytesAtEveryThreadCountAndInPlace)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(31, 300, 11);
    for (const Kernel &k : kKernels)
        for (float opacity : {100.0f, 60.0f}) { // plain and blended worker
            auto p = Record(k.comboRow);
            k.set(*p);
            p->p[k.comboRow][1] = opacity;
            const auto run = [&](const void *in, void *out) {
                MP_Params params = *p;
                return k.driver(31, 300, (uint16_t *)in, (uint16_t *)out, 6, 6, &params);
            };
            EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
                ImageRGB16 out(31, 300, 3);
                run(src.data(), out.data());
                return testsupport::BytesOf(out.pixels);
            })) << k.name << " at opacity " << opacity;
            EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(src.pixels), run))
                << k.name << " at opacity " << opacity;
        }
}

TEST(ColourKernels, PixelsOutsideEveryGeometrySetKeepTheirColour)
{
    testsupport::EnsureEngineStarted();
    // One additive set: flat inside a circle of radius 0.2 around the centre.
    const float set[8] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 40, 21);
    for (const Kernel &k : kKernels) {
        auto plainRecord = Record(k.comboRow);
        k.set(*plainRecord);
        auto p = std::make_unique<MP_Params>(*plainRecord);
        std::copy(set, set + 8, p->p[k.geometryRow]);
        const ImageRGB16 out = Apply(k.driver, src, *p);
        const ImageRGB16 plain = Apply(k.driver, src, *plainRecord);
        for (int c = 0; c < 3; ++c) {
            // One step: the blended worker carries the source through 0..1.
            EXPECT_NEAR(out.at(0, 0, c), src.at(0, 0, c), 1) << k.name;
            EXPECT_NEAR(out.at(39, 39, c), src.at(39, 39, c), 1) << k.name;
            // The plain Sepia worker computes in 14-bit fixed point, the
            // blended one in floats.
            EXPECT_NEAR(out.at(20, 20, c), plain.at(20, 20, c), 16) << k.name << ": full effect inside the set";
        }
    }
}

} // namespace ColourKernels_test
