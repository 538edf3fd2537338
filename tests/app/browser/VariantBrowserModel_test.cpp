// The variant browser's model: grid tables, fades, delete and compress,
// selection and zoom steps, driven without painting.
#include "app/browser/VariantBrowserModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace VariantBrowserModel_test
{
namespace
{
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 400;

// The pixel buffer is declared before the model, so it is destroyed after it and outlives any
// pointer handed over by Fill.
class VariantModel : public ::testing::Test
{
protected:
    // `count` slots filled with one picture of width x height.
    void Fill(int count, int width = 40, int height = 30)
    {
        // Three bytes per pixel, so the default 40 x 30 picture takes 3600 bytes. The cast on the
        // first factor makes the whole product size_t instead of int.
        m_Pixels.assign(size_t(width) * height * 3, 128);
        for (int i = 0; i < count; ++i)
            m_Model.SetVariant(m_Pixels.data(), i, width, height);
        // The count comes last and is what makes slots visible, with or without a picture: a later
        // test raises it far beyond the slots it has filled.
        m_Model.SetVariantCount(count);
    }
    // The default mouse position of -1, -1 lies outside the view, so a plain Frame() hovers no
    // tile.
    std::vector<SVariantTile> Frame(int mouseX = -1, int mouseY = -1)
    {
        return m_Model.LayoutFrame(kViewWidth, kViewHeight, mouseX, mouseY);
    }
    // Hovers slot `slot` by putting the mouse on its tile's centre.
    void Hover(int slot)
    {
        // The loop runs over the tiles of one frame laid out without a mouse. The inner call lays
        // out a second frame just for its effect on m_iHovered; its tiles are dropped and the list
        // being walked stays as it is.
        for (const SVariantTile &tile : Frame())
            if (tile.slot == slot)
                Frame(int(tile.centreX), int(tile.centreY));
        // Catches a slot that has no tile or cannot be hovered. A failed ASSERT returns from this
        // helper only, so the calling test still runs on.
        ASSERT_EQ(m_Model.m_iHovered, slot);
    }

    std::vector<uint8_t> m_Pixels;
    CVariantBrowserModel m_Model;
};
} // namespace

TEST(VariantGrid, TablesByOrientation)
{
    struct SCase
    {
        int visible;
        bool portrait;
        int columns, rows;
        const char *why;
    };
    // The cell count always covers the visible count in these rows, though not always tightly: 10
    // portrait pictures fill 5 x 2 exactly, while 10 landscape ones leave two of 4 x 3 cells free.
    // 18 x 9 holds 162, so 163 needs a further column, which lasts up to 19 x 9 = 171.
    const SCase cases[] = {
        {0, false, 1, 1, "nothing visible still has a cell"},
        {1, false, 1, 1, "one variant fills the picture"},
        {10, true, 5, 2, "portrait first image"},
        {10, false, 4, 3, "landscape first image"},
        {162, false, 18, 9, "last count of its row"},
        {163, false, 19, 9, "first count of the next row"},
        {171, false, 19, 9, ""},
        {172, false, 20, 9, ""},
        {180, false, 20, 9, ""},
        {451, false, 32, 16, "the last row covers every larger count"},
        {512, false, 32, 16, ""},
        {480, true, 40, 12, ""},
        {481, true, 42, 13, ""},
    };
    for (const SCase &c : cases)
    {
        const SVariantGrid grid = VariantGridFor(c.visible, c.portrait);
        EXPECT_EQ(grid.columns, c.columns) << c.visible << " " << c.why;
        EXPECT_EQ(grid.rows, c.rows) << c.visible << " " << c.why;
    }
}

TEST_F(VariantModel, FirstImageDecidesTheOrientation)
{
    std::vector<uint8_t> portrait(20 * 30 * 3, 0);
    Fill(10);
    // Only slot 0 turns portrait and the other nine stay landscape, so the change from 4 x 3 to 5
    // x 2 can come from the first picture alone.
    m_Model.SetVariant(portrait.data(), 0, 20, 30);
    Frame();
    EXPECT_EQ(m_Model.m_Grid.columns, 5);
    EXPECT_EQ(m_Model.m_Grid.rows, 2);

    m_Model.SetVariant(m_Pixels.data(), 0, 40, 30);
    Frame();
    EXPECT_EQ(m_Model.m_Grid.columns, 4);
    EXPECT_EQ(m_Model.m_Grid.rows, 3);
    // A margin is half a cell as a share of the picture: 0.125 across four columns and about 0.167
    // down three rows.
    EXPECT_FLOAT_EQ(m_Model.m_fMarginX, 0.5f / 4);
    EXPECT_FLOAT_EQ(m_Model.m_fMarginY, 0.5f / 3);
}

TEST_F(VariantModel, FillingIgnoresBadInputAndCutsTheCount)
{
    m_Model.SetVariant(nullptr, 0, 40, 30);
    EXPECT_EQ(m_Model.Slot(0).data, nullptr);
    Fill(1);
    // 512 and -1 are the nearest indices outside the valid range 0 to 511.
    m_Model.SetVariant(m_Pixels.data(), 512, 40, 30);
    m_Model.SetVariant(m_Pixels.data(), -1, 40, 30);
    m_Model.SetVariantCount(600);
    EXPECT_EQ(m_Model.Count(), 512);
    // Slot 511 never got a picture and is shown all the same, because the state follows the count.
    EXPECT_EQ(m_Model.Slot(511).state, CVariantBrowserModel::kShown);
    m_Model.SetVariantCount(2);
    // Slot 2 is the first one past the lowered count, so an off-by-one in the clearing would show
    // here.
    EXPECT_EQ(m_Model.Slot(2).state, CVariantBrowserModel::kEmpty);
}

TEST_F(VariantModel, TheLastVariantCannotBeRemovedButARemovedOneComesBack)
{
    Fill(1);
    Hover(0);
    EXPECT_EQ(m_Model.m_Grid.columns, 1);
    EXPECT_EQ(m_Model.m_Grid.rows, 1);
    m_Model.DeleteHovered();
    EXPECT_EQ(m_Model.Slot(0).state, CVariantBrowserModel::kShown);

    // The state is set by hand because DeleteHovered refuses to mark a sole variant. No frame has
    // run since Hover, so slot 0 is still the hovered one, and the refusal must not block the way
    // back to shown.
    m_Model.Slot(0).state = 60.0f; // marked while it still had company
    m_Model.DeleteHovered();
    EXPECT_EQ(m_Model.Slot(0).state, CVariantBrowserModel::kShown);

    Fill(2);
    Hover(1);
    m_Model.DeleteHovered();
    EXPECT_FLOAT_EQ(m_Model.Slot(1).state, CVariantBrowserModel::kMarked);
    // The same call toggles: it marks a shown variant and brings a marked one back.
    m_Model.DeleteHovered();
    EXPECT_EQ(m_Model.Slot(1).state, CVariantBrowserModel::kShown);

    m_Model.m_iHovered = -1; // nothing under the mouse: nothing happens
    m_Model.DeleteHovered();
    EXPECT_EQ(m_Model.Slot(1).state, CVariantBrowserModel::kShown);
}

TEST_F(VariantModel, MarkedVariantFadesInItsCellAndCompressingClosesTheGrid)
{
    Fill(3);
    Hover(1);
    m_Model.DeleteHovered();
    EXPECT_TRUE(m_Model.CanCompress());

    // Three visible: a 2 x 2 grid, slot 2 in the second row.
    const float rowTwo = Frame()[2].centreY;
    // 200 frames are enough for the fade to settle. The marked variant must keep its tile
    // throughout, or slot 2 would jump to another row while the user can still change their mind.
    for (int i = 0; i < 200; ++i)
    {
        const std::vector<SVariantTile> tiles = Frame();
        ASSERT_EQ(tiles.size(), 3u);
        ASSERT_FLOAT_EQ(tiles[2].centreY, rowTwo);
    }
    EXPECT_GE(m_Model.Slot(1).state, 25.0f);
    // States run on a scale of 100, so the tolerance of 0.001 in opacity lets the state lie at
    // most about 0.1 from 25.
    EXPECT_NEAR(m_Model.Slot(1).state / 100.0f, 0.25f, 1e-3f) << "drawn at about 25 % opacity";

    ASSERT_TRUE(m_Model.Compress());
    // Compress turns the mark into a fade-out at once, so nothing is left to compress although the
    // tile is still being drawn.
    EXPECT_FALSE(m_Model.CanCompress());
    int frames = 0;
    std::vector<SVariantTile> tiles = Frame();
    // The bound of 1000 ends the loop if the tile never goes; the size check after it then reports
    // the failure.
    while (tiles.size() == 3 && frames < 1000)
    {
        // Until its state is 0.5 or less, the fading variant keeps its cell.
        EXPECT_FLOAT_EQ(tiles[2].centreY, rowTwo);
        tiles = Frame();
        ++frames;
    }
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_LE(m_Model.Slot(1).state, CVariantBrowserModel::kEmpty);
    // The slot number has to be read from the tile: once slot 1 is gone, the tile at index 1
    // belongs to slot 2.
    EXPECT_GT(frames, 10) << "it fades out over many frames";
    // Two left: a 2 x 1 grid, slot 2 closed up beside slot 0.
    EXPECT_EQ(tiles[1].slot, 2);
    EXPECT_FLOAT_EQ(tiles[0].centreY, tiles[1].centreY);
    EXPECT_GT(tiles[1].centreX, tiles[0].centreX);
}

TEST_F(VariantModel, CompressingTheSelectedVariantMovesTheSelection)
{
    Fill(4);
    // Slot 0 is marked as well, so the selection cannot simply fall back to the first slot and has
    // to skip to 2.
    for (int slot : {0, 1})
    {
        Hover(slot);
        m_Model.DeleteHovered();
    }
    m_Model.m_iSelected = 1;
    ASSERT_TRUE(m_Model.Compress());
    EXPECT_EQ(m_Model.m_iSelected, 2) << "the first slot still shown";

    // A selection that stays is kept.
    Fill(4);
    Hover(3);
    m_Model.DeleteHovered();
    m_Model.m_iSelected = 1;
    ASSERT_TRUE(m_Model.Compress());
    EXPECT_EQ(m_Model.m_iSelected, 1);
    // Slot 3 is already fading out and no longer counts as marked, so a second call has nothing to
    // do.
    EXPECT_FALSE(m_Model.Compress()) << "nothing marked any more";

    // No frame has run since Compress, so Reset has to bring back a variant whose fade-out has
    // only begun.
    m_Model.Reset();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_Model.Slot(i).state, CVariantBrowserModel::kShown);
}

