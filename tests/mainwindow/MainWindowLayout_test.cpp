// The main window's layout: the first start on a 1920 x 1080 screen, the
// round trip through window.ini, the display modes, edit mode, full screen,
// the optional docks' actions and the counted resets.
#include "mainwindow/HDRMainWindow.h"
#include "app/desktop/DesktopFunctions.h"
#include "app/project/IProject.h"
#include "app/shellwindows/HDRWelcomeWindow.h"
#include "app/statistic/HDRStatistic.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "platform/SettingsFolder.h"

#include "tests/mainwindow/RecordingDock.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QSettings>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>
#include <vector>

namespace MainWindowLayout_test
{
namespace
{
// These tests build real main windows against a pretended 1920 x 1080 screen and read back sizes,
// positions, visibility, titles and check marks. The fixture clears window.ini around each test,
// so a window starts with the first-start layout unless the test stores keys before constructing
// it. After that a test calls the window's methods or triggers its actions, as a user or a dock
// would, and compares docks, tool bars and actions with a table or with fixed values. The
// installed screen, window.ini and g_bProjectLoading are shared by the whole process, which is why
// the fixture puts them back at the end.
class CFixedScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    // Same rectangle as Geometry(), with nothing taken off for a task bar, so the expected
    // positions hold whichever of the two the window asks for.
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1080); }
};

class MainWindowLayout : public ::testing::Test
{
protected:
    // The application has to exist before any widget is built, and the screen has to be installed
    // before a window reads it. The file is removed here as well as in TearDown, because a run
    // that was aborted may have left one behind; removing a missing file just returns false.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        IDesktopScreen::Install(&m_Screen);
        QDir().mkpath(platform::SettingsFolder());
        QFile::remove(WindowIni());
    }
    // Runs before the fixture's members are destroyed, so the pointer to m_Screen is withdrawn
    // while the object still exists. The loading flag is a global: if a test ended early with it
    // set, dock clicks in the next test would be ignored.
    void TearDown() override
    {
        IDesktopScreen::Install(nullptr);
        QFile::remove(WindowIni());
        g_bProjectLoading = false;
    }
    static QString WindowIni() { return platform::SettingsFilePath(QStringLiteral("window.ini")); }
    // The QSettings object is local, and its destructor writes the file, so the value is on disk
    // when Store returns and a window built next can read it. A slash in the key makes a group:
    // "infodock/width" is the entry width in the group infodock.
    static void Store(const char *key, const QVariant &value)
    {
        QSettings settings(WindowIni(), QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(key), value);
    }

    testsupport::CScreenWidthScope m_ScreenWidth{1920};
    // Handed out as a bare pointer in SetUp, so it has to outlive each window of the test. Windows
    // are locals of the test body and are gone before the fixture is.
    CFixedScreen m_Screen;
};

// Reads the members at the moment of the call. A test that replaces a dock has to call this again,
// as an earlier list would still hold the old pointer.
std::vector<QDockWidget *> AllDocks(const HDRMainWindow &window)
{
    return {window.m_pExposureSeriesDock, window.m_pHDROperatorDock, window.m_pPresetsDockWidget,
            window.m_pPostProcessingDockWidget, window.m_pExifDock, window.m_pHistogramDock,
            window.m_pInfoDockWidget, window.m_pInfoDockWidgetStart, window.m_pCompareDock,
            window.m_pTimelineDock};
}

// The tool bar's entries: an action's text, "|" for a separator, "logo"
// and "family box" for the two widgets.
QStringList ToolBarEntries(const HDRMainWindow &window)
{
    QStringList entries;
    for (QAction *action : window.toolBar->actions())
    {
        // Null for an ordinary action, which then falls through to its text. A widget action
        // holding some other widget than the two known ones also ends up there.
        auto *widgetAction = qobject_cast<QWidgetAction *>(action);
        if (action->isSeparator())
            entries << "|";
        else if (widgetAction && widgetAction->defaultWidget() == window.logoButton)
            entries << "logo";
        else if (widgetAction && widgetAction->defaultWidget() == window.plexariComboBox)
            entries << "family box";
        else
            entries << action->text();
    }
    return entries;
}

