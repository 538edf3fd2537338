// The generated gradient pictures: the numbered set, grey, and each one a
// picture of its own.
#include "generators/gradients/GradientPictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

TEST(GradientPictures, FiftySixDistinctGreyPicturesAndNothingOutside)
{
    std::set<QByteArray> seen;
    for (int n = 1; n <= kGradientPictureCount; ++n) {
        const QImage picture = MakeGradientPicture(n);
        ASSERT_EQ(picture.size(), QSize(kGradientPictureSize, kGradientPictureSize)) << n;
        int darkest = 255, brightest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // The assert ends the test at the first coloured pixel, so green alone can stand
                // for brightness in the two lines below.
                ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << n << " at " << x << "," << y;
                darkest = std::min(darkest, qGreen(p));
                brightest = std::max(brightest, qGreen(p));
            }
        EXPECT_GT(brightest - darkest, 100) << "picture " << n << " is a gradient, not a flat field";
        // QByteArray copies the pixels here, so the set keeps valid bytes after the picture goes
        // away at the end of the pass.
        const QByteArray bytes(reinterpret_cast<const char *>(picture.constBits()), (int)picture.sizeInBytes());
        EXPECT_TRUE(seen.insert(bytes).second) << "picture " << n << " repeats an earlier one";
    }
    // Numbers start at 1, and the count itself is the last valid one; a null image marks the
    // numbers on either side.
    EXPECT_TRUE(MakeGradientPicture(0).isNull());
    EXPECT_TRUE(MakeGradientPicture(kGradientPictureCount + 1).isNull());
}

TEST(GradientPictures, FirstPictureRunsDarkToBrightFromTheLeft)
{
    const QImage picture = MakeGradientPicture(1);
    // Each end gets ten levels of play, so rounding in the ramp passes but a reversed or shortened
    // one doesn't.
    EXPECT_LT(qGreen(picture.pixel(0, 40)), 10);
    EXPECT_GT(qGreen(picture.pixel(79, 40)), 245);
    EXPECT_EQ(picture.pixel(40, 0), picture.pixel(40, 79)) << "a horizontal ramp is the same in every row";
}