TEST_F(VariantModel, ZoomStepsHalveAbove150Variants)
{
    struct SCase
    {
        int count;
        float step;
    };
    // A step is a share of the range from 1 to the maximum zoom. With a maximum of 3 that range is
    // 2, so one step leads to 2.0 for 150 variants and to 1.5 for 151. The first step back returns
    // to 1 and the second must be stopped there.
    for (const SCase &c : {SCase{150, 0.5f}, SCase{151, 0.25f}})
    {
        Fill(c.count);
        m_Model.ResetForShow();
        m_Model.m_fMaxZoom = 3.0f;
        m_Model.ZoomStep(1);
        EXPECT_FLOAT_EQ(m_Model.m_fTargetZoom, 1.0f + 2.0f * c.step) << c.count;
        m_Model.ZoomStep(-1);
        m_Model.ZoomStep(-1);
        EXPECT_FLOAT_EQ(m_Model.m_fTargetZoom, 1.0f) << "never below 1";
    }
}

TEST_F(VariantModel, ViewMovesStayInsideTheMargins)
{
    Fill(12); // 4 x 3
    // The layout sets the margins that the moves below are clamped to, 0.125 and 0.5 / 3 for this
    // grid, so a frame has to come first.
    Frame();
    m_Model.ResetForShow();
    m_Model.MoveStep(1, 0);
    // One step is one cell, a quarter of the width with four columns: 0.5 + 0.25 = 0.75. The next
    // would reach 1.0 and is held at 0.875.
    EXPECT_FLOAT_EQ(m_Model.m_fTargetX, 0.75f);
    m_Model.MoveStep(1, 0);
    EXPECT_FLOAT_EQ(m_Model.m_fTargetX, 1.0f - 0.125f) << "clamped to 1 - margin";
    // Dragging the picture to the left moves the view to the right, hence the upper limit for a
    // negative distance. Ten view widths overshoot from any position.
    m_Model.Drag(-kViewWidth * 10, 0, kViewWidth, kViewHeight);
    EXPECT_FLOAT_EQ(m_Model.m_fTargetX, 1.0f - 0.125f);
    m_Model.Drag(kViewWidth * 10, kViewHeight * 10, kViewWidth, kViewHeight);
    EXPECT_FLOAT_EQ(m_Model.m_fTargetX, 0.125f);
    EXPECT_FLOAT_EQ(m_Model.m_fTargetY, 0.5f / 3);
    m_Model.ToStart();
    EXPECT_FLOAT_EQ(m_Model.m_fTargetX, 0.5f);

    // Animation moves part of the way, scaled by the frame interval.
    m_Model.m_fSyncTime = 50.0f;
    m_Model.m_fTargetZoom = 2.0f;
    m_Model.Animate();
    // With a sync time of 50, one call covers a quarter of the way: 1 + 0.25 * (2 - 1).
    EXPECT_FLOAT_EQ(m_Model.m_fZoom, 1.25f);
}

