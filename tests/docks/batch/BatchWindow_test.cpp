// The batch window's series area height, its modes, the remembered target
// formats, the folder choosers and the options' default folders.
#include "docks/batch/HDRBatchWindow.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/DialogSettings.h"
#include "platform/SettingsFolder.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace BatchWindow_test
{
namespace
{
// These tests build a batch window for a chosen screen width without showing it, call its setters
// and slots directly, and read the widgets or the settings files afterwards. The BatchWindow
// fixture starts each test without remembered formats or folders, and Make must run before
// m_Window is used. BatchFolders builds on it with a dialog runner whose queued answers stand in
// for the user in the folder choosers. The last test needs no window and reads the option paths
// alone.
QString FormatFile() { return platform::SettingsFilePath(QStringLiteral("batchsaveformat.ini")); }

class BatchWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(platform::SettingsFolder());
        QFile::remove(FormatFile());
        QFile::remove(platform::SettingsFilePath(QStringLiteral("lastsaveformat.ini")));
        m_Services.m_Geometry = QRect(0, 0, 1600, 1000); // bottom - top = 999
    }
    void Make(int screenWidth)
    {
        // The old scope restores the engine's settings: gone before the new
        // one sets the width.
        m_Window.reset();
        m_Screen.reset();
        // Assigning over a living scope would construct the new one first and destroy the old one
        // afterwards, whose restore would then undo the new width. That is why m_Screen is emptied
        // beforehand.
        m_Screen = std::make_unique<testsupport::CScreenWidthScope>(screenWidth);
        m_Window = std::make_unique<HDRBatchWindow>(nullptr, nullptr, nullptr);
    }
    int AreaHeight() const { return m_Window->m_pSeriesArea->height(); }

    // Declared first so that the application exists before the members below are built, as widgets
    // cannot be created without it. The comma expression turns the call into an initializer.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CFakeMainWindowServices m_Services;
    testsupport::COptionValues m_Options;
    std::unique_ptr<testsupport::CScreenWidthScope> m_Screen;
    // Declared last and so destroyed first, while the services, options and screen width it was
    // made with still exist.
    std::unique_ptr<HDRBatchWindow> m_Window;
};

// At 1920 pixels and a bottom of 999 the height is 999 - 50 - 489 = 460, and the browser gets 120
// more, 580. At 3840 pixels both are 200 lower. With a bottom of 400 the same sum would be
// negative, so fixed minimum heights appear instead: 120 for the batch modes and 265 for the
// browser.
TEST_F(BatchWindow, SeriesAreaFollowsTheMainWindowAndDesktop)
{
    struct
    {
        int screen, bottom;
        bool browser, compact;
        int height;
    } const cases[] = {
        {1920, 999, false, false, 460}, {1920, 999, true, false, 580},  {3840, 999, false, false, 260},
        {3840, 999, true, false, 380},  {1920, 999, false, true, 120},  {3840, 999, false, true, 20},
        {1920, 400, false, false, 120}, {1920, 400, true, false, 265},  {1920, 400, true, true, 265},
    };
    for (const auto &c : cases)
    {
        Make(c.screen);
        // QRect::bottom() is top + height - 1, so a height of bottom + 1 gives exactly the wanted
        // bottom. The geometry changes after the window was built, so the call below has to read
        // it again.
        m_Services.m_Geometry = QRect(0, 0, 1600, c.bottom + 1);
        m_Window->SetBrowserMode(c.browser);
        m_Window->AdjustSeriesAreaHeight(c.compact);
        EXPECT_EQ(AreaHeight(), c.height) << c.screen << " " << c.bottom << " " << c.browser << " " << c.compact;
    }
}

