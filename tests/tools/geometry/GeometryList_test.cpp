// The shape list's operations (add, delete with packing, duplicate, select
// next and previous with wrapping, invert) and the encoding of the 32 shapes
// in the operator's picker, read back from values the program never writes
// itself.
#include "tests/tools/geometry/GeometryFixture.h"

#include "tests/support/GuiApplication.h"
#include "tools/picker/HDRPositionPicker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace GeometryList_test
{
using geometrytest::CSignalLog;

namespace
{
// The log is built on the list, so `list` has to be declared first: members are constructed in
// this order and destroyed in reverse. Tests clear the log after their own setup, so the counts
// they check belong to the step under test alone.
class GeometryList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A list that is not placed has no image rectangle, and its pixel getters then answer zero
        // points. Placing it here gives every test the same 400 x 300 pixel image to convert
        // against.
        testsupport::EnsureGuiApplication();
        geometrytest::PlaceOnSurface(list);
    }
    // `n` positive shapes whose half widths tell them apart (0.01 * slot + 0.1).
    void AddNumbered(int n)
    {
        // The loop index doubles as the slot number, so the list must be empty on entry. Each add
        // takes the first free slot and selects it, which leaves slot n - 1 selected. Three shapes
        // get the half widths 0.10, 0.11 and 0.12.
        for (int i = 0; i < n; ++i)
        {
            list.AddGeometry(true);
            list.Shape(i).Set().m_HalfWidth.Set(0.1f + 0.01f * static_cast<float>(i));
        }
    }

    CGeometryList list;
    CSignalLog log{list};
};
} // namespace

TEST_F(GeometryList, AddTakesTheFirstEmptySlotAndSelectsItUntilAll32AreUsed)
{
    list.AddGeometry(false);
    EXPECT_EQ(list.Shape(0).Kind(), eGEOMETRY_NEGATIVE);
    EXPECT_EQ(list.SelectedIndex(), 0);
    // A quarter of the image in each direction, centred.
    EXPECT_EQ(list.Shape(0).HalfSizePx(), QPoint(100, 75));
    EXPECT_EQ(list.Shape(0).CenterPx(), geometrytest::kImageCentre);
    EXPECT_FLOAT_EQ(list.Shape(0).Set().m_Strength.Value(), 1.0f);

    // Starts at 1 because slot 0 is already taken. The 31 adds here and the one above announce one
    // selection each, which makes the 32 signals checked next.
    for (int i = 1; i < CGeometryList::kShapes; ++i)
        list.AddGeometry(true);
    EXPECT_EQ(log.m_iSelections, 32);
    EXPECT_EQ(list.CountUsed(), 32);
    EXPECT_EQ(list.SelectedIndex(), 31);
    EXPECT_EQ(list.Shape(0).State(), eGEOMETRY_IDLE);

    // Cleared so that the zero below speaks for the 33rd add alone: a full list must neither
    // replace a shape nor announce a selection.
    log.Clear();
    list.AddGeometry(true);
    EXPECT_EQ(list.CountUsed(), 32);
    EXPECT_EQ(list.SelectedIndex(), 31);
    EXPECT_EQ(log.m_iSelections, 0);
}

TEST_F(GeometryList, DeleteMovesLaterShapesDownAndSelectsTheLastUsedSlot)
{
    AddNumbered(3);
    // Marking slot 1 negative shows that packing carries the kind along with the values. Before
    // the delete the half widths are 0.10, 0.11 and 0.12; removing slot 0 leaves 0.11 (negative)
    // and 0.12 in slots 0 and 1.
    list.InvertGeometry(1);
    list.SelectGeometry(0);
    log.Clear();

    list.DeleteSelected();
    EXPECT_EQ(list.CountUsed(), 2);
    EXPECT_FLOAT_EQ(list.Shape(0).Set().m_HalfWidth.Value(), 0.11f);
    EXPECT_EQ(list.Shape(0).Kind(), eGEOMETRY_NEGATIVE);
    EXPECT_FLOAT_EQ(list.Shape(1).Set().m_HalfWidth.Value(), 0.12f);
    EXPECT_EQ(list.Shape(2).Kind(), eGEOMETRY_EMPTY);
    // The slot freed at the end is cleared in its values too, not only in its kind. A new shape
    // would have its centre at 0.5 here.
    EXPECT_FLOAT_EQ(list.Shape(2).Set().m_CenterX.Value(), 0.0f);
    // The last used slot, not the slot that was deleted.
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_EQ(log.m_iSelections, 1);
    EXPECT_EQ(log.m_iLastSelected, 1);
}