// Compared as a whole list, so a missing, doubled or moved entry fails, separators included. The
// narrow literals are read as UTF-8, which the umlaut in "öffnen" depends on.
const QStringList kStartModeBar = {"logo", "|", "Bilddaten-Browser...", "|", "History anzeigen...", "|",
                                   "vornel plexari Einzelbild laden...", "Projekt öffnen...", "|",
                                   "Stapelverarbeitung..."};

// A timeline holding a given number of undo entries.
class CTimelineWithEntries : public CRecordingDock
{
public:
    CTimelineWithEntries(int entries, QWidget *parent)
        : CRecordingDock(QStringLiteral("Timeline Window"), QStringLiteral("timeline_window"), true, parent),
          m_iEntries(entries)
    {
    }
    // The fixed answer lets a test claim any number of undo entries without loading an image or
    // making an edit.
    int EntryCount() override { return m_iEntries; }

private:
    int m_iEntries;
};
} // namespace

TEST_F(MainWindowLayout, FirstStartCentresTheWindowAndPlacesTheDocks)
{
    HDRMainWindow window(0, QString(), QString());

    // 80 % of 1920 x 1080, centred.
    EXPECT_EQ(window.size(), QSize(1536, 864));
    const QPoint p = window.pos();
    // Half of what the window leaves free on each axis: (1920 - 1536) / 2 = 192 and (1080 - 864) /
    // 2 = 108.
    EXPECT_EQ(p, QPoint(192, 108));

    // Exif and histogram near the top-right corner, compare near the top-left.
    EXPECT_TRUE(window.m_pExifDock->isFloating());
    // Measured from the window's right edge, 192 + 1536 = 1728: the dock ends 40 pixels before it,
    // so a dock 300 wide would start at x = 1388. Its top is 108 + 120 = 228.
    EXPECT_EQ(window.m_pExifDock->pos(), QPoint(p.x() + 1536 - window.m_pExifDock->width() - 40, p.y() + 120));
    EXPECT_GT(window.m_pExifDock->height(), 0) << "its minimum size, or the histogram would cover it";
    EXPECT_TRUE(window.m_pHistogramDock->isFloating());
    // The 170 is the Exif dock's own offset of 120 plus a gap of 50. With an Exif dock 200 high,
    // that one covers y = 228 to 428 and the histogram starts at 108 + 200 + 170 = 478.
    EXPECT_EQ(window.m_pHistogramDock->pos(), QPoint(p.x() + 1536 - window.m_pHistogramDock->width() - 40,
                                                     p.y() + window.m_pExifDock->height() + 170));
    EXPECT_TRUE(window.m_pCompareDock->isFloating());
    EXPECT_EQ(window.m_pCompareDock->pos(), QPoint(p.x() + 40, p.y() + 120));

    // The side docks and the tabbed bottom pair.
    EXPECT_EQ(window.dockWidgetArea(window.m_pHDROperatorDock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pExposureSeriesDock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pPresetsDockWidget), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pInfoDockWidget), Qt::BottomDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pTimelineDock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);

    // Every dock found by its object name, hidden but the start panel.
    for (QDockWidget *dock : AllDocks(window))
    {
        SCOPED_TRACE(dock->objectName().toStdString());
        // QMainWindow's saved state identifies docks by object name, so each name has to lead back
        // to its own dock. Two docks sharing a name would make this lookup return the wrong one
        // for one of them.
        EXPECT_EQ(window.findChild<QDockWidget *>(dock->objectName()), dock);
        // The window is not shown yet, so isVisible() would be false for each dock and prove
        // nothing. isHidden() reads the dock's own flag, which works without a visible parent.
        EXPECT_EQ(dock->isHidden(), dock != window.m_pInfoDockWidgetStart);
    }
    EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle(), QStringLiteral("Voreinstellungen"));
    EXPECT_EQ(window.toolBarArea(window.toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(window.toolBarArea(window.toolBarImage), Qt::TopToolBarArea);
    EXPECT_TRUE(window.toolBarImage->isHidden());
    EXPECT_EQ(ToolBarEntries(window), kStartModeBar);

    // Information and timeline share the bottom area as tabs once shown.
    window.show();
    window.m_pInfoDockWidget->show();
    window.m_pTimelineDock->show();
    EXPECT_TRUE(window.tabifiedDockWidgets(window.m_pTimelineDock).contains(window.m_pInfoDockWidget));
}

// A restart is played by two windows one after the other, with window.ini as the only link between
// them. The first lives in its own block, so it is destroyed before the second is constructed.
TEST_F(MainWindowLayout, RestartKeepsGeometryDockSizesAndCheckStates)
{
    {
        HDRMainWindow first(0, QString(), QString());
        // Differs from the first-start geometry in position and size, so the second window can't
        // pass by simply falling back to its default of 1536 x 864 at (192, 108).
        first.setGeometry(100, 60, 1400, 800);
        first.showInfoAct->setChecked(true);
        first.showExifAct->setChecked(true);
        first.showHistogramAct->setChecked(true);
        first.frameColorAct->setChecked(true);
        first.compareWindowAct->setChecked(true);
        first.m_pInfoDockWidget->resize(700, 150);
        // With true the call writes the settings. Saving explicitly keeps the test independent of
        // how the window is closed.
        first.SaveOrRestoreWindowSettings(true);
    }
    QSettings stored(WindowIni(), QSettings::IniFormat);
    // Only the presence of the keys is checked here, including those of actions the test never
    // touched, such as the timeline's. The literals pin the names: a key renamed in the window
    // would silently drop what users have stored, and it fails here.
    const char *const keys[] = {"window/geometry",      "window/state",          "presetsdock/width",
                                "presetsdock/height",   "infoact/checked",       "infodock/width",
                                "infodock/height",      "exifact/checked",       "histogramact/checked",
                                "framecoloract/checked", "imagepreview/additional/checked",
                                "comparewindowact/checked", "timelinewindowact/checked"};
    for (const char *key : keys)
        EXPECT_TRUE(stored.contains(QString::fromLatin1(key))) << key;

    HDRMainWindow second(0, QString(), QString());
    // geometry() leaves out the window frame, as setGeometry() did above, so the numbers match
    // whatever frame the platform draws.
    EXPECT_EQ(second.geometry(), QRect(100, 60, 1400, 800));
    EXPECT_EQ(second.m_pInfoDockWidget->size(), QSize(700, 150));
    EXPECT_TRUE(second.showInfoAct->isChecked());
    EXPECT_TRUE(second.showExifAct->isChecked());
    EXPECT_TRUE(second.showHistogramAct->isChecked());
    EXPECT_TRUE(second.showHistogramMenuAct->isChecked()) << "the histogram key sets both actions";
    EXPECT_TRUE(second.compareWindowAct->isChecked());
    // Turned off by the default layout and on again, with its handlers.
    EXPECT_TRUE(second.frameColorAct->isChecked());
    EXPECT_EQ(second.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Ambient"));
    // The check states show no dock before edit mode; the information
    // action is still disabled, so the start panel stays.
    EXPECT_TRUE(second.m_pExifDock->isHidden());
    EXPECT_TRUE(second.m_pInfoDockWidget->isHidden());
    EXPECT_FALSE(second.m_pInfoDockWidgetStart->isHidden());
}

TEST_F(MainWindowLayout, ADockSizeNeedsBothKeys)
{
    QSize layoutSize;
    {
        HDRMainWindow window(0, QString(), QString());
        // Taken from a real window instead of a literal, since the size the layout arrives at may
        // vary with style and fonts. No dock size is stored at this point.
        layoutSize = window.m_pInfoDockWidget->size();
    }
    // The height key stays absent. Half a size must not be applied, so the 640 is ignored and the
    // dock keeps the size from the layout.
    Store("infodock/width", 640);
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(window.m_pInfoDockWidget->size(), layoutSize);
}

TEST_F(MainWindowLayout, TheTimelineFollowsItsEntriesWhateverWasStored)
{
    const struct
    {
        int entries;
        // The state before the rule runs, used three times: as the stored key, as the action's
        // check mark and as the dock's visibility.
        bool checkedBefore;
        bool expected;
    } cases[] = {
        {0, true, false},  // stored as shown, but nothing to show
        {3, false, true},  // entries bring it back
        {3, true, true},
        {0, false, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.entries);
        SCOPED_TRACE(c.checkedBefore);
        // Has to come before the constructor, which is where the window reads its settings.
        Store("timelinewindowact/checked", c.checkedBefore);
        HDRMainWindow window(0, QString(), QString());
        if (c.entries == 0)
        {
            // The start itself applied the rule to the empty timeline.
            EXPECT_FALSE(window.timelineWindowAct->isChecked());
            EXPECT_TRUE(window.m_pTimelineDock->isHidden());
            // The start has already cleared the check mark, so it is set again to give
            // SyncTimelineAction something to correct. Without this the row {0, true} would be the
            // same as {0, false}.
            window.timelineWindowAct->setChecked(c.checkedBefore);
        }
        else
        {
            // Deleting the dock also takes it out of the window's children, and the member dangles
            // until the next line replaces it. The swap has to come before setChecked, so that
            // whatever the action sets off reaches the new dock.
            delete window.m_pTimelineDock;
            window.m_pTimelineDock = new CTimelineWithEntries(c.entries, &window);
            window.timelineWindowAct->setChecked(c.checkedBefore);
        }
        // As the layout leaves them: the dock as its action says.
        window.m_pTimelineDock->setVisible(c.checkedBefore);
        // As SwitchToEditMode leaves the action.
        window.timelineWindowAct->setEnabled(true);
        window.SyncTimelineAction();
        // Traced for two rows: {0, true} starts checked with the dock shown and ends unchecked and
        // hidden, while {3, false} starts hidden and ends checked and shown. The entry count
        // decides alone; the earlier state has no say.
        EXPECT_EQ(window.timelineWindowAct->isChecked(), c.expected);
        EXPECT_EQ(window.m_pTimelineDock->isHidden(), !c.expected);
    }
}

TEST_F(MainWindowLayout, DisplayModesShowRaiseAndHighlightByTable)
{
    const struct
    {
        int mode;
        // The docks come in pairs: exposure with operator, presets with post-processing. Modes 1
        // and 2 share the first pair, 3 and 4 the second; 3 and 4 differ only in which title
        // carries the arrows.
        bool exposure, hdrOperator, presets, postProcessing;
        const char *presetsTitle;
        const char *postProcessingTitle;
    } cases[] = {
        {1, true, true, false, false, "Voreinstellungen", "Expertenmodus"},
        {2, true, true, false, false, "Voreinstellungen", "Expertenmodus"},
        {3, false, false, true, true, ">> Voreinstellungen <<", "Expertenmodus"},
        {4, false, false, true, true, "Voreinstellungen", ">> Expertenmodus <<"},
        {0, false, false, false, false, "Voreinstellungen", "Expertenmodus"},
        {7, false, false, false, false, "Voreinstellungen", "Expertenmodus"},
    };
    // One window goes through all rows, so each mode also has to undo the one before. From 4 to 0,
    // for example, both docks must disappear and the arrows must leave the title "Expertenmodus".
    // A number without a mode of its own, such as 7, shows none of the four docks.
    HDRMainWindow window(0, QString(), QString());
    window.show();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mode);
        window.ShowDocksForMode(c.mode);
        EXPECT_EQ(window.m_pExposureSeriesDock->isVisible(), c.exposure);
        EXPECT_EQ(window.m_pHDROperatorDock->isVisible(), c.hdrOperator);
        EXPECT_EQ(window.m_pPresetsDockWidget->isVisible(), c.presets);
        EXPECT_EQ(window.m_pPostProcessingDockWidget->isVisible(), c.postProcessing);
        EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle(), QString::fromUtf8(c.presetsTitle));
        EXPECT_EQ(window.m_pPostProcessingDockWidget->windowTitle(), QString::fromUtf8(c.postProcessingTitle));
        // Compared with the presets column because the action is checked in exactly the modes that
        // show that pair, 3 and 4.
        EXPECT_EQ(window.postProcessingAct->isChecked(), c.presets);
    }
}

