// Grey16 mask toolkit: luminance plane, normalisation, inversion, blurs,
// local-detail and block-grid measures and the mask blend of two RGB16 images.
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace MP_Grey16Planes_test
{
namespace
{
using testsupport::ImageGrey16;
using testsupport::ImageRGB16;

// The grey-plane tests share this fixture. Panorama mode and per-pixel luminance are set through
// free functions and not held in the record, so a value set by one test outlives it unless it is
// put back. Both are therefore cleared before and after each test.
class Grey16Masks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
        // A new record per test keeps weights from carrying over. The luminance test sets just
        // lumr and counts on the other weights being zero.
        record = std::make_unique<MP_Params>();
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
    }
    // Runs the detail measure into a new plane and leaves the input as it was. The defaults mean
    // no luminance addition and no inversion. The thread count is read at each call, so a test can
    // change the setting between calls.
    ImageGrey16 Refine(const ImageGrey16 &in, float strength, float amount = 0.0f, float sign = 1.0f)
    {
        ImageGrey16 out(in.width, in.height, 1);
        MP_MT_CalcGrey16Refine(strength, amount, sign, 1, MP_UI_GetThreadCount(), in.width, in.height, in.data(),
                               out.data(), record.get());
        return out;
    }
    std::unique_ptr<MP_Params> record;
};

// The detail measure straight from its definition, for one pixel.
int ReferenceRefine(const ImageGrey16 &in, int x, int y, float s, bool wrap)
{
    // The noise floor falls from 0.0001 at strength 0 to 0.000001 at strength 1. It keeps the base
    // of the power above zero when the neighbourhood is uniform.
    const float eps = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    // The exponent runs from 0.8 at strength 0 down to 0.001 at strength 1, where even tiny
    // differences come out nearly white.
    const float gamma = 0.8f - sqrtf(s) * 0.799f;
    int sum = 0, count = 0;
    float values[9];
    int weights[9];
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            const int yy = y + dy;
            // Adding the width first keeps the remainder non-negative: column -1 of 13 becomes 12.
            if (wrap)
                xx = (xx + in.width) % in.width;
            // Neighbours outside the plane are dropped, not clamped. A corner averages 4 values
            // and a border pixel 6. Rows are dropped in panorama mode too, since just xx was
            // wrapped.
            if (xx < 0 || xx >= in.width || yy < 0 || yy >= in.height)
                continue;
            values[count] = in.at(xx, yy);
            // Weights are 4 for the centre, 2 for direct neighbours and 1 for diagonals, 16 in
            // total for a full neighbourhood.
            weights[count] = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
            sum += in.at(xx, yy);
            ++count;
        }
    // The mean is unweighted, while the variance below uses the weights. Results are compared for
    // exact equality, so keep the order and type of these float operations: a rounding change can
    // move the truncated value by one.
    const float mean = (float)sum * (1.0f / (float)count);
    float var = 0.0f;
    int wsum = 0;
    for (int i = 0; i < count; ++i) {
        const float d = mean - values[i];
        var += (float)weights[i] * (d * d);
        wsum += weights[i];
    }
    var /= (float)wsum;
    // The variance is scaled to 0..1 and then squeezed into eps..1, so the result lies between the
    // floor and 65535. The cast truncates.
    return (int)(65535.0f * powf(var * (1.0f / (65535.0f * 65535.0f)) * (1.0f - eps) + eps, gamma));
}

