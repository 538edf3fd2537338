// The merge-input snapshot, the descending name order and the series'
// scratch buffer.
#include "model/FileNameOrder.h"
#include "model/HDRInputState.h"
#include "model/SeriesScratchBuffer.h"

#include "model/Exposure.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace SeriesAccessors_test
{
namespace
{
// The inputs a series hands to its snapshot.
struct SSeriesInputs
{
    std::vector<CExposure *> exposures;
    QString method = "MP_calcPixelHDRmerge";
    // Zero-initialised, so a test changes only the values it cares about and the rest equals the
    // state after a reset.
    float params[kHDRParameterSets][kHDRParameterValues] = {};

    bool Matches(const SHDRInputState &state) const { return state.Matches(exposures, method, params); }
    void Store(SHDRInputState &state) const { state.Store(exposures, method, params); }
};
} // namespace

TEST(HDRInputState, FreshStateDiffersFromEverySeriesWithAnExposure)
{
    CExposure exposure;
    SSeriesInputs series;
    series.exposures = {&exposure};
    SHDRInputState fresh;
    EXPECT_FALSE(series.Matches(fresh));
    // Even when nothing else differs from the empty state.
    exposure.m_fGlobalWeight = exposure.m_fExposureValue = 0;
    exposure.m_bActive = false;
    // Flag, weight, exposure value and method are now empty as well. What still differs is the
    // number of exposures, one against none.
    series.method.clear();
    EXPECT_FALSE(series.Matches(fresh));
}

TEST(HDRInputState, UnchangedSeriesMatchesAndEveryInputCounts)
{
    CExposure first, second;
    first.m_fAvgLuminance = 0.3f;
    second.m_fAvgLuminance = 0.6f;
    second.m_bMaster = true;
    SSeriesInputs series;
    series.exposures = {&first, &second};
    // A value far into the table, so that comparing or storing only its beginning would not be
    // enough.
    series.params[10][255] = 2.5f;

    SHDRInputState a, b;
    series.Store(a);
    series.Store(b);
    EXPECT_TRUE(series.Matches(a));
    // Two snapshots of one series are equal field by field.
    EXPECT_EQ(a.pExposure, b.pExposure);
    EXPECT_EQ(a.fAvgLuminance, b.fAvgLuminance);
    EXPECT_EQ(a.bMaster, b.bMaster);
    EXPECT_EQ(a.strHDRMethod, b.strHDRMethod);
    // A byte comparison of the whole table is stricter than comparing values: it would also tell 0
    // from -0.
    EXPECT_EQ(std::memcmp(a.fParams, b.fParams, sizeof(a.fParams)), 0);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { const char *what; std::function<void()> change; };
    // Changes are not undone and build on each other. Storing the series again at the end of a
    // round keeps an earlier change from hiding the next one.
    const Case cases[] = {
        {"global weight", [&] { second.m_fGlobalWeight = 0.7f; }},
        {"exposure value", [&] { first.m_fExposureValue = 0.6f; }},
        {"active flag", [&] { second.m_bActive = false; }},
        {"synthetic flag", [&] { first.m_bSynthetic = true; }},
        {"a parameter value", [&] { series.params[3][17] = 1.0f; }},
        {"the method", [&] { series.method = "MP_calcPixelHDRfusion"; }},
        {"the order", [&] { std::swap(series.exposures[0], series.exposures[1]); }},
        {"the count", [&] { series.exposures.pop_back(); }},
        {"a NaN parameter", [&] { series.params[0][0] = nan; }},
        {"a NaN luminance", [&] { first.m_fAvgLuminance = nan; }},
    };
    for (const Case &c : cases) {
        c.change();
        EXPECT_FALSE(series.Matches(a)) << c.what;
        // Stored again, the changed series matches, except with a NaN.
        SHDRInputState again;
        series.Store(again);
        // A NaN compares unequal even to itself, so a series containing one does not match a
        // snapshot just taken from it and counts as changed at every comparison.
        const bool hasNaN = std::isnan(series.params[0][0]) || std::isnan(first.m_fAvgLuminance);
        EXPECT_EQ(series.Matches(again), !hasNaN) << c.what;
        series.Store(a); // the next case starts from a matching snapshot
    }
}

TEST(HDRInputState, ResetGivesTheEmptyState)
{
    CExposure exposure;
    SSeriesInputs series;
    series.exposures = {&exposure};
    series.params[5][5] = 1.0f;
    SHDRInputState state;
    series.Store(state);
    state.Reset();
    EXPECT_TRUE(state.pExposure.empty());
    EXPECT_TRUE(state.strHDRMethod.isEmpty());
    EXPECT_EQ(state.fParams[5][5], 0.0f);
    // No exposures, no method and zero parameters: this is the one kind of series here that equals
    // a reset state, in contrast to the fresh-state test with an exposure.
    SSeriesInputs empty;
    empty.method.clear();
    EXPECT_TRUE(empty.Matches(state));
}

TEST(FileNameOrder, CaseInsensitiveFromZToA)
{
    QStringList names = {"b.tif", "A.tif", "c.tif"};
    std::sort(names.begin(), names.end(), CompareFileNamesDescending);
    EXPECT_EQ(names, (QStringList{"c.tif", "b.tif", "A.tif"}));
    // Names that differ only in case are equivalent, so the comparison must return false.
    // std::sort needs such a strict order and may misbehave if equal elements claim to precede
    // each other.
    EXPECT_FALSE(CompareFileNamesDescending("a.tif", "A.TIF"));
}

TEST(SeriesScratchBuffer, CountsUsersAndFreesWithTheLast)
{
    CSeriesScratchBuffer scratch;
    // Releasing without a user leaves the unsigned count at 0 and does not wrap around.
    EXPECT_EQ(scratch.Release(), 0u);
    EXPECT_EQ(scratch.UseCount(), 0u);

    EXPECT_TRUE(scratch.Acquire());
    EXPECT_TRUE(scratch.Acquire());
    EXPECT_EQ(scratch.UseCount(), 2u);
    // Release returns the number of users left. The buffer must survive until that number is 0.
    EXPECT_EQ(scratch.Release(), 1u);
    EXPECT_TRUE(scratch.HasBuffer());
    EXPECT_EQ(scratch.Release(), 0u);
    EXPECT_FALSE(scratch.HasBuffer());

    // A failed allocation still counts its user, who releases as usual.
    {
        testalloc::FailNothrowArrays fail(0);
        // The result reports whether there is a buffer, not whether the user was counted. A caller
        // that gets false still owes a Release, or the count would never return to 0.
        EXPECT_FALSE(scratch.Acquire());
    }
    EXPECT_EQ(scratch.UseCount(), 1u);
    EXPECT_EQ(scratch.Release(), 0u);
}

} // namespace SeriesAccessors_test
