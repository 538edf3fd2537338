// Compare views: split lines, luminance selection, the bar's ticks, the loupe
// crop and the side-by-side modes.
#include "engine/view/MP_CompareRenderers.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <vector>

namespace MP_CompareRenderers_test
{
using namespace testsupport;

namespace
{
class Compare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineStarted();
        MP_UI_SetBackgroundColor(0x2E2E2E);
        MP_UI_SetGraphColor(0x8F8F8F);
    }
};

constexpr uint32_t kFirst = 0xFF100000u;  // red 0x10
constexpr uint32_t kSecond = 0xFF000020u; // blue 0x20

// Split view of a flat first (red) and second (blue) 20 x 20 image in a
// 20 x 20 view, no selection.
ImageARGB32 split(float x0, float y0, float x1, float y1)
{
    static const ImageRGB16 first = MakeFlatRGB16(20, 20, 0x1000, 0, 0);
    static const ImageRGB16 second = MakeFlatRGB16(20, 20, 0, 0, 0x2000);
    ImageARGB32 view(20, 20, 1, 0);
    EXPECT_EQ(MP_MT_RenderComparePreview(20, 20, view.data(), 20, 20, first.data(), second.data(), 0, 0, x0, y0, x1,
                                         y1, 0, 0.0f, 1.0f, 0, 1),
              1);
    return view;
}
} // namespace

TEST_F(Compare, SplitLinesChooseTheImagePerColumn)
{
    // Vertical line at 0.5: the second image from (int)(19 * 0.5) = 9 on.
    const ImageARGB32 vertical = split(0.5f, 0.0f, 0.5f, 1.0f);
    for (int y : {0, 10, 19}) {
        EXPECT_EQ(vertical.at(8, y), kFirst) << y;
        EXPECT_EQ(vertical.at(9, y), kSecond) << y;
    }
    // Horizontal line at 0.3 (row (int)(19 * 0.3) = 5): above it the first
    // image except the last column, from it on the second.
    const ImageARGB32 horizontal = split(0.2f, 0.3f, 0.8f, 0.3f);
    EXPECT_EQ(horizontal.at(0, 4), kFirst);
    EXPECT_EQ(horizontal.at(18, 4), kFirst);
    EXPECT_EQ(horizontal.at(19, 4), kSecond) << "the last fitted column always shows the second image";
    EXPECT_EQ(horizontal.at(0, 5), kSecond);
    // Ends given bottom-up draw the same picture.
    const ImageARGB32 slanted = split(0.1f, 0.0f, 0.9f, 1.0f);
    EXPECT_EQ(split(0.9f, 1.0f, 0.1f, 0.0f).pixels, slanted.pixels);
    // Top row splits at (int)(19 * 0.1) = 1; the last row continues the line
    // past its end: (int)(-1/18 * 1 + 19/18 * 17) = 17.
    EXPECT_EQ(slanted.at(0, 0), kFirst);
    EXPECT_EQ(slanted.at(1, 0), kSecond);
    EXPECT_EQ(slanted.at(16, 19), kFirst);
    EXPECT_EQ(slanted.at(17, 19), kSecond);
}

TEST_F(Compare, SelectedLuminanceIsInvertedOnTheHatch)
{
    // Mode 2 between 0.25 and 0.75 selects luminance 16383..49151.
    struct Case { uint16_t level; bool selected; };
    for (const Case &c : {Case{16383, true}, Case{49151, true}, Case{16382, false}, Case{49152, false}}) {
        const ImageRGB16 image = MakeFlatRGB16(8, 8, c.level, c.level, c.level);
        ImageARGB32 view(8, 8, 1, 0);
        MP_MT_RenderComparePreview(8, 8, view.data(), 8, 8, image.data(), image.data(), 0, 0, 1.0f, 0.0f, 1.0f, 1.0f,
                                   0, 0.25f, 0.75f, 2, 1);
        const uint32_t plain = 0xFF000000u | (uint32_t)(c.level >> 8) * 0x010101u;
        const uint32_t inverted = 0xFF000000u | (uint32_t)(255 - (c.level >> 8)) * 0x010101u;
        EXPECT_EQ(view.at(1, 1), c.selected ? inverted : plain) << c.level << ": (x & 3) == (y & 3)";
        EXPECT_EQ(view.at(1, 5), c.selected ? inverted : plain) << c.level << ": (x + y) & 3 == 2";
        EXPECT_EQ(view.at(2, 1), plain) << c.level << ": off the hatch";
    }
}