TEST_F(MainWindowLayout, ADockTheUserShowsSelectsItsModeAndClicksWaitForTheProject)
{
    HDRMainWindow window(0, QString(), QString());
    window.show();
    // Hides all four mode docks first, so that the show() below is a real change from hidden to
    // visible.
    window.ShowDocksForMode(0);

    // Showing the presets dock selects mode 3 once: the mode's own showing
    // of the post-processing dock is not taken for a user's.
    window.m_pPresetsDockWidget->show();
    EXPECT_TRUE(window.m_pPostProcessingDockWidget->isVisible());
    EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle(), QStringLiteral(">> Voreinstellungen <<"));
    // If the window took its own showing of this dock for the user's, mode 4 would follow at once
    // and the arrows would stand here instead of on the presets title.
    EXPECT_EQ(window.m_pPostProcessingDockWidget->windowTitle(), QStringLiteral("Expertenmodus"));

    // A click in the post-processing dock while a project loads changes
    // nothing; afterwards it selects mode 4.
    g_bProjectLoading = true;
    window.highlightPostProcessingDockWidget();
    EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle(), QStringLiteral(">> Voreinstellungen <<"));
    g_bProjectLoading = false;
    IDockHost::Get().highlightPostProcessingDockWidget(); // as the dock reaches it
    EXPECT_EQ(window.m_pPostProcessingDockWidget->windowTitle(), QStringLiteral(">> Expertenmodus <<"));
    window.highlightPresetsDockWidget();
    EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle(), QStringLiteral(">> Voreinstellungen <<"));

    // The exposure dock shown by the user: mode 1.
    window.m_pExposureSeriesDock->show();
    // Only the exposure dock was shown by hand; its partner appears and the other pair goes
    // because the whole of mode 1 was applied.
    EXPECT_TRUE(window.m_pHDROperatorDock->isVisible());
    EXPECT_FALSE(window.m_pPresetsDockWidget->isVisible());
    EXPECT_FALSE(window.postProcessingAct->isChecked());
}

