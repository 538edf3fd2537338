// The batch window's show, leave and close actions: the batch configuration
// of the engine and the post-processing dock while the window is shown and
// the values from before afterwards, the start folder of each show and the
// information text.
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/DialogSettings.h"
#include "platform/SettingsFolder.h"
#include "tests/docks/batch/BatchScanFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace BatchShowLeave_test
{
using batchtest::BatchScanFixture;

namespace
{
// Each test sets engine and dock values, shows the window with Open, and compares the values
// during the show and after leaving. The engine settings are process-wide and the remembered
// folder is a file on disk, so SetUp deletes that file and TearDown zeroes the settings to keep
// tests apart. Source folders and options are set before Open, because the show is the moment at
// which the window takes them over. Several tests reopen one window in a loop, which also checks
// that nothing from one show leaks into the next.
class BatchShowLeave : public BatchScanFixture
{
protected:
    void SetUp() override
    {
        BatchScanFixture::SetUp();
        QDir().mkpath(platform::SettingsFolder());
        QFile::remove(platform::SettingsFilePath(QStringLiteral("lastsaveformat.ini")));
    }
    void TearDown() override
    {
        // Closing writes back the values from before the show, so it has to come before the
        // zeroing below, which it would otherwise undo. A test that failed halfway can still have
        // the window open here.
        if (m_Window && m_Window->isVisible())
            m_Window->close();
        BatchScanFixture::TearDown();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetBatchMode(0);
    }
    // Waits until the window is really on screen, so that clicks and keys sent afterwards reach
    // it. A failed assertion here ends only this helper, not the calling test.
    void Open()
    {
        m_Window->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Window.get()));
    }
    QString SourceField() const { return m_Window->m_pSourcePathLineEdit->text(); }

    // The fake belongs to m_Services, so its values and recorded calls carry over from one show to
    // the next within a test.
    testsupport::CFakeBatchDocks &Docks() { return m_Services.m_BatchDocks; }
};

