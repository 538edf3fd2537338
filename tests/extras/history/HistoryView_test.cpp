// The history browser on a 1920 x 1080 screen, offscreen: its controls and
// sizes, the counts and the empty text, hovering and choosing a thumbnail,
// clearing with and without the safety question, and the thumbnail cache.
#include "extras/history/HDRHistoryView.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "extras/history/HistoryStore.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "mainwindow/HDRMainWindow.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <vector>

#include <sys/stat.h>

namespace HistoryView_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Drives a real HDRHistoryView against a pretended desktop, a fixed day and a history folder that
// is emptied around each test. Entry() writes what the view reads from disk, ResetView() makes the
// view take it up, and calcView() draws one frame and works out which thumbnail lies under
// m_ptCurrent; doubleClick() then acts on that result. A hover test therefore has to write, reset,
// place the mouse and draw in this order. The screen and the day are global hooks, set before the
// view is built and taken back after it is gone.
class CFixedScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1040); }
};

// The day the view takes as today. Entry() stores the same number, so an entry's age is 0 whatever
// the date of the run.
qint64 FixedToday() { return 2461114; }

class HistoryViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        MP_UI_SetDebugLevel(0);
        // The view already has its sizes when its constructor returns, so the screen has to be in
        // place before make_unique below.
        IDesktopScreen::Install(&m_Screen);
        HDRHistoryView::SetToday(&FixedToday);
        QDir(HDRMainWindow::HistoryFolder()).removeRecursively();
        QDir().mkpath(HDRMainWindow::HistoryFolder());
        m_pView = std::make_unique<HDRHistoryView>(nullptr);
    }
    void TearDown() override
    {
        // The view goes first, while its screen and its day still exist. Taking the hooks back
        // then keeps later code from reaching m_Screen, which dies with this fixture.
        m_pView.reset();
        HDRHistoryView::SetToday(nullptr);
        IDesktopScreen::Install(nullptr);
        QDir(HDRMainWindow::HistoryFolder()).removeRecursively();
    }

    // Image entry `n` of one existing image, with a 400 x 300 thumbnail
    // (or a file that is no picture).
    void Entry(int n, bool readableThumbnail)
    {
        const QString image = m_Files.filePath(QStringLiteral("img%1.jpg").arg(n));
        QFile(image).open(QIODevice::WriteOnly);
        {
            // QSettings writes its values at the latest when it is destroyed, so the inner block
            // puts the entry on disk before the index counts it.
            QSettings entry(HistoryStore::EntryFilePath(n), QSettings::IniFormat);
            entry.setValue("IsProject", false);
            entry.setValue("ProductFamily", 1);
            entry.setValue("Images", 1);
            entry.setValue("ImagePath_00000", image);
            entry.setValue("NumberOfDay", int(FixedToday()));
            entry.setValue("Width", 4000);
            entry.setValue("Height", 3000);
        }
        // The index only rises: with 2 stored, writing entry 1 again stores max(1, 2) = 2 instead
        // of falling back to 1.
        HistoryStore::WriteHistoryIndex(std::max(n, HDRMainWindow::ReadHistoryIndex()));
        if (readableThumbnail)
        {
            QImage picture(400, 300, QImage::Format_RGB32);
            picture.fill(qRgb(200, 100, 50));
            ASSERT_TRUE(picture.save(HistoryStore::ThumbnailFilePath(n), "PNG"));
        }
        else
        {
            QFile file(HistoryStore::ThumbnailFilePath(n));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
    }

    // The mouse over the middle item's centre, one frame drawn.
    void HoverMiddle()
    {
        HDRHistoryView &v = *m_pView;
        // Asks the strip's own layout function for the place of item 0, so the point follows the
        // view's size; in a view 1728 wide, x is 864.
        const SStripItem middle = StripPlacement(0, 0.0f, v.m_iViewWidth, v.m_iViewHeight, 400, 300, -1, -1);
        v.m_pViewArea->m_ptCurrent = QPoint(v.m_iViewWidth / 2, int(middle.K) - 2);
        v.calcView();
    }

    CFixedScreen m_Screen;
    testsupport::CScreenWidthScope m_ScreenWidth{1920};
    testsupport::CQuietOptions m_Options;
    QTemporaryDir m_Files;
    std::unique_ptr<HDRHistoryView> m_pView;
};

