// Mouse editing of the shapes as the drawing surface forwards it: hovering a
// centre, clicking to select, moving, and resizing with the handles, which
// show only where there is room and grab within a radius that keeps
// neighbouring handles apart. After every event the handles are placed
// again, as the surface's refresh does.
#include "tests/tools/geometry/GeometryFixture.h"

#include <gtest/gtest.h>

namespace GeometryMouse_test
{
using geometrytest::CSignalLog;
using geometrytest::kImageCentre;

namespace
{
// Handle positions, visibility and grab radii are worked out by `PlaceHandles`, and hovering and
// pressing rely on them. The helpers therefore place the handles after each event, so that the
// next event meets the state a refresh would leave.
class GeometryMouse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        geometrytest::PlaceOnSurface(list);
        list.AddGeometry(true); // slot 0, selected, 200 x 150 around (300, 250)
        list.PlaceHandles();
        // The add in the setup has announced a selection, which the tests must not count.
        log.Clear();
    }
    void Move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        list.MouseMove(p, buttons);
        list.PlaceHandles();
    }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        list.MousePress(p, button);
        list.PlaceHandles();
    }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        // The second argument is the button that went up, the third the buttons still held, here
        // none.
        list.MouseRelease(p, button, Qt::NoButton);
        list.PlaceHandles();
    }
    // Hover, press, drag with the left button, release.
    void Drag(QPoint from, QPoint to)
    {
        // The hover has to come first, because a press acts on what the last move hovered. Without
        // it, a press on a handle's grab zone outside the shape would count as one in empty space.
        Move(from);
        Press(from);
        Move(to, Qt::LeftButton);
        Release(to);
    }
    const SGeometryHandle &HandleWith(int edges) const
    {
        // The edges are a sum of bits: 1 left, 2 top, 4 right, 8 bottom, so 3 is the top-left
        // corner. An unknown sum falls back to the first handle. The result refers into the list,
        // so a test can keep it and see later changes.
        for (const SGeometryHandle &h : list.Shape(0).Handles())
        {
            if (h.m_iEdges == edges)
                return h;
        }
        return list.Shape(0).Handles()[0];
    }

    CGeometryList list;
    CSignalLog log{list};
};

constexpr QPoint kEmptySpace(150, 130); // in the image, far from the shape and its handles
// 50 pixels left of the centre and 30 above it, about 58 away: too far to hover the centre, but
// still inside the shape.
constexpr QPoint kInsideOffCentre(250, 220);
} // namespace

TEST_F(GeometryMouse, HoverFollowsThePointerNearAnIdleCentre)
{
    struct SCase
    {
        QPoint point;
        Qt::MouseButtons buttons;
        int expected;
        const char *why;
    };
    // The distance is cut to whole pixels before it is compared with 30. For (330, 257) it is the
    // root of 30 * 30 + 7 * 7 = 949, about 30.8, which counts as 30.
    const SCase cases[] = {
        {QPoint(330, 257), Qt::NoButton, eGEOMETRY_HOVERED, "30.8 pixels away truncate to 30"},
        {QPoint(331, 250), Qt::NoButton, eGEOMETRY_IDLE, "31 pixels are too far"},
        {kImageCentre, Qt::LeftButton, eGEOMETRY_IDLE, "no hover while a button is held"},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Removes the hover the previous case may have left, so each case starts from idle.
        list.SetAllIdle();
        Move(c.point, c.buttons);
        EXPECT_EQ(list.Shape(0).State(), c.expected);
    }

    // A centre on the image's left edge is not hovered from outside the frame.
    list.Shape(0).SetCenterPx(QPoint(100, 250));
    list.SetAllIdle();
    // Only 7 pixels from the centre, so the distance alone would allow the hover. The point at 94
    // is accepted, which means the frame reaches 6 pixels past the image's left edge at 100.
    Move(QPoint(93, 250));
    EXPECT_EQ(list.Shape(0).State(), eGEOMETRY_IDLE);
    Move(QPoint(94, 250));
    EXPECT_EQ(list.Shape(0).State(), eGEOMETRY_HOVERED);
}

