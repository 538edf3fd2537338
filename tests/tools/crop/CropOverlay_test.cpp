// The figures the crop label paints, as lists: the golden spiral's squares,
// arcs and shared grid lines, the section lines with their 10..90 % limit,
// the centre marks and their minimum frame size, and the grips' outlines.
#include "tools/crop/CropOverlay.h"

#include "tools/crop/CropFrame.h"

#include <gtest/gtest.h>

#include <QSet>

namespace CropOverlay_test
{

namespace
{
constexpr float kGolden = 0.381966f;

QRect Edges(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}
} // namespace

TEST(CropOverlay, SpiralFirstSquareAndArcFollowTheFlips)
{
    struct SCase
    {
        const char *name;
        bool flipX, flipY;
        QRect square;
        int quadrant;
    };
    // A 1000 x 618 frame: the first square is 618 wide, cut off the left
    // (or, mirrored, the right) end.
    const SCase cases[] = {
        {"none", false, false, Edges(0, 0, 617, 617), 0},
        {"flip X", true, false, Edges(382, 0, 999, 617), 1},
        {"flip Y", false, true, Edges(0, 0, 617, 617), 3},
        {"both", true, true, Edges(382, 0, 999, 617), 2},
    };
    for (const SCase &c : cases) {
        const SCropSpiral spiral = BuildCropSpiral(Edges(0, 0, 999, 617), kGolden, c.flipX, c.flipY, 0);
        ASSERT_GE(spiral.arcs.size(), 2) << c.name;
        const SCropSpiralArc &first = spiral.arcs[0];
        EXPECT_EQ(first.square, c.square) << c.name;
        EXPECT_EQ(first.iStepType, 0) << c.name;
        EXPECT_EQ(first.iQuadrant, c.quadrant) << c.name;
        EXPECT_EQ(first.iSpan, 90) << c.name;
        // The next step cuts the rest across.
        EXPECT_EQ(spiral.arcs[1].iStepType, 1) << c.name;
    }

    const SCropSpiral plain = BuildCropSpiral(Edges(0, 0, 999, 617), kGolden, false, false, 0);
    // The ellipse is centred on the square's bottom-right corner, so the
    // quarter from 90 degrees joins its top-right and bottom-left corners.
    EXPECT_EQ(plain.arcs[0].box, QRect(0, 0, 1235, 1235));
    EXPECT_EQ(plain.arcs[0].iStart, 90);
    EXPECT_EQ(plain.arcs[1].square.left(), 617);
    EXPECT_EQ(plain.arcs[1].square.right(), 999);
    EXPECT_EQ(plain.arcs[1].square.top(), 0);
}

TEST(CropOverlay, SpiralListsEveryGridLineOnce)
{
    const SCropSpiral spiral = BuildCropSpiral(Edges(10, 20, 1009, 637), kGolden, false, false, 0);
    ASSERT_FALSE(spiral.arcs.isEmpty());
    EXPECT_EQ(spiral.lines.size(), spiral.columns.size() + spiral.rows.size());
    EXPECT_EQ(QSet<int>(spiral.columns.begin(), spiral.columns.end()).size(), spiral.columns.size());
    EXPECT_EQ(QSet<int>(spiral.rows.begin(), spiral.rows.end()).size(), spiral.rows.size());
    // The line between the first square and the rest is listed once though
    // both rectangles have it.
    EXPECT_EQ(spiral.columns.count(627), 1);
    for (const QLine &line : spiral.lines)
        EXPECT_TRUE(line.x1() == line.x2() || line.y1() == line.y2());
}

TEST(CropOverlay, SpiralEndsOnSmallRestsAndAtTheDepthLimit)
{
    const SCropSpiral flat = BuildCropSpiral(Edges(0, 0, 999, 3), kGolden, false, false, 0);
    EXPECT_TRUE(flat.arcs.isEmpty()) << "4 pixels high";
    EXPECT_TRUE(flat.lines.isEmpty());
    EXPECT_TRUE(BuildCropSpiral(Edges(0, 0, 999, 617), -1.0f, false, false, 0).arcs.isEmpty()) << "no ratio";
    EXPECT_TRUE(BuildCropSpiral(Edges(10, 0, 5, 617), kGolden, false, false, 0).arcs.isEmpty()) << "inverted";
    // A thin square each step leaves a rest that stays large: only the depth
    // limit ends it.
    EXPECT_EQ(BuildCropSpiral(Edges(0, 0, 3999, 3999), 0.9f, false, false, 0).arcs.size(), kCropSpiralMaxDepth);
}

TEST(CropOverlay, SpiralOrientationHoldsNearTheSquare)
{
    struct SCase
    {
        int current;
        float ratio;
        int expected;
    };
    const SCase cases[] = {{-1, 1.0f, 0},  {-1, 0.97f, 1}, {0, 0.97f, 0}, {0, 0.95f, 0},
                           {0, 0.94f, 1},  {1, 0.97f, 1},  {1, 1.05f, 1}, {1, 1.06f, 0}};
    for (const SCase &c : cases)
        EXPECT_EQ(NextSpiralOrientation(c.current, c.ratio), c.expected) << c.current << " at " << c.ratio;
}

TEST(CropOverlay, SectionLinesKeepToTenToNinetyPercent)
{
    // W = 1000, H = 500.
    const QVector<QLine> lines = CropSectionLines(Edges(10, 20, 1010, 520), 0.05f);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QLine(110, 20, 110, 520));
    EXPECT_EQ(lines[1], QLine(910, 20, 910, 520));
    EXPECT_EQ(lines[2], QLine(10, 70, 1010, 70));
    EXPECT_EQ(lines[3], QLine(10, 470, 1010, 470));
    const QVector<QLine> thirds = CropSectionLines(Edges(0, 0, 900, 300), 1.0f / 3.0f);
    ASSERT_EQ(thirds.size(), 4);
    EXPECT_EQ(thirds[0].x1(), 300);
    EXPECT_EQ(thirds[1].x1(), 600);
    EXPECT_TRUE(CropSectionLines(Edges(0, 0, 900, 300), -1.0f).isEmpty());
}

