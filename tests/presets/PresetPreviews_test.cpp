// The tiles' previews: which tiles each timer tick computes (none while the
// dock is hidden, the checked category first), the reset after a change of
// the image with its highlight, emissions and scroll positions, the wait,
// and the new-project and whole-image operations on every tile.
#include "tests/presets/PresetsDockFixture.h"

#include "engine/runtime/core/MP_Tasks.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "gui/toolkit/PushButtons.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <set>

namespace PresetPreviews_test
{
using presetstest::PresetsDockFixture;

namespace
{
class PresetPreviewsTest : public PresetsDockFixture
{
protected:
    void SetUp() override
    {
        PresetsDockFixture::SetUp();
        // A tile renders only with a series to render on; it is never read
        // here, the recorded emission stands for the main window's run.
        m_pSeries = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        g_pCurrentExposureSeries = m_pSeries.get();
    }
    void TearDown() override
    {
        PresetsDockFixture::TearDown();
        g_pCurrentExposureSeries = nullptr;
        m_pSeries.reset();
    }

    // Ten shipped presets; those at `landscape` are landscape presets.
    HDRPresetsDockWidget *MakeTenTiles(const std::set<int> &landscape = {})
    {
        for (int i = 0; i < 10; ++i)
            Shipped(i, landscape.count(i) ? QStringLiteral("landscape") : QStringLiteral("natural"));
        return MakeDock();
    }

    // Runs one tick and answers the tiles it flagged, with the tiles whose
    // picture the main window was asked for.
    std::set<int> Tick()
    {
        std::set<int> before;
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
        {
            if (Tile(i)->m_bPreviewCalculated)
                before.insert(i);
        }
        m_Emissions.clear();
        m_pDock->createOnePreview();
        std::set<int> flagged, rendered;
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
        {
            if (Tile(i)->m_bPreviewCalculated && !before.count(i))
                flagged.insert(i);
        }
        for (const presetstest::SEmission &e : m_Emissions)
        {
            EXPECT_TRUE(e.threeArguments && e.preview);
            EXPECT_EQ(e.previewsRunning, 1) << "the counter shows the running preview to nested code";
            rendered.insert(TileIndex(e.tile));
        }
        EXPECT_EQ(flagged, rendered);
        EXPECT_EQ(m_pDock->m_iPreviewsRunning, 0);
        return flagged;
    }

    std::unique_ptr<CExposureSeries> m_pSeries;
};
} // namespace

TEST_F(PresetPreviewsTest, AHiddenDockComputesNothingAndResumesAtTheFirstTileWithoutPreview)
{
    HDRPresetsDockWidget *dock = MakeTenTiles();
    Tile(0)->m_bPreviewCalculated = true;
    Tile(2)->m_bPreviewCalculated = true;
    ASSERT_FALSE(dock->isVisible());
    EXPECT_EQ(Tick(), std::set<int>{});
    EXPECT_FALSE(dock->m_PreviewTimer->isActive());

    m_pWindow->show();
    EXPECT_EQ(Tick(), (std::set<int>{1, 3}));
    EXPECT_TRUE(dock->m_PreviewTimer->isActive());
    EXPECT_EQ(dock->m_PreviewTimer->interval(), 20);
}

// A tick inside a running operation's progress report on this thread (a
// picture being developed lets the event loop run) computes no tile: the
// engine is that operation's. The next tick, after it, goes on in order.
TEST_F(PresetPreviewsTest, ATickWhileAnOperationRunsHereWaitsForTheNext)
{
    HDRPresetsDockWidget *dock = MakeTenTiles();
    m_pWindow->show();
    dock->m_PreviewTimer->start(20);
    {
        const MP_EngineOperationScope running(0);
        EXPECT_EQ(Tick(), std::set<int>{});
        EXPECT_TRUE(dock->m_PreviewTimer->isActive()) << "the timer keeps its turns";
    }
    EXPECT_EQ(Tick(), (std::set<int>{0, 1}));
}

TEST_F(PresetPreviewsTest, EachTickTakesOneTileOfTheCheckedCategoryAndOneInOrder)
{
    const struct
    {
        const char *why;
        int checkedButton;
        std::vector<std::set<int>> ticks;
    } cases[] = {
        {"Alle: the next two in order", 0, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {}}},
        {"Landschaft: its tiles first, the rest one per tick",
         4,
         {{3, 0}, {7, 1}, {9, 2}, {4}, {5}, {6}, {8}, {}}},
        {"favourites: a key no preset has, so one in order per tick",
         14,
         {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {}}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        HDRPresetsDockWidget *dock = MakeTenTiles({3, 7, 9});
        m_pWindow->show();
        for (int i = 0; i < dock->m_vCategoryButtons.size(); ++i)
            dock->m_vCategoryButtons[i]->setChecked(i == c.checkedButton);
        for (size_t t = 0; t < c.ticks.size(); ++t)
            EXPECT_EQ(Tick(), c.ticks[t]) << "tick " << t;
        m_pWindow.reset();
    }
}

TEST_F(PresetPreviewsTest, TheCurrentTileKeepsItsHighlightAndIsRenderedThenApplied)
{
    HDRPresetsDockWidget *dock = MakeTenTiles();
    m_pWindow->show();
    for (int i = 0; i < 10; ++i)
        Tile(i)->m_bPreviewCalculated = true;
    // A highlight set before stays; the last highlighted tile is the one
    // rendered and applied.
    Tile(1)->setHighlighted(true);
    Tile(6)->m_bCurrent = true;
    m_Emissions.clear();
    dock->ResetPresetPreviewStates(true);
    EXPECT_EQ(Highlighted(), (std::vector<int>{1, 6}));
    ASSERT_EQ(m_Emissions.size(), 2u);
    EXPECT_EQ(m_Emissions[0].tile, Tile(6));
    EXPECT_TRUE(m_Emissions[0].threeArguments && m_Emissions[0].preview);
    EXPECT_EQ(m_Emissions[1].tile, Tile(6));
    EXPECT_TRUE(m_Emissions[1].threeArguments && !m_Emissions[1].preview);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Tile(i)->m_bPreviewCalculated, i == 6) << i;
    EXPECT_TRUE(dock->m_PreviewTimer->isActive());
    // The next tick goes on with the others.
    EXPECT_EQ(Tick(), (std::set<int>{0, 1}));
}

