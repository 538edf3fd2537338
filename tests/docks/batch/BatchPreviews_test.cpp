// The batch window's previews pass and the slots that relay its settings:
// which boxes are merged and developed again when a preset box changes, the
// pass's ends, the reset to defaults and the preparation button.
#include "docks/batch/BatchExposureLabels.h"
#include "docks/batch/HDRBatchPreviewsThread.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "model/ExposureBatch.h"
#include "model/ExposureSeries.h"
#include "platform/SettingsFolder.h"
#include "tests/docks/batch/BatchScanFixture.h"
#include "tests/support/ScreenWidth.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <atomic>

namespace BatchPreviews_test
{
using batchtest::BatchScanFixture;

namespace
{
constexpr int kWaitMs = 60000;

class BatchPreviews : public BatchScanFixture
{
protected:
    void SetUp() override
    {
        BatchScanFixture::SetUp();
        QDir().mkpath(platform::SettingsFolder());
        QFile::remove(platform::SettingsFilePath(QStringLiteral("batchsaveformat.ini")));
        // Tiles A, B and C; B's preset did not load completely.
        m_Services.m_BatchDocks.m_Tiles = {{QStringLiteral("A"), false, false, &m_Stacks[0]},
                                           {QStringLiteral("B"), true, false, &m_Stacks[1]},
                                           {QStringLiteral("C"), false, false, &m_Stacks[2]}};
    }
    void TearDown() override
    {
        if (m_Window && m_Window->isVisible())
            m_Window->close();
        BatchScanFixture::TearDown();
        MP_UI_SetPanoramaMode(0);
    }

    // The window shown as the main window shows it; the show's reset empties
    // the list, so boxes are added afterwards.
    void Open()
    {
        m_Window->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Window.get()));
    }
    // `count` boxes of the smallest images a box takes, prepared, shown as a scan would show them.
    void AddBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto *exposure = new CExposureBatch();
            FIBITMAP *bitmap = FreeImage_Allocate(500, 500, 24);
            const QString path = m_Dir.filePath(QStringLiteral("img%1.jpg").arg(i));
            const bool made = exposure->SetSource(path, bitmap) && exposure->Prepare(bitmap, -1.0f);
            FreeImage_Unload(bitmap);
            ASSERT_TRUE(made);
            m_Window->AddSeriesBox(exposure)->show();
        }
    }
    bool WaitPassEnded() const
    {
        return QTest::qWaitFor([this] { return m_Window->m_bPreviewsDone && !m_Window->m_bLoading; }, kWaitMs);
    }
    int Developments() const { return m_Services.m_BatchDocks.Count("FillPostProcessingSettings"); }
    QVector<int> MergeRuns() const
    {
        QVector<int> runs;
        for (HDRBatchExposureWidget *box : m_Window->m_SeriesBoxes)
            runs << box->m_pSeries->m_iCalcHDRRuns;
        return runs;
    }

    CPostProcessing m_Stacks[3];
};

TEST_F(BatchPreviews, APassMergesAndDevelopsEveryBoxAndAnotherTileOnlyDevelopsAgain)
{
    Open();
    AddBoxes(2);
    m_Window->CalculatePreviews(-1, -1, true);
    ASSERT_TRUE(WaitPassEnded());
    EXPECT_EQ(Developments(), 2);
    EXPECT_EQ(MergeRuns(), QVector<int>({1, 1}));
    EXPECT_EQ(m_Window->m_pProgressBar->value(), m_Window->m_pProgressBar->maximum());
    EXPECT_EQ(StatusText(), "Bilder anpassen oder Berechnung starten");
    EXPECT_FALSE(m_Window->m_SeriesBoxes[0]->m_pPreviewLabel->pixmap().isNull());

    // Entry 1 is tile C (B is left out): only the development changed.
    m_Window->m_pPresetComboBox->setCurrentIndex(1);
    EXPECT_EQ(g_iBatchPresetTile.load(), 2);
    ASSERT_TRUE(WaitPassEnded());
    EXPECT_EQ(Developments(), 4);
    EXPECT_EQ(MergeRuns(), QVector<int>({1, 1}));
}

