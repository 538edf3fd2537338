// The remembered dialog settings: the stored folder, the start folders and
// remembering of the image and curve dialogs, the open dock sections, the
// remembered save formats and the history entries' validity.
#include "mainwindow/DialogSettings.h"
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "platform/SettingsFolder.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

namespace MainWindowDialogSettings_test
{
namespace
{
// Builds the path with the same platform call for removing, seeding and reading, so no test has to
// spell out the folder itself.
QString SettingsFile(const char *name) { return platform::SettingsFilePath(QString::fromLatin1(name)); }

// The tests work on real ini files in the settings folder, so a value left by one test would show
// up in the next. The fixture therefore removes its three files both before and after each test.
// The history folder is not on that list, and the history test removes it itself.
class DialogSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkpath also succeeds for a folder that already exists, so the second run from TearDown
        // changes nothing.
        QDir().mkpath(platform::SettingsFolder());
        // Removing a file that is not there merely returns false, which is ignored here. A test
        // that writes a further ini file has to add it to this list or remove it itself.
        for (const char *name : {"lastsaveformat.ini", "lastfilefilter.ini", "collapsibles.ini"})
            QFile::remove(SettingsFile(name));
    }
    // The call is virtual: for DialogStartFolders it reaches the derived SetUp, which clears the
    // files and then creates its folders and pick file once more. That works because the fixture's
    // members, m_Files among them, are destroyed only after TearDown.
    void TearDown() override { SetUp(); }
};

TEST_F(DialogSettings, StoredFolderUsesForwardSlashesAndIsCutOnlyWhenAsked)
{
    // Backslashes become slashes in the stored value, and with cut set the text from the last
    // slash on is dropped: C:\Bilder\Urlaub\a.jpg ends as C:/Bilder/Urlaub.
    const struct
    {
        const char *value;
        bool cut;
        const char *stored;
    } cases[] = {
        {"C:\\Bilder\\Urlaub\\a.jpg", true, "C:/Bilder/Urlaub"},
        {"D:\\Serien", false, "D:/Serien"}, // the batch window's folders come uncut
        {"a.jpg", true, "a.jpg"},           // nothing to cut at
    };
    EXPECT_TRUE(LoadLastDialogSetting("lastDialogPath").isEmpty()) << "no file yet";
    // All rows use one key, so each pass also shows that a store replaces the value before it.
    for (const auto &c : cases)
    {
        StoreLastDialogSetting(QString::fromLatin1(c.value), "lastDialogPath", c.cut);
        EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), QString::fromLatin1(c.stored)) << c.value;
    }
    // By now values have been stored, so this covers an unknown key, while the first check covered
    // the missing file.
    EXPECT_TRUE(LoadLastDialogSetting("otherKey").isEmpty());

    EXPECT_TRUE(LoadLastFileFilter().isEmpty());
    StoreLastFileFilter("Jpeg (*.jpg)");
    EXPECT_EQ(LoadLastFileFilter(), "Jpeg (*.jpg)");
}

TEST_F(DialogSettings, ToolDialogsStartInTheProjectsFolderTheLastFolderOrAtHome)
{
    // The steps climb the order of precedence: home, then the remembered folder, then the
    // configured projects folder. Each lower source stays set, so the last check shows the option
    // beating a remembered folder.
    testsupport::COptionValues options;
    EXPECT_EQ(DefaultDialogFolder(), QDir::homePath()) << "nothing remembered: home, not the root";
    StoreLastDialogSetting("/r/Urlaub/a.jpg", "lastDialogPath", true);
    EXPECT_EQ(DefaultDialogFolder(), "/r/Urlaub");
    QTemporaryDir projects;
    options.m_Values["paths/projects"] = projects.path();
    EXPECT_EQ(DefaultDialogFolder(), projects.path());
}

