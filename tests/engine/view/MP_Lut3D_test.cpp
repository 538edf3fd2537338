/*
 * Checks that a three-dimensional colour table is applied to a 16-bit RGB image by trilinear
 * interpolation. Repeatable noise images and tables go through MP_calcLUTtoImage, and the result
 * is compared with a slow lookup in double precision or with values that follow directly from the
 * table. The call overwrites its image, so a test that needs the original colours keeps a copy
 * first. One step of difference is allowed where rounding before the final truncation can tip a
 * value into the next integer; the other checks are exact.
 */
#include "engine/view/MP_Lut3D.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "tests/engine/view/LutTestSupport.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace MP_Lut3D_test
{
using namespace testsupport;
using namespace luttest;

namespace
{

// A linear congruential generator in wrapping 32-bit arithmetic, so the same seed and size give
// the same image on every run. The tests rely on this when they rebuild an input instead of
// copying it.
ImageRGB16 noiseImage(int width, int height, uint32_t seed)
{
    ImageRGB16 img(width, height, 3);
    for (uint16_t &v : img.pixels) {
        seed = seed * 1664525u + 1013904223u;
        // The upper half of the state is used because the low bits of such a generator repeat
        // after very short periods.
        v = (uint16_t)(seed >> 16);
    }
    return img;
}

// The clamp has to come before the cast, since converting a value outside the integer's range is
// undefined. The cast then truncates, as the stored values do. The argument must not be NaN, which
// the clamp would let through.
uint16_t expected16(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return (uint16_t)(int)(x * 65535.0);
}

// Slow reference: the sum of the eight weighted corner entries, in double,
// indexing the table straight from its documented layout.
void referenceLookup(const Table &t, int n, const uint16_t *px, double *out)
{
    int i0[3], i1[3];
    double f[3];
    for (int c = 0; c < 3; ++c) {
        // With n = 5 a sample of 40000 lands at 4 * 0.61036 = 2.441, between grid points 2 and 3
        // with a fraction of 0.441. A sample of 65535 lands exactly on 4; the upper index is then
        // held at 4 and the fraction is 0, so nothing past the table is read.
        const double x = (n - 1) * (px[c] / 65535.0);
        i0[c] = std::min((int)x, n - 1);
        i1[c] = std::min(i0[c] + 1, n - 1);
        f[c] = x - (int)x;
    }
    for (int c = 0; c < 3; ++c) {
        double sum = 0.0;
        // Bits 0, 1 and 2 of the corner number pick the upper neighbour in red, green and blue.
        // Corner 5 takes upper red, lower green and upper blue with the weight f[0] * (1 - f[1]) *
        // f[2]. The eight weights add up to 1.
        for (int corner = 0; corner < 8; ++corner) {
            const int r = corner & 1 ? i1[0] : i0[0];
            const int g = corner & 2 ? i1[1] : i0[1];
            const int b = corner & 4 ? i1[2] : i0[2];
            const double w = (corner & 1 ? f[0] : 1 - f[0]) * (corner & 2 ? f[1] : 1 - f[1]) *
                             (corner & 4 ? f[2] : 1 - f[2]);
            sum += w * t[entryIndex(n, r, g, b) + c];
        }
        out[c] = sum;
    }
}

// Gives the largest difference of any sample. The samples are widened to int first so that a
// negative difference does not wrap, and b must hold at least as many samples as a.
int maxDifference(const std::vector<uint16_t> &a, const std::vector<uint16_t> &b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs((int)a[i] - (int)b[i]));
    return worst;
}

using LutToImage = LutTest;

TEST_F(LutToImage, MatchesTheTrilinearReferenceWithinOneStep)
{
    // A noise table catches a swapped axis or stride; sizes 2, 5 and 17
    // cover the smallest grid, an odd one and the colour-harmony one.
    for (int n : {2, 5, 17}) {
        const Table t = noiseTable(n, 7u + n);
        ImageRGB16 img = noiseImage(61, 23, 99u);
        // The reference needs the colours from before the call, which writes its result over img.
        const ImageRGB16 input = img;
        MP_calcLUTtoImage(img.width, img.height, n, t.data(), 0, img.data());
        int worst = 0;
        for (size_t p = 0; p < img.pixels.size(); p += 3) {
            double ref[3];
            referenceLookup(t, n, &input.pixels[p], ref);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs((int)img.pixels[p + c] - (int)expected16(ref[c])));
        }
        EXPECT_LE(worst, 1) << "grid size " << n;
    }
}