TEST_F(PresetPreviewsTest, WithoutACurrentTileTheFirstVisibleOneIsHighlightedAndApplied)
{
    HDRPresetsDockWidget *dock = MakeTenTiles({3, 7, 9});
    m_pWindow->show();
    for (int i = 0; i < dock->m_vCategoryButtons.size(); ++i)
        dock->m_vCategoryButtons[i]->setChecked(i == 4);
    dock->setAllVisibleStates();
    m_Emissions.clear();
    dock->ResetPresetPreviewStates(true);
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
    ASSERT_EQ(m_Emissions.size(), 2u);
    EXPECT_EQ(m_Emissions[0].tile, Tile(3));
    EXPECT_TRUE(m_Emissions[0].preview);
    EXPECT_EQ(m_Emissions[1].tile, Tile(3));
    EXPECT_FALSE(m_Emissions[1].preview);
}

TEST_F(PresetPreviewsTest, StoredScrollPositionsAreAppliedOnce)
{
    HDRPresetsDockWidget *dock = MakeTenTiles();
    m_pWindow->show();
    QApplication::processEvents();
    QScrollBar *bar = dock->m_pTileScrollArea->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 40) << "ten tiles overflow the dock";
    dock->m_iScrollVerPos = 40;
    dock->m_iScrollHorPos = 0;
    dock->ResetPresetPreviewStates(true);
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(dock->m_iScrollVerPos, -1);
    EXPECT_EQ(dock->m_iScrollHorPos, -1);
    bar->setValue(0);
    dock->ResetPresetPreviewStates(true);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PresetPreviewsTest, TheWaitStopsTheTimerAndNeverBlocks)
{
    HDRPresetsDockWidget *dock = MakeTenTiles();
    for (const int running : {0, 1})
    {
        dock->m_PreviewTimer->start(20);
        dock->m_iPreviewsRunning = running;
        dock->WaitForPresetPreviews();
        EXPECT_FALSE(dock->m_PreviewTimer->isActive()) << running;
        EXPECT_EQ(dock->m_iPreviewsRunning, running);
    }
    dock->m_iPreviewsRunning = 0;
}

TEST_F(PresetPreviewsTest, ANewProjectReloadsEveryPresetAndClearsEveryPicture)
{
    HDRPresetsDockWidget *dock = MakeTenTiles();
    // Changed in memory, as an edit in the post-processing dock leaves it.
    for (int i : {0, 4})
    {
        Tile(i)->m_pPostProcessing->m_vecOperators.clear();
        Tile(i)->setResetEnabled(true);
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        Tile(i)->m_pPictureLabel->setPixmap(picture);
        Tile(i)->m_bPreviewCalculated = true;
    }
    dock->m_PreviewTimer->start(20);
    dock->ResetAllPresets();
    dock->ClearAllPreviews();
    EXPECT_FALSE(dock->m_PreviewTimer->isActive());
    for (int i : {0, 4})
    {
        EXPECT_EQ(Tile(i)->m_pPostProcessing->m_vecOperators.size(), 1) << i;
        EXPECT_FALSE(Tile(i)->m_pResetButton->isEnabled()) << i;
        EXPECT_TRUE(Tile(i)->m_pPictureLabel->pixmap().isNull()) << i;
        EXPECT_TRUE(Tile(i)->m_bPreviewCalculated) << "the next reset clears the flags";
    }
}

TEST_F(PresetPreviewsTest, WholeImageSettingsReachEveryPresetAndCurrentMarksClear)
{
    HDRPresetsDockWidget *dock = MakeTenTiles();
    Tile(2)->m_bCurrent = true;
    dock->resetCalculatedStates();
    dock->setGreyScaleOnAllPresets(0.25f, 0.75f);
    dock->setFilmTypeOnAllPresets(7);
    dock->setStructureDetectionOnAllPresets(3, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f, true, 0x112233, 0x445566, 0x778899,
                                            0xaabbcc);
    for (int i = 0; i < 10; ++i)
    {
        SCOPED_TRACE(i);
        const CPostProcessing &preset = *Tile(i)->m_pPostProcessing;
        EXPECT_FALSE(Tile(i)->m_bCurrent);
        EXPECT_FLOAT_EQ(preset.m_fGreyScaleColor, 0.25f);
        EXPECT_FLOAT_EQ(preset.m_fGreyScaleSaturation, 0.75f);
        EXPECT_EQ(preset.m_iFilmType, 7);
        EXPECT_EQ(preset.m_iStructureType, 3);
        EXPECT_FLOAT_EQ(preset.m_fStructureValue[3], 0.4f);
        EXPECT_TRUE(preset.m_bShowStructure);
        EXPECT_EQ(preset.m_uiStructureColor[3], 0xaabbccu);
    }
}

} // namespace PresetPreviews_test