TEST_F(GeometryList, DeletingTheOnlyShapeLeavesNothingSelected)
{
    list.AddGeometry(true);
    log.Clear();
    // With no shape left there is nothing to select, so the index becomes -1 without a signal.
    // `SelectedSet` can still be called then and answers with an empty set.
    list.DeleteSelected();
    EXPECT_EQ(list.CountUsed(), 0);
    EXPECT_EQ(list.SelectedIndex(), -1);
    EXPECT_EQ(log.m_iSelections, 0);
    EXPECT_EQ(list.SelectedSet().m_iKind, eGEOMETRY_EMPTY);

    // Without a selection, delete and duplicate do nothing.
    list.DeleteSelected();
    list.DuplicateSelected();
    EXPECT_EQ(list.CountUsed(), 0);
}

TEST_F(GeometryList, DuplicateCopiesTheSelectedShapeIntoTheMiddleOfTheImage)
{
    list.AddGeometry(false);
    // This reference is read again after the duplicate, so it also checks that the original is
    // left alone. The centre is set far from 0.5, the place a duplicate must get, so a copied
    // centre could not pass unnoticed.
    SGeometrySet &source = list.Shape(0).Set();
    source.m_CenterX.Set(0.9f);
    source.m_CenterY.Set(0.1f);
    source.m_HalfWidth.Set(0.3f);
    source.m_HalfHeight.Set(0.2f);
    source.m_Sharpness.Set(0.7f);
    log.Clear();

    list.DuplicateSelected();
    ASSERT_EQ(list.CountUsed(), 2);
    // Taken through the selection and not through slot 1, so it also shows that the copy is the
    // shape being edited from now on.
    const SGeometrySet copy = list.SelectedSet();
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_EQ(log.m_iLastSelected, 1);
    EXPECT_EQ(copy.m_iKind, eGEOMETRY_NEGATIVE);
    EXPECT_FLOAT_EQ(copy.m_CenterX.Value(), 0.5f);
    EXPECT_FLOAT_EQ(copy.m_CenterY.Value(), 0.5f);
    EXPECT_FLOAT_EQ(copy.m_HalfWidth.Value(), 0.3f);
    EXPECT_FLOAT_EQ(copy.m_HalfHeight.Value(), 0.2f);
    EXPECT_FLOAT_EQ(copy.m_Sharpness.Value(), 0.7f);
    // The original stays where it was, deselected.
    EXPECT_FLOAT_EQ(source.m_CenterX.Value(), 0.9f);
    EXPECT_EQ(list.Shape(0).State(), eGEOMETRY_IDLE);
}

TEST_F(GeometryList, SelectOtherWrapsAtBothEndsOfTheUsedSlots)
{
    struct SCase
    {
        int used;
        int selected; // -1: nothing
        bool next;
        int expected;
        const char *why;
    };
    const SCase cases[] = {
        {5, 0, false, 4, "previous before slot 0 is the last used slot"},
        {5, 4, true, 0, "next after the last used slot is slot 0"},
        {5, -1, true, 0, "next with nothing selected starts at slot 0"},
        {5, -1, false, 4, "previous with nothing selected starts at the end"},
        {5, 2, true, 3, "plain step forward"},
        {5, 2, false, 1, "plain step back"},
        {1, 0, true, 0, "a single shape stays selected"},
    };
    // Every case rebuilds the list, and the surface is placed again after the reset. Adding leaves
    // the last slot selected, so all shapes are set idle before the case makes its own selection,
    // and the log is cleared last.
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        list.ResetAll();
        geometrytest::PlaceOnSurface(list);
        AddNumbered(c.used);
        list.SetAllIdle();
        if (c.selected >= 0)
            list.SelectGeometry(static_cast<unsigned>(c.selected));
        log.Clear();
        // Wrapping goes by the used slots, not by all 32: with five shapes, next from slot 4 leads
        // to slot 0 and never to the empty slot 5.
        list.SelectOther(c.next);
        EXPECT_EQ(list.SelectedIndex(), c.expected);
        // Also holds for the single shape, whose selection is announced again although the index
        // does not change.
        EXPECT_EQ(log.m_iSelections, 1);
    }

    // With no used slot there is nothing to wrap to, and the call must end without a signal.
    list.ResetAll();
    log.Clear();
    list.SelectOther(true);
    EXPECT_EQ(log.m_iSelections, 0);
}

