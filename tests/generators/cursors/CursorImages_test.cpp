// The generated cursor pictures: six distinct pictures whose hot spots name
// a visible pixel.
#include "generators/cursors/CursorImages.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

TEST(CursorImages, SixDistinctPicturesWithOpaqueHotSpots)
{
    const SCursorHotSpot expected[kCursorImageCount] = {{0, 29}, {9, 9}, {9, 9}, {16, 15}, {12, 12}, {10, 21}};
    std::set<QByteArray> seen;
    for (int i = 0; i < kCursorImageCount; ++i)
    {
        SCOPED_TRACE(i);
        const QImage picture = MakeCursorImage(i);
        ASSERT_EQ(picture.size(), QSize(kCursorImageSize, kCursorImageSize));
        const SCursorHotSpot spot = CursorHotSpot(i);
        EXPECT_EQ(spot.x, expected[i].x);
        EXPECT_EQ(spot.y, expected[i].y);
        EXPECT_EQ(qAlpha(picture.pixel(spot.x, spot.y)), 255);
        // A cursor, not a filled square: most of the picture is clear.
        int clear = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                clear += qAlpha(picture.pixel(x, y)) == 0;
        EXPECT_GT(clear, picture.width() * picture.height() / 3);
        const QByteArray bytes(reinterpret_cast<const char *>(picture.constBits()), (int)picture.sizeInBytes());
        EXPECT_TRUE(seen.insert(bytes).second) << "repeats an earlier cursor";
    }
    EXPECT_TRUE(MakeCursorImage(-1).isNull());
    EXPECT_TRUE(MakeCursorImage(kCursorImageCount).isNull());
}