// Black and white fall exactly on the first and last grid points, where the interpolation fraction
// is 0. The result must then be the entry itself, so no tolerance is given.
TEST_F(LutToImage, EndsOfTheRangeTakeTheEndEntriesExactly)
{
    const int n = 5;
    Table t = noiseTable(n, 3u);
    const float first[3] = {0.123f, 0.456f, 0.789f}, last[3] = {0.987f, 0.654f, 0.321f};
    std::copy(first, first + 3, t.begin());
    // The last three floats are the entry with the highest index on all three axes, the one that
    // white looks up.
    std::copy(last, last + 3, t.end() - 3);
    ImageRGB16 img(2, 1, 3);
    // Only the second pixel is set to white; the first is expected to start out black.
    std::fill(img.pixels.begin() + 3, img.pixels.end(), 65535);
    MP_calcLUTtoImage(2, 1, n, t.data(), 0, img.data());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(img.at(0, 0, c), (uint16_t)(int)(first[c] * 65535.0f)) << "channel " << c;
        EXPECT_EQ(img.at(1, 0, c), (uint16_t)(int)(last[c] * 65535.0f)) << "channel " << c;
    }
}

TEST_F(LutToImage, StoresTruncatedAndClampedValues)
{
    struct Case
    {
        float entry;
        uint16_t stored;
        const char *why;
    };
    const Case cases[] = {
        {0.99999f, 65534, "truncated, not rounded up"},
        {1.5f, 65535, "clamped above"},
        {-0.25f, 0, "clamped below"},
        {NAN, 0, "a NaN entry is never converted to an integer"},
    };
    for (const Case &k : cases) {
        // Every entry holds the same value, so the position of a pixel in the grid has no
        // influence and only the final conversion is tested.
        const Table t = makeTable(3, [&](float, float, float, float *e) { e[0] = e[1] = e[2] = k.entry; });
        ImageRGB16 img = noiseImage(7, 3, 5u);
        MP_calcLUTtoImage(img.width, img.height, 3, t.data(), 0, img.data());
        for (uint16_t v : img.pixels)
            ASSERT_EQ(v, k.stored) << k.why;
    }
}

// With one grid point n - 1 is 0, so each sample lands on index 0 and the upper neighbour has to
// be held there as well.
TEST_F(LutToImage, SingleEntryTableMapsEveryPixelToIt)
{
    const Table t = {0.25f, 0.5f, 0.75f};
    ImageRGB16 img = noiseImage(9, 4, 11u);
    MP_calcLUTtoImage(img.width, img.height, 1, t.data(), 0, img.data());
    for (size_t p = 0; p < img.pixels.size(); p += 3) {
        ASSERT_EQ(img.pixels[p], (uint16_t)(int)(0.25f * 65535.0f));
        ASSERT_EQ(img.pixels[p + 1], (uint16_t)(int)(0.5f * 65535.0f));
        ASSERT_EQ(img.pixels[p + 2], (uint16_t)(int)(0.75f * 65535.0f));
    }
}

// Interpolating between identity entries gives back the input up to float rounding, and the
// truncation can turn a tiny shortfall into one whole step.
TEST_F(LutToImage, IdentityTableKeepsTheImageWithinOneStep)
{
    const Table t = identityTable(17);
    ImageRGB16 img = noiseImage(64, 32, 21u);
    const std::vector<uint16_t> input = img.pixels;
    MP_calcLUTtoImage(img.width, img.height, 17, t.data(), 0, img.data());
    EXPECT_LE(maxDifference(img.pixels, input), 1);
}