TEST_F(GeometryMouse, ClicksSelectMoveOrDeselectByStateAndButton)
{
    // The order matters: the check below casts these values to int and compares them with the
    // shape's state, so they must keep the numbers of the idle, hovered and selected states.
    enum ESetup
    {
        eIdle,
        eHovered,
        eSelected
    };
    struct SCase
    {
        ESetup setup;
        QPoint point;
        Qt::MouseButton button;
        int afterPress;
        int afterRelease;
        int selections;
        int updates;
        const char *why;
    };
    const SCase cases[] = {
        {eHovered, kImageCentre, Qt::LeftButton, eGEOMETRY_MOVING, eGEOMETRY_SELECTED, 1, 1,
         "a click on a hovered centre selects and counts as a finished move"},
        {eIdle, kImageCentre, Qt::LeftButton, eGEOMETRY_IDLE, eGEOMETRY_HOVERED, 0, 0,
         "a press on a never-hovered idle shape does nothing; the release hovers it"},
        {eHovered, kImageCentre, Qt::RightButton, eGEOMETRY_HOVERED, eGEOMETRY_HOVERED, 0, 0,
         "a right press does not select"},
        {eSelected, kInsideOffCentre, Qt::RightButton, eGEOMETRY_SELECTED, eGEOMETRY_SELECTED, 0, 0,
         "a right press does not move"},
        {eSelected, kInsideOffCentre, Qt::LeftButton, eGEOMETRY_MOVING, eGEOMETRY_SELECTED, 0, 1,
         "a press inside the selected shape moves it"},
        {eSelected, kEmptySpace, Qt::LeftButton, eGEOMETRY_IDLE, eGEOMETRY_IDLE, 0, 0,
         "a press in empty space deselects and stores nothing"},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Selecting first gives every case the same start, whatever state the last one ended in.
        // The hovered setup then needs a real move, made while the shape is idle.
        list.SelectGeometry(0);
        if (c.setup != eSelected)
            list.SetAllIdle();
        if (c.setup == eHovered)
            Move(kImageCentre);
        ASSERT_EQ(list.Shape(0).State(), static_cast<int>(c.setup));
        log.Clear();

        Press(c.point, c.button);
        EXPECT_EQ(list.Shape(0).State(), c.afterPress);
        Release(c.point, c.button);
        EXPECT_EQ(list.Shape(0).State(), c.afterRelease);
        EXPECT_EQ(log.m_iSelections, c.selections);
        EXPECT_EQ(log.m_iUpdates, c.updates);
        // Press and release happen at the same point, so no case may shift the shape, not even
        // those that report a finished move.
        EXPECT_EQ(list.Shape(0).CenterPx(), kImageCentre);
    }
}

TEST_F(GeometryMouse, MovingKeepsTheGrabOffsetAndTheCentreInsideTheImage)
{
    Move(kInsideOffCentre);
    Press(kInsideOffCentre);
    // The offset is the pointer minus the centre: 250 - 300 and 220 - 250. While moving, the
    // centre is the pointer minus this offset, so (350, 300) gives (400, 330) and the shape does
    // not jump to the pointer.
    EXPECT_EQ(list.Shape(0).GrabOffset(), QPoint(-50, -30));
    Move(QPoint(350, 300), Qt::LeftButton);
    EXPECT_EQ(list.Shape(0).CenterPx(), QPoint(400, 330));
    Move(QPoint(900, -50), Qt::LeftButton);
    // Without the limit the centre would be (950, -20). It is held at the image's right edge, 500,
    // and its top edge, 100, which are the 1.0 and 0.0 checked at the end.
    EXPECT_EQ(list.Shape(0).CenterPx(), QPoint(500, 100));
    // Drag steps report nothing; the release alone does, so one drag makes one update.
    EXPECT_EQ(log.m_iUpdates, 0);
    Release(QPoint(900, -50));
    EXPECT_EQ(list.Shape(0).State(), eGEOMETRY_SELECTED);
    EXPECT_EQ(list.Shape(0).GrabOffset(), QPoint());
    EXPECT_EQ(log.m_iUpdates, 1);
    EXPECT_FLOAT_EQ(list.Shape(0).Set().m_CenterX.Value(), 1.0f);
    EXPECT_FLOAT_EQ(list.Shape(0).Set().m_CenterY.Value(), 0.0f);
}

