// Histogram graphic and its line primitive.
#include "engine/view/MP_Histogram.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_Histogram_test
{
using namespace testsupport;

namespace
{
constexpr uint32_t kBackground = 0xFF202020u, kDot = 0xFF606060u;

bool rowHasGrid(const ImageARGB32 &p, int y)
{
    return p.at(2, y) == kDot && p.at(4, y) == kDot;
}
} // namespace

TEST(Histogram, BorderGridWithoutTheFullGrid)
{
    // k = trunc(H / 5): H = 201 reaches row 0 exactly (200, 160, ..., 0);
    // H = 200 stops at row 39 and leaves row 0 without a line.
    struct Case { int height; int lastRow; bool topRow; };
    for (const Case &c : {Case{201, 200, true}, Case{200, 199, false}}) {
        ImageARGB32 p(50, c.height, 1, 0);
        EXPECT_EQ(MP_DrawHistogram(nullptr, p.data(), 50, 0, 0, 50, c.height, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);
        EXPECT_TRUE(rowHasGrid(p, c.lastRow)) << c.height;
        EXPECT_EQ(rowHasGrid(p, 0), c.topRow) << c.height;
        EXPECT_FALSE(rowHasGrid(p, c.lastRow - c.height / 5)) << "inner lines need the full grid";
        EXPECT_EQ(p.at(3, 20), kBackground);
    }
    // Tiny pictures end (grid steps of at least one pixel).
    ImageARGB32 tiny(3, 2, 1, 0);
    EXPECT_EQ(MP_DrawHistogram(nullptr, tiny.data(), 3, 0, 0, 3, 2, 1, 1, 1, 1, 0, 1), MP_ZEROPOINTER);
}

TEST(Histogram, AllBlackFillsOnlyTheFirstColumnsToTheTop)
{
    EnsureEngineStarted();
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    const ImageRGB16 black = MakeFlatRGB16(64, 64, 0, 0, 0);
    struct Case { int width; int filledColumns; const char *why; };
    for (const Case &c : {Case{49, 1, "no smoothing below 50 columns"}, Case{50, 2, "e = 1: bins 0 and 1"}}) {
        ImageARGB32 p(c.width, 40, 1, 0);
        ASSERT_EQ(MP_DrawHistogram(black.data(), p.data(), c.width, 64, 64, c.width, 40, 1, 0, 0, 0, 0, 1), 0);
        // G = 1: the filled columns reach row 0 in the grey of their gradient.
        for (int i = 0; i < c.filledColumns; ++i)
            EXPECT_EQ(p.at(i, 1) & 0xFFFFFFu, (uint32_t)(i * 255 / c.width) * 0x010101u) << c.why << " column " << i;
        EXPECT_EQ(p.at(c.filledColumns + 1, 21), kBackground) << c.why;
    }
}

TEST(Histogram, LinesSetOnePointPerUnitLength)
{
    ImageARGB32 p(20, 12, 1, 0);
    EXPECT_EQ(MP_DrawLine(p.data(), 20, 20, 12, 0, 0, 10, 0, 1, 2, 3), 0);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(p.at(x, 0), 0xFF010203u) << x;
    EXPECT_EQ(p.at(10, 0), 0u) << "the end point is not drawn";
    // A vertical line gets at most as many points as the picture has rows,
    // and coincident or non-finite points draw nothing harmful.
    EXPECT_EQ(MP_DrawLine(p.data(), 20, 20, 12, 15, 0, 15, 100, 9, 9, 9), 0);
    EXPECT_EQ(p.at(15, 11), 0xFF090909u);
    ImageARGB32 shortPicture(20, 5, 1, 0);
    MP_DrawLine(shortPicture.data(), 20, 20, 5, 0, 0, 10, 0, 1, 2, 3);
    EXPECT_EQ(shortPicture.at(4, 0), 0xFF010203u);
    EXPECT_EQ(shortPicture.at(5, 0), 0u) << "five rows: at most five points";
    EXPECT_EQ(MP_DrawLine(p.data(), 20, 20, 12, 1, 1, 1, 1, 9, 9, 9), 0);
    EXPECT_EQ(MP_DrawLine(p.data(), 20, 20, 12, NAN, 0, 3, 3, 9, 9, 9), 0);
    EXPECT_EQ(MP_DrawLine(nullptr, 20, 20, 12, 0, 0, 1, 1, 9, 9, 9), MP_ZEROPOINTER);
}

} // namespace MP_Histogram_test