TEST_F(Grey16Masks, LuminanceFromRecordOrPerPixelWeights)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(19, 7, 11);
    ImageGrey16 grey(19, 7, 1);
    // With red weight 1 and the others zero, the grey value must equal the red channel exactly.
    record->lumr = 1.0f;
    MP_MT_CalcGrey16Luminance(src.data(), nullptr, grey.data(), 19, 7, record.get());
    for (int x = 0; x < 19; ++x)
        EXPECT_EQ(grey.at(x, 4), src.at(x, 4, 0));

    // A weight of 32767 is just under one in 15-bit fixed point, so green comes back slightly low:
    // 20000 gives 19999. The largest product, 65535 * 32767, still fits a signed 32-bit int.
    const ImageRGB16 weights = testsupport::MakeFlatRGB16(19, 7, 0, 32767, 0);
    // lumr is still 1 here, so a result taken from the record would show red and fail the green
    // check.
    MP_UI_SetLuminancePerPixel(0x2221);
    MP_MT_CalcGrey16Luminance(src.data(), weights.data(), grey.data(), 19, 7, record.get());
    for (int x = 0; x < 19; ++x)
        EXPECT_EQ(grey.at(x, 4), (src.at(x, 4, 1) * 32767) >> 15) << "the pixel's own weights pick green";
}

TEST_F(Grey16Masks, NormalizeStretchesToFullRangeAndKeepsUniformPlanes)
{
    ImageGrey16 two = testsupport::MakeCheckerGrey16(10, 6, 2, 1000, 3000);
    MP_MT_CalcGrey16Normalize(two.data(), 10, 6, record.get());
    EXPECT_EQ(*std::min_element(two.pixels.begin(), two.pixels.end()), 0);
    // The top is 65532, not 65535, because values are stretched to 0..16383 and then multiplied by
    // 4.
    EXPECT_EQ(*std::max_element(two.pixels.begin(), two.pixels.end()), 65532);

    // A uniform plane has a range of zero, which cannot serve as the divisor, so the values must
    // stay as they are.
    ImageGrey16 uniform = testsupport::MakeFlatGrey16(10, 6, 777);
    MP_MT_CalcGrey16Normalize(uniform.data(), 10, 6, record.get());
    EXPECT_EQ(uniform.pixels, testsupport::MakeFlatGrey16(10, 6, 777).pixels);

    // Extremes are gathered from every band: place them in the first and last rows.
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        ImageGrey16 p = testsupport::MakeFlatGrey16(300, 900, 30000);
        p.at(5, 0) = 20000;
        p.at(7, 899) = 40000;
        p.at(9, 450) = 30001;
        MP_MT_CalcGrey16Normalize(p.data(), 300, 900, record.get());
        EXPECT_EQ(p.at(5, 0), 0);
        EXPECT_EQ(p.at(7, 899), 65532);
        // The division comes before the multiplication by 4: 10001 * 16383 / 20000 truncates to
        // 8192, which gives 32768. Multiplying by 65532 first would give 32769.
        EXPECT_EQ(p.at(9, 450), ((10001 * 16383) / 20000) * 4);
        return testsupport::BytesOf(p.pixels);
    }));
}

TEST_F(Grey16Masks, RefineOfUniformPlaneIsTheFloor)
{
    struct Case { float strength; int expected; };
    // With zero variance just the floor term remains: 0.0001 to the power 0.8 times 65535 is 41.3,
    // stored as 41. At strength 1 it is 0.000001 to the power 0.001, about 0.98628, stored as
    // 64635.
    for (const Case c : {Case{0.0f, 41}, Case{1.0f, 64635}}) {
        const ImageGrey16 out = Refine(testsupport::MakeFlatGrey16(6, 5, 1234), c.strength);
        for (uint16_t v : out.pixels)
            ASSERT_EQ(v, c.expected) << "strength " << c.strength;
    }
}

TEST_F(Grey16Masks, RefineMatchesItsDefinitionAtBordersAndAcrossThePanoramaSeam)
{
    ImageGrey16 in(13, 9, 1);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            in.at(x, y) = (uint16_t)((x * 7919 + y * 104729) % 65536);
    in.at(12, 4) = 65535; // bright pixel on the right edge, seen from column 0 in panorama mode
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const ImageGrey16 out = Refine(in, 0.5f);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(out.at(x, y), ReferenceRefine(in, x, y, 0.5f, panorama == 1))
                    << x << "," << y << " panorama " << panorama;
    }
    // The loop above ends with panorama on, so it is switched off before the thread comparison.
    MP_UI_SetPanoramaMode(0);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(Refine(in, 0.3f).pixels); }));
}