TEST_F(DialogSettings, SavedFormatsFollowTheEndingAndOtherEndingsKeepTheValue)
{
    const QString key = QString::fromLatin1(kLastSavedFormatKey);
    EXPECT_EQ(SavedFormatFilter(LoadLastSavedFormat(kLastSavedFormatKey, kLastSavedFormatDefault),
                                kLastSavedFormatDefault),
              "Jpeg 8-Bit (*.jpg)");
    // The stack format has its own key and its own default, index 2.
    EXPECT_EQ(LoadLastSavedFormat(kLastSavedStackFormatKey, kLastSavedStackFormatDefault), 2u);

    {
        // The temporary QSettings is destroyed at the end of this statement and writes the file
        // then, so the load below finds the 6.
        QSettings(SettingsFile("lastsaveformat.ini"), QSettings::IniFormat).setValue(key, 6);
    }
    EXPECT_EQ(SavedFormatFilter(LoadLastSavedFormat(kLastSavedFormatKey, kLastSavedFormatDefault),
                                kLastSavedFormatDefault),
              "Portable Floatmap 32-Bit (*.pfm)");
    // ".pn8" (the gallery's 8-bit PNG) and unknown endings are not formats
    // of the dialog.
    for (const char *path : {"/r/a.pn8", "/r/a.jpeg", "/r/a"})
    {
        // The 6 seeded above must survive each store. Since the default stands for Jpeg, reading 6
        // shows that the value was kept and not reset to the default.
        StoreLastSavedFormat(kLastSavedFormatKey, QString::fromLatin1(path));
        EXPECT_EQ(LoadLastSavedFormat(kLastSavedFormatKey, kLastSavedFormatDefault), 6u) << path;
    }
    // Each ending is compared whole: ".tif32" and ".TIFF" are not ".tif".
    const struct
    {
        const char *path;
        unsigned value;
    } cases[] = {{"/r/a.TIF32", 5}, {"/r/a.TIFF", 2}, {"/r/a.tif", 0}, {"/r/a.ppm", 9}};
    // The expected values run 5, 2, 0, 9 after the 6 from above, so each row differs from its
    // predecessor and a store that did nothing would fail. The upper-case endings also show that
    // case is ignored.
    for (const auto &c : cases)
    {
        StoreLastSavedFormat(kLastSavedFormatKey, QString::fromLatin1(c.path));
        EXPECT_EQ(LoadLastSavedFormat(kLastSavedFormatKey, kLastSavedFormatDefault), c.value) << c.path;
    }
}