TEST_F(GeometryMouse, AHoveredCentreInsideTheSelectedShapeTakesThePress)
{
    list.AddGeometry(false);
    CGeometry &inner = list.Shape(1);
    inner.SetHalfSizePx(QPoint(20, 20));
    inner.SetCenterPx(QPoint(350, 280));
    // Adding slot 1 selected it, so slot 0 is selected again. Its body spans 200 to 400 by 175 to
    // 325 and contains the small shape's centre, which gives the press two possible targets.
    list.SelectGeometry(0);
    Move(QPoint(350, 280));
    ASSERT_EQ(inner.State(), eGEOMETRY_HOVERED);
    log.Clear();

    Press(QPoint(350, 280));
    // The hovered centre wins over the body around it. Otherwise a small shape lying inside the
    // selected one could not be picked with the mouse.
    EXPECT_EQ(list.Shape(0).State(), eGEOMETRY_IDLE);
    EXPECT_EQ(inner.State(), eGEOMETRY_MOVING);
    EXPECT_EQ(log.m_iSelections, 1);
    EXPECT_EQ(log.m_iLastSelected, 1);
    Release(QPoint(350, 280));
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_EQ(log.m_iUpdates, 1);
}

TEST_F(GeometryMouse, HandlesResizeSymmetricallyAboutTheCentre)
{
    struct SCase
    {
        QPoint from;
        QPoint to;
        QPoint halfSize;
        const char *why;
    };
    // The sides start at 200 and 400, top and bottom at 175 and 325. The half size is the distance
    // from the centre to the dragged side: 420 - 300 = 120. Grabbed at 395, the bar keeps 5 pixels
    // to the pointer, so 415 also means 420; grabbed at 425 it keeps 25, so 445 does too.
    const SCase cases[] = {
        {QPoint(200, 250), QPoint(350, 250), QPoint(11, 75), "the left bar across the centre stops at 11"},
        {QPoint(400, 250), QPoint(420, 250), QPoint(120, 75), "the right bar 20 px out widens by 40"},
        {QPoint(395, 250), QPoint(415, 250), QPoint(120, 75), "grabbed 5 px inside, the bar keeps that offset"},
        {QPoint(425, 250), QPoint(445, 250), QPoint(120, 75), "a hovered handle takes a press outside the shape"},
        {QPoint(300, 175), QPoint(300, 100), QPoint(100, 150), "the top bar to the image edge"},
        {QPoint(400, 325), QPoint(410, 345), QPoint(110, 95), "a corner changes both half sizes"},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        list.Shape(0).InitNew(true);
        list.SelectGeometry(0);
        // The reset changed the size, so the handles must be placed before the move, which looks
        // for them at their last positions.
        list.PlaceHandles();
        log.Clear();

        Move(c.from);
        Press(c.from);
        // Several of these points also lie in or on the shape, where a press could start a move.
        // The handle has to take precedence.
        ASSERT_EQ(list.Shape(0).State(), eGEOMETRY_RESIZING);
        Move(c.to, Qt::LeftButton);
        Release(c.to);
        EXPECT_EQ(list.Shape(0).HalfSizePx(), c.halfSize);
        EXPECT_EQ(list.Shape(0).CenterPx(), kImageCentre);
        EXPECT_EQ(list.Shape(0).State(), eGEOMETRY_SELECTED);
        EXPECT_FALSE(list.Shape(0).IsAnyHandleDragged());
        EXPECT_EQ(log.m_iUpdates, 1);
    }
}

