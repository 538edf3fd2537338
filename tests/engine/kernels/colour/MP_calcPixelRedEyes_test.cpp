// Red eyes: the pull of red towards the mean of green and blue, in both
// workers, at the strengths whose results the formula fixes.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace MP_calcPixelRedEyes_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

TEST(RedEyes, RedIsPulledTowardsTheMeanOfGreenAndBlue)
{
    testsupport::EnsureEngineStarted();
    struct Case
    {
        const char *why;
        float strength;
        uint16_t in[3];
        uint16_t red; // green and blue never change
    };
    const Case cases[] = {
        {"default, ratio 6: k = 1, red becomes the mean", 0.5f, {60000, 10000, 10000}, 10000},
        {"default, ratio 3: k = 0.375", 0.5f, {30000, 10000, 10000}, 22500},
        {"default, ratio 2.5 is not above the threshold", 0.5f, {25000, 10000, 10000}, 25000},
        {"100 %: grey never changes (m = red)", 1.0f, {33333, 33333, 33333}, 33333},
        {"100 %: pure red becomes m = 0", 1.0f, {65535, 0, 0}, 0},
        {"0 %: only red above five times the mean", 0.0f, {49000, 10000, 10000}, 49000},
        {"0 %: ratio 6, k = 0.75", 0.0f, {60000, 10000, 10000}, 22500},
    };
    for (const Case &c : cases)
        for (float opacity : {100.0f, 99.999f}) { // plain and blended worker
            SCOPED_TRACE(std::string(c.why) + (opacity < 100.0f ? ", blended" : ", plain"));
            auto p = Record(1);
            p->p[0][0] = c.strength;
            p->p[1][1] = opacity;
            const ImageRGB16 src = testsupport::MakeFlatRGB16(3, 2, c.in[0], c.in[1], c.in[2]);
            const ImageRGB16 out = Apply(MP_calcPixelRedEyes, src, *p);
            EXPECT_NEAR(out.at(2, 1, 0), c.red, opacity < 100.0f ? 2 : 0);
            EXPECT_NEAR(out.at(2, 1, 1), c.in[1], opacity < 100.0f ? 1 : 0);
            EXPECT_NEAR(out.at(2, 1, 2), c.in[2], opacity < 100.0f ? 1 : 0);
        }
}

} // namespace MP_calcPixelRedEyes_test