TEST_F(DialogSettings, CollapsiblesDefaultToExpandedAndAnEmptyKeyWritesNothing)
{
    // Load answers true for an unknown key, so only HasCollapsibleState can tell a stored state
    // from the default.
    EXPECT_TRUE(HDRMainWindow::LoadCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(HDRMainWindow::HasCollapsibleState("PostProcessingDock/Radar"));

    HDRMainWindow::StoreCollapsibleState("", false);
    EXPECT_FALSE(QFile::exists(SettingsFile("collapsibles.ini")));
    EXPECT_FALSE(HDRMainWindow::HasCollapsibleState(""));
    EXPECT_TRUE(HDRMainWindow::LoadCollapsibleState(""));

    // False is stored because it differs from the default; reading true back would prove nothing.
    HDRMainWindow::StoreCollapsibleState("PostProcessingDock/Radar", false);
    EXPECT_TRUE(HDRMainWindow::HasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(HDRMainWindow::LoadCollapsibleState("PostProcessingDock/Radar"));
    // Reads the raw file to pin the form on disk. QSettings treats the slash in the key as a
    // group, here PostProcessingDock with the entry Radar.
    const QSettings file(SettingsFile("collapsibles.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.value("PostProcessingDock/Radar").toString(), "false");
}

TEST_F(DialogSettings, HistoryEntriesAreValidOnlyWithTheirFilesInPlace)
{
    QTemporaryDir files;
    const QString image = files.filePath("a.jpg");
    // Opening for writing creates an empty file, which the temporary closes again. The valid rows
    // below point at it, one even as a project, so the file's presence is what counts, not its
    // content.
    QFile(image).open(QIODevice::WriteOnly);
    const QString folder = HDRMainWindow::HistoryFolder();
    EXPECT_EQ(folder, platform::SettingsFolder() + "/History/");
    QDir().mkpath(folder);

    auto write = [&](unsigned n, const QHash<QString, QVariant> &keys) {
        // The number is padded with zeros to nine digits: 42 gives hist_000000042.ini, the name
        // the check by path uses.
        const QString path = folder + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0'));
        // QSettings merges into an existing file. Without the removal, the Images key of an
        // earlier row would survive into the "no count" row.
        QFile::remove(path);
        // The entry reaches the disk when this object is destroyed on return, before the validity
        // is checked.
        QSettings entry(path, QSettings::IniFormat);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            entry.setValue(it.key(), it.value());
    };
    // A missing Images key makes an entry invalid, whereas a count of 0 is valid. Project rows
    // carry no count and depend on ProjectPath instead.
    const struct
    {
        const char *why;
        QHash<QString, QVariant> keys;
        bool valid;
    } cases[] = {
        {"image present", {{"IsProject", false}, {"ProductFamily", 1}, {"Images", 1}, {"ImagePath_00000", image}}, true},
        {"no images at all", {{"IsProject", false}, {"ProductFamily", 1}, {"Images", 0}}, true},
        {"image gone", {{"IsProject", false}, {"ProductFamily", 1}, {"Images", 1}, {"ImagePath_00000", "/no/x.jpg"}},
         false},
        {"another family", {{"IsProject", false}, {"ProductFamily", 2}, {"Images", 0}}, false},
        {"no count", {{"IsProject", false}, {"ProductFamily", 1}}, false},
        {"project present", {{"IsProject", true}, {"ProductFamily", 1}, {"ProjectPath", image}}, true},
        {"project gone", {{"IsProject", true}, {"ProductFamily", 1}, {"ProjectPath", "/no/p.vornelProject"}}, false},
    };
    for (const auto &c : cases)
    {
        write(42, c.keys);
        // The check by number and the check by path must agree on each row.
        EXPECT_EQ(HDRMainWindow::IsHistoryEntryValid(42), c.valid) << c.why;
        EXPECT_EQ(HDRMainWindow::IsHistoryEntryFileValid(folder + "hist_000000042.ini"), c.valid) << c.why;
    }
    EXPECT_FALSE(HDRMainWindow::IsHistoryEntryValid(43)) << "missing file";
    QDir(folder).removeRecursively();
}

// The file dialogs, answered: each records the folder it opened in and
// picks `m_strPick` (or cancels while it is empty).
class DialogStartFolders : public DialogSettings
{
protected:
    void SetUp() override
    {
        DialogSettings::SetUp();
        QDir().mkpath(GetPicturesLocation());
        // filePath only joins the names; the folder has to be created before the file can be
        // opened in it.
        m_strPick = m_Files.filePath("elsewhere/b.jpg");
        QDir().mkpath(m_Files.filePath("elsewhere"));
        QDir().mkpath(m_Files.filePath("single"));
        QFile(m_strPick).open(QIODevice::WriteOnly);
    }
    testsupport::CScriptedDialogRunner::Answer Pick()
    {
        // The lambda captures the fixture, so m_strPick is read when the dialog runs, not when the
        // answer is queued. A test may change it up to that moment.
        return [this](QDialog &dialog) {
            // The cast is unchecked, so this answer may be queued only for file dialogs. The name
            // field looked up below belongs to Qt's own dialog, not to a native one.
            auto &files = static_cast<QFileDialog &>(dialog);
            m_strStartFolder = files.directory().absolutePath();
            if (m_strPick.isEmpty())
                files.reject();
            else
            {
                // As the user types it into the name field.
                files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(m_strPick);
                // done is protected in QFileDialog, hence the call through QDialog. It closes the
                // dialog without the checks of QFileDialog::accept.
                dialog.done(QDialog::Accepted);
            }
        };
    }
    // Gives the expected folder the same form as the recorded one, for instance without a trailing
    // slash. Symbolic links are not resolved.
    static QString Canonical(const QString &folder) { return QDir(folder).absolutePath(); }

    // Members are initialised in the order of their declaration, before SetUp runs. The
    // application must come first because m_Window is a widget; the screen width and the options
    // are also in place before the window is built.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    HDRMainWindow m_Window{0, QString(), QString()};
    testsupport::CScriptedDialogRunner m_Runner;
    QTemporaryDir m_Files;
    QString m_strPick;
    QString m_strStartFolder;
};

TEST_F(DialogStartFolders, ImageDialogStartsInTheConfiguredRememberedOrPicturesFolder)
{
    // Nothing remembered, nothing configured: the pictures folder; the
    // choice is remembered.
    m_Runner.Then(Pick());
    EXPECT_EQ(m_Window.OpenImageFileDialog(), m_strPick);
    EXPECT_EQ(m_strStartFolder, Canonical(GetPicturesLocation()));
    EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), m_Files.filePath("elsewhere"));

    // A configured single-image folder wins and is not overwritten by a
    // choice elsewhere.
    StoreLastDialogSetting(GetPicturesLocation() + "/x.jpg", "lastDialogPath", true);
    m_Options.m_Values["paths/single"] = m_Files.filePath("single");
    m_Runner.Then(Pick());
    EXPECT_EQ(m_Window.OpenImageFileDialog(), m_strPick);
    EXPECT_EQ(m_strStartFolder, Canonical(m_Files.filePath("single")));
    // The remembered folder was set back to the pictures folder first, so a wrongly stored choice
    // would show here as "elsewhere".
    EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), GetPicturesLocation());

    // The hand-over's source folder wins over both; a cancel stores nothing.
    m_Options.m_Values.remove("paths/single");
    m_Window.m_strLifSourcePath = m_Files.filePath("elsewhere");
    // With an empty pick the queued answer rejects the dialog.
    m_strPick.clear();
    m_Runner.Then(Pick());
    EXPECT_TRUE(m_Window.OpenImageFileDialog().isEmpty());
    EXPECT_EQ(m_strStartFolder, Canonical(m_Files.filePath("elsewhere")));
    EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), GetPicturesLocation());
    ASSERT_EQ(m_Runner.m_Runs.size(), 3);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Bild einladen");
}

