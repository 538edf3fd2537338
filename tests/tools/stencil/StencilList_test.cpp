// The stencil slots and their list: what unused and out-of-range slots
// answer, how clamping keeps a stencil inside the image, the order after
// creation, deletion and selection, the packed engine list, and the
// best-match search through a fake engine entry.
#include "tools/stencil/StencilList.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "tests/support/ScriptedStencilSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace StencilList_test
{
namespace
{
// Puts the source straight below the destination, at the same x but in the row at 0.75 instead of
// 0.25. Stencils made this way can be told apart by x, and with the small radii used here none
// covers the source of another until a test moves it there.
SStencilSettings Stencil(double x, float radius)
{
    SStencilSettings s;
    s.fPntDstPosRel = QPointF(x, 0.25);
    s.fPntSrcPosRel = QPointF(x, 0.75);
    s.fRadiusRel = radius;
    return s;
}

// A list over a 3000 x 2000 image shown 1:10 at the view's origin.
class StencilListTest : public ::testing::Test
{
protected:
    // One view pixel is ten image pixels, so a relative position times (300, 200) is the place in
    // the view, and a relative radius is multiplied by the shorter side, 200.
    StencilListTest()
    {
        m_Host.m_SourceRect = QRectF(0, 0, 3000, 2000);
        m_Host.m_TargetRect = QRectF(0, 0, 300, 200);
    }
    // Writes slots 0, 1, 2 and so on as given. It neither sorts nor empties later slots, so tests
    // pass the radii from large to small, the order that creation keeps.
    void Fill(const std::vector<SStencilSettings> &stencils)
    {
        for (unsigned i = 0; i < stencils.size(); ++i)
            m_List.SetStencilSettings(i, stencils[i]);
    }
    // Reads as many slots from the front as are in use. This gives the right radii only while the
    // used slots have no gap between them, which is what the packing test relies on.
    std::vector<float> Radii() const
    {
        std::vector<float> radii;
        for (unsigned i = 0; i < m_List.UsedStencilCount(); ++i)
            radii.push_back(m_List.Slot(i).m_sSettings.fRadiusRel);
        return radii;
    }

    // Declared before the list, which is constructed with it and asks it for the rectangles, the
    // image and the template. It also counts the pixmap requests.
    CPlainStencilListHost m_Host;
    CStencilList m_List{m_Host};
};

TEST_F(StencilListTest, UnusedAndOutOfRangeSlotsAnswerTheDefaultsAndSettingNeverClamps)
{
    m_List.SetStencilSettings(3, Stencil(0.1, 0.2f));
    // The slots run from 0 to 499, so index 500 is ignored and the count below comes from slot 3
    // alone. Slots that are used need not start at 0.
    m_List.SetStencilSettings(500, Stencil(0.1, 0.03f));
    EXPECT_EQ(m_List.UsedStencilCount(), 1u);
    // Kept as given until the window's next refresh clamps it.
    EXPECT_EQ(m_List.SettingsOrDefault(3).fRadiusRel, 0.2f);
    m_List.ClampAll();
    // 0.05 is the largest radius, so the stored 0.2 is cut down to it.
    EXPECT_EQ(m_List.SettingsOrDefault(3).fRadiusRel, 0.05f);

    // 0 and 499 are real slots that are not in use, 500 and 600 lie past the end. Callers get the
    // same default settings for both and need no range check of their own.
    for (unsigned index : {0u, 499u, 500u, 600u})
        EXPECT_EQ(m_List.SettingsOrDefault(index), SStencilSettings()) << index;
}

TEST_F(StencilListTest, ClampKeepsTheSourceCircleInsideAndTheDestinationOnTheImage)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct SCase
    {
        const char *why;
        QRectF image;
        float radius;
        QPointF dst, src;
        float radiusAfter;
        QPointF dstAfter, srcAfter;
    };
    // The radius is a fraction of the shorter side. In the 3000 x 2000 image 0.05 is 100 pixels,
    // which is 0.05 of the height but only 0.0333 of the width, so the source stays between 0.0333
    // and 0.9667 in x and between 0.05 and 0.95 in y. The destination may reach the edge and stops
    // at the last pixel, 2999/3000 and 1999/2000. Values that are not finite are replaced one
    // coordinate at a time: (inf, 0.4) becomes (0.5, 0.4).
    const SCase cases[] = {
        {"landscape: the radius is a smaller fraction of the width", QRectF(0, 0, 3000, 2000), 0.05f,
         QPointF(-1, 2), QPointF(0, 0), 0.05f, QPointF(0, 1999.0f / 2000.0f), QPointF(0.05f * 2000 / 3000, 0.05f)},
        {"landscape, far corner", QRectF(0, 0, 3000, 2000), 0.05f, QPointF(2, -1), QPointF(1, 1), 0.05f,
         QPointF(2999.0f / 3000.0f, 0), QPointF(1.0f - 0.05f * 2000 / 3000, 0.95f)},
        {"portrait: the height gives the smaller fraction", QRectF(0, 0, 2000, 3000), 0.05f, QPointF(0.5, 0.5),
         QPointF(0, 1), 0.05f, QPointF(0.5, 0.5), QPointF(0.05f, 1.0f - 0.05f * 2000 / 3000)},
        {"radius below the smallest", QRectF(0, 0, 100, 100), 0.001f, QPointF(0.5, 0.5), QPointF(0.5, 0.5), 0.009f,
         QPointF(0.5, 0.5), QPointF(0.5, 0.5)},
        {"no image: one pixel, so the destination sits at 0", QRectF(), 0.02f, QPointF(0.5, 0.5), QPointF(0.5, 0.5),
         0.02f, QPointF(0, 0), QPointF(0.5, 0.5)},
        {"not a number: the defaults, never NaN to the engine", QRectF(0, 0, 100, 100), nan, QPointF(inf, 0.4),
         QPointF(0.3, nan), 0.025f, QPointF(0.5, 0.4f), QPointF(0.3f, 0.5)},
    };
    for (const SCase &c : cases)
    {
        // Clamping asks the host for the image size at the time of the call, so changing the
        // rectangle is enough and the list need not be rebuilt.
        m_Host.m_SourceRect = c.image;
        SStencilSettings s;
        s.fRadiusRel = c.radius;
        s.fPntDstPosRel = c.dst;
        s.fPntSrcPosRel = c.src;
        m_List.SetStencilSettings(0, s);
        m_List.Slot(0).Clamp();
        const SStencilSettings &after = m_List.Slot(0).m_sSettings;
        // The radius is compared exactly because it is either kept or set to a limit or default.
        // The positions come out of float arithmetic and may differ in the last digits.
        EXPECT_EQ(after.fRadiusRel, c.radiusAfter) << c.why;
        EXPECT_FLOAT_EQ(after.fPntDstPosRel.x(), c.dstAfter.x()) << c.why;
        EXPECT_FLOAT_EQ(after.fPntDstPosRel.y(), c.dstAfter.y()) << c.why;
        EXPECT_FLOAT_EQ(after.fPntSrcPosRel.x(), c.srcAfter.x()) << c.why;
        EXPECT_FLOAT_EQ(after.fPntSrcPosRel.y(), c.srcAfter.y()) << c.why;
    }
    // An unused slot is left as it is.
    m_List.Slot(1).m_sSettings.fRadiusRel = 0.5f;
    // In a used slot 0.5 would be cut to 0.05. The settings were written directly, without marking
    // the slot as used.
    m_List.Slot(1).Clamp();
    EXPECT_EQ(m_List.Slot(1).m_sSettings.fRadiusRel, 0.5f);
}

TEST_F(StencilListTest, CreationSortsByRadiusAndAnswersTheNewStencilsIndex)
{
    Fill({Stencil(0.1, 0.03f), Stencil(0.2, 0.02f)});
    m_Host.m_NewStencil.fRadiusRel = 0.025f;
    // 0.025 belongs between 0.03 and 0.02, so the answer is 1 and not the append position 2.
    // Callers must go on with the returned index, as the slots behind it have moved.
    EXPECT_EQ(m_List.CreateStencilAt(QPointF(0.7, 0.7)), 1u);
    EXPECT_EQ(Radii(), (std::vector<float>{0.03f, 0.025f, 0.02f}));
    EXPECT_EQ(m_List.Slot(1).m_sSettings.fPntDstPosRel, QPointF(0.7, 0.7));

    // Of equal radius the new one stays last.
    m_Host.m_NewStencil.fRadiusRel = 0.02f;
    EXPECT_EQ(m_List.CreateStencilAt(QPointF(0.9, 0.9)), 3u);
    EXPECT_EQ(m_List.Slot(3).m_sSettings.fPntDstPosRel, QPointF(0.9, 0.9));
}

TEST_F(StencilListTest, AFullListCreatesNothing)
{
    for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
        m_List.SetStencilSettings(i, Stencil(i / 1000.0, 0.02f));
    // The largest radius would sort to the front of the list. With slots 0 and 499 both unchanged,
    // nothing was shifted or pushed out to make room.
    m_Host.m_NewStencil.fRadiusRel = 0.05f;
    // 500 is the number of slots and so no valid index; callers recognise by it that nothing was
    // created.
    EXPECT_EQ(m_List.CreateStencilAt(QPointF(0.5, 0.5)), 500u);
    EXPECT_EQ(m_List.UsedStencilCount(), 500u);
    EXPECT_EQ(m_List.Slot(0).m_sSettings, Stencil(0.0, 0.02f));
    EXPECT_EQ(m_List.Slot(499).m_sSettings, Stencil(0.499, 0.02f));
}

TEST_F(StencilListTest, DeletingMovesTheLaterStencilsDownAndSelectsTheOneBefore)
{
    Fill({Stencil(0.1, 0.03f), Stencil(0.2, 0.02f), Stencil(0.3, 0.01f)});
    m_List.DeleteSelected(); // nothing selected: nothing happens
    EXPECT_EQ(m_List.UsedStencilCount(), 3u);
    EXPECT_EQ(m_Host.m_iPixmapRequests, 0);

    // The source handle is marked here, yet the whole stencil is deleted: a stencil counts as
    // selected through either of its handles.
    m_List.Slot(0).m_pSrcHandle->m_bSelected = true;
    m_List.DeleteSelected();
    EXPECT_EQ(m_List.UsedStencilCount(), 2u);
    EXPECT_EQ(m_List.Slot(0).m_sSettings, Stencil(0.2, 0.02f));
    EXPECT_EQ(m_List.Slot(1).m_sSettings, Stencil(0.3, 0.01f));
    EXPECT_FALSE(m_List.Slot(2).m_bInUse);
    // Slot 0 wraps round to the last used stencil.
    EXPECT_EQ(m_List.SelectedStencil(), 1u);
    // The new selection is on the destination handle, although the deleted stencil was selected by
    // its source.
    EXPECT_TRUE(m_List.Slot(1).m_pDstHandle->m_bSelected);
    EXPECT_EQ(m_Host.m_iPixmapRequests, 1);

    // The two calls need no selection in between. The first deletes slot 1 and selects slot 0, the
    // second deletes slot 0 and leaves an empty list with nothing to select.
    m_List.DeleteSelected();
    m_List.DeleteSelected();
    EXPECT_EQ(m_List.UsedStencilCount(), 0u);
    EXPECT_FALSE(m_List.AnySelected());
}

TEST_F(StencilListTest, SelectOtherWrapsRoundTheUsedStencils)
{
    m_List.SelectOther(true);
    EXPECT_FALSE(m_List.AnySelected()) << "no stencils: nothing to select";

    Fill({Stencil(0.1, 0.03f), Stencil(0.2, 0.02f), Stencil(0.3, 0.01f)});
    m_List.SelectOther(true);
    EXPECT_EQ(m_List.SelectedStencil(), 0u) << "from none forward: the first";
    m_List.SelectOther(false);
    EXPECT_EQ(m_List.SelectedStencil(), 2u) << "back from the first: the last used";
    m_List.SelectOther(true);
    EXPECT_EQ(m_List.SelectedStencil(), 0u) << "on from the last: the first";
    // Moving the selection clears the old mark, so a following delete or move acts on one stencil.
    EXPECT_FALSE(m_List.Slot(2).m_pDstHandle->m_bSelected);
}

TEST_F(StencilListTest, HandlesAndOverlaps)
{
    Fill({Stencil(0.1, 0.03f), Stencil(0.9, 0.02f)});
    CStencil &first = m_List.Slot(0);
    EXPECT_EQ(first.HoveredHandleKind(), 0);
    first.m_pDstHandle->m_bHovered = true;
    EXPECT_EQ(first.HoveredHandleKind(), 1);
    // With both handles hovered the source wins, so the kind goes from 1 to 2.
    first.m_pSrcHandle->m_bHovered = true;
    EXPECT_EQ(first.HoveredHandleKind(), 2);
    EXPECT_EQ(m_List.HoveredStencil(), 0u);
    // Only the in-use flag is cleared and both hover marks stay set. Queries have to look at the
    // flag first, or marks left in a free slot would be found.
    first.m_bInUse = false;
    EXPECT_EQ(first.HoveredHandleKind(), 0) << "an unused slot has no handles";
    EXPECT_EQ(m_List.HoveredStencil(), CStencilList::kNone);
    first.m_bInUse = true;

    // Source of 0 at (30, 150) in the view, destination of 1 at (270, 50):
    // far apart. Moved onto it, they touch.
    EXPECT_FALSE(CStencil::SourceOverlaps(m_List.Slot(0), m_List.Slot(1)));
    // In the view this is (36, 152), about 6.3 pixels from the source at (30, 150). The radii are
    // 0.03 and 0.02 of 200, 6 and 4 pixels, so the circles overlap below a distance of 10; before
    // the move it was 260.
    m_List.Slot(1).m_sSettings.fPntDstPosRel = QPointF(0.12, 0.76);
    EXPECT_TRUE(CStencil::SourceOverlaps(m_List.Slot(0), m_List.Slot(1)));
    EXPECT_FALSE(CStencil::SourceOverlaps(m_List.Slot(0), m_List.Slot(2))) << "slot 2 is unused";
    // Before the view has a size every distance and radius is 0.
    m_Host.m_TargetRect = QRectF();
    m_List.Slot(1).m_sSettings.fPntDstPosRel = QPointF(0.9, 0.1);
    // A distance of 0 against a radius sum of 0 counts as an overlap, so circles that just touch
    // are included in the test.
    EXPECT_TRUE(CStencil::SourceOverlaps(m_List.Slot(0), m_List.Slot(1)));
}

TEST_F(StencilListTest, MoveSelectedShiftsByWholeImagePixels)
{
    Fill({Stencil(0.5, 0.03f)});
    m_List.MoveSelected(30, 20); // nothing selected
    EXPECT_EQ(m_List.Slot(0).m_sSettings.fPntDstPosRel, QPointF(0.5, 0.25));
    m_List.SelectOther(true);
    // 30 of 3000 pixels are 0.01 to the right and 20 of 2000 are 0.01 upwards, which gives (0.51,
    // 0.24). SelectOther marks the destination handle, so that is the point that moves.
    m_List.MoveSelected(30, -20);
    EXPECT_DOUBLE_EQ(m_List.Slot(0).m_sSettings.fPntDstPosRel.x(), 0.51);
    EXPECT_DOUBLE_EQ(m_List.Slot(0).m_sSettings.fPntDstPosRel.y(), 0.24);
}

TEST_F(StencilListTest, TheEngineListHoldsTheUsedStencilsInSlotOrderAndZerosBeyond)
{
    Fill({Stencil(0.1, 0.03f), Stencil(0.2, 0.02f)});
    const MP_StencilList &list = m_List.BuildStencilList();
    ASSERT_EQ(list.count, 2);
    // x1 and y1 are the destination, x2 and y2 the source. The settings hold doubles and the
    // engine list floats, so the expected values are converted in the same way before the exact
    // comparison.
    for (int k = 0; k < 2; ++k)
    {
        const SStencilSettings &s = m_List.Slot(k).m_sSettings;
        EXPECT_EQ(list.x1[k], float(s.fPntDstPosRel.x())) << k;
        EXPECT_EQ(list.y1[k], float(s.fPntDstPosRel.y())) << k;
        EXPECT_EQ(list.x2[k], float(s.fPntSrcPosRel.x())) << k;
        EXPECT_EQ(list.y2[k], float(s.fPntSrcPosRel.y())) << k;
        EXPECT_EQ(list.radius[k], s.fRadiusRel) << k;
    }
    // Entries past the count are zero in all five arrays. ASSERT stops at the first wrong entry
    // instead of reporting a long row of them.
    for (int k = 2; k < MP_MAX_STENCILS; ++k)
        ASSERT_TRUE(list.x1[k] == 0 && list.y1[k] == 0 && list.x2[k] == 0 && list.y2[k] == 0 && list.radius[k] == 0)
            << k;
}

TEST_F(StencilListTest, PackingMovesUsedSlotsDownInOrder)
{
    m_List.SetStencilSettings(0, Stencil(0.1, 0.03f));
    m_List.SetStencilSettings(5, Stencil(0.5, 0.02f));
    m_List.SetStencilSettings(499, Stencil(0.9, 0.01f));
    // Slots 0, 5 and 499 become 0, 1 and 2. Their order is kept and nothing is sorted; the old
    // places are free afterwards.
    m_List.PackUsed();
    EXPECT_EQ(Radii(), (std::vector<float>{0.03f, 0.02f, 0.01f}));
    EXPECT_EQ(m_List.Slot(1).m_sSettings, Stencil(0.5, 0.02f));
    EXPECT_FALSE(m_List.Slot(3).m_bInUse);
}

// --- The best-match search, through a fake engine entry -------------------------

class StencilSearch : public StencilListTest
{
protected:
    void SetUp() override { m_Host.m_Image.Assign(m_aPixels.data(), QSize(4, 2)); }

    testsupport::CScriptedStencilSearch m_Search;
    std::array<uint16_t, 4 * 2 * 3> m_aPixels{};
};

TEST_F(StencilSearch, TheSlotIsTheListIndexAndTheOutputsBecomeTheSource)
{
    Fill({Stencil(0.1, 0.03f), Stencil(0.2, 0.02f), Stencil(0.3, 0.01f)});
    m_Host.m_iQuality = 3;
    // Filling the list and choosing the quality come before this count, so the difference at the
    // end belongs to the search alone.
    const int before = m_Host.m_iPixmapRequests;
    m_List.FindBestMatch(2);
    ASSERT_EQ(m_Search.m_Calls.size(), 1u);
    EXPECT_EQ(m_Search.m_Calls[0].count, 3);
    // The engine is given the whole list and the index of the stencil to search for. The index
    // refers to the packed list, and this matches the slot number only while the used slots have
    // no gap.
    EXPECT_EQ(m_Search.m_Calls[0].index, 2);
    EXPECT_EQ(m_Search.m_Calls[0].x, (std::vector<float>{0.1f, 0.2f, 0.3f})) << "destinations, not sources";
    EXPECT_EQ(m_Search.m_Calls[0].y, (std::vector<float>{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(m_Search.m_Calls[0].radius, (std::vector<float>{0.03f, 0.02f, 0.01f}));
    EXPECT_EQ(m_Search.m_Calls[0].width, 4);
    EXPECT_EQ(m_Search.m_Calls[0].height, 2);
    EXPECT_EQ(m_Search.m_Calls[0].rings, 9) << "quality 3 searches with nine rings";
    EXPECT_EQ(m_List.Slot(2).m_sSettings.fPntSrcPosRel, QPointF(0.125, 0.625));
    // After a successful search the flag stays on, so the source is searched again the next time.
    EXPECT_TRUE(m_List.Slot(2).m_sSettings.bFindBestMatch);
    EXPECT_EQ(m_Host.m_iPixmapRequests, before + 1);
}

TEST_F(StencilSearch, AFailedSearchTurnsBestMatchOffAndKeepsTheSource)
{
    Fill({Stencil(0.1, 0.03f)});
    // A negative result stands for a failed search. The outputs are then ignored, and the source
    // stays at (0.1, 0.75).
    m_Search.m_iResult = -3;
    m_List.FindBestMatch(0);
    ASSERT_EQ(m_Search.m_Calls.size(), 1u);
    EXPECT_FALSE(m_List.Slot(0).m_sSettings.bFindBestMatch);
    EXPECT_EQ(m_List.Slot(0).m_sSettings.fPntSrcPosRel, QPointF(0.1, 0.75));
    // Now off: later searches leave it alone.
    m_List.FindBestMatch(0);
    // The count is still 1: the first failure cleared the flag, and a stencil without it is left
    // out before the engine is called. The same failing search is not repeated.
    EXPECT_EQ(m_Search.m_Calls.size(), 1u);
}

TEST_F(StencilSearch, NoSearchWithoutImageStencilOrBeyondTheList)
{
    Fill({Stencil(0.1, 0.03f)});
    m_List.FindBestMatch(1);   // unused
    m_List.FindBestMatch(600); // past the slots
    // Slot 0 is in use and would be searched, so the missing image is the only reason left for no
    // call.
    m_Host.m_Image.Clear();
    m_List.FindBestMatch(0);
    EXPECT_TRUE(m_Search.m_Calls.empty());
    // A gap: slot 3 used but list entry 1, so its slot is past the list.
    m_Host.m_Image.Assign(m_aPixels.data(), QSize(4, 2));
    m_List.SetStencilSettings(3, Stencil(0.4, 0.02f));
    // Two stencils are in use, so the packed list has the entries 0 and 1, and index 3 would point
    // past its end. The search is refused; packing the slots first would make it possible.
    m_List.FindBestMatch(3);
    EXPECT_TRUE(m_Search.m_Calls.empty());
}

TEST_F(StencilSearch, CreationSearchesTheNewStencilAndTheSourcesItCovers)
{
    // Stencil 0's source lies where the new one is placed.
    Fill({Stencil(0.1, 0.03f)});
    m_Host.m_NewStencil.fRadiusRel = 0.02f;
    // The new destination lies exactly on the source of stencil 0. Its radius of 0.02 sorts it
    // behind 0.03, so it gets index 1.
    EXPECT_EQ(m_List.CreateStencilAt(QPointF(0.1, 0.75)), 1u);
    // Two searches and no more: one for the new stencil and one for the stencil whose source is
    // now covered. The test stops here otherwise, because both entries are read below.
    ASSERT_EQ(m_Search.m_Calls.size(), 2u);
    EXPECT_EQ(m_Search.m_Calls[0].index, 1) << "the new one first";
    EXPECT_EQ(m_Search.m_Calls[1].index, 0) << "then the one whose source it covers";
}
} // namespace
} // namespace StencilList_test
