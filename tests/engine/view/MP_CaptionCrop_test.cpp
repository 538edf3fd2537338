// The caption steps of a cropped result: mask sampling, text box, the box
// behind the text and the final mix, each against the formula by hand.
#include "engine/view/MP_CaptionCrop.h"

#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

namespace MP_CaptionCrop_test
{
using namespace testsupport;

// The region starts at (20, 17) and ends at column 32 and row 25, inside the 40 x 30 source.
// Unequal sides and offsets over noise make a swapped axis or a shift by one pixel show as a
// mismatch.
TEST(CaptionCrop, CopiesTheRegion)
{
    EnsureEngineStarted();
    const ImageRGB16 source = MakeNoiseRGB16(40, 30, 3);
    ImageRGB16 crop(13, 9, 3);
    MP_MT_CopyRGB16Region(source.data(), 40, 20, 17, crop.data(), 13, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(crop.at(x, y, c), source.at(20 + x, 17 + y, c));
}

TEST(CaptionCrop, MaskSamplesTheRasterAtItsFactor)
{
    EnsureEngineStarted();
    // A 4 x 3 raster with one white and one faint blue pixel; the alpha byte
    // alone never counts as text.
    ImageARGB32 raster = MakeFlatARGB32(4, 3, 0xFF000000u);
    raster.at(1, 1) = 0xFFFFFFFFu;
    raster.at(3, 2) = 0xFF000001u;
    struct Case { int factor, cropWidth, cropHeight; int textX, textY; int minX, maxX, minY, maxY; const char *why; };
    const Case cases[] = {
        {1, 4, 3, 1, 1, 1, 3, 1, 2, "factor 1 reads pixel for pixel"},
        {2, 8, 6, 2, 2, 2, 7, 2, 5, "factor 2: each raster pixel decides 2 x 2 mask pixels"},
    };
    for (const Case &c : cases) {
        // The fill of 123 is neither of the two values a mask may hold, so a pixel the call skips
        // fails the check below.
        ImageRGB16 mask(c.cropWidth, c.cropHeight, 3, 123);
        int minX = -9, maxX = -9, minY = -9, maxY = -9;
        EXPECT_TRUE(MP_MT_CaptionMaskFromRaster(raster.data(), 4, 3, 4, c.factor, mask.data(), c.cropWidth,
                                                c.cropHeight, &minX, &maxX, &minY, &maxY));
        int text = 0;
        for (int y = 0; y < c.cropHeight; ++y)
            for (int x = 0; x < c.cropWidth; ++x) {
                EXPECT_TRUE(mask.at(x, y, 0) == 0 || mask.at(x, y, 0) == 65535) << c.why << ": every pixel written";
                text += mask.at(x, y, 2) == 65535 ? 1 : 0;
            }
        // Two raster pixels count as text and each covers factor * factor mask pixels: 2 in the
        // first case, 8 in the second.
        EXPECT_EQ(text, 2 * c.factor * c.factor) << c.why;
        EXPECT_EQ(mask.at(c.textX, c.textY, 1), 65535) << c.why;
        EXPECT_EQ(mask.at(c.cropWidth - 1, c.cropHeight - 1, 0), 65535) << c.why << ": any non-zero colour byte";
        EXPECT_EQ(minX, c.minX) << c.why;
        EXPECT_EQ(maxX, c.maxX) << c.why;
        EXPECT_EQ(minY, c.minY) << c.why;
        EXPECT_EQ(maxY, c.maxY) << c.why;
    }
}

TEST(CaptionCrop, TextBoxAtEveryThreadCount)
{
    EnsureEngineStarted();
    // Text far apart in rows, so that different bands see different parts.
    ImageARGB32 raster = MakeFlatARGB32(50, 70, 0xFF000000u);
    raster.at(7, 12) = 0xFFFFFFFFu;
    raster.at(41, 55) = 0xFFFFFFFFu;
    // This is the last row, so counting alpha as text would push maxY from 55 to 69.
    raster.at(30, 69) = 0xFF000000u; // alpha only: no text
    EXPECT_TRUE(SameAtThreadCounts([&] {
        ImageRGB16 mask(50, 70, 3);
        int minX = -1, maxX = -1, minY = -1, maxY = -1;
        EXPECT_TRUE(MP_MT_CaptionMaskFromRaster(raster.data(), 50, 70, 50, 1, mask.data(), 50, 70, &minX, &maxX,
                                                &minY, &maxY));
        EXPECT_EQ(minX, 7);
        EXPECT_EQ(maxX, 41);
        EXPECT_EQ(minY, 12);
        EXPECT_EQ(maxY, 55);
        // The box travels as bytes so that runs can be compared; each coordinate is below 70, so
        // the casts lose nothing.
        return std::vector<uint8_t>{(uint8_t)minX, (uint8_t)maxX, (uint8_t)minY, (uint8_t)maxY};
    }));
    const ImageARGB32 blank = MakeFlatARGB32(50, 70, 0xFF000000u);
    ImageRGB16 mask(50, 70, 3);
    int minX = -1, maxX = -1, minY = -1, maxY = -1;
    EXPECT_FALSE(MP_MT_CaptionMaskFromRaster(blank.data(), 50, 70, 50, 1, mask.data(), 50, 70, &minX, &maxX, &minY,
                                             &maxY));
    EXPECT_GT(minY, maxY) << "no text: the empty box";
}

TEST(CaptionCrop, DarkenBoxAndComposeByTheirFormulas)
{
    EnsureEngineStarted();
    ImageRGB16 image = MakeFlatRGB16(20, 10, 1000, 40000, 65535);
    // The box covers columns 5..8 and rows 2..3. Scaling by 240 / 256 truncates: 1000 becomes 937
    // and 65535 becomes 61439.
    MP_MT_DarkenBox(image.data(), 20, 5, 2, 9, 4);
    EXPECT_EQ(image.at(5, 2, 0), (1000 * 240) >> 8);
    EXPECT_EQ(image.at(8, 3, 2), (65535 * 240) >> 8);
    EXPECT_EQ(image.at(9, 3, 2), 65535) << "right is exclusive";
    EXPECT_EQ(image.at(5, 4, 1), 40000) << "bottom is exclusive";

    // The picture sits at (2, 1) of a wider buffer; text pixels mix, the
    // others take the picture.
    const ImageRGB16 picture = MakeFlatRGB16(10, 6, 1000, 2000, 3000);
    ImageRGB16 mask(6, 4, 3, 0);
    for (int c = 0; c < 3; ++c)
        mask.at(3, 2, c) = 65535;
    // The mask is input and output at once: its text pixels and the picture are mixed in place.
    // The weights 76 and 180 add up to 256, so the shift by 8 keeps the result within 16 bits. The
    // row length passed is that of the whole picture, not of the 6-pixel crop.
    MP_MT_ComposeCaption(&picture.at(2, 1), 10, mask.data(), 6, 4);
    EXPECT_EQ(mask.at(3, 2, 0), 46376) << "(1000 * 76 + 65535 * 180) >> 8";
    EXPECT_EQ(mask.at(3, 2, 2), (3000 * 76 + 65535 * 180) >> 8);
    EXPECT_EQ(mask.at(0, 0, 1), 2000);
    EXPECT_EQ(mask.at(5, 3, 2), 3000);
}

} // namespace MP_CaptionCrop_test