TEST_F(MainWindowLayout, EditModeShowsTheDocksOfTheLoadedWork)
{
    const struct
    {
        // The second flag counts only for a project. The expected pair follows from fromProject &&
        // !inPostProcessing: {true, false} gives the merge docks, while {false, false} still gives
        // presets and post-processing.
        bool fromProject, inPostProcessing;
        bool mergeDocks; // exposure and operator docks, else presets and post-processing
    } cases[] = {
        {false, false, false}, // an image goes straight to post-processing
        {true, true, false},
        {true, false, true}, // a project saved before post-processing: mode 1
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.fromProject);
        SCOPED_TRACE(c.inPostProcessing);
        // A fresh window for each row, because the switch leaves the start state: it hides the
        // start panel, enables actions and rebuilds the tool bar.
        HDRMainWindow window(0, QString(), QString());
        window.show();
        window.SwitchToEditMode(c.fromProject, c.inPostProcessing);
        EXPECT_EQ(window.m_pExposureSeriesDock->isVisible(), c.mergeDocks);
        EXPECT_EQ(window.m_pHDROperatorDock->isVisible(), c.mergeDocks);
        EXPECT_EQ(window.m_pPresetsDockWidget->isVisible(), !c.mergeDocks);
        EXPECT_EQ(window.m_pPostProcessingDockWidget->isVisible(), !c.mergeDocks);
        EXPECT_TRUE(window.showInfoAct->isEnabled());
        EXPECT_TRUE(window.m_pInfoDockWidgetStart->isHidden());
        EXPECT_FALSE(window.toolBarImage->isHidden());
        for (QAction *action : {window.saveProjectAsAct, window.frameColorAct, window.setUndoAct,
                                window.timelineWindowAct})
            EXPECT_TRUE(action->isEnabled());
        const QStringList bar = ToolBarEntries(window);
        EXPECT_EQ(bar.first(), QStringLiteral("Startseite"));
        EXPECT_EQ(bar.last(), QStringLiteral("Histogramm"));
        EXPECT_FALSE(bar.contains("family box")) << "no family product installed";
    }
}

