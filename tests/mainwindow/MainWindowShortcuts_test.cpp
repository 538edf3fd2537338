// The main window's shortcuts from settings/shortcuts.ini beside the
// program: the menu actions, the six view shortcuts, the tool windows in
// their order and the overview after all of them.
#include "mainwindow/HDRMainWindow.h"
#include "app/shortcuts/ShortcutMap.h"
#include "mainwindow/MainWindowDocks.h"
#include "tests/mainwindow/RecordingDock.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace MainWindowShortcuts_test
{
namespace
{
// A program folder whose settings/shortcuts.ini holds `text`, the
// program's while the object lives.
class CProgramFolder
{
public:
    explicit CProgramFolder(const char *text)
    {
        QDir(m_Folder.path()).mkpath(QStringLiteral("settings"));
        QFile file(FilePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        SetShortcutProgramFolder(m_Folder.path());
    }
    ~CProgramFolder() { SetShortcutProgramFolder(QString()); }
    QString Path() const { return m_Folder.path(); }
    QString FilePath() const { return m_Folder.path() + "/settings/shortcuts.ini"; }

private:
    QTemporaryDir m_Folder;
};

// A tool window that registers one action of its group; the overview
// stand-in lists every action recorded before it.
class CRecordingClient : public IShortcutClient
{
public:
    CRecordingClient(const char *group, std::vector<std::string> &calls) : m_pGroup(group), m_Calls(calls) {}
    void SetUpShortcuts(ShortcutMap *map) override
    {
        m_Calls.push_back(m_pGroup);
        map->SetGroup(QString::fromLatin1(m_pGroup));
        map->ResolveKeySequence(QStringLiteral("action"));
    }

private:
    const char *m_pGroup;
    std::vector<std::string> &m_Calls;
};

class COverview : public IShortcutClient
{
public:
    explicit COverview(std::vector<std::string> &calls) : m_Calls(calls) {}
    void SetUpShortcuts(ShortcutMap *map) override
    {
        m_Calls.push_back("overview");
        for (const char *group : {"Menu", "Other", "GeometryPainter", "RawModule", "SRCompareWindow"})
        {
            if (const ShortcutGroup *found = map->FindGroup(QString::fromLatin1(group)))
            {
                for (const auto &action : found->actions)
                    m_Listed.push_back(std::string(group) + "/" + action->name.toStdString());
            }
        }
    }
    std::vector<std::string> m_Listed;

private:
    std::vector<std::string> &m_Calls;
};

const char *const kFile = "[Menu]\n"
                          "newProjectAct=Ctrl+N\n"
                          "saveProjectAct=\n"
                          "showFullscreenAct=F11\n"
                          "[Other]\n"
                          "zoomOut=Qt::Key_Minus\n"
                          "zoomFitToScreen=Ctrl+0\n"
                          "zoomActualSize=Ctrl+1\n"
                          "realtimeMode=F5\n"
                          "magnifierLock=Qt::Key_Space\n"
                          "[GeometryPainter]\n"
                          "action=G\n"
                          "[RawModule]\n"
                          "action=R\n"
                          "[SRCompareWindow]\n"
                          "action=S\n";

class MainWindowShortcuts : public ::testing::Test
{
protected:
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
};
} // namespace

TEST_F(MainWindowShortcuts, MenuAndViewShortcutsExistOnlyWhereTheFileGivesThem)
{
    CProgramFolder folder(kFile);
    // The post-processing dock takes the magnifier lock.
    RegisterMainWindowDock(
        {"m_pPostProcessingDockWidget", Qt::LeftDockWidgetArea, [](QWidget *parent) -> QDockWidget * {
             return new CRecordingDock(QString(), QString(), false, parent);
         }});
    HDRMainWindow window(0, QString(), QString());
    ClearMainWindowDocks();

    EXPECT_EQ(window.newProjectAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(window.showFullscreenAct->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(window.saveProjectAct->shortcut().isEmpty()) << "an empty value gives none";
    EXPECT_TRUE(window.openProjectAct->shortcut().isEmpty()) << "a missing key gives none";

    // "zoomIn" is missing: the other five exist, on the main window.
    EXPECT_EQ(window.m_pZoomInShortcut, nullptr);
    const struct
    {
        QShortcut *shortcut;
        QKeySequence key;
    } views[] = {{window.m_pZoomOutShortcut, QKeySequence(Qt::Key_Minus)},
                 {window.m_pFitToScreenShortcut, QKeySequence(QStringLiteral("Ctrl+0"))},
                 {window.m_pActualSizeShortcut, QKeySequence(QStringLiteral("Ctrl+1"))},
                 {window.m_pRealtimeModeShortcut, QKeySequence(Qt::Key_F5)},
                 {window.m_pMagnifierLockShortcut, QKeySequence(Qt::Key_Space)}};
    for (const auto &view : views)
    {
        ASSERT_NE(view.shortcut, nullptr);
        EXPECT_EQ(view.shortcut->key(), view.key);
        EXPECT_EQ(view.shortcut->parent(), &window);
    }

    // The magnifier lock reaches the post-processing dock.
    auto *dock = dynamic_cast<CRecordingDock *>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    emit window.m_pMagnifierLockShortcut->activated();
    EXPECT_EQ(dock->m_iRadarLocks, 1);
}

TEST_F(MainWindowShortcuts, ToolWindowsAreServedInOrderAndTheOverviewListsThemAll)
{
    CProgramFolder folder(kFile);
    HDRMainWindow window(0, QString(), QString());
    std::vector<std::string> calls;
    // Three of the nine tool windows are built; the others are skipped.
    CRecordingClient srCompare("SRCompareWindow", calls);
    CRecordingClient geometry("GeometryPainter", calls);
    CRecordingClient raw("RawModule", calls);
    COverview overview(calls);
    window.m_apShortcutClients[HDRMainWindow::eSRCompareWindowShortcuts] = &srCompare;
    window.m_apShortcutClients[HDRMainWindow::eGeometryPainterShortcuts] = &geometry;
    window.m_apShortcutClients[HDRMainWindow::eRawModuleShortcuts] = &raw;
    window.m_pShortcutOverview = &overview;

    window.LoadShortcuts();

    EXPECT_EQ(calls, (std::vector<std::string>{"GeometryPainter", "RawModule", "SRCompareWindow", "overview"}));
    EXPECT_EQ(overview.m_Listed,
              (std::vector<std::string>{"Menu/newProjectAct", "Menu/showFullscreenAct", "Other/zoomOut",
                                        "Other/zoomFitToScreen", "Other/zoomActualSize", "Other/realtimeMode",
                                        "Other/magnifierLock", "GeometryPainter/action", "RawModule/action",
                                        "SRCompareWindow/action"}));
}

// Without a readable file beside the program nothing gets a shortcut: not
// from a file of that name in the folder the program was started from, and
// not from a FIFO, which would have held the start for ever.
TEST_F(MainWindowShortcuts, WithoutAFileNothingGetsAShortcut)
{
    const struct
    {
        const char *why;
        std::function<void(const QString &file)> make;
    } cases[] = {
        {"no file", [](const QString &file) { QFile::remove(file); }},
        {"a FIFO",
         [](const QString &file) {
             QFile::remove(file);
             ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
         }},
    };
    const QString previous = QDir::currentPath();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // The working folder holds a file that would give shortcuts; the
        // program's folder (set last) has none.
        CProgramFolder working(kFile);
        CProgramFolder folder("");
        c.make(folder.FilePath());
        ASSERT_TRUE(QDir::setCurrent(working.Path()));
        HDRMainWindow window(0, QString(), QString());
        QDir::setCurrent(previous);
        EXPECT_TRUE(window.newProjectAct->shortcut().isEmpty());
        EXPECT_EQ(window.m_pMagnifierLockShortcut, nullptr);
        EXPECT_EQ(window.m_pZoomOutShortcut, nullptr);
    }
}

} // namespace MainWindowShortcuts_test