// The checks use isHidden, which tells whether a widget was hidden explicitly. isVisible would be
// false for each child here, because the window itself is not shown.
TEST_F(BatchWindow, ModesShowWhatEachUseNeeds)
{
    Make(1920);
    HDRBatchWindow &w = *m_Window;
    // Never shown, whatever the mode.
    for (QWidget *hidden : {static_cast<QWidget *>(w.m_pMatchModeComboBox), static_cast<QWidget *>(w.m_pRenameMaskLineEdit),
                            static_cast<QWidget *>(w.m_pSubfolderCheckBox), static_cast<QWidget *>(w.m_pHDRPresetComboBox)})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(w.m_pSubfolderCheckBox->isChecked());
    EXPECT_EQ(w.m_pMatchModeComboBox->itemData(1).toInt(), 1);
    // 63 is 1 + 2 + 4 + 8 + 16 + 32, all six kind bits, so a new window filters out no kind of
    // file.
    EXPECT_EQ(w.m_pExtensionComboBox->currentData().toInt(), 63);

    w.SetBrowserMode(true);
    EXPECT_EQ(w.windowTitle(), "Bilddaten-Browser");
    EXPECT_EQ(w.m_pSourcePathLineEdit->width(), 627);
    EXPECT_FALSE(w.m_pEndButton->isHidden());
    for (QWidget *hidden : {static_cast<QWidget *>(w.m_pDefaultButton), static_cast<QWidget *>(w.m_pCancelButton),
                            static_cast<QWidget *>(w.m_pStartButton), static_cast<QWidget *>(w.m_pProcessingGroupBox),
                            static_cast<QWidget *>(w.m_pTargetGroupBox)})
        EXPECT_TRUE(hidden->isHidden());
    // The 32-bit setter's output update must not bring the processing group
    // back in the browser.
    w.SetHDR32Mode(false);
    EXPECT_TRUE(w.m_pProcessingGroupBox->isHidden());

    w.SetBrowserMode(false);
    EXPECT_EQ(w.windowTitle(), "Stapelverarbeitung");
    EXPECT_EQ(w.m_pSourcePathLineEdit->width(), 200);
    EXPECT_TRUE(w.m_pEndButton->isHidden());
    EXPECT_FALSE(w.m_pStartButton->isHidden());
    // The same four widgets are checked in both directions: hidden in 32-bit mode and back
    // afterwards.
    QWidget *const postProcessing[] = {w.m_pPresetLabel, w.m_pPresetComboBox, w.m_pPanoramaCheckBox,
                                       w.m_pOptimizerCheckBox};
    w.SetHDR32Mode(true);
    for (QWidget *widget : postProcessing)
        EXPECT_TRUE(widget->isHidden());
    // The 32-bit mode hides single widgets and not their group, since the prepare button and the
    // format list are still needed.
    EXPECT_FALSE(w.m_pPrepareButton->isHidden());
    EXPECT_FALSE(w.m_pProcessingGroupBox->isHidden());
    EXPECT_FALSE(w.m_pFormatComboBox->isHidden());
    w.SetHDR32Mode(false);
    for (QWidget *widget : postProcessing)
        EXPECT_FALSE(widget->isHidden());
}