TEST_F(GeometryList, InvertSwapsTheKindOfAUsedSlotOnly)
{
    AddNumbered(2);
    // Inverting goes by the index it is given, whatever is selected. Doing it twice brings the
    // first kind back.
    list.InvertGeometry(0);
    EXPECT_EQ(list.Shape(0).Kind(), eGEOMETRY_NEGATIVE);
    // The selection stays with slot 1.
    EXPECT_EQ(list.SelectedIndex(), 1);
    list.InvertGeometry(0);
    EXPECT_EQ(list.Shape(0).Kind(), eGEOMETRY_POSITIVE);

    // Slot 2 is empty and 32 is one past the last slot. Neither call may create a shape or touch
    // memory outside the list, and selecting an empty slot must leave slot 1 selected.
    list.InvertGeometry(2);
    list.InvertGeometry(32);
    list.SelectGeometry(2);
    EXPECT_EQ(list.Shape(2).Kind(), eGEOMETRY_EMPTY);
    EXPECT_EQ(list.CountUsed(), 2);
    EXPECT_EQ(list.SelectedIndex(), 1);
}

TEST_F(GeometryList, ReadingAQuadRoundsTheKindAndClampsTheValues)
{
    struct SCase
    {
        float kind;
        float value;
        int expectedKind;
        float expectedValue;
        const char *why;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SCase cases[] = {
        {1.6f, 0.3f, eGEOMETRY_NEGATIVE, 0.3f, "kinds are rounded"},
        {1.4f, 0.3f, eGEOMETRY_POSITIVE, 0.3f, "kinds are rounded down below a half"},
        {3.0f, 0.3f, eGEOMETRY_EMPTY, 0.3f, "no kind 3"},
        {-1.0f, 0.3f, eGEOMETRY_EMPTY, 0.3f, "no negative kind"},
        {0.4f, 0.3f, eGEOMETRY_EMPTY, 0.3f, "rounds to an empty slot"},
        {nan, nan, eGEOMETRY_EMPTY, 0.0f, "NaN is no kind and no value"},
        {1.0f, 1.7f, eGEOMETRY_POSITIVE, 1.0f, "values above 1 are read as 1"},
        {2.0f, -0.5f, eGEOMETRY_NEGATIVE, 0.0f, "values below 0 are read as 0"},
    };
    HDRPositionPicker picker(ePickerGeometry, QString(), nullptr);
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // The last argument is the quad's index and has to match the slot read below, since a
        // shape loads from the quad of its own slot. All seven values are set alike, so one
        // expected number covers each of them.
        picker.SetPointQuad(c.kind, c.value, c.value, c.value, c.value, c.value, c.value, c.value, 5);
        CGeometry &shape = list.Shape(5);
        shape.LoadFromPicker(&picker);
        EXPECT_EQ(shape.Kind(), c.expectedKind);
        for (const SClampedFloat *value : shape.Set().Values())
            EXPECT_EQ(value->Value(), c.expectedValue);
    }
}