TEST(CropOverlay, CentreMarksNeedRoomBesideHelplines)
{
    struct SCase
    {
        int side;
        int helplineType;
        bool circle;
    };
    const SCase cases[] = {{119, 1, false}, {120, 1, true}, {119, 2, false}, {40, 0, true}};
    for (const SCase &c : cases) {
        const SCropCentreMarks marks = CropCentreMarks(Edges(0, 0, c.side, 500), true, false, c.helplineType);
        EXPECT_EQ(marks.bCircle, c.circle) << c.side << " type " << c.helplineType;
        EXPECT_TRUE(marks.diagonals.isEmpty());
    }
    // Halves round up.
    EXPECT_EQ(CropCentreMarks(Edges(0, 0, 121, 301), true, false, 0).centre, QPoint(61, 151));

    EXPECT_TRUE(CropCentreMarks(Edges(0, 0, 119, 500), false, true, 0).diagonals.isEmpty());
    const SCropCentreMarks crop = CropCentreMarks(Edges(0, 0, 300, 200), false, true, 0);
    EXPECT_FALSE(crop.bCircle);
    ASSERT_EQ(crop.diagonals.size(), 4);
    // From 18 pixels off the corner to 18 pixels off the centre (150, 100).
    const QLineF full(QPointF(0, 0), QPointF(150, 100));
    EXPECT_NEAR(crop.diagonals[0].length(), full.length() - 36.0, 1e-3);
    EXPECT_NEAR(QLineF(QPointF(0, 0), crop.diagonals[0].p1()).length(), 18.0, 1e-3);
    EXPECT_NEAR(QLineF(crop.diagonals[0].p2(), QPointF(150, 100)).length(), 18.0, 1e-3);
}

TEST(CropOverlay, GripOutlinesRunIntoTheFrame)
{
    const int k = 3;
    struct SCase
    {
        int edges;
        QRect bounds;
    };
    const SCase cases[] = {
        {eCROP_EDGE_LEFT, Edges(-k, -3 * k, k, 3 * k)},
        {eCROP_EDGE_BOTTOM, Edges(-3 * k, -k, 3 * k, k)},
        {eCROP_EDGE_LEFT | eCROP_EDGE_TOP, Edges(-k, -k, 3 * k, 3 * k)},
        {eCROP_EDGE_TOP | eCROP_EDGE_RIGHT, Edges(-3 * k, -k, k, 3 * k)},
        {eCROP_EDGE_RIGHT | eCROP_EDGE_BOTTOM, Edges(-3 * k, -3 * k, k, k)},
        {eCROP_EDGE_LEFT | eCROP_EDGE_BOTTOM, Edges(-k, -3 * k, 3 * k, k)},
    };
    for (const SCase &c : cases) {
        const QVector<QPoint> outline = CropGripOutline(c.edges, k);
        QRect bounds;
        for (const QPoint &p : outline)
            bounds |= QRect(p, QSize(1, 1));
        EXPECT_EQ(bounds, c.bounds) << c.edges;
        // Cut corners: no point of the outline is a corner of its bounds.
        EXPECT_FALSE(outline.contains(bounds.topLeft())) << c.edges;
    }
    EXPECT_EQ(CropGripOutline(eCROP_EDGE_LEFT | eCROP_EDGE_TOP, k).size(), 11);
    EXPECT_TRUE(CropGripOutline(eCROP_EDGE_MOVE, k).isEmpty());
}

} // namespace CropOverlay_test