TEST_F(DialogStartFolders, CurveDialogsStartInTheSettingsFolderAndProposeMyCurve)
{
    m_Runner.Then(Pick());
    EXPECT_EQ(m_Window.LoadCurveFile(), m_strPick);
    EXPECT_EQ(m_strStartFolder, Canonical(platform::SettingsFolder()));
    // The curve dialog remembers its folder under the same key as the image dialog.
    EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), m_Files.filePath("elsewhere"));

    // The configured presets folder wins; nothing is remembered then.
    QFile::remove(SettingsFile("lastsaveformat.ini"));
    m_Options.m_Values["paths/presets"] = m_Files.filePath("single");
    QString proposed;
    // This answer types nothing and accepts the name the dialog proposes, so it is read before the
    // dialog closes.
    m_Runner.Then([&](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        m_strStartFolder = files.directory().absolutePath();
        proposed = files.selectedFiles().value(0);
        dialog.done(QDialog::Accepted);
    });
    // The macro takes proposed by reference and compares after the call, when the answer has
    // filled it.
    EXPECT_EQ(m_Window.SaveCurveFile(), proposed);
    EXPECT_EQ(m_strStartFolder, Canonical(m_Files.filePath("single")));
    EXPECT_EQ(proposed, m_Files.filePath("single/My Curve")) << "no ending is added";
    EXPECT_FALSE(QFile::exists(SettingsFile("lastsaveformat.ini")));
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Kurvendatei einladen");
    EXPECT_EQ(m_Runner.m_Runs[1].title, "Kurvendatei speichern");
}
} // namespace

} // namespace MainWindowDialogSettings_test