TEST_F(BatchWindow, TargetFormatsAreRememberedPerMode)
{
    Make(1920);
    HDRBatchWindow &w = *m_Window;
    // The constructor's fill stores nothing.
    EXPECT_FALSE(QFile::exists(FormatFile()));

    // A first run shows the five result formats and stores the default.
    w.SetHDR32Mode(false);
    // Starting from entry 0 makes the move to the default, entry 1, visible. Selecting an entry
    // can write the file, so the file is removed after this line, not before it.
    w.m_pFormatComboBox->setCurrentIndex(0);
    QFile::remove(FormatFile());
    // The capture must be ended by GetCapturedStdout before another one starts. It covers just the
    // fill, so the index found is the one printed by that call.
    testing::internal::CaptureStdout();
    w.FillSaveFormats();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("index: 1\n"), std::string::npos);
    EXPECT_EQ(w.m_pFormatComboBox->count(), 5);
    EXPECT_EQ(w.m_pFormatComboBox->currentText(), "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(QSettings(FormatFile(), QSettings::IniFormat).value("saveformat_pp").toInt(), 1);

    // Choosing PNG stores 3 for this mode only.
    w.m_pFormatComboBox->setCurrentIndex(3);
    EXPECT_EQ(w.m_pFormatComboBox->currentData().toString(), ".png");
    {
        QSettings settings(FormatFile(), QSettings::IniFormat);
        EXPECT_EQ(settings.value("saveformat_pp").toInt(), 3);
        // Each mode has its own key. A value under the other key would mean that a choice made
        // here changes the 32-bit list too.
        EXPECT_FALSE(settings.contains("saveformat_fusion"));
    }

    // The 32-bit list opens on its default without writing.
    w.SetHDR32Mode(true);
    w.FillSaveFormats();
    EXPECT_EQ(w.m_pFormatComboBox->count(), 4);
    EXPECT_EQ(w.m_pFormatComboBox->currentData().toString(), ".hdr");
    // Unlike the first run of the result list, which stores its default at once, this fill must
    // leave its key absent.
    EXPECT_FALSE(QSettings(FormatFile(), QSettings::IniFormat).contains("saveformat_fusion"));

    // Back again: the result list keeps its own choice.
    w.SetHDR32Mode(false);
    w.FillSaveFormats();
    EXPECT_EQ(w.m_pFormatComboBox->currentData().toString(), ".png");

    // A hand-edited index outside the list, or not a number, falls back.
    struct
    {
        const char *stored;
        // The list has five entries, 0 to 4, so 9 and -2 fall back to the default entry 1, ".jpg".
        // "abc" reads as the number 0, which is a valid index, and so selects the first entry,
        // ".tif".
        const char *extension;
    } const edited[] = {{"9", ".jpg"}, {"-2", ".jpg"}, {"abc", ".tif"}};
    for (const auto &c : edited)
    {
        // The temporary QSettings object ends with this statement and writes its value out, so the
        // fill on the next line finds it.
        QSettings(FormatFile(), QSettings::IniFormat).setValue("saveformat_pp", c.stored);
        w.FillSaveFormats();
        EXPECT_EQ(w.m_pFormatComboBox->currentData().toString(), c.extension) << c.stored;
    }
}

class BatchFolders : public BatchWindow
{
protected:
    void SetUp() override
    {
        BatchWindow::SetUp();
        Make(1920);
        for (const char *name : {"a", "series"})
            QDir().mkpath(m_Files.filePath(name));
        // QLineEdit reports setText only when the text differs, so picking the same folder twice
        // counts as two changes only if the field held something else in between. Empty texts are
        // skipped so that such a clearing step is not counted. The connection needs the window
        // that Make created.
        QObject::connect(m_Window->m_pSourcePathLineEdit, &QLineEdit::textChanged, [this](const QString &text) {
            if (!text.isEmpty())
                ++m_iPathChanges;
        });
    }
    // Records the folder the dialog starts in and picks `folder` (cancels
    // when it is empty).
    testsupport::CScriptedDialogRunner::Answer Pick(const QString &folder)
    {
        // The answer runs later, when the dialog opens, so `folder` is captured by value. The
        // start folder is recorded first because setDirectory below replaces it.
        return [this, folder](QDialog &dialog) {
            // The cast is unchecked, so these answers may only be queued for slots that open a
            // QFileDialog.
            auto &files = static_cast<QFileDialog &>(dialog);
            m_strStart = files.directory().absolutePath();
            m_bDirectoriesOnly = files.fileMode() == QFileDialog::Directory;
            if (folder.isEmpty())
                files.reject();
            else
            {
                files.setDirectory(folder);
                // Goes through the QDialog reference because QFileDialog declares done as
                // protected. Moving the dialog to the folder is enough as a choice, without
                // selecting an entry.
                dialog.done(QDialog::Accepted);
            }
        };
    }