TEST_F(MainWindowLayout, TheFamilyEntriesJoinTheEditBarOnlyWithAProduct)
{
    HDRMainWindow window(0, QString(), QString());
    // No product is installed on the test machine's behalf, so the name list and the combo box are
    // filled by hand, and both have to agree before the tool bar is rebuilt.
    window.m_slPlexariNames << QStringLiteral("Product A");
    window.plexariComboBox->addItem(QStringLiteral("Product A"));
    window.UpdateImageToolBar(true);
    const QStringList bar = ToolBarEntries(window);
    const int box = static_cast<int>(bar.indexOf("family box"));
    // indexOf returns -1 for a missing entry. The assertion ends the test there, before at() is
    // called with a negative index.
    ASSERT_GT(box, 0);
    EXPECT_EQ(window.toolBar->actions().at(box - 1), window.sendResultImageToPlexariAct);
    EXPECT_EQ(bar.at(box - 2), QStringLiteral("Ergebnisbild drucken..."));
    // Equal limits mean a fixed width, so the tool bar can't stretch or squeeze the box.
    EXPECT_EQ(window.plexariComboBox->minimumWidth(), window.plexariComboBox->maximumWidth());

    // Back to the start bar and again: the widgets move, nothing piles up.
    window.UpdateImageToolBar(false);
    EXPECT_EQ(ToolBarEntries(window), kStartModeBar);
    window.UpdateImageToolBar(true);
    EXPECT_EQ(ToolBarEntries(window), bar);
}