TEST_F(GeometryList, ShapesRoundTripThroughThePickerAndLoadIdle)
{
    AddNumbered(3);
    list.InvertGeometry(1);
    // The values all differ, so two swapped fields would show. They are multiples of 1/8, which a
    // float holds exactly.
    SGeometrySet &middle = list.Shape(1).Set();
    middle.m_HalfHeight.Set(0.125f);
    middle.m_Sharpness.Set(0.25f);
    middle.m_Rounding.Set(0.875f);
    middle.m_Strength.Set(0.375f);
    middle.m_CenterX.Set(0.625f);
    middle.m_CenterY.Set(0.75f);

    HDRPositionPicker picker(ePickerGeometry, QString(), nullptr);
    // 9.0 is neither a kind nor a value between 0 and 1, so a point that the store skips stays
    // recognisable.
    for (int p = 0; p < kPickerPoints; ++p)
        picker.SetPoint(9.0f, 9.0f, static_cast<unsigned>(p));
    list.StoreToPicker(&picker);

    // Slot 1 is points 4 to 7: (kind, half width), (half height,
    // sharpness), (rounding, strength), (centre x, centre y).
    const SPickerPoint *points = picker.points();
    // Point 4 + k takes entries 2k and 2k + 1: for k = 2, point 6 holds rounding 0.875 and
    // strength 0.375.
    const float expected[8] = {2.0f, 0.11f, 0.125f, 0.25f, 0.875f, 0.375f, 0.625f, 0.75f};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_FLOAT_EQ(points[4 + k].x, expected[2 * k]);
        EXPECT_FLOAT_EQ(points[4 + k].y, expected[2 * k + 1]);
    }
    // Every empty slot is written too, as zeros.
    for (int p = 12; p < kPickerPoints; ++p)
    {
        // Three shapes of four points each fill points 0 to 11, so slot 3 starts at point 12.
        EXPECT_EQ(points[p].x, 0.0f);
        EXPECT_EQ(points[p].y, 0.0f);
    }

    // Slot 4 is used and selected beforehand, while the picker holds only slots 0 to 2. Loading
    // therefore has to empty it and drop the selection, or the count would be 4 and the index 4.
    CGeometryList loaded;
    loaded.Shape(4).InitNew(true);
    loaded.Shape(4).SetState(eGEOMETRY_SELECTED);
    loaded.LoadFromPicker(&picker);
    EXPECT_EQ(loaded.CountUsed(), 3);
    EXPECT_EQ(loaded.SelectedIndex(), -1);
    for (int i = 0; i < CGeometryList::kShapes; ++i)
    {
        const SGeometrySet &a = list.Shape(i).Set();
        const SGeometrySet &b = loaded.Shape(i).Set();
        EXPECT_EQ(a.m_iKind, b.m_iKind) << "slot " << i;
        // The seven values besides the kind are compared exactly, because storing and loading must
        // not change a single bit of them.
        for (size_t k = 0; k < 7; ++k)
            EXPECT_EQ(a.Values()[k]->Value(), b.Values()[k]->Value()) << "slot " << i << ", value " << k;
    }

    // No picker: the shapes are cleared and nothing is written.
    loaded.LoadFromPicker(nullptr);
    loaded.StoreToPicker(nullptr);
    EXPECT_EQ(loaded.CountUsed(), 0);
}

TEST_F(GeometryList, ThePreviewGetsTheEditedShapeOrAllShapesByDisplayMode)
{
    AddNumbered(2); // slot 1 selected
    float buffer[CGeometryList::kShapes * kGeometrySetFloats];
    // 7.0 marks entries that were not written. Slots that are not to be shown must be overwritten
    // with zeros, or the preview would go on drawing old shapes.
    std::fill(std::begin(buffer), std::end(buffer), 7.0f);

    list.SetDisplayMode(eGEOMETRY_DISPLAY_SINGLE);
    // Each slot takes eight floats in the picker's order, so slot 1 starts at 8 with its half
    // width at 9, and slot 2 starts at 16.
    list.WriteToSetBuffer(buffer);
    EXPECT_EQ(buffer[0], 0.0f);
    EXPECT_EQ(buffer[8], 1.0f);
    EXPECT_FLOAT_EQ(buffer[9], 0.11f);
    EXPECT_EQ(buffer[16], 0.0f);

    list.SetDisplayMode(eGEOMETRY_DISPLAY_ALL);
    list.WriteToSetBuffer(buffer);
    EXPECT_EQ(buffer[0], 1.0f);
    EXPECT_FLOAT_EQ(buffer[1], 0.10f);
    EXPECT_FLOAT_EQ(buffer[7], 0.5f);
}

// Before the surface's first refresh the image rectangle is all zero; a key
// move or a drag then must not divide by its extent.
TEST_F(GeometryList, PixelSettersChangeNothingWhileTheImageHasNoExtent)
{
    // A list of its own, because the fixture's list already has an image rectangle.
    CGeometryList empty;
    CGeometry &shape = empty.Shape(0);
    shape.InitNew(true);
    shape.SetCenterPx(QPoint(3, 0));
    shape.SetHalfSizePx(QPoint(40, 40));
    EXPECT_EQ(shape.Set().m_CenterX.Value(), 0.5f);
    EXPECT_EQ(shape.Set().m_CenterY.Value(), 0.5f);
    EXPECT_EQ(shape.Set().m_HalfWidth.Value(), 0.25f);
    EXPECT_EQ(shape.CenterPx(), QPoint());
    EXPECT_EQ(shape.HalfSizePx(), QPoint());
    EXPECT_EQ(shape.BoundingRect().ToQRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
    // The bounding rectangle has shrunk to the point (0, 0), yet even that point must not count as
    // a hit.
    EXPECT_FALSE(shape.HitShape(QPoint(0, 0)));
}

} // namespace GeometryList_test