TEST_F(LutToImage, LayerMethodBlendsOnlyAboveZero)
{
    // A table that lifts every colour; darken (2) keeps the input, so the
    // blend is visible, while 0 and negative methods store the plain lookup.
    const Table t = makeTable(9, [](float r, float g, float b, float *e) {
        e[0] = std::sqrt(r), e[1] = std::sqrt(g), e[2] = std::sqrt(b);
    });
    const ImageRGB16 input = noiseImage(31, 7, 13u);
    // Each run starts from a fresh copy, so the result of one method never becomes the input of
    // the next.
    auto run = [&](int method) {
        ImageRGB16 img = input;
        MP_calcLUTtoImage(img.width, img.height, 9, t.data(), method, img.data());
        return img.pixels;
    };
    const std::vector<uint16_t> plain = run(0);
    EXPECT_EQ(run(-3), plain);
    // Makes sure the table really changes the image. Otherwise the darken check below would pass
    // even if no blending took place.
    EXPECT_GT(maxDifference(plain, input.pixels), 1000);
    // Darken is the smaller value in each channel. A square root never lowers a value between 0
    // and 1, so the expected image is close to the input.
    std::vector<uint16_t> darkened(plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        darkened[i] = std::min(plain[i], input.pixels[i]);
    EXPECT_LE(maxDifference(run(2), darkened), 1);
}

TEST_F(LutToImage, EveryRowOnceAtAnyThreadCount)
{
    // Halving is not idempotent, so a row processed twice would show.
    const Table half = makeTable(5, [](float r, float g, float b, float *e) {
        e[0] = r * 0.5f, e[1] = g * 0.5f, e[2] = b * 0.5f;
    });
    const ImageRGB16 input = noiseImage(13, 3, 17u);
    // Eight threads for three rows leave more threads than work, the case in which a faulty split
    // would be likely to repeat or skip a row.
    MP_UI_SetThreadCount(8);
    ImageRGB16 img = input;
    MP_calcLUTtoImage(img.width, img.height, 5, half.data(), 0, img.data());
    // A sample of 40000 has to come out near 20000. A second pass over its row would give 10000,
    // and a skipped row would keep 40000.
    for (size_t i = 0; i < img.pixels.size(); ++i)
        ASSERT_NEAR(img.pixels[i], input.pixels[i] / 2, 1) << "sample " << i;

    const Table t = noiseTable(7, 23u);
    // The image is rebuilt inside the function because the call overwrites it. The positive layer
    // method brings the blend with the old pixels into the comparison too.
    EXPECT_TRUE(SameAtThreadCounts([&] {
        ImageRGB16 out = noiseImage(37, 5, 29u);
        MP_calcLUTtoImage(out.width, out.height, 7, t.data(), 4, out.data());
        return BytesOf(out.pixels);
    }));
}

// Each call breaks a single argument and all of them share one image, so a write by any of them
// would show in the final comparison.
TEST_F(LutToImage, RefusedArgumentsLeaveTheImageUntouched)
{
    const Table t = identityTable(2);
    const ImageRGB16 input = noiseImage(5, 5, 31u);
    ImageRGB16 img = input;
    MP_calcLUTtoImage(5, 5, 0, t.data(), 0, img.data());
    MP_calcLUTtoImage(5, 5, -2, t.data(), 0, img.data());
    MP_calcLUTtoImage(5, 5, 2, nullptr, 0, img.data());
    MP_calcLUTtoImage(5, 5, 2, t.data(), 0, nullptr);
    MP_calcLUTtoImage(0, 5, 2, t.data(), 0, img.data());
    MP_calcLUTtoImage(5, -1, 2, t.data(), 0, img.data());
    EXPECT_EQ(img.pixels, input.pixels);
}

} // namespace

} // namespace MP_Lut3D_test