    testsupport::CScriptedDialogRunner m_Runner;
    QTemporaryDir m_Files;
    int m_iPathChanges = 0;
    QString m_strStart;
    bool m_bDirectoriesOnly = false;
};

TEST_F(BatchFolders, ChoosingAFolderFillsTheFieldAndRemembersIt)
{
    const QString a = m_Files.filePath("a");
    StoreLastDialogSetting(m_Files.path(), "lastDialogPath", false);
    // Queues two answers in advance, one for each of the two selectSource calls that follow.
    m_Runner.Then(Pick(a)).Then(Pick(a));
    m_Window->selectSource();
    EXPECT_EQ(m_strStart, QDir(m_Files.path()).absolutePath());
    EXPECT_TRUE(m_bDirectoriesOnly);
    EXPECT_EQ(m_Window->m_pSourcePathLineEdit->text(), a);
    EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), a) << "the whole path";
    // The same folder again still reports a change; the field's text is
    // where the dialog starts.
    m_Window->selectSource();
    EXPECT_EQ(m_iPathChanges, 2);
    EXPECT_EQ(m_strStart, a);
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Quellpfad auswählen");

    // Cancelled: nothing changes.
    m_Runner.Then(Pick(QString()));
    // A cancelled dialog must leave the field untouched. Clearing it and putting the text back
    // would raise the change count to 3.
    m_Window->selectSource();
    EXPECT_EQ(m_Window->m_pSourcePathLineEdit->text(), a);
    EXPECT_EQ(m_iPathChanges, 2);
}

TEST_F(BatchFolders, ADefaultFolderStartsTheDialogAndIsNotRemembered)
{
    const QString series = m_Files.filePath("series");
    m_Options.m_Values["paths/series"] = series;
    // A remembered folder exists as well, so the test shows that the option takes precedence over
    // it.
    StoreLastDialogSetting(m_Files.path(), "lastDialogPath", false);
    m_Runner.Then(Pick(m_Files.filePath("a")));
    m_Window->selectSource();
    EXPECT_EQ(m_strStart, series);
    EXPECT_EQ(m_Window->m_pSourcePathLineEdit->text(), m_Files.filePath("a"));
    // Still the folder stored at the start, although "a" was picked: while a default folder is
    // set, the choice is not written back.
    EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), m_Files.path());

    // The target chooser follows the results folder the same way.
    m_Options.m_Values["paths/results"] = series;
    m_Runner.Then(Pick(m_Files.filePath("a")));
    m_Window->selectTarget();
    EXPECT_EQ(m_strStart, series);
    EXPECT_EQ(m_Runner.m_Runs.back().title, "Zielpfad auswählen");
    EXPECT_EQ(m_Window->m_pTargetPathLineEdit->text(), m_Files.filePath("a"));
}

TEST(OptionsPaths, EmptyExistingAndRemovedFolders)
{
    testsupport::COptionValues options;
    QTemporaryDir files;
    // The trailing slash shows that an existing folder is returned exactly as it was entered,
    // without tidying the path.
    const QString existing = files.filePath("kept") + "/";
    QDir().mkpath(existing);
    QDir().mkpath(files.filePath("gone"));
    // Making and then removing the folder guarantees a path that no longer exists. For such a path
    // the current directory is expected, whereas an option left empty stays empty.
    QDir(files.filePath("gone")).removeRecursively();
    options.m_Values["paths/series"] = QString();
    options.m_Values["paths/single"] = existing;
    options.m_Values["paths/results"] = files.filePath("gone");
    EXPECT_EQ(IOptions::Get().seriesPath(), QString());
    EXPECT_EQ(IOptions::Get().singlePath(), existing);
    EXPECT_EQ(IOptions::Get().resultsPath(), QDir::currentPath());
    // An index with no folder behind it gives an empty path, not the current directory.
    EXPECT_EQ(IOptions::Get().path(5), QString());
}
} // namespace

} // namespace BatchWindow_test