TEST_F(GeometryMouse, HandlesShowOnlyWithRoomFromTheCentre)
{
    struct SCase
    {
        int centreX;
        int halfWidth;
        bool leftVisible;
        bool rightVisible;
        const char *why;
    };
    // A side cut off by the image border needs 22 pixels to the centre, a side inside the image
    // only 10. With the centre at 121 and a half width of 100 the left side would be at 21; the
    // border holds it at 100, which leaves 21 pixels, one too few.
    const SCase cases[] = {
        {121, 100, false, true, "left side on the image border, 21 px from the centre"},
        {122, 100, true, true, "left side on the image border, 22 px from the centre"},
        {300, 9, false, false, "inside the image, 9 px"},
        {300, 10, true, true, "inside the image, 10 px suffice"},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        CGeometry &shape = list.Shape(0);
        shape.InitNew(true);
        shape.SetCenterPx(QPoint(c.centreX, 250));
        shape.SetHalfSizePx(QPoint(c.halfWidth, 75));
        // The centre is stored as a fraction of the image. If the conversion lost a pixel, the
        // cases would miss the limits they are meant to test.
        ASSERT_EQ(shape.CenterPx().x(), c.centreX);
        list.PlaceHandles();
        // The corners on the left follow the left bar, since they sit on the same side.
        for (int edges : {1, 3, 9}) // left bar, top-left and bottom-left corners
            EXPECT_EQ(HandleWith(edges).m_bVisible, c.leftVisible) << "edges " << edges;
        EXPECT_EQ(HandleWith(6).m_bVisible, c.rightVisible); // top-right corner
    }
}

TEST_F(GeometryMouse, ASmallShapeShowsOnlyItsCornersWithSmallerGrabZones)
{
    CGeometry &shape = list.Shape(0);
    // 15 pixels would be room enough from the centre, but the bars would crowd the corners, so
    // only the corners stay.
    shape.SetHalfSizePx(QPoint(15, 15));
    list.PlaceHandles();
    for (const SGeometryHandle &h : shape.Handles())
    {
        const bool corner = h.m_iEdges == 3 || h.m_iEdges == 6 || h.m_iEdges == 9 || h.m_iEdges == 12;
        EXPECT_EQ(h.m_bVisible, corner) << "edges " << h.m_iEdges;
        if (corner)
        {
            // 30 px to each neighbour: 30 / 2 - 1.
            EXPECT_EQ(shape.HandleSpacing(h.m_iEdges), 30);
            EXPECT_EQ(h.GrabRadius(), 14);
        }
    }
    const SGeometryHandle &topLeft = HandleWith(3);
    // The centre minus the half size: 300 - 15 and 250 - 15. The radius of 14 includes its limit,
    // so 271 still hits and 270, at 15 pixels, does not. Two neighbours reach 28 of the 30 pixels
    // between them and cannot both take a press.
    EXPECT_EQ(topLeft.m_ptPosition, QPoint(285, 235));
    EXPECT_TRUE(topLeft.Hit(QPoint(271, 235)));
    EXPECT_FALSE(topLeft.Hit(QPoint(270, 235)));
    Move(QPoint(271, 235));
    EXPECT_TRUE(topLeft.m_bHovered);
    // The pointer leaves the surface.
    list.ClearHandleHover();
    EXPECT_FALSE(topLeft.m_bHovered);
    // A hidden handle has no neighbours' limit: the full 30 px.
    EXPECT_EQ(HandleWith(eGEOMETRY_EDGE_LEFT).GrabRadius(), 30);

    // At full size the bars show and grab within 30 px.
    shape.SetHalfSizePx(QPoint(100, 75));
    // The nearest corners are now 75 pixels from the left bar. Half of that less one is more than
    // 30, so the full radius applies.
    list.PlaceHandles();
    EXPECT_TRUE(HandleWith(eGEOMETRY_EDGE_LEFT).m_bVisible);
    EXPECT_EQ(HandleWith(eGEOMETRY_EDGE_LEFT).GrabRadius(), 30);
}

} // namespace GeometryMouse_test