TEST_F(VariantModel, ClickSelectsAndChooseNeedsAHoveredTile)
{
    Fill(4);
    Frame(); // the mouse is nowhere
    // A click on nothing leaves the selection as it was, and Choose then reports false without
    // touching the result.
    m_Model.Click();
    EXPECT_EQ(m_Model.m_iSelected, 0);
    EXPECT_FALSE(m_Model.Choose());
    EXPECT_EQ(m_Model.m_iResult, -1);

    Hover(3);
    m_Model.Click();
    EXPECT_EQ(m_Model.m_iSelected, 3);
    EXPECT_TRUE(m_Model.Choose());
    EXPECT_EQ(m_Model.m_iResult, 3);
}

TEST_F(VariantModel, TilesNeverScaleAbove1To1AndPlaceholdersAreNeverHovered)
{
    Fill(2, 16, 8); // far smaller than a cell
    // A slot that is shown but has no pixels is laid out as a placeholder.
    m_Model.Slot(1).data = nullptr;
    m_Model.m_fZoom = 10.0f;
    std::vector<SVariantTile> tiles;
    // Repeated frames give gradual growth time to finish, so a tile that crept past its own size
    // would be caught.
    for (int i = 0; i < 1000; ++i)
        tiles = Frame();
    EXPECT_EQ(tiles[0].width, 16);
    EXPECT_EQ(tiles[0].height, 8);
    ASSERT_TRUE(tiles[1].placeholder);
    EXPECT_EQ(tiles[1].width, 16) << "a placeholder takes the size of the last tile";
    // Hover cannot be used here, since it asserts that the slot becomes the hovered one.
    Frame(int(tiles[1].centreX), int(tiles[1].centreY));
    EXPECT_EQ(m_Model.m_iHovered, -1);

    m_Model.ForgetPixels();
    EXPECT_TRUE(Frame()[0].placeholder);
}

TEST(VariantSyncTime, RoundsUpToAFrameRate)
{
    struct SCase
    {
        float measured, rounded;
    };
    // Each limit lies a little below the interval it belongs to: 15.99 still gives 16.66, while
    // exactly 16 moves on to 33.33. From 65 upwards the result stays at 100, however long the
    // frame took.
    for (const SCase &c : {SCase{0.1f, 16.66f}, SCase{15.99f, 16.66f}, SCase{16.0f, 33.33f}, SCase{48.9f, 50.0f},
                           SCase{64.9f, 66.66f}, SCase{65.0f, 100.0f}, SCase{500.0f, 100.0f}})
        EXPECT_FLOAT_EQ(RoundSyncTime(c.measured), c.rounded) << c.measured;
}

} // namespace VariantBrowserModel_test