TEST_F(BatchPreviews, APassOfTwoBoxesLeavesTheOthersAlone)
{
    Open();
    AddBoxes(4);
    m_Window->CalculatePreviews(1, 3, true);
    ASSERT_TRUE(WaitPassEnded());
    EXPECT_EQ(MergeRuns(), QVector<int>({0, 1, 0, 1}));
    EXPECT_EQ(m_Window->m_iPreviewFirst, -1);
    EXPECT_EQ(m_Window->m_iPreviewSecond, -1);
}

TEST_F(BatchPreviews, ManyBoxesOnlyMoveTheBar)
{
    Open();
    AddBoxes(300);
    m_Window->CalculatePreviews(-1, -1, true);
    ASSERT_TRUE(WaitPassEnded());
    EXPECT_EQ(Developments(), 0);
    EXPECT_EQ(MergeRuns(), QVector<int>(300, 0));
    EXPECT_EQ(m_Window->m_pProgressBar->value(), m_Window->m_pProgressBar->maximum());
}

TEST_F(BatchPreviews, RequestsOfAStoppedPassPastAClearedListAreIgnored)
{
    Open();
    AddBoxes(3);
    m_Window->CalculatePreviews(-1, -1, true);
    // The pass's requests are queued before any is delivered.
    m_Window->StopPreviews();
    m_Window->ClearSeries();
    QTest::qWait(20);
    m_Window->calculatePreview(2);
    EXPECT_EQ(Developments(), 0);
    // A stopped pass is not an ended one: a start request keeps waiting.
    EXPECT_FALSE(m_Window->m_bPreviewsDone);
}

TEST_F(BatchPreviews, NoBoxEndsThePassAtOnceWithTheStartButtonReady)
{
    m_Window->m_pStartButton->setEnabled(false);
    m_Window->m_bPreviewsDone = false;
    m_Window->CalculatePreviews(-1, -1, true);
    EXPECT_TRUE(m_Window->m_bPreviewsDone);
    EXPECT_EQ(m_Window->m_pStartButton->text(), "Starten");
    EXPECT_TRUE(m_Window->m_pStartButton->isEnabled());
    EXPECT_EQ(StatusText(), "Der Quellordner enthält keine Bilddateien.");
    EXPECT_EQ(m_Window->m_pProgressBar->value(), 0);
}

