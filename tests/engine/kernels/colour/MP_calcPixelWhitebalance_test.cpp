// Manual white balance: the gains of a picked colour, and the one place
// where the two workers differ: their mean of white (0.33333 against a
// division by 3).
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace MP_calcPixelWhitebalance_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 1;

// The picked colour sits in elements 2 to 4 of row 0, the opacity in percent in element 1 of the
// combo row.
std::unique_ptr<MP_Params> BalanceRecord(float r, float g, float b, float opacity)
{
    auto p = Record(kCombo);
    p->p[0][2] = r;
    p->p[0][3] = g;
    p->p[0][4] = b;
    p->p[kCombo][1] = opacity;
    return p;
}
} // namespace

TEST(Whitebalance, GainsOfThePickedColour)
{
    testsupport::EnsureEngineStarted();
    struct Case
    {
        const char *why;
        float colour[3];
        // At 99.999 the source's share is 0.00001, so even the 8400 steps between 40000 and 48400
        // shift the result by less than 0.1.
        float opacity; // 100: plain worker
        uint16_t in[3];
        uint16_t out[3];
    };
    // A gain is (m - colour)^2 with m = mean + 1, so a channel below the mean is raised. For
    // white, 3 * 0.33333 + 1 = 1.99999 gives 65535 * 0.99998 = 65533.7, cut to 65533. In the
    // clamping case 60000 * 1.21 = 72600 is held at 65535, while 65535 * 0.81 = 53083.
    const Case cases[] = {
        {"white, plain: each gain (1.99999 - 1)^2 just below 1", {1.0f, 1.0f, 1.0f}, 100.0f,
         {65535, 65535, 65535}, {65533, 65533, 65533}},
        {"white, blended: gains exactly 1", {1.0f, 1.0f, 1.0f}, 99.999f, {65535, 65535, 65535}, {65535, 65535, 65535}},
        {"white, blended, a colour", {1.0f, 1.0f, 1.0f}, 99.999f, {12345, 40000, 777}, {12345, 40000, 777}},
        // m = 1.9: gains 1.21, 1 and 0.81.
        {"a blue cast, blended", {0.8f, 0.9f, 1.0f}, 99.999f, {40000, 40000, 40000}, {48400, 40000, 32400}},
        {"a blue cast, plain", {0.8f, 0.9f, 1.0f}, 100.0f, {40000, 40000, 40000}, {48400, 40000, 32400}},
        {"gains above 1 clamp at white", {0.8f, 0.9f, 1.0f}, 100.0f, {60000, 0, 65535}, {65535, 0, 53083}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 src = testsupport::MakeFlatRGB16(5, 3, c.in[0], c.in[1], c.in[2]);
        const ImageRGB16 out =
            Apply(MP_calcPixelWhitebalance, src, *BalanceRecord(c.colour[0], c.colour[1], c.colour[2], c.opacity));
        // A case that expects its input back must match exactly; one that changes a channel gets 2
        // steps for float rounding and the blend.
        const int tolerance = c.in[0] == c.out[0] && c.in[1] == c.out[1] && c.in[2] == c.out[2] ? 0 : 2;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(4, 2, ch), c.out[ch], tolerance) << "channel " << ch;
    }
}

} // namespace MP_calcPixelWhitebalance_test