TEST_F(HistoryViewTest, TheControlsTakeTheSizesOfTheScreenClass)
{
    HDRHistoryView &v = *m_pView;
    EXPECT_EQ(v.windowTitle(), "History Viewer");
    // 90 % of the screen's 1920 and 80 % of its full 1080, not of the 1040 that
    // AvailableGeometry() reports, which would give 832.
    EXPECT_EQ(QSize(v.m_iViewWidth, v.m_iViewHeight), QSize(1728, 864));
    EXPECT_EQ(v.m_pViewArea->size(), QSize(1728, 864));
    EXPECT_EQ(v.m_pSearchEdit->size(), QSize(226, 24));
    EXPECT_EQ(v.m_pSearchEdit->maxLength(), 100);
    EXPECT_EQ(v.m_pImageButton->size(), QSize(116, 34));
    EXPECT_EQ(v.m_pDaysBackCombo->size(), QSize(130, 34));
    EXPECT_EQ(v.m_pExitButton->size(), QSize(106, 34));
    EXPECT_EQ(v.m_pDaysBackCombo->count(), 6);
    EXPECT_EQ(v.m_pDaysBackCombo->currentIndex(), 5) << "all days";
    EXPECT_EQ(v.m_pDaysBackCombo->itemText(1), "  1 Woche");
    EXPECT_TRUE(v.m_pImageButton->isChecked());
    EXPECT_FALSE(v.m_pProjectButton->isChecked());
    EXPECT_FALSE(v.m_pAutoButton->isChecked());
}

TEST_F(HistoryViewTest, WithoutEntriesTheCountsAreZeroAndTheTextSaysSo)
{
    HDRHistoryView &v = *m_pView;
    v.ResetView();
    v.calcView();
    EXPECT_EQ(v.m_pImageButton->text(), "Bilder (0)");
    EXPECT_EQ(v.m_pProjectButton->text(), "Projekte (0)");
    v.toEnd();
    // The target is the index of the last entry, count - 1, so -1 for an empty list; the frame
    // drawn next has to cope with it.
    EXPECT_FLOAT_EQ(v.m_Navigator.m_Images.target, -1.0f);
    v.calcView();
    EXPECT_TRUE(v.m_strHoveredEntry.isEmpty());
    EXPECT_FALSE(v.m_pViewLabel->pixmap().isNull()) << "the empty text is drawn";

    // Clicking the checked button leaves it checked: one list is always shown.
    QTest::mouseClick(v.m_pImageButton, Qt::LeftButton);
    EXPECT_TRUE(v.m_pImageButton->isChecked());
    QTest::mouseClick(v.m_pProjectButton, Qt::LeftButton);
    EXPECT_TRUE(v.m_pProjectButton->isChecked());
    EXPECT_FALSE(v.m_pImageButton->isChecked());
}