TEST_F(BatchPreviews, PresetListKeepsTheDockPositionsAndSelectsTheSelectedTile)
{
    Open();
    ASSERT_EQ(m_Window->m_pPresetComboBox->count(), 2);
    EXPECT_EQ(m_Window->m_pPresetComboBox->itemText(0), "A");
    EXPECT_EQ(m_Window->m_pPresetComboBox->itemData(0).toInt(), 0);
    EXPECT_EQ(m_Window->m_pPresetComboBox->itemText(1), "C");
    EXPECT_EQ(m_Window->m_pPresetComboBox->itemData(1).toInt(), 2);
    // None selected: the first entry.
    EXPECT_EQ(m_Window->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(g_iBatchPresetTile.load(), 0);
    m_Window->close();

    m_Services.m_BatchDocks.m_Tiles[2].selected = true;
    Open();
    EXPECT_EQ(m_Window->m_pPresetComboBox->currentIndex(), 1);
    EXPECT_EQ(g_iBatchPresetTile.load(), 2);
}

TEST_F(BatchPreviews, NoTileDevelopsWithoutOperators)
{
    // The dock lost its tiles since the list was filled: the merged picture
    // shows instead of a crash on a tile that is gone.
    Open();
    m_Services.m_BatchDocks.m_Tiles.clear();
    AddBoxes(1);
    m_Window->CalculatePreviews(-1, -1, true);
    ASSERT_TRUE(WaitPassEnded());
    EXPECT_EQ(Developments(), 1);
    EXPECT_FALSE(m_Window->m_SeriesBoxes[0]->m_pPreviewLabel->pixmap().isNull());
    m_Window->close();

    // An empty list points at no tile.
    Open();
    EXPECT_EQ(m_Window->m_pPresetComboBox->count(), 0);
    EXPECT_EQ(g_iBatchPresetTile.load(), -1);
}

TEST_F(BatchPreviews, ResetTakesTheOptionsTheStoredFormatAndSingleImages)
{
    {
        QSettings formats(platform::SettingsFilePath(QStringLiteral("batchsaveformat.ini")), QSettings::IniFormat);
        formats.setValue(QStringLiteral("saveformat_pp"), 2);
    }
    m_Options.m_Values.insert(QStringLiteral("automatics/m_pBatchRecsursiveCheckBox"), true);
    m_Window->m_pMatchModeComboBox->setCurrentIndex(0);
    m_Window->m_pTargetPathLineEdit->setText(m_Dir.path());
    m_Window->m_pPanoramaCheckBox->setChecked(true);
    m_Window->m_bStartRequested = true;
    MP_UI_SetPanoramaMode(1);

    m_Window->defaultClicked();
    EXPECT_TRUE(m_Window->m_pRecursiveCheckBox->isChecked());
    EXPECT_EQ(m_Window->m_pMatchModeComboBox->currentText(), "Einzelbilder");
    EXPECT_EQ(m_Window->m_pFormatComboBox->currentIndex(), 2);
    EXPECT_TRUE(m_Window->m_pTargetPathLineEdit->text().isEmpty());
    EXPECT_FALSE(m_Window->m_pPanoramaCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1); // the engine's mode is the leave actions' matter
    EXPECT_EQ(StatusText(), "Bitte gültigen Quell & Zielordner wählen...");
    EXPECT_EQ(m_Window->m_pStartButton->text(), "Starten");
    EXPECT_FALSE(m_Window->m_bStartRequested);
}

TEST_F(BatchPreviews, PreparationShowsTheRAWWindowAndItsClosingKeepsTheEarlierText)
{
    testsupport::CFakeRAWDevelopmentWindow raw;
    m_Services.m_pRAWWindow = &raw;
    m_Services.m_strInfoText = QStringLiteral("earlier");
    Open();
    EXPECT_EQ(m_Services.m_strInfoText, "HDRBatchWindow Infotext vornel");

    m_Window->prepare();
    EXPECT_EQ(raw.m_iShown, 1);
    // A window opened over this one that saves the dock's text in the same
    // slot overwrites it.
    m_Window->m_strSavedInfoText = QStringLiteral("RAW window's text");
    const auto hidden = m_Services.m_Calls.count("hideInfoDock");
    raw.EmitClosed();
    EXPECT_EQ(m_Services.m_Calls.count("hideInfoDock"), hidden + 1);

    m_Window->close();
    EXPECT_EQ(m_Services.m_strInfoText, "earlier");
}

// The batch HDR preset box drives the operator dock: its preset applied
// there without the main window hearing of it, then every box merged anew.
class BatchHDRPreset : public BatchPreviews
{
protected:
    void SetUp() override
    {
        BatchPreviews::SetUp();
        m_Window.reset();
        m_pDock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"), &m_DockParent);
        m_Window = std::make_unique<HDRBatchWindow>(nullptr, m_pDock.get(), nullptr);
        m_Window->m_pMatchModeComboBox->setCurrentIndex(1);
    }
    void TearDown() override
    {
        BatchPreviews::TearDown();
        m_pDock.reset();
    }

    testsupport::CScreenWidthScope m_Screen{1920};
    QWidget m_DockParent;
    std::unique_ptr<HDROperatorDockWidget> m_pDock;
};

TEST_F(BatchHDRPreset, AnotherPresetIsAppliedInTheDockSilentlyThenEveryBoxMerges)
{
    GUI::CComboBox *dockPresets = m_pDock->m_pHDRPresetComboBox;
    ASSERT_GE(dockPresets->count(), 3);
    dockPresets->setCurrentIndex(1);
    Open();
    // The reset follows the dock's current preset.
    EXPECT_EQ(m_Window->m_pHDRPresetComboBox->currentText(), dockPresets->itemText(1));
    AddBoxes(2);

    QSignalSpy updated(m_pDock.get(), &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(m_pDock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    m_Window->m_pHDRPresetComboBox->setCurrentIndex(2);
    ASSERT_TRUE(WaitPassEnded());
    EXPECT_EQ(dockPresets->currentIndex(), 2);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(MergeRuns(), QVector<int>({1, 1}));
    EXPECT_EQ(m_Window->m_SeriesBoxes[0]->m_pSeries->GetHDRKernelName(), m_pDock->currentKernel());
}
} // namespace

} // namespace BatchPreviews_test