TEST_F(MainWindowLayout, FullScreenGivesEveryWidgetItsOwnVisibilityBack)
{
    HDRMainWindow window(0, QString(), QString());
    window.show();
    // Together with the two lines below this gives a mixture of shown and hidden widgets. With all
    // of them in the same state, a restore that simply showed or hid everything would go
    // unnoticed.
    window.SwitchToEditMode(false, false);
    window.m_pExifDock->show();
    window.m_pHistogramDock->hide();
    window.showExifAct->setEnabled(false); // disabled before: enabled after
    const QRect before = window.geometry();

    // The start panel and the image tool bar are missing on purpose: full screen doesn't touch
    // them, and they are checked on their own further down.
    std::vector<QWidget *> widgets = {window.m_pExposureSeriesDock, window.m_pHDROperatorDock,
                                      window.m_pPresetsDockWidget,  window.m_pPostProcessingDockWidget,
                                      window.m_pHistogramDock,      window.m_pExifDock,
                                      window.m_pInfoDockWidget,     window.toolBar,
                                      window.m_pCompareDock,        window.m_pTimelineDock};
    // Runs parallel to widgets: shown[i] belongs to widgets[i], so the list above must not change
    // between the two loops.
    std::vector<bool> shown;
    for (QWidget *widget : widgets)
        shown.push_back(!widget->isHidden());
    const std::vector<QAction *> actions = {window.postProcessingAct, window.showInfoAct,
                                            window.showExifAct,       window.showHistogramAct,
                                            window.showHistogramMenuAct, window.restoreDefaultWindowStateAct};

    // trigger() does nothing on a disabled action, and the switch to full screen would then not
    // happen.
    window.showFullscreenAct->setEnabled(true);
    window.showFullscreenAct->trigger();
    EXPECT_TRUE(window.isFullScreen());
    for (QWidget *widget : widgets)
        EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
    for (QAction *action : actions)
        EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(window.m_pInfoDockWidgetStart->isVisible()) << "left as it was";
    EXPECT_FALSE(window.toolBarImage->isHidden()) << "left as it was";

    window.showFullscreenAct->trigger();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), before);
    for (size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(!widgets[i]->isHidden(), shown[i]) << widgets[i]->objectName().toStdString();
    for (QAction *action : actions)
        EXPECT_TRUE(action->isEnabled());
}

