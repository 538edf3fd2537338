// Tone-curve, tone-weight and contrast tables: their values and the caches
// that skip a refill.
#include "engine/runtime/kernelkit/MP_ToneTables.h"

#include "tests/support/EngineChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_ToneTables_test
{
namespace
{
// Checks three global lookup tables of 65536 entries against values worked out here. The curve and
// weight fills remember their last arguments and return early on a repeat, so the effect of a call
// depends on the calls before it, even those of an earlier test. The tests therefore force a
// refill with other arguments first, or overwrite an entry and see whether the mark survives. The
// last test compares the tables across thread counts.
const float kInv65535 = 1.0f / 65535.0f;

TEST(ToneCurveTable, ValuesAndCacheAcrossSkippedFills)
{
    MP_calcTMCurveTable(3.0f, 0.7f); // a known cache state
    MP_calcTMCurveTable(2.0f, 0.5f);
    EXPECT_EQ(MP_TMCurveLut[0], 1.0f);
    EXPECT_EQ(MP_TMCurveLut[65535], 0.5f);
    // The curve is 1 - (i / 65535)^2 * 0.5, here about 1 - 0.25 * 0.5 = 0.875. The comparison is
    // exact, so rearranging this expression can change the last bit and fail the test.
    EXPECT_EQ(MP_TMCurveLut[32768], 1.0f - powf(32768.0f * kInv65535, 2.0f) * 0.5f);

    // A marked entry shows whether a call refilled the table.
    MP_TMCurveLut[100] = -7.0f;
    MP_calcTMCurveTable(2.0f, 0.5f);
    EXPECT_EQ(MP_TMCurveLut[100], -7.0f) << "identical arguments must not refill";

    MP_calcTMCurveTable(2.0f, 0.0005f);
    EXPECT_EQ(MP_TMCurveLut[100], -7.0f) << "a multiplier below 0.001 leaves the table";
    EXPECT_EQ(MP_TMCurveLut[65535], 0.5f);

    MP_calcTMCurveTable(2.0f, 0.5f);
    EXPECT_EQ(MP_TMCurveLut[100], 1.0f - powf(100.0f * kInv65535, 2.0f) * 0.5f)
        << "the remembered pair is (2, 0.0005) now, so (2, 0.5) refills";
}

TEST(ToneWeightTable, ExponentFollowsStrengthAndRepeatsAreSkipped)
{
    struct Case { float x; float exponent; };
    // The exponent is x * 0.999 + 1 + 0.001, so 0.5 gives 1.5005. The 0.5 case must stay last,
    // because the repeat after the loop is skipped only if it matches the latest fill.
    for (const Case c : {Case{0.0f, 1.001f}, Case{1.0f, 2.0f}, Case{0.5f, 0.5f * 0.999f + 1.0f + 0.001f}}) {
        MP_calcTMWeightTable(c.x);
        for (int i : {0, 1, 1000, 32768, 65535})
            EXPECT_EQ(MP_TMWeightLut[i], powf((float)i * kInv65535, c.exponent)) << "x " << c.x << " entry " << i;
    }
    MP_TMWeightLut[7] = -1.0f;
    MP_calcTMWeightTable(0.5f);
    EXPECT_EQ(MP_TMWeightLut[7], -1.0f);
}

TEST(ContrastTable, IdentitySlopeTruncatesTowardZero)
{
    MP_calcContrastTable(0.5f); // s = 1
    // n is the distance from the centre entry, 32768. At slope 1 the values end one step nearer
    // zero: 32767 gives 32766, -32768 gives -32767, and -1, 0 and 1 all give 0.
    for (int n = -32768; n <= 32767; ++n) {
        const int expected = n == -32768 ? -32767 : n > 0 ? n - 1 : n < 0 ? n + 1 : 0;
        ASSERT_EQ(MP_ContrastLut[32768 + n], expected) << "n " << n;
    }
}

TEST(ContrastTable, RootCurveSteepLineAndCentre)
{
    struct Case { float x; int index; int expected; const char *why; };
    // In these cases s is twice x, and d is the distance from the centre as a fraction of the half
    // range. Entry 49152 lies 16384 above the centre, so d * 2 reaches full scale. At s = 0.5 the
    // end entry is 0.5 * 32767 = 16383.5, cut to 16383.
    const Case cases[] = {
        {0.25f, 65535, 16383, "s = 0.5: root curve scaled by 0.5"},
        {0.25f, 0, -16383, "symmetric below the centre"},
        {1.0f, 49152, 32767, "s = 2: d = 0.5 already saturates"},
        {1.0f, 16384, -32767, "and its mirror"},
        {0.0f, 65535, 0, "s = 0: all zero"},
        {0.0f, 0, 0, "s = 0: all zero"},
    };
    for (const Case &c : cases) {
        MP_calcContrastTable(c.x);
        EXPECT_EQ(MP_ContrastLut[c.index], c.expected) << c.why;
    }
    for (float x : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        MP_calcContrastTable(x);
        EXPECT_EQ(MP_ContrastLut[32768], 0) << "x " << x;
    }
}

TEST(ToneTables, SameAtEveryThreadCount)
{
    EXPECT_TRUE(testsupport::SameAtThreadCounts([] {
        // A different stale value before every run, so that an entry no band
        // fills shows up as a difference.
        static int run = 0;
        ++run;
        std::fill(MP_ContrastLut, MP_ContrastLut + 65536, (int16_t)(30000 + run));
        std::fill(MP_TMCurveLut, MP_TMCurveLut + 65536, -(float)run);
        std::fill(MP_TMWeightLut, MP_TMWeightLut + 65536, -(float)run);
        MP_calcContrastTable(0.3f);
        // The previous run ended on (1.7, 0.4); without another pair in between, the next fill
        // would be skipped and the stale values kept. The weight table needs the same detour.
        MP_calcTMCurveTable(9.0f, 0.9f); // forget the last pair
        MP_calcTMCurveTable(1.7f, 0.4f);
        MP_calcTMWeightTable(9.0f);
        MP_calcTMWeightTable(0.3f);
        // The tables are joined as raw bytes, so a difference in the last bit of a float counts
        // too.
        std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t *>(MP_ContrastLut),
                                   reinterpret_cast<const uint8_t *>(MP_ContrastLut + 65536));
        bytes.insert(bytes.end(), reinterpret_cast<const uint8_t *>(MP_TMCurveLut),
                     reinterpret_cast<const uint8_t *>(MP_TMCurveLut + 65536));
        bytes.insert(bytes.end(), reinterpret_cast<const uint8_t *>(MP_TMWeightLut),
                     reinterpret_cast<const uint8_t *>(MP_TMWeightLut + 65536));
        return bytes;
    }));
}
} // namespace

} // namespace MP_ToneTables_test
