// Fitting a picture into a box and the scaled ARGB32 picture of an image.
#include "model/ExposurePictures.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

namespace
{

TEST(FitImageSizeToBox, KeepsTheLimitingSideAndNeverEnlarges)
{
    const struct
    {
        int boxWidth, boxHeight;
        int width, height;
        bool requested;
        const char *why;
    } cases[] = {
        {1000, 1000, 1000, 750, true, "the width limits"},
        {1000, 500, 666, 500, true, "the height limits; 666.67 is cut"},
        {400, 400, 400, 300, true, ""},
        {4000, 3000, 4000, 3000, true, "the image's own size"},
        {1200, 900, 1200, 900, true, "exact proportions are kept to the pixel"},
        {0, 0, 4000, 3000, false, "no box"},
        {0, 500, 4000, 3000, true, "one side missing"},
        {5000, 100, 4000, 3000, true, "wider than the image"},
        {100, -1, 4000, 3000, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxWidth << " x " << c.boxHeight << " " << c.why);
        int width = c.boxWidth;
        int height = c.boxHeight;
        EXPECT_EQ(FitImageSizeToBox(width, height, 4000, 3000), c.requested);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST(CreateScaledImageRGB48, TakesTheHighByteOfEveryChannel)
{
    testsupport::ImageRGB16 image(4, 2, 3);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) {
            image.at(x, y, 0) = static_cast<uint16_t>(x * 0x4000 + 0xFF);
            image.at(x, y, 1) = static_cast<uint16_t>(y * 0x8000);
            image.at(x, y, 2) = 0x1234;
        }
    const QImage half = CreateScaledImageRGB48(image.data(), 4, 2, 2, 1);
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.pixel(0, 0), 0xFF000012u);
    EXPECT_EQ(half.pixel(1, 0), 0xFF800012u);

    EXPECT_TRUE(CreateScaledImageRGB48(nullptr, 4, 2, 2, 1).isNull());
    EXPECT_TRUE(CreateScaledImageRGB48(image.data(), 4, 2, 0, 1).isNull());
}

} // namespace