TEST_F(MainWindowLayout, OptionalDocksFollowTheirActionsAndCloseButtons)
{
    HDRMainWindow window(0, QString(), QString());
    window.show();
    for (QAction *action : {window.showHistogramAct, window.showHistogramMenuAct, window.showInfoAct})
        action->setEnabled(true);

    // The two histogram actions mirror each other, whichever is used.
    window.showHistogramMenuAct->trigger();
    EXPECT_TRUE(window.showHistogramAct->isChecked());
    EXPECT_TRUE(window.m_pHistogramDock->isVisible());
    // The other action of the pair this time. It was checked only by the mirroring, so one trigger
    // has to switch both off and hide the dock.
    window.showHistogramAct->trigger();
    EXPECT_FALSE(window.showHistogramMenuAct->isChecked());
    EXPECT_FALSE(window.m_pHistogramDock->isVisible());
    window.showHistogramAct->trigger();
    // close() is what the button in the dock's title bar calls. The action has to follow, or the
    // next click on it would only uncheck it and show nothing.
    window.m_pHistogramDock->close();
    EXPECT_FALSE(window.showHistogramAct->isChecked());
    EXPECT_FALSE(window.showHistogramMenuAct->isChecked());

    window.compareWindowAct->trigger();
    EXPECT_TRUE(window.m_pCompareDock->isVisible());
    window.m_pCompareDock->close();
    EXPECT_FALSE(window.compareWindowAct->isChecked());

    // A dialog's information button: only the check mark, then the dock.
    window.showInfoClickedExternal(true);
    EXPECT_TRUE(window.showInfoAct->isChecked());
    EXPECT_FALSE(window.m_pInfoDockWidget->isVisible());
    window.ShowInfoDock(true);
    EXPECT_TRUE(window.m_pInfoDockWidget->isVisible());
    window.m_pInfoDockWidget->close();
    EXPECT_FALSE(window.showInfoAct->isChecked());
    // Through the services seam, as every dialog reaches it.
    MainWindowServices::Get().ShowInfoDock(true);
    // Get() answers with the window itself, which installed itself as the services when it was
    // constructed.
    EXPECT_TRUE(window.m_pInfoDockWidget->isVisible());
}

// One click on Tools > Timeline shows the timeline, also when the
// information dock it shares a tab group with is open in front of it.
TEST_F(MainWindowLayout, OneClickShowsTheTimelineInEditMode)
{
    for (const bool infoShown : {false, true})
    {
        SCOPED_TRACE(infoShown);
        HDRMainWindow window(0, QString(), QString());
        window.show();
        // Set before the switch, which shows the information dock when its action is checked. The
        // assertions below make sure each round really starts from the intended state, with the
        // timeline closed.
        window.showInfoAct->setChecked(infoShown);
        window.SwitchToEditMode(false, false);
        ASSERT_EQ(window.m_pInfoDockWidget->isVisible(), infoShown);
        ASSERT_FALSE(window.timelineWindowAct->isChecked());
        ASSERT_TRUE(window.m_pTimelineDock->isHidden());

        window.timelineWindowAct->trigger();
        // Lets posted events run, so the checks read the settled layout and not a state in
        // between.
        QCoreApplication::processEvents();
        // QDockWidget reports visibilityChanged(false) also when another tab merely covers it. A
        // handler that took this for closing would clear the check mark again, and the user would
        // need a second click.
        EXPECT_TRUE(window.timelineWindowAct->isChecked());
        EXPECT_TRUE(window.m_pTimelineDock->isVisible());

        window.timelineWindowAct->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.m_pTimelineDock->isVisible());
    }
}