TEST_F(Grey16Masks, RefineLuminanceAdditionCapAndSign)
{
    ImageGrey16 in = testsupport::MakeFlatGrey16(4, 4, 65535);
    in.at(0, 0) = 32768; // its own term is 0; its neighbours differ, but the term looks at the pixel only
    // For white the term is 2 * (65535 - 32768) = 65534. Added to the floor of 41 it would pass
    // 65535, so without the cap a 16-bit store would wrap to a dark value.
    const ImageGrey16 lifted = Refine(in, 0.0f, 1.0f);
    EXPECT_EQ(lifted.at(3, 3), 65535) << "term 65534 on top of the floor is capped";
    EXPECT_EQ(lifted.at(0, 0), Refine(in, 0.0f).at(0, 0)) << "no term at mid-grey";

    const ImageGrey16 plain = Refine(in, 0.4f);
    // Sign -1 stores 65535 minus the finished value. The relation is exact because the inversion
    // works on the truncated integer.
    const ImageGrey16 inverted = Refine(in, 0.4f, 0.0f, -1.0f);
    for (size_t i = 0; i < plain.pixels.size(); ++i)
        EXPECT_EQ(inverted.pixels[i], 65535 - plain.pixels[i]);

    ImageGrey16 untouched = testsupport::MakeFlatGrey16(4, 4, 9);
    // With a null source the call must return without writing, so the 9 survives.
    MP_MT_CalcGrey16Refine(0.5f, 0, 1, 1, 4, 4, 4, nullptr, untouched.data(), record.get());
    EXPECT_EQ(untouched.at(1, 1), 9);
}

TEST_F(Grey16Masks, RefineLuminanceAdditionFollowsTheSignOfTheAmount)
{
    // A uniform plane at strength 0 has the floor 41 everywhere, so the stored
    // value is 41 + the term of the plane's own luminance L. A positive amount
    // lifts above mid-grey, a negative one below it; the term is never negative.
    struct Case
    {
        float amount;
        uint16_t lum;
        int expected;
        const char *why;
    };
    const Case cases[] = {
        {0.5f, 49152, 41 + 16384, "a > 0: int(a * 2 * (L - 32768))"},
        {0.5f, 20000, 41, "a > 0 below mid-grey: no term"},
        {-0.5f, 16384, 41 + 16383, "a < 0: int(a * (2 * L - 65534))"},
        {-1.0f, 0, 65535, "a = -1 on black: term 65534, capped"},
        {-1.0f, 40000, 41, "a < 0 above mid-grey: L counts as 32767, no term"},
    };
    for (const Case &c : cases) {
        const ImageGrey16 out = Refine(testsupport::MakeFlatGrey16(5, 4, c.lum), 0.0f, c.amount);
        for (uint16_t v : out.pixels)
            ASSERT_EQ(v, c.expected) << c.why;
    }
}

TEST_F(Grey16Masks, GuidedBlurPassesAndPanoramaWrap)
{
    const ImageGrey16 src = testsupport::MakeCheckerGrey16(40, 30, 3);
    ImageGrey16 temp(40, 30, 1);

    ImageGrey16 below = src;
    // The scratch plane comes from the caller and has the size of the image. Its contents
    // afterwards are not checked.
    MP_CalcGrey16GuidedBlur(below.data(), 40, 30, 0.9f, temp.data());
    EXPECT_EQ(below.pixels, src.pixels) << "radius below 1: nothing";

    // Radius 5.7: the clamping member with radius 5 over two passes.
    ImageGrey16 guided = src, direct = src;
    MP_CalcGrey16GuidedBlur(guided.data(), 40, 30, 5.7f, temp.data());
    MP_MT_BlurUnsignedShortBufferKernelSizeTemp(5, 2, 40, 30, direct.data(), direct.data(), 2, 2, temp.data());
    EXPECT_EQ(guided.pixels, direct.pixels);

    // A bright left column reaches the right edge only in panorama mode.
    ImageGrey16 column = testsupport::MakeFlatGrey16(40, 30, 0);
    for (int y = 0; y < 30; ++y)
        column.at(0, y) = 65535;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        ImageGrey16 p = column;
        MP_CalcGrey16GuidedBlur(p.data(), 40, 30, 4.0f, temp.data());
        // Row 15 lies away from the top and bottom. Column 39 is 39 columns from the bright one
        // directly but next to it across the seam, so a radius of 4 reaches it just by wrapping.
        EXPECT_EQ(p.at(39, 15) > 0, panorama == 1) << "panorama " << panorama;
    }
}

