// The stencil slots: how many are used, what an unused or out-of-range slot
// answers, and that indexes past the last slot change nothing.
#include "gui/toolkit/StencilSettings.h"

#include <gtest/gtest.h>

namespace StencilSettings_test
{
namespace
{
// Settings that differ from the defaults in three fields, so a filled slot cannot be mistaken for
// an unused one; the radius tells the slots apart.
SStencilSettings Moved(float radius)
{
    SStencilSettings s;
    s.fRadiusRel = radius;
    s.bFindBestMatch = false;
    s.fPntDstPosRel = QPointF(0.1, 0.2);
    return s;
}

TEST(StencilSlots, DefaultsForUnusedAndOutOfRangeSlots)
{
    const SStencilSettings defaults;
    EXPECT_TRUE(defaults.bFindBestMatch);
    EXPECT_EQ(defaults.fRadiusRel, 0.025f);
    EXPECT_EQ(defaults.fOpacity, 1.0f);
    EXPECT_EQ(defaults.fPntDstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(defaults.fPntSrcPosRel, QPointF(0.5, 0.5));

    CStencilSlots stencils;
    stencils.SetStencilSettings(0, Moved(0.04f));
    stencils.SetStencilSettings(1, Moved(0.2f)); // kept as given: no clamping here
    // MP_MAX_STENCILS is the first index past the end. This write and the one at 600 must be
    // ignored, so the count below stays at 2.
    stencils.SetStencilSettings(MP_MAX_STENCILS, Moved(0.03f));
    stencils.SetStencilSettings(600, Moved(0.03f));
    EXPECT_EQ(stencils.UsedStencilCount(), 2u);
    EXPECT_EQ(stencils.StencilSettings(1), Moved(0.2f));
    // Two valid but unused slots, then two indexes out of range: both kinds answer with the
    // defaults, so a caller cannot tell them apart by the result.
    for (unsigned index : {2u, unsigned(MP_MAX_STENCILS - 1), unsigned(MP_MAX_STENCILS), 600u})
        EXPECT_EQ(stencils.StencilSettings(index), defaults) << index;
}

TEST(StencilSlots, TheLastSlotIsUsableAndResetEmptiesAll)
{
    CStencilSlots stencils;
    for (unsigned i = 0; i < unsigned(MP_MAX_STENCILS); ++i)
        stencils.SetStencilSettings(i, Moved(0.01f));
    EXPECT_EQ(stencils.UsedStencilCount(), unsigned(MP_MAX_STENCILS));
    EXPECT_EQ(stencils.StencilSettings(MP_MAX_STENCILS - 1), Moved(0.01f));
    stencils.ResetStencils();
    EXPECT_EQ(stencils.UsedStencilCount(), 0u);
    // Resetting clears the contents as well as the count: slot 0 no longer answers with radius
    // 0.01.
    EXPECT_EQ(stencils.StencilSettings(0), SStencilSettings());
}
} // namespace

} // namespace StencilSettings_test