TEST_F(Compare, LuminanceBarHasTenTicks)
{
    std::vector<uint32_t> bar(300 * 2);
    ASSERT_EQ(MP_CalcLuminanceSelection(300, 2, bar.data(), 0.25f, 0.75f, 1, 2), 1);
    std::vector<int> ticks;
    for (int x = 1; x < 299; ++x) {
        // A tick changes the plain colour; the hatch keeps the bar colour, and
        // no column lies on the hatch in both rows.
        const int g = x * 255 / 300;
        const int tick = (303 - g) >> 1;
        if (tick != g && ((int)(bar[x] & 0xFF) == tick || (int)(bar[(size_t)300 + x] & 0xFF) == tick))
            ticks.push_back(x);
    }
    EXPECT_EQ(ticks, (std::vector<int>{27, 54, 81, 109, 136, 163, 190, 218, 245, 272}));
    EXPECT_EQ(MP_CalcLuminanceSelection(0, 2, bar.data(), 0.25f, 0.75f, 1, 2), 0);
    EXPECT_EQ(MP_CalcLuminanceSelection(300, 2, nullptr, 0.25f, 0.75f, 1, 2), 0);
}

TEST_F(Compare, LoupeCropsOneToOne)
{
    // A 6 x 4 image whose red high byte is its column and green its row.
    ImageRGB16 left(6, 4, 3, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            left.at(x, y, 0) = (uint16_t)((x + 1) << 8);
            left.at(x, y, 1) = (uint16_t)((y + 1) << 8);
        }
    const ImageRGB16 &right = left;

    // Mode 0, image narrower than the view: centred, black at alpha 0x3F beside.
    ImageARGB32 view(10, 8, 1, 0);
    ASSERT_EQ(MP_DrawLoupeView(view.data(), 10, 8, 10, 0.5f, 0.5f, 6, 4, left.data(), right.data(), 0, 0), 0);
    EXPECT_EQ(view.at(1, 3), 0x3F000000u) << "x0 = (6 - 10) / 2 = -2";
    EXPECT_EQ(view.at(2, 2), 0xFF010100u) << "image column 0, row 0 at view (2, 2)";
    EXPECT_EQ(view.at(7, 5), 0xFF060400u) << "image column 5, row 3";

    // A view smaller than the image at the bottom-right corner ends there.
    ImageARGB32 small(4, 4, 1, 0);
    MP_DrawLoupeView(small.data(), 4, 4, 4, 1.0f, 1.0f, 6, 4, left.data(), right.data(), 0, 0);
    EXPECT_EQ(small.at(1, 1), 0xFF040200u) << "x0 = 6 - 4, y0 = 0: image column 3, row 1";
    EXPECT_EQ(small.at(1, 3) & 0xFFFFFFu, 0x020200u) << "bottom frame row: image (3, 3) halved";
    EXPECT_EQ(small.at(3, 3) & 0xFFFFFFu, 0x010100u) << "corner: halved twice";

    EXPECT_EQ(MP_DrawLoupeView(nullptr, 4, 4, 4, 0, 0, 6, 4, left.data(), right.data(), 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawEmptyView(nullptr, 4, 4, 4), MP_ZEROPOINTER);
    ImageARGB32 empty(6, 2, 1, 0);
    EXPECT_EQ(MP_DrawEmptyView(empty.data(), 6, 2, 6), 0);
    EXPECT_EQ(empty.at(0, 0), 0xFF2E2E2Eu);
    // Divider: half the background plus half the graph colour at 150 % (0xD6).
    EXPECT_EQ(empty.at(3, 1), 0xFF000000u | (uint32_t)((0x2E >> 1) + (0xD6 >> 1)) * 0x010101u);
}

TEST_F(Compare, SideBySideRestartsAtTheLeftEdge)
{
    // Source: column x has red high byte 10 + x; enlarged: blue 100 + x.
    ImageRGB16 source(4, 1, 3, 0), enlarged(4, 1, 3, 0);
    for (int x = 0; x < 4; ++x) {
        source.at(x, 0, 0) = (uint16_t)((10 + x) << 8);
        enlarged.at(x, 0, 2) = (uint16_t)((100 + x) << 8);
    }
    std::vector<uint32_t> out(8);
    SSideBySide r;
    r.source = source.data(), r.sourceWidth = 4, r.sourceHeight = 1;
    r.enlarged = enlarged.data(), r.enlargedWidth = 4, r.enlargedHeight = 1;
    r.destination = out.data(), r.outputWidth = 8, r.outputHeight = 1;
    r.split = 4;
    r.mode = 2;
    ASSERT_EQ(MP_MT_RenderSideBySide(&r), 0);
    // r = 1/8 per column: column 2 samples 0.25 of the enlarged image, column
    // 6 samples 0.25 of the source again.
    EXPECT_EQ(out[2], 0xFF000000u | 101u);
    EXPECT_EQ(out[6], 0xFF000000u | 11u << 16);
    EXPECT_EQ(out[4], 0xFF000000u | 10u << 16) << "restart at the left edge";

    r.mode = 0; // one view: enlarged left of the split
    MP_MT_RenderSideBySide(&r);
    EXPECT_EQ(out[6], 0xFF000000u | 13u << 16);
    r.enlarged = nullptr;
    EXPECT_EQ(MP_MT_RenderSideBySide(&r), MP_ZEROPOINTER);
}

} // namespace MP_CompareRenderers_test