TEST_F(Grey16Masks, ArtifactsFollowTheBlockGridFromTheOrigin)
{
    // 13 x 11: the second blocks are cut by the image edge, and the grid stays
    // anchored at the top left corner whatever the size.
    const ImageGrey16 lum = testsupport::MakeFlatGrey16(13, 11, 20000);
    for (float strength : {0.0f, 0.8f, 1.0f}) {
        ImageGrey16 out(13, 11, 1);
        MP_MT_CalcGrey16Artifacts(strength, 0.0f, 1.0f, 4, 13, 11, lum.data(), out.data(), record.get());
        // The exponent falls from 8 at strength 0 to 1 at strength 1, so higher strength brightens
        // the inside of a block while its corners stay at 65535.
        const float gamma = (1.0f - strength) * 7.0f + 1.0f;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x) {
                // The centre of an 8 x 8 block lies between pixels at 3.5, and the distance is
                // divided by that of a corner. Pixel (3, 4) gives 1/7, which at strength 1 is
                // about 9362. The reference uses double, hence the tolerance of 1.
                const double d = std::hypot((x % 8) - 3.5, (y % 8) - 3.5) / (3.5 * std::sqrt(2.0));
                ASSERT_NEAR(out.at(x, y), 65535.0 * std::pow(d, (double)gamma), 1.0)
                    << x << "," << y << " strength " << strength;
            }
        for (const auto &corner : {std::pair{0, 0}, std::pair{7, 0}, std::pair{0, 7}, std::pair{7, 7},
                                   std::pair{8, 8}})
            EXPECT_EQ(out.at(corner.first, corner.second), 65535) << corner.first << "," << corner.second;
        EXPECT_LT(out.at(3, 4), out.at(1, 4)) << "lowest in the middle of the block";
    }

    // Luminance addition from the pixel's own luminance, cap, and the sign.
    ImageGrey16 bright = testsupport::MakeFlatGrey16(13, 11, 49152);
    ImageGrey16 plain(13, 11, 1), lifted(13, 11, 1), inverted(13, 11, 1);
    MP_MT_CalcGrey16Artifacts(0.5f, 0.0f, 1.0f, 4, 13, 11, bright.data(), plain.data(), record.get());
    MP_MT_CalcGrey16Artifacts(0.5f, 0.5f, 1.0f, 4, 13, 11, bright.data(), lifted.data(), record.get());
    MP_MT_CalcGrey16Artifacts(0.5f, 0.0f, -1.0f, 4, 13, 11, bright.data(), inverted.data(), record.get());
    for (size_t i = 0; i < plain.pixels.size(); ++i) {
        // The term for 49152 at amount 0.5 is 0.5 * 2 * (49152 - 32768) = 16384.
        ASSERT_EQ(lifted.pixels[i], std::min(65535, plain.pixels[i] + 16384));
        ASSERT_EQ(inverted.pixels[i], 65535 - plain.pixels[i]);
    }
    ImageGrey16 untouched = testsupport::MakeFlatGrey16(4, 4, 9);
    MP_MT_CalcGrey16Artifacts(0.5f, 0, 1, 4, 4, 4, nullptr, untouched.data(), record.get());
    EXPECT_EQ(untouched.at(1, 1), 9);
}

