// The colour-scheme pictures: all 30 exist at their size, are made the same
// way every time, differ from each other, and give the colour scheme what it
// reads: a spread of values on every channel and hues to keep.
#include "generators/colourschemes/ColourSchemePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(ColourSchemePictures, ThirtyDistinctPicturesWithSpreadAndHue)
{
    EXPECT_TRUE(MakeColourSchemePicture(0).empty());
    EXPECT_TRUE(MakeColourSchemePicture(kColourSchemeCount + 1).empty());
    std::set<std::vector<uint16_t>> seen;
    for (int number = 1; number <= kColourSchemeCount; ++number) {
        SCOPED_TRACE("picture " + std::to_string(number));
        const std::vector<uint16_t> picture = MakeColourSchemePicture(number);
        ASSERT_EQ(picture.size(), (size_t)kColourSchemeSize * kColourSchemeSize * 3);
        EXPECT_TRUE(picture == MakeColourSchemePicture(number)) << "drawn the same every time";
        EXPECT_TRUE(seen.insert(picture).second) << "same as an earlier picture";
        int coloured = 0;
        for (int c = 0; c < 3; ++c) {
            uint16_t low = 65535, high = 0;
            for (size_t i = (size_t)c; i < picture.size(); i += 3) {
                low = std::min(low, picture[i]);
                high = std::max(high, picture[i]);
            }
            EXPECT_GT(high - low, 10000) << "channel " << c << " has a spread of values";
        }
        for (size_t i = 0; i < picture.size(); i += 3) {
            const int spread = std::max({picture[i], picture[i + 1], picture[i + 2]}) -
                               std::min({picture[i], picture[i + 1], picture[i + 2]});
            coloured += spread > 3000 ? 1 : 0;
        }
        EXPECT_GT(coloured, kColourSchemeSize * kColourSchemeSize / 4) << "a scheme has hues, not only greys";
    }
}
