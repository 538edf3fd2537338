// The check after the passes that puts a frame back when its moves leave it
// no better: a frame that lies right is never kept moved because a move
// carried its borders across a smooth gradient onto the master's, and a
// frame brought into place is kept.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "tests/engine/hdr/AlignTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace AlignGuard_test
{
namespace
{

using aligntest::AlignSettingsTest;
using aligntest::Moved;
using aligntest::ReferenceMap;
using testsupport::ImageRGB16;

constexpr int kWidth = 600, kHeight = 400;

// The landscape; its object as dark as the master shows it or, in a bracket
// that burns it out, white: an object taking the top of the histogram instead
// of its bottom moves every border the matching lays across the ground by the
// object's share, rows away from the master's.
ImageRGB16 Scene(int horizon, uint16_t object) { return aligntest::SmoothLandscapeRGB16(horizon, object); }

bool Keeps(const ImageRGB16 &master, const ImageRGB16 &frame, int dx, int dy)
{
    float corners[8];
    MP_AlignShiftCorners(dx, dy, kWidth, kHeight, corners);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    return MP_AlignKeepsMove(-1, master.data(), frame.data(), kWidth, kHeight, reference.data(), corners);
}

using AlignGuardTest = AlignSettingsTest;

TEST_F(AlignGuardTest, AFrameThatLiesRightIsKeptByNoMoveOfItsGradientBorders)
{
    const ImageRGB16 master = Scene(160, 1000);
    for (const uint16_t object : {uint16_t(1000), uint16_t(65535)}) {
        const ImageRGB16 frame = Scene(160, object);
        for (int dy = -12; dy <= 12; ++dy)
            for (const int dx : {0, 3}) {
                if (dx == 0 && dy == 0)
                    continue;
                EXPECT_FALSE(Keeps(master, frame, dx, dy)) << "object " << object << " move " << dx << "," << dy;
            }
    }
}

TEST_F(AlignGuardTest, AFrameBroughtIntoPlaceIsKept)
{
    const ImageRGB16 master = Scene(160, 1000);
    for (const uint16_t object : {uint16_t(1000), uint16_t(65535)})
        for (const auto &move : {std::pair<int, int>{0, 5}, {-7, 0}, {3, -2}, {0, 1}}) {
            const ImageRGB16 frame = Moved(Scene(160, object), move.first, move.second);
            EXPECT_TRUE(Keeps(master, frame, move.first, move.second))
                << "object " << object << " moved " << move.first << "," << move.second;
        }
}

} // namespace
} // namespace AlignGuard_test

namespace AlignGuard_test
{
namespace
{
// A shift whose one axis is right and the other a pixel off: on a landscape
// whose horizon pins the rows along its whole width and whose object alone
// pins the columns, the row a horizon is off outweighs the object's columns
// set right, and the whole shift reads as worse than none. The guard keeps
// the axis it got right (the frame as it came, shifted along it), and puts
// back a shift neither of whose axes is right.
TEST_F(AlignGuardTest, TheAxisAShiftSetsRightIsKept)
{
    struct Case
    {
        const char *name;
        int cameX, cameY;  // how the frame came moved
        int dx, dy;        // the shift the passes made
        bool putBack;      // the whole shift is undone...
        int keptX, keptY;  // ...and this much of it kept
    };
    const Case cases[] = {
        {"right sideways, a row off", 3, 0, 3, 1, true, 3, 0},
        {"right sideways, a row off the other way", -5, 0, -5, -1, true, -5, 0},
        {"right in both", 3, 2, 3, 2, false, 0, 0},
        {"wrong in both", 0, 0, 3, 2, true, 0, 0},
    };
    // The horizon high and low.
    for (const int horizon : {160, 110})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", horizon at " + std::to_string(horizon));
            const ImageRGB16 master = Scene(horizon, 1000);
            const std::vector<uint8_t> reference = ReferenceMap(master);
            const ImageRGB16 came = Moved(master, c.cameX, c.cameY);
            ImageRGB16 image(kWidth, kHeight, 3);
            MP_ShiftRGB16Rows(c.dx, c.dy, kWidth, kHeight, 0, kHeight, image.data(), came.data());
            MP_AlignFrameGuard guard;
            ASSERT_TRUE(guard.keep(-1, came.data(), kWidth, kHeight));
            float corners[8];
            MP_AlignShiftCorners(c.dx, c.dy, kWidth, kHeight, corners);
            guard.moved(corners);
            const ImageRGB16 moved = image;
            MP_AlignChange change;
            EXPECT_EQ(c.putBack, guard.putBackIfNoBetter(-1, master.data(), image.data(), reference.data(), &change))
                << change.right << " set right, " << change.wrong << " wrong";
            const bool kept = c.keptX != 0 || c.keptY != 0;
            EXPECT_EQ(kept, guard.axisKept());
            ImageRGB16 expected = c.putBack ? came : moved;
            if (kept) {
                EXPECT_EQ(c.keptX, guard.keptDx());
                EXPECT_EQ(c.keptY, guard.keptDy());
                MP_ShiftRGB16Rows(c.keptX, c.keptY, kWidth, kHeight, 0, kHeight, expected.data(), came.data());
            }
            EXPECT_TRUE(image.pixels == expected.pixels);
        }
}
} // namespace
} // namespace AlignGuard_test