TEST_F(Grey16Masks, InvertOnlyWithAFlag)
{
    const ImageGrey16 ramp = testsupport::MakeRampGrey16(17, 5);
    ImageGrey16 kept = ramp, inverted = ramp;
    MP_MT_CalcGrey16Invert(kept.data(), 17, 5, 0, record.get());
    MP_MT_CalcGrey16Invert(inverted.data(), 17, 5, 1, record.get());
    EXPECT_EQ(kept.pixels, ramp.pixels);
    for (size_t i = 0; i < ramp.pixels.size(); ++i)
        ASSERT_EQ(inverted.pixels[i], 65535 - ramp.pixels[i]);
}

TEST_F(Grey16Masks, BlurSharesTheRadiusOutRoundedUp)
{
    const ImageGrey16 src = testsupport::MakeCheckerGrey16(40, 30, 3);
    struct Case
    {
        float radius;
        int passes; // of the clamping member, which shares out ceil(radius / passes)
        int memberRadius;
        const char *why;
    };
    const Case cases[] = {
        {0.99f, 0, 0, "below 1: nothing"},
        {1.0f, 1, 1, "exactly 1: one pass"},
        {9.7f, 2, 9, "above 1: two passes of 5 and 4, the radius truncated"},
    };
    for (const Case &c : cases) {
        ImageGrey16 blurred = src, direct = src;
        ASSERT_EQ(MP_CalcGrey16Blur(blurred.data(), 40, 30, c.radius), MP_SUCCESS);
        // With zero passes the reference stays a plain copy of the source, so the comparison then
        // proves that the blur changed nothing.
        if (c.passes > 0)
            MP_MT_BlurUnsignedShortBufferKernelSize(c.memberRadius, c.passes, 40, 30, direct.data(), direct.data(), 2,
                                                    2);
        EXPECT_EQ(blurred.pixels, direct.pixels) << c.why;
    }

    // Panorama mode: the wrap-around member, radius in p[0][0], passes in p[1][0].
    MP_UI_SetPanoramaMode(1);
    ImageGrey16 wrapped = src, direct = src;
    ASSERT_EQ(MP_CalcGrey16Blur(wrapped.data(), 40, 30, 6.5f), MP_SUCCESS);
    MP_Params wrap{};
    // The radius goes in with its fraction here, whereas the clamping case above gets 9 for 9.7.
    wrap.p[0][0] = 6.5f;
    wrap.p[1][0] = 2.0f;
    MP_BlurGrey16SeemlessKernelSize(40, 30, direct.data(), direct.data(), 2, 2, &wrap);
    EXPECT_EQ(wrapped.pixels, direct.pixels);
}

