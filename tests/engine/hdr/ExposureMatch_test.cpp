// The exposure curve and the search for the curve that meets a target mean.
#include "engine/hdr/MP_ExposureMatch.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "tests/engine/hdr/AlignTestSupport.h"
#include "tests/support/NothrowAllocations.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace ExposureMatch_test
{
namespace
{

using aligntest::AlignSettingsTest;
using testsupport::ImageRGB16;
using ExposureMatch = AlignSettingsTest;

// Value initialisation clears the other fields, so a test curve differs from another in a and b
// alone: a goes into row 0 of p, b into row 1, both in column 0.
MP_Params Curve(float a, float b)
{
    MP_Params params{};
    params.p[0][0] = a;
    params.p[1][0] = b;
    return params;
}

// Takes the image by value, so the caller's pixels stay untouched while the curve runs in place on
// the copy, with the same buffer as source and destination. The curve's a is fixed at 0.5, so b
// alone sets the brightness.
ImageRGB16 Apply(ImageRGB16 image, float b)
{
    const MP_Params params = Curve(0.5f, b);
    EXPECT_EQ(MP_SUCCESS, MP_ApplyExposureGamma(image.width, image.height, image.data(), image.data(), 6, 6, &params));
    return image;
}

float Mean(const ImageRGB16 &image)
{
    return MP_GetAverageLuminanceFull((float)image.width, (float)image.height, image.data());
}

TEST_F(ExposureMatch, CurveTable)
{
    // Every 16-bit value once per channel slot.
    ImageRGB16 all(256, 256, 3);
    // 256 x 256 x 3 is three runs of 65536 values. Since 65536 % 3 is 1, each run starts one
    // channel later, which puts a value in a different channel in each run. In the first run the
    // index equals the value.
    for (size_t i = 0; i < all.pixels.size(); ++i)
        all.pixels[i] = (uint16_t)(i % 65536);
    // With a = 0.5 the exponents used here are (1.5 - b)^1.3. For b = 1 that is 0.5^1.3, about
    // 0.406, and lifts 0.25 to about 0.57; for b = 0 it is 1.5^1.3, about 1.69, and lowers 0.5 to
    // about 0.31. At b = 1.7 the base would be negative.
    struct Case
    {
        const char *why;
        float a, b;
        uint16_t in, out;
    } cases[] = {
        {"b = 1 brightens with E = 0.5^1.3 / 1 ^ 1.3", 0.5f, 1.0f, 16384,
         (uint16_t)(int)(powf(16384 * 1.5259022e-05f, powf(0.5f, 1.3f)) * 65535.0f)},
        {"b = 0 darkens", 0.5f, 0.0f, 32768, (uint16_t)(int)(powf(32768 * 1.5259022e-05f, powf(1.5f, 1.3f)) * 65535.0f)},
        {"white stays white", 0.5f, 0.2f, 65535, 65535},
        {"black stays black", 0.5f, 1.2f, 0, 0},
        {"b above 1.5 has no exponent: identity", 0.5f, 1.7f, 1234, 1234},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const MP_Params params = Curve(c.a, c.b);
        ImageRGB16 out(256, 256, 3, 0);
        ASSERT_EQ(MP_SUCCESS, MP_ApplyExposureGamma(256, 256, all.data(), out.data(), 6, 6, &params));
        // The input value serves as the index, which works because the first 65536 entries of the
        // source hold their own index.
        EXPECT_EQ(c.out, out.pixels[c.in]);
    }
    // a = b: every value itself or the one below.
    const MP_Params same = Curve(0.3f, 0.3f);
    // Equal a and b make the exponent 1, but scaling to 0..1 and back in float and then dropping
    // the fraction can still cost one step.
    ImageRGB16 out(256, 256, 3, 0);
    ASSERT_EQ(MP_SUCCESS, MP_ApplyExposureGamma(256, 256, all.data(), out.data(), 6, 6, &same));
    for (size_t i = 0; i < out.pixels.size(); ++i)
        ASSERT_TRUE(out.pixels[i] == all.pixels[i] || out.pixels[i] + 1 == all.pixels[i]) << i;

    // Allows no nothrow array allocation from here to the end of the test, so the call has to
    // report the failure of its first one.
    const testalloc::FailNothrowArrays fail(0);
    EXPECT_EQ(MP_OUTOFMEMORY, MP_ApplyExposureGamma(256, 256, all.data(), out.data(), 6, 6, &same));
}

TEST_F(ExposureMatch, BringsTheMeanToTheTarget)
{
    const ImageRGB16 full = testsupport::MakeGradientRGB16(160, 120, 20000, 15000);
    const ImageRGB16 preview = testsupport::MakeGradientRGB16(80, 60, 20000, 15000);
    for (const float target : {0.5f, 0.15f}) {
        SCOPED_TRACE(target);
        // Fresh copies for each target, because the call overwrites both images.
        ImageRGB16 f = full, p = preview;
        ASSERT_EQ(MP_SUCCESS, MP_MatchExposureGamma(160, 120, 80, 60, Mean(preview), target, f.data(), nullptr, p.data()));
        EXPECT_NEAR(target, Mean(p), 0.01f);
        // The search is given the mean of the preview alone, so this checks that the curve found
        // there also suits the full image, which has four times the pixels.
        EXPECT_NEAR(target, Mean(f), 0.01f);
    }
}

TEST_F(ExposureMatch, EndsOfTheSearch)
{
    {
        SCOPED_TRACE("within 0.0001 of the target: nothing tried, nothing changed");
        const ImageRGB16 image = testsupport::MakeGradientRGB16(40, 40, 30000, 9000);
        ImageRGB16 f = image, p = image;
        const float mean = Mean(image);
        ASSERT_EQ(MP_SUCCESS, MP_MatchExposureGamma(40, 40, 40, 40, mean, mean + 0.00009f, f.data(), nullptr, p.data()));
        // Exact equality matters here: even the neutral curve may lower a value by one, so a curve
        // applied needlessly could show up as changed pixels.
        EXPECT_EQ(image.pixels, f.pixels);
        EXPECT_EQ(image.pixels, p.pixels);
    }
    {
        SCOPED_TRACE("0.99 for a near-black image: ten candidates, the last and brightest applied");
        // Half of it black, which no curve lifts: the mean stays below 0.5,
        // so every candidate brightens further and beats the one before.
        ImageRGB16 image = testsupport::MakeGradientRGB16(40, 40, 300, 200);
        std::fill(image.pixels.begin(), image.pixels.begin() + image.pixels.size() / 2, 0);
        ImageRGB16 f = image, p = image;
        ASSERT_EQ(MP_SUCCESS, MP_MatchExposureGamma(40, 40, 40, 40, Mean(image), 0.99f, f.data(), nullptr, p.data()));
        // h = 512 + 256 + .. + 1 = 1023.
        const ImageRGB16 expected = Apply(image, 0.5f + 1023.0f / 1024.0f);
        EXPECT_EQ(expected.pixels, f.pixels);
        EXPECT_EQ(expected.pixels, p.pixels);
    }
    {
        SCOPED_TRACE("a preview under 8 x 8 is measured on 2 x 2");
        const ImageRGB16 image = testsupport::MakeGradientRGB16(3, 3, 10000, 3000);
        ImageRGB16 f = image, p = image;
        ASSERT_EQ(MP_SUCCESS, MP_MatchExposureGamma(3, 3, 3, 3, Mean(image), 0.4f, f.data(), nullptr, p.data()));
        // Four samples are a coarse measure of the image, so the test asks only for a move towards
        // the target and not for a mean near 0.4.
        EXPECT_GT(Mean(p), Mean(image));
        // Both copies start out equal and have the same size, so one curve applied to both must
        // give equal pixels.
        EXPECT_EQ(f.pixels, p.pixels);
    }
}

TEST_F(ExposureMatch, NoWorkMemoryLeavesBothImagesAsTheyWere)
{
    const ImageRGB16 image = testsupport::MakeGradientRGB16(40, 40, 10000, 3000);
    // Fails the first, second and third allocation in turn. Each failure must be noticed before
    // either image is written, or one would be changed without the other.
    for (int allowed = 0; allowed < 3; ++allowed) {
        SCOPED_TRACE(allowed);
        ImageRGB16 f = image, p = image;
        const testalloc::FailNothrowArrays fail(allowed);
        // The mean and the target are constants far more than 0.0001 apart, so the call cannot
        // return early and has to ask for its work memory.
        EXPECT_EQ(MP_OUTOFMEMORY, MP_MatchExposureGamma(40, 40, 40, 40, 0.15f, 0.5f, f.data(), nullptr, p.data()));
        EXPECT_EQ(image.pixels, f.pixels);
        EXPECT_EQ(image.pixels, p.pixels);
    }
}

TEST_F(ExposureMatch, ExposuresAreMatchedOnSeveralThreadsAtOnce)
{
    // Previews large enough for the area-average resize.
    const ImageRGB16 image = aligntest::MakeBlobsRGB16(200, 150, 10, 3);
    const float mean = Mean(image);
    ImageRGB16 ef = image, ep = image;
    // A single call before any worker starts gives the reference result; state shared between
    // calls would make a worker's images differ from it.
    MP_MatchExposureGamma(200, 150, 200, 150, mean, 0.6f, ef.data(), nullptr, ep.data());
    // Both vectors get their full size before the threads start, so no element moves while a
    // worker holds its data pointer, and each worker writes to its own pair.
    std::vector<ImageRGB16> fulls(6, image), previews(6, image);
    std::vector<std::thread> workers;
    for (int i = 0; i < 6; ++i)
        workers.emplace_back([&, i] {
            MP_MatchExposureGamma(200, 150, 200, 150, mean, 0.6f, fulls[i].data(), nullptr, previews[i].data());
        });
    for (std::thread &t : workers)
        t.join();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ef.pixels, fulls[i].pixels);
        EXPECT_EQ(ep.pixels, previews[i].pixels);
    }
}

} // namespace

} // namespace ExposureMatch_test