// A frame is drawn from the view's timer, also while an engine run waits in
// the event loop for its progress with its result in the engine's scratch
// buffer: drawing there turned that result into the view's pixels.
TEST_F(HistoryViewTest, ADrawnFrameLeavesTheEngineScratchBufferAsItWas)
{
    HDRHistoryView &v = *m_pView;
    const size_t bytes = size_t(v.m_iViewWidth) * size_t(v.m_iViewHeight) * 4;
    auto *scratch = static_cast<uint8_t *>(MP_GetScratchBuffer(bytes));
    ASSERT_NE(scratch, nullptr);
    std::vector<uint8_t> pattern(bytes);
    // The pattern repeats every 251 bytes. A row of 6912 bytes is no multiple of that, so content
    // shifted by one row would show as well.
    for (size_t i = 0; i < bytes; ++i)
        pattern[i] = uint8_t(i * 7 % 251);
    std::memcpy(scratch, pattern.data(), bytes);
    v.calcView();
    EXPECT_FALSE(v.m_pViewLabel->pixmap().isNull()) << "the frame is drawn all the same";
    // The same size must give the same block again. Had the frame replaced the buffer, the
    // comparison below would read through an outdated pointer.
    EXPECT_EQ(MP_GetScratchBuffer(bytes), scratch);
    EXPECT_EQ(std::memcmp(scratch, pattern.data(), bytes), 0);
    MP_UI_FreeScratchBuffer();
}

TEST_F(HistoryViewTest, AHoveredThumbnailIsChosenByADoubleClick)
{
    HDRHistoryView &v = *m_pView;
    Entry(1, true);
    // The view was built in SetUp(), before this entry existed, so it has to read the folder
    // again.
    v.ResetView();
    EXPECT_EQ(v.m_pImageButton->text(), "Bilder (1)");
    // Beside the thumbnails a double-click chooses nothing.
    v.m_pViewArea->m_ptCurrent = QPoint(5, 5);
    v.calcView();
    v.doubleClick();
    EXPECT_TRUE(v.GetSelectedEntry().isEmpty());

    HoverMiddle();
    EXPECT_EQ(v.m_strHoveredEntry, HistoryStore::EntryFilePath(1));
    // The hover keeps two paths: the entry's own file, which a double-click hands out, and the
    // image which that entry names, used as the title.
    EXPECT_EQ(v.m_strInfoTitle, m_Files.filePath("img1.jpg"));
    v.doubleClick();
    EXPECT_EQ(v.GetSelectedEntry(), HistoryStore::EntryFilePath(1));

    // A search that matches nothing empties the list.
    v.m_pSearchEdit->setText("beach");
    EXPECT_EQ(v.m_pImageButton->text(), "Bilder (0)");
    v.m_pSearchEdit->clear();
    EXPECT_EQ(v.m_pImageButton->text(), "Bilder (1)");
}

// A thumbnail that is no picture, or one that would hold the GUI thread (a
// FIFO) or be read without end (a link to /dev/zero): the entry counts and
// is drawn without a picture.
TEST_F(HistoryViewTest, AnUnreadableThumbnailCountsButCannotBeHovered)
{
    const struct
    {
        const char *why;
        std::function<void(const QString &thumbnail)> make;
    } cases[] = {
        {"no picture", [](const QString &) {}},
        {"a FIFO",
         [](const QString &thumbnail) {
             // mkfifo fails on an existing path, so the text file from Entry() has to go first.
             QFile::remove(thumbnail);
             ASSERT_EQ(::mkfifo(QFile::encodeName(thumbnail).constData(), 0600), 0);
         }},
        {"a link to /dev/zero",
         [](const QString &thumbnail) {
             QFile::remove(thumbnail);
             ASSERT_TRUE(QFile::link("/dev/zero", thumbnail));
         }},
    };
    HDRHistoryView &v = *m_pView;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Must come before Entry(): the FIFO of the previous case may still lie at this path, and
        // opening it for writing would wait for a reader that never comes.
        QFile::remove(HistoryStore::ThumbnailFilePath(1));
        Entry(1, false);
        c.make(HistoryStore::ThumbnailFilePath(1));
        // The cases share one thumbnail path and the cache finds its slots by path, so without
        // this a later case could be served an earlier one's slot.
        v.ClearThumbnailCache();
        v.ResetView();
        EXPECT_EQ(v.m_pImageButton->text(), "Bilder (1)");
        HoverMiddle();
        EXPECT_TRUE(v.m_strHoveredEntry.isEmpty());
    }
}