TEST_F(BatchShowLeave, ClosingPutsBackWhatTheShowChangedWhateverTheUserDid)
{
    // Each value differs from the one the batch window sets, otherwise a missing restore would go
    // unnoticed. The debug level, for example, goes from 3 to 0 and back to 3.
    MP_UI_SetDebugLevel(3);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetAnimCount(7.0f);
    Docks().m_iStructureType = 4;
    Docks().m_bOptimizersOn = true;

    Open();
    EXPECT_EQ(MP_UI_GetBatchMode(), 1);
    EXPECT_EQ(MP_UI_GetDebugLevel(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(Docks().m_iStructureType, 0);
    // The window's optimizer box is unticked: all optimizers off.
    EXPECT_FALSE(Docks().m_bOptimizersOn);
    EXPECT_FALSE(m_Window->m_pPanoramaCheckBox->isChecked());
    EXPECT_TRUE(m_Services.m_Calls.contains("EnsureSystemTexturesLoaded"));

    // The clicks change the live values after the show has saved the old ones. Panorama goes from
    // 0 to 1 and back to 0 here, yet closing must bring back the 1 from before the show, not the
    // last clicked state.
    QTest::mouseClick(m_Window->m_pPanoramaCheckBox, Qt::LeftButton);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    QTest::mouseClick(m_Window->m_pOptimizerCheckBox, Qt::LeftButton);
    EXPECT_TRUE(Docks().m_bOptimizersOn);
    QTest::mouseClick(m_Window->m_pOptimizerCheckBox, Qt::LeftButton);
    EXPECT_FALSE(Docks().m_bOptimizersOn);
    QTest::mouseClick(m_Window->m_pPanoramaCheckBox, Qt::LeftButton);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    // The close box: closeEvent, then reject, then done.
    m_Window->close();
    EXPECT_FALSE(m_Window->isVisible());
    EXPECT_EQ(MP_UI_GetDebugLevel(), 3);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_EQ(Docks().m_iStructureType, 4);
    EXPECT_TRUE(Docks().m_bOptimizersOn);
    // Leaving passes through several handlers, but the restore must happen once.
    EXPECT_EQ(Docks().Count("restoreOptimizerState"), 1);
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    // The animation count is not put back: it was 7 before the show and is 0 afterwards.
    EXPECT_EQ(MP_UI_GetAnimCount(), 0.0f);
}

TEST_F(BatchShowLeave, EveryWayOutLeavesOnce)
{
    struct
    {
        const char *way;
        // Lambdas without captures convert to plain function pointers, so each way out is one
        // table row that gets the window as its argument.
        void (*leave)(HDRBatchWindow &);
    } const ways[] = {
        {"cancel button", [](HDRBatchWindow &w) { QTest::mouseClick(w.m_pCancelButton, Qt::LeftButton); }},
        {"Escape", [](HDRBatchWindow &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"accept", [](HDRBatchWindow &w) { w.accept(); }},
    };
    for (const auto &way : ways)
    {
        // The recorded calls add up over the loop. Without clearing them, the second way would
        // count two restores.
        Docks().m_Calls.clear();
        MP_UI_SetDebugLevel(2);
        Open();
        way.leave(*m_Window);
        EXPECT_FALSE(m_Window->isVisible()) << way.way;
        EXPECT_EQ(Docks().Count("restoreOptimizerState"), 1) << way.way;
        EXPECT_EQ(MP_UI_GetDebugLevel(), 2) << way.way;
        EXPECT_EQ(MP_UI_GetBatchMode(), 0) << way.way;
    }
}

TEST_F(BatchShowLeave, ADroppedFolderFillsTheFieldAtTheNextShowOnly)
{
    // One window serves both modes. A folder is used up by the show that follows it: the first
    // Open fills the field, the second finds nothing left to fill it with.
    for (const bool browser : {false, true})
    {
        m_Window->SetBrowserMode(browser);
        m_Window->SetSourceFolder(m_Dir.path());
        EXPECT_TRUE(SourceField().isEmpty());
        Open();
        EXPECT_EQ(SourceField(), m_Dir.path()) << browser;
        // Filling the field starts a scan, which is left to end before the window is closed.
        ASSERT_TRUE(WaitLoaded());
        m_Window->close();
        Open();
        EXPECT_TRUE(SourceField().isEmpty()) << browser;
        m_Window->close();
    }
}

TEST_F(BatchShowLeave, TheBrowserStartsInTheRememberedOrDefaultFolderOnlyWhenAsked)
{
    QTemporaryDir series;
    ASSERT_TRUE(series.isValid());
    struct
    {
        bool browser, autoLoad;
        bool remembered;
        bool seriesFolder;
        const char *expected; // "", "remembered" or "series"
    } const cases[] = {
        {true, true, false, false, ""},            // nothing to start in
        {true, true, true, false, "remembered"},   // the last dialog's folder
        {true, true, true, true, "series"},        // a default folder takes its place
        {true, false, true, true, ""},             // the option is off
        {false, true, true, true, ""},             // never in the batch modes
    };
    for (const auto &c : cases)
    {
        // Removes what an earlier row stored, so that a row without a remembered folder really has
        // none.
        QFile::remove(platform::SettingsFilePath(QStringLiteral("lastsaveformat.ini")));
        if (c.remembered)
            StoreLastDialogSetting(m_Dir.path(), QString::fromLatin1(kLastDialogPathKey), false);
        // Both options are set in every row, including the ones that switch them off, because
        // values from the row before would otherwise stay in force.
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pBatchAutoLoadCheckBox"), c.autoLoad);
        m_Options.m_Values.insert(QStringLiteral("paths/series"), c.seriesFolder ? series.path() : QString());
        m_Window->SetBrowserMode(c.browser);
        Open();
        // The table names the folder by a word, and this turns the word into the path of the
        // temporary folder. Where both folders exist, as in the third row, the series folder is
        // expected.
        const QString expected = QString::fromLatin1(c.expected) == "remembered" ? m_Dir.path()
                                 : QString::fromLatin1(c.expected) == "series"   ? series.path()
                                                                                 : QString();
        EXPECT_EQ(SourceField(), expected) << c.browser << c.autoLoad << c.remembered << c.seriesFolder;
        ASSERT_TRUE(WaitLoaded());
        m_Window->close();
    }
}

TEST_F(BatchShowLeave, TheBrowserAsksForAFolderWithoutATarget)
{
    const struct
    {
        bool browser;
        const char *prompt;
    } cases[] = {{false, "Bitte gültigen Quell & Zielordner wählen..."}, {true, "Bitte gültigen Ordner wählen..."}};
    for (const auto &c : cases)
    {
        m_Window->SetBrowserMode(c.browser);
        Open();
        EXPECT_EQ(m_Window->m_pStatusLabel->text(), c.prompt) << "at the show";
        // A relative path is not accepted as a source, so the prompt must come back in the wording
        // of the current mode.
        m_Window->m_pSourcePathLineEdit->setText(QStringLiteral("relative/folder"));
        EXPECT_EQ(m_Window->m_pStatusLabel->text(), c.prompt) << "after a folder that is none";
        ASSERT_TRUE(WaitLoaded());
        m_Window->close();
    }
}

TEST_F(BatchShowLeave, TheBatchTextShowsOnlyWhileTheWindowIsOpen)
{
    for (const bool browser : {false, true})
    {
        // Set anew in each round, so that the text found after closing can be told from the
        // window's own text, which is checked in between.
        m_Services.m_strInfoText = QStringLiteral("earlier");
        m_Window->SetBrowserMode(browser);
        Open();
        EXPECT_EQ(m_Services.m_strInfoText,
                  browser ? "HDRBatchWindowBrowser Infotext vornel" : "HDRBatchWindow Infotext vornel");
        m_Window->close();
        EXPECT_EQ(m_Services.m_strInfoText, "earlier");
    }
}
} // namespace

} // namespace BatchShowLeave_test