TEST_F(Grey16Masks, BlendByMaskKeepsImageWhereWhiteAndBaseWhereBlack)
{
    const ImageRGB16 base = testsupport::MakeFlatRGB16(16, 9, 0, 1000, 40000);
    const ImageRGB16 image = testsupport::MakeFlatRGB16(16, 9, 65535, 3000, 20000);

    ImageRGB16 black = image;
    // The third argument is both input and output, so each check starts from a new copy of the
    // image. The temporary mask lives until the end of the full expression, which covers the call.
    MP_MT_BlendByMask16(16, 9, base.data(), black.data(), testsupport::MakeFlatGrey16(16, 9, 0).data());
    EXPECT_EQ(black.pixels, base.pixels);

    ImageRGB16 white = image;
    MP_MT_BlendByMask16(16, 9, base.data(), white.data(), testsupport::MakeFlatGrey16(16, 9, 65535).data());
    EXPECT_EQ(white.at(4, 4, 0), 65531) << "65535 over 0 with m = 16383";

    const ImageGrey16 ramp = testsupport::MakeRampGrey16(16, 9);
    ImageRGB16 mixed = image;
    MP_MT_BlendByMask16(16, 9, base.data(), mixed.data(), ramp.data());
    // The mask is cut to 14 bits, so m is at most 16383 and white falls just short of full weight.
    // Black is exact, as the base then has weight 16384. A mask of 32768 gives m = 8192 and mixes
    // 20000 and 40000 to 30000.
    const int m = ramp.at(7, 2) >> 2;
    EXPECT_EQ(mixed.at(7, 2, 2), (20000 * m + 40000 * (16384 - m)) >> 14);

    ImageRGB16 kept = image;
    MP_MT_BlendByMask16(16, 9, base.data(), kept.data(), nullptr);
    EXPECT_EQ(kept.pixels, image.pixels);
}
TEST_F(Grey16Masks, AmountFadesTowardsWhite)
{
    const ImageGrey16 ramp = testsupport::MakeRampGrey16(17, 5);
    const struct
    {
        float amount;
        int atZero; // what a 0 becomes
        // Amounts of 1 or more leave the plane alone. At 1.5 the fade formula would turn a 0 into
        // -32767.5, which does not fit the 16-bit range.
        bool unchanged;
    } cases[] = {{0.5f, 32767, false}, {0.0f, 65535, false}, {1.0f, 0, true}, {1.5f, 0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        ImageGrey16 faded = ramp;
        faded.pixels[0] = 0;
        // Despite its name this holds the input before fading. The formula below is applied to it
        // pixel by pixel.
        ImageGrey16 expected = faded;
        MP_MT_CalcGrey16Amount(faded.data(), 17, 5, c.amount, record.get());
        if (c.unchanged) {
            EXPECT_EQ(faded.pixels, expected.pixels);
            continue;
        }
        EXPECT_EQ(faded.pixels[0], c.atZero);
        for (size_t i = 0; i < ramp.pixels.size(); ++i)
            ASSERT_EQ(faded.pixels[i],
                      (int)((float)expected.pixels[i] * c.amount + (1.0f - c.amount) * 65535.0f));
    }
}

TEST_F(Grey16Masks, MinKeepsTheSmallerValue)
{
    const ImageGrey16 ramp = testsupport::MakeRampGrey16(23, 7);
    ImageGrey16 mask = testsupport::MakeCheckerGrey16(23, 7, 3);
    // The mask is overwritten in place, so its old values are saved for the comparison.
    const ImageGrey16 before = mask;
    MP_MT_CalcGrey16Min(mask.data(), ramp.data(), 23, 7, record.get());
    for (size_t i = 0; i < mask.pixels.size(); ++i)
        ASSERT_EQ(mask.pixels[i], std::min(before.pixels[i], ramp.pixels[i]));
}

TEST_F(Grey16Masks, PreviewBlendsTheMaskIntoEveryChannel)
{
    const ImageRGB16 image = testsupport::MakeRampRGB16(16, 9);
    const ImageGrey16 mask = testsupport::MakeCheckerGrey16(16, 9, 2);
    // The weights 2 and 3 sit on either side of the cut-off: below 3 the image stays unchanged. At
    // 3, a white mask over black gives 65535 * 3 >> 14 = 11.
    for (int weight : {0, 2, 3, 8000, 16384}) {
        SCOPED_TRACE(weight);
        ImageRGB16 shown = image;
        MP_MT_BlendGrey16IntoRGB16(shown.data(), mask.data(), 16, 9, weight, record.get());
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int expected = weight < 3 ? image.at(x, y, c)
                                                    : (image.at(x, y, c) * (16384 - weight) + mask.at(x, y) * weight) >> 14;
                    ASSERT_EQ(shown.at(x, y, c), expected) << x << "," << y;
                }
        // At 16384 the image's share is zero and the shift undoes the multiplication exactly, so
        // the mask appears without loss.
        if (weight == 16384) {
            EXPECT_EQ(shown.at(5, 3, 1), mask.at(5, 3)) << "the mask as a grey picture";
        }
    }
}
} // namespace

} // namespace MP_Grey16Planes_test