TEST_F(HistoryViewTest, ClearingAsksOnlyWithTheSafetyOption)
{
    HDRHistoryView &v = *m_pView;
    Entry(1, true);
    v.ResetView();
    {
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = true;
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Nein"));
        v.clearClicked();
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "History löschen?");
        EXPECT_TRUE(QFile::exists(HistoryStore::EntryFilePath(1))) << "declined: nothing changes";
    }
    m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = false;
    CScriptedDialogRunner runner;
    // A view that was never shown is not visible anyway, so it is shown first to let the closing
    // prove something.
    v.show();
    v.clearClicked();
    EXPECT_TRUE(runner.m_Runs.isEmpty());
    EXPECT_FALSE(QFile::exists(HistoryStore::EntryFilePath(1)));
    EXPECT_FALSE(QFile::exists(HDRMainWindow::HistoryFolder() + "index.ini"));
    EXPECT_FALSE(v.isVisible()) << "closed";
    EXPECT_TRUE(v.GetSelectedEntry().isEmpty());
    EXPECT_EQ(v.m_pTimer, nullptr) << "every end passes through done";
}

TEST_F(HistoryViewTest, TheShortcutsComeFromTheHistoryViewerGroup)
{
    HDRHistoryView &v = *m_pView;
    const QString file = m_Files.filePath("shortcuts.ini");
    {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[HistoryViewer]\ntoNext=Right\npreviousPage=PgUp\n");
    }
    ShortcutMap map(file);
    v.SetUpShortcuts(&map);
    ASSERT_NE(v.m_aShortcuts[0], nullptr);
    // The slot follows the action, not the order in the file: previousPage stands second there but
    // has slot 0, and toNext has slot 5.
    EXPECT_EQ(v.m_aShortcuts[0]->key(), QKeySequence(Qt::Key_PageUp));
    ASSERT_NE(v.m_aShortcuts[5], nullptr);
    EXPECT_EQ(v.m_aShortcuts[5]->key(), QKeySequence(Qt::Key_Right));
    EXPECT_EQ(v.m_aShortcuts[1], nullptr) << "an action without a key gets no shortcut";

    Entry(1, true);
    Entry(2, true);
    v.ResetView();
    v.toStart();
    // Emitting the signal replaces the key press, which would need a window with the focus. With
    // two entries the step leads to the last index, 1.
    emit v.m_aShortcuts[5]->activated();
    EXPECT_FLOAT_EQ(v.m_Navigator.m_Images.target, 1.0f);
    v.SetUpShortcuts(nullptr); // without a table nothing happens
}

TEST_F(HistoryViewTest, TheCacheReusesSlotsInARing)
{
    HDRHistoryView &v = *m_pView;
    // The paths name no existing files: a slot is given for the path alone, in the order of
    // asking, until all are taken.
    for (int k = 0; k < HDRHistoryView::kThumbnailSlots; ++k)
        EXPECT_EQ(v.GetThumbnailSlot(m_Files.filePath(QStringLiteral("t%1.png").arg(k))), k);
    EXPECT_EQ(v.GetThumbnailSlot(m_Files.filePath("t7.png")), 7) << "a cached path stays";
    // The hit on t7.png did not move the ring, so the oldest slot is next and t0.png loses its
    // place.
    EXPECT_EQ(v.GetThumbnailSlot(m_Files.filePath("new.png")), 0) << "the 501st reuses slot 0";
    EXPECT_EQ(v.GetThumbnailSlot(m_Files.filePath("newer.png")), 1);
    EXPECT_EQ(v.FindThumbnailSlot(m_Files.filePath("t0.png")), -1);
    v.ClearThumbnailCache();
    EXPECT_EQ(v.FindThumbnailSlot(m_Files.filePath("new.png")), -1);
    // Clearing also sets the ring back to 0; otherwise the slot after newer.png would be 2.
    EXPECT_EQ(v.GetThumbnailSlot(m_Files.filePath("x.png")), 0);
}

} // namespace
} // namespace HistoryView_test
