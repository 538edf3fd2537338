// The texture selector: which grid shape a range takes on a screen, and the
// window over a small range of synthetic grey textures (one missing) on the
// offscreen screen, answered by the scripted dialog runner.
#include "tools/picker/TextureSelector.h"

#include "engine/runtime/core/MP_Textures.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QSlider>

#include <cstring>

namespace TextureSelector_test
{

namespace
{
int RowFor(int screenWidth, int screenHeight, int count, STextureGridRow &grid)
{
    STextureGridRow table[kTextureGridShapes];
    ComputeGridTable(int(float(screenWidth) * 0.7f), int(float(screenHeight) * 0.7f), table);
    const int row = ChooseGridRow(table, count);
    grid = table[row];
    return row;
}

// Grey textures in slots `first`..`last`, except `missing`.
void InstallTextures(int first, int last, int missing)
{
    for (int slot = first; slot <= last; ++slot) {
        MP_UI_FreeTexture(slot);
        if (slot == missing)
            continue;
        ASSERT_EQ(MP_UI_AllocTexture(slot, 16, 16, 3, 0), 0);
        std::memset(MP_GetTextureData(slot), 0x80, 16 * 16 * 3);
    }
}

QColor SelectionColour()
{
    QColor colour;
    if (!GetStyleColor(QStringLiteral("STYLE_SELECTCOLOR"), colour))
        colour = Qt::red;
    return colour;
}
} // namespace

TEST(TextureSelectorGrid, TakesTheSmallestShapeThatHoldsTheRange)
{
    STextureGridRow grid;
    // 10 textures: 5 x 2 (capacity 10), not 4 x 3.
    EXPECT_EQ(RowFor(3840, 2160, 10, grid), 4);
    EXPECT_EQ(grid.iCols, 5);
    EXPECT_EQ(grid.iRows, 2);
    EXPECT_EQ(grid.iSize, 527); // 2688 / 5 - 10, below 1512 / 2 - 10
    EXPECT_EQ(grid.iSpacing, 5);
    // 51: the largest shape, offering the first 50.
    EXPECT_EQ(RowFor(3840, 2160, 51, grid), 16);
    EXPECT_EQ(grid.iCols * grid.iRows, 50);
    // A screen too small for the 10 x 5 shape: no buttons.
    EXPECT_EQ(RowFor(100, 60, 50, grid), 16);
    EXPECT_EQ(grid.iRows, 0);
    // On it a shape that fits is still taken for a short range.
    EXPECT_EQ(RowFor(100, 60, 3, grid), 0);
    EXPECT_EQ(grid.iSize, 13);
}

TEST(TextureSelector, UnusableRangeReturnsTheValueWithoutAWindow)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScriptedDialogRunner runner;
    CTextureSelector selector(nullptr);
    QSlider slider;
    slider.setRange(-1, 9);
    slider.setValue(-1);
    EXPECT_EQ(selector.InitFromSlider(&slider), -1);
    EXPECT_TRUE(runner.m_Runs.isEmpty());
}

TEST(TextureSelector, ShowsTheRangeFramesTheCurrentTextureAndReturnsThePressedOne)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    InstallTextures(5, 9, 8);
    testsupport::CScriptedDialogRunner runner;
    CTextureSelector selector(nullptr);
    runner.Then([&](QDialog &) {
        ASSERT_EQ(selector.GridRow(), 2); // 5 textures: 6 x 1
        const int s = selector.Grid(2).iSize;
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(selector.Button(k)->isVisible()) << k;
        EXPECT_FALSE(selector.Button(6)->isVisible());
        // Texture 8 is missing, and cell 5 lies past the range.
        for (int k : {3, 5}) {
            EXPECT_FALSE(selector.Button(k)->isEnabled()) << k;
            EXPECT_LT(selector.ButtonGroup()->id(selector.Button(k)), 0) << k;
        }
        EXPECT_EQ(selector.ButtonGroup()->id(selector.Button(2)), 7);
        // Only the current texture (6) is framed.
        const QColor frame = SelectionColour();
        for (int k : {0, 1, 2, 4}) {
            const QImage icon = selector.Button(k)->icon().pixmap(s, s).toImage();
            EXPECT_EQ(icon.pixelColor(0, 0) == frame, k == 1) << k;
        }
        selector.Button(2)->click();
    });
    QSlider slider;
    slider.setRange(5, 9);
    slider.setValue(6);
    EXPECT_EQ(selector.InitFromSlider(&slider), 7);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_FALSE(runner.m_Runs[0].leftOpen);
    // Closed without a choice: the slider's value.
    runner.Then(testsupport::CScriptedDialogRunner::Close());
    EXPECT_EQ(selector.InitFromSlider(&slider), 6);
    for (int slot = 5; slot <= 9; ++slot)
        MP_UI_FreeTexture(slot);
}

} // namespace TextureSelector_test