TEST_F(MainWindowLayout, OnlyTheUsersResetIsCountedAndResetsTheWelcomeWindow)
{
    const QString folder = platform::SettingsFolder() + "/";
    HDRStatistic store(folder);
    testsupport::CFakeMainWindowServices services;
    services.m_pStatistic = &store;

    // Windows of earlier tests counted into the same file.
    const int resets = store.m_iWindowsResetted;
    const int histograms = store.m_iHistogramViewed;
    const int compares = store.m_iCompareWindowViewed;
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(store.m_iWindowsResetted, resets) << "the start's default layout is not the user's";

    HDRWelcomeWindow welcome(QString(), folder);
    // Unchecked so that the reset has something to change; the expectation below would otherwise
    // hold without it.
    welcome.showAlwaysCheckBox()->setChecked(false);
    window.m_pWelcomeWindow = &welcome;
    MainWindowServices::Install(&services); // the window had installed itself
    // Moves the dock away from its default place, so its return to 120 below the window's top
    // shows that the reset laid the docks out again.
    window.m_pExifDock->move(0, 0);
    window.restoreDefaultWindowStateAct->trigger();
    EXPECT_EQ(store.m_iWindowsResetted, resets + 1);
    EXPECT_TRUE(welcome.showAlwaysCheckBox()->isChecked());
    EXPECT_EQ(window.m_pExifDock->pos().y(), window.pos().y() + 120);

    // Showing the histogram and the compare dock by their actions counts.
    window.show();
    window.showHistogramAct->setEnabled(true);
    window.showHistogramAct->trigger();
    window.compareWindowAct->trigger();
    // Exactly one more, although the trigger also checks the mirrored menu action. Counting in the
    // handlers of both would give two.
    EXPECT_EQ(store.m_iHistogramViewed, histograms + 1);
    EXPECT_EQ(store.m_iCompareWindowViewed, compares + 1);
    // Locals are destroyed in reverse order, so welcome goes before window. Without this line the
    // window would hold a dangling pointer while it is destroyed.
    window.m_pWelcomeWindow = nullptr;
}

TEST_F(MainWindowLayout, ARegisteredDockTakesTheEmptyDocksPlace)
{
    // Has to be registered before the window is constructed, as the constructor fills its docks
    // from the registry. The entry names the member it replaces and brings a factory, which
    // receives the parent for the new dock.
    RegisterMainWindowDock({"m_pPresetsDockWidget", Qt::RightDockWidgetArea, [](QWidget *parent) {
                                return new QDockWidget(QStringLiteral("registered"), parent);
                            }});
    HDRMainWindow window(0, QString(), QString());
    // The registry outlives the test. Emptying it as soon as the window exists keeps the
    // registered dock out of the windows of later tests, even if a check below fails.
    ClearMainWindowDocks();

    EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle(), QStringLiteral("registered"));
    EXPECT_EQ(dynamic_cast<CEmptyDock *>(window.m_pPresetsDockWidget), nullptr);
    // A leftover empty dock of the same name would make it two, and a lookup by name could then
    // find the wrong one.
    EXPECT_EQ(window.findChildren<QDockWidget *>(QStringLiteral("m_pPresetsDockWidget")).size(), 1);
    // Placed by the layout, hidden until a mode shows it, and wired.
    EXPECT_EQ(window.dockWidgetArea(window.m_pPresetsDockWidget), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(window.m_pPresetsDockWidget->isHidden());
    window.show();
    window.m_pPresetsDockWidget->show();
    EXPECT_TRUE(window.m_pPostProcessingDockWidget->isVisible()) << "mode 3";
}

} // namespace MainWindowLayout_test
