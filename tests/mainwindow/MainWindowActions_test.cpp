// The main window's actions: every action's icon, text, state and the slot
// its signal reaches; the frame and histogram actions; the family combo box
// and its remembered choice; the editor menu; sizes by desktop width.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace MainWindowActions_test
{
namespace
{
class MainWindowActions : public ::testing::Test
{
protected:
    // The comma expression only serves to run the call during construction. Members are
    // initialised in the order of their declaration, so the application exists before the screen
    // width is set and before a test body builds its first widget. Keep this member first.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    // A fixed width below the 3840 limit tested further down, so that sizes do not depend on the
    // screen of the machine that runs the tests.
    testsupport::CScreenWidthScope m_Screen{1920};
};

// Runs `trigger` and returns what it wrote to standard output.
template <typename Trigger> std::string CaptureOutput(Trigger trigger)
{
    ::testing::internal::CaptureStdout();
    // GoogleTest allows one capture of standard output at a time, so the trigger must not start
    // another one itself.
    trigger();
    return ::testing::internal::GetCapturedStdout();
}

// The windows the remaining slots open, registered as plain dialogs titled
// with their registration key, so a run names the window that was opened.
const char *const kWindowKeys[][2] = {
    {"sequencePlayer", "sequencePlayer"},     {"panoramaView", "panoramaView"},
    {"exposureSeriesBrowse", "batchProcessing"}, {"rawDevelopmentActionClicked", "rawDevelopment"},
    {"rawModule", "rawModule"},               {"rawformat", "Rawformat window"},
    {"shortcut", "shortcut_window"}};

// The registration takes a plain function pointer, which cannot carry a row number along. The row
// is therefore a template argument, and each instantiation is a function of its own. The dialog is
// a child of the main window and is deleted with it at the latest.
template <size_t N> QDialog *MakeTitledDialog(QWidget *mainWindow)
{
    auto *dialog = new QDialog(mainWindow);
    dialog->setWindowTitle(QString::fromLatin1(kWindowKeys[N][1]));
    return dialog;
}

// Registers a titled fake for every window slot; the RAW module's opener
// runs its dialog as the real one does.
class CFakeWindowsScope
{
public:
    CFakeWindowsScope()
    {
        // One maker for each row of kWindowKeys, in the same order: makers[i] is registered under
        // the key of row i. The loop below runs to the number of rows, so a new row needs its
        // MakeTitledDialog here as well, or the loop reads past the end of this array.
        QDialog *(*const makers[])(QWidget *) = {&MakeTitledDialog<0>, &MakeTitledDialog<1>, &MakeTitledDialog<2>,
                                                 &MakeTitledDialog<3>, &MakeTitledDialog<4>, &MakeTitledDialog<5>,
                                                 &MakeTitledDialog<6>};
        for (size_t i = 0; i < std::size(kWindowKeys); ++i)
        {
            // The second column is the registration key. The first one is the slot's name and is
            // used only by the test that looks the window up.
            SMainWindowDialog dialog{kWindowKeys[i][1], makers[i]};
            // Converted to std::string because == on two character pointers would compare
            // addresses, not text. The dialog is run through RunDialog, so that the scripted
            // runner sees this window too.
            if (std::string(kWindowKeys[i][1]) == "rawModule")
                dialog.show = [](QDialog *window) { return RunDialog(*window) == QDialog::Accepted; };
            RegisterMainWindowDialog(dialog);
        }
    }
    // Takes the registrations away at the end of the scope, so the fake makers do not serve the
    // tests that follow.
    ~CFakeWindowsScope() { ClearMainWindowDialogs(); }
};

// One row of the table below. The action is named by a pointer to member and not by an object, so
// the table can be built before a window exists; the test applies it to its own window. A null
// text stands for the long rich-text hint, and slot is the bare name without signature.
struct SExpectedAction
{
    QAction *HDRMainWindow::*member;
    const char *icon;
    const char *text;
    bool checkable;
    bool enabled;
    const char *slot;
};

// Wraps a text the way the rich-text hints are built. The argument is read as UTF-8 because the
// German texts contain umlauts.
QString Hint(const char *text) { return QStringLiteral("<H4><p>") + QString::fromUtf8(text) + "</p></H4><p></p>"; }

// The actions as the window must offer them (all start unchecked except the
// frame action, which has its own test). Texts are the German sources: the
// tests load no translation.
const SExpectedAction kExpected[] = {
    {&HDRMainWindow::newProjectAct, "newProject", "Startseite", false, true, "newProjectFromAction"},
    {&HDRMainWindow::openProjectAct, "openProject", "Projekt öffnen...", false, true, "openProjectFromAction"},
    {&HDRMainWindow::exampleProject1Act, "Example1", "Beispiel laden", false, true, "exampleProject"},
    {&HDRMainWindow::exampleProject2Act, "Example2", "Beispiel laden", false, true, "exampleProject"},
    {&HDRMainWindow::exampleProject3Act, "Example3", "Beispiel laden", false, true, "exampleProject"},
    {&HDRMainWindow::saveProjectAct, "saveProject", "Projekt speichern", false, false, "saveProject"},
    {&HDRMainWindow::saveProjectAsAct, "saveProjectAs", "Projekt speichern unter...", false, false, "saveProjectAs"},
    {&HDRMainWindow::loadImageAct, "loadImage", "vornel plexari Einzelbild laden...", false, true, "loadImageFromAction"},
    {&HDRMainWindow::exposureSeriesBrowseAct, "batchbrowser", "Bilddaten-Browser...", false, true, "exposureSeriesBrowse"},
    {&HDRMainWindow::loadVideoAct, "loadVideo", "Video in Bildsequenz umwandeln...", false, true, "loadVideoExposureLatitudeFromAction"},
    {&HDRMainWindow::historyShowAct, "History", "History anzeigen...", false, true, "historyShow"},
    {&HDRMainWindow::saveResultImageAct, "saveResultImage", "Ergebnisbild speichern...", false, false, "saveResultImage"},
    {&HDRMainWindow::printResultImageAct, "ErgebnisbildDrucken", "Ergebnisbild drucken...", false, false, "printResultImage"},
    {&HDRMainWindow::clipboardResultImageAct, "Clipboard", "Ergebnisbild in die Zwischenablage...", false, false, "clipboardResultImage"},
    {&HDRMainWindow::sendResultImageToPlexariAct, "sendResultImageToPlexari", nullptr, false, false, "sendResultImageToPlexari"},
    {&HDRMainWindow::sendResultImageToAct, "sendResultImageTo_menu", "Ergebnisbild extern öffnen", false, false, "sendResultImageToAction"},
    {&HDRMainWindow::sendResultImageToNo1Act, "sendResultImageTo_menu", "Bildbearbeiter", false, true, "sendResultImageToNo1Action"},
    {&HDRMainWindow::sendResultImageToNo2Act, "sendResultImageTo_menu", "Bildbearbeiter CS6", false, true, "sendResultImageToNo2Action"},
    {&HDRMainWindow::sendResultImageToNo3Act, "sendResultImageTo_menu", "Bildbearbeiter LR4", false, true, "sendResultImageToNo3Action"},
    {&HDRMainWindow::sendResultImageToNo4Act, "sendResultImageTo_menu", "Bildbearbeiter ELE11", false, true, "sendResultImageToNo4Action"},
    {&HDRMainWindow::sendResultImageToNo5Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo5Action"},
    {&HDRMainWindow::sendResultImageToNo6Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo6Action"},
    {&HDRMainWindow::sendResultImageToNo7Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo7Action"},
    {&HDRMainWindow::sendResultImageToNo8Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo8Action"},
    {&HDRMainWindow::sendResultImageToNo9Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo9Action"},
    {&HDRMainWindow::sendResultImageToNo10Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo10Action"},
    {&HDRMainWindow::sendResultImageToNo11Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo11Action"},
    {&HDRMainWindow::sendResultImageToNo12Act, "sendResultImageTo_menu", "---", false, true, "sendResultImageToNo12Action"},
    {&HDRMainWindow::createExposureSeriesAct, "BelichtungsreiheErzeugen", "Belichtungsreihe erzeugen...", false, false, "createExposureSeries"},
    {&HDRMainWindow::setUndoAct, "UndoSpeichern", "Undopunkt setzen", false, false, "setUndo"},
    {&HDRMainWindow::getUndoAct, "UndoLaden", "Undopunkt holen", false, false, "getUndo"},
    {&HDRMainWindow::timelineWindowAct, "Timeline", "Timeline", true, false, "OnTimelineWindowAct"},
    {&HDRMainWindow::sequencePlayerAct, "SequencePlayer", "Bildsequenz Player", false, false, "sequencePlayer"},
    {&HDRMainWindow::panoramaViewAct, "panorama", "Panorama Viewer", false, true, "panoramaView"},
    {&HDRMainWindow::compareWindowAct, "CompareWindow", "Compare Window", true, true, "OnCompareWindowAct"},
    {&HDRMainWindow::exitAct, "ProgramQuit", "Beenden", false, true, "exit"},
    {&HDRMainWindow::rawModuleAct, "RAWadjust", "Raw Adjust Window", false, false, "rawModule"},
    {&HDRMainWindow::postProcessingAct, "postProcessing", "Tonemapping/Post-Processing", true, false, "postProcessing"},
    {&HDRMainWindow::rawDevelopmentAct, "rawdevelopment", "RAW-Entwicklung vornel...", false, true, "rawDevelopmentActionClicked"},
    {&HDRMainWindow::restoreDefaultWindowStateAct, "ResetWindowPositions", "Fenster zurücksetzen", false, true, "resetWindowState"},
    {&HDRMainWindow::propertiesAct, "properties", "Einstellungen...", false, true, "properties"},
    {&HDRMainWindow::resetInterfaceSettingsAct, "GlobalReset_Interface", "Interface", false, true, "resetInterfaceSettings"},
    {&HDRMainWindow::resetGfxCalcSettingsAct, "GlobalReset_Calc", "Berechnungseinstellungen", false, true, "resetGfxCalcSettings"},
    {&HDRMainWindow::batchProcessingAct, "batch", "Stapelverarbeitung...", false, true, "batchProcessing"},
    {&HDRMainWindow::stackImagesAct, "StackImages", "Bilder stapeln...", false, true, "loadAndStackImages"},
    {&HDRMainWindow::homepageAct, "Web", "Neutral Homepage", false, true, "homepage"},
    {&HDRMainWindow::statisticAct, "Statistic", "Statistik", false, true, "statistic"},
    {&HDRMainWindow::benchmarkAct, "Benchmark", "Benchmark", false, true, "benchmark"},
    {&HDRMainWindow::updateCheckAct, "UpdateCheck", "Updateprüfung", false, true, "updateCheckOnMenu"},
    {&HDRMainWindow::aboutAct, "About", "Über dieses Programm...", false, true, "about"},
    {&HDRMainWindow::shortcutAct, "ShortCutWindow", "Shortcut Window...", false, true, "shortcut"},
    {&HDRMainWindow::rawformatAct, "RawFormatWindow", "Rawformat Window...", false, true, "rawformat"},
    {&HDRMainWindow::showInfoAct, "help", "Informationsfenster", true, false, "showInfoClicked"},
    {&HDRMainWindow::showExifAct, "showExifInfo", "Exif", true, false, "showExifClicked"},
    {&HDRMainWindow::showHistogramAct, "histogramm", "Histogramm", true, false, "showHistogramClicked"},
    {&HDRMainWindow::showFullscreenAct, "HideInterface", "Interface ein/ausblenden", true, false, "showFullscreenClicked"},
    {&HDRMainWindow::showHistogramMenuAct, "histogramm", "Histogramm", true, false, "showHistogramClicked"},
    {&HDRMainWindow::styleSheet1Act, "StyleSheet1", "StyleSheet 1", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::styleSheet2Act, "StyleSheet2", "StyleSheet 2", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::styleSheet3Act, "StyleSheet3", "StyleSheet 3", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::styleSheet4Act, "StyleSheet4", "StyleSheet 4", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::styleSheet5Act, "StyleSheet5", "StyleSheet 5", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::styleSheet6Act, "StyleSheet6", "StyleSheet 6", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::styleSheet7Act, "StyleSheet7", "StyleSheet 7", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::styleSheetFreeAct, "StyleSheetFree", "StyleSheet free", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::fontSize1Act, "FontSize1", "Fontsize 1", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::fontSize2Act, "FontSize2", "Fontsize 2", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::fontSize3Act, "FontSize3", "Fontsize 3", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::fontSize4Act, "FontSize4", "Fontsize 4", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::fontSize5Act, "FontSize5", "Fontsize 5", true, true, "styleSheetActClicked"},
    {&HDRMainWindow::importAddonAct, "AddonImport", "Addon importieren", false, true, "importAddonClicked"},
    {&HDRMainWindow::removeAddonAct, "AddonRemove", "Addon entfernen", false, true, "removeAddonClicked"},
    {&HDRMainWindow::infoAddonAct, "AddonInfo", "Addon Informationen", false, true, "infoAddonClicked"},
};

// Slots that are checked for their connection only and not run. The test looks here first, so a
// name in this list is never searched in kWindowKeys; a slot found in neither makes the test fail.
// The elements are std::string, so std::find compares the text itself.
const std::string kLayoutSlots[] = {"OnTimelineWindowAct",  "OnCompareWindowAct",    "resetWindowState",
                                    "showInfoClicked",      "showHistogramClicked",  "showFullscreenClicked",
                                    "newProjectFromAction", "exampleProject",
                                    "benchmark",            "styleSheetActClicked", "resetInterfaceSettings",
                                    "statistic",            "about",                "homepage",
                                    "updateCheckOnMenu",    "exit",                 "loadImageFromAction",
                                    "postProcessing",       "saveResultImage",      "printResultImage", "clipboardResultImage",
                                    "sendResultImageToPlexari", "sendResultImageToAction", "sendResultImageToNo1Action",
                                    "sendResultImageToNo2Action", "sendResultImageToNo3Action",
                                    "sendResultImageToNo4Action", "sendResultImageToNo5Action",
                                    "sendResultImageToNo6Action", "sendResultImageToNo7Action",
                                    "sendResultImageToNo8Action", "sendResultImageToNo9Action",
                                    "sendResultImageToNo10Action", "sendResultImageToNo11Action",
                                    "sendResultImageToNo12Action", "createExposureSeries",
                                    "loadVideoExposureLatitudeFromAction",
                                    "importAddonClicked", "removeAddonClicked", "infoAddonClicked",
                                    "openProjectFromAction", "saveProject",         "saveProjectAs",
                                    "setUndo",              "getUndo",
                                    "historyShow",          "properties",           "resetGfxCalcSettings",
                                    "showExifClicked",      "batchProcessing",      "loadAndStackImages"};

TEST_F(MainWindowActions, EveryActionHasItsIconTextStateAndSlot)
{
    // The fakes and the scripted runner are declared before the window. They are in place while
    // its constructor runs, and because locals are destroyed in reverse order they are still there
    // when it is destroyed.
    const CFakeWindowsScope fakes;
    testsupport::CScriptedDialogRunner dialogs;
    HDRMainWindow window(0, QString(), QString());
    for (const SExpectedAction &expected : kExpected)
    {
        SCOPED_TRACE(expected.slot);
        SCOPED_TRACE(expected.icon);
        QAction *action = window.*expected.member;
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->parent(), &window);
        EXPECT_EQ(action->icon().name(), QString::fromLatin1(expected.icon));
        // A name alone does not prove that there is a picture behind it, so a pixmap is requested
        // as well.
        EXPECT_FALSE(action->icon().pixmap(16, 16).isNull());
        const QString text =
            expected.text ? QString::fromUtf8(expected.text)
                          : Hint("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'plexari'-Produktfamilie.");
        EXPECT_EQ(action->text(), text);
        // Compared for each action, checkable or not, so an action that becomes checkable by
        // accident is noticed too.
        EXPECT_EQ(action->isCheckable(), expected.checkable);
        // The menus check the first start's style and size.
        EXPECT_EQ(action->isChecked(), action == window.styleSheet3Act || action == window.fontSize3Act);
        EXPECT_EQ(action->isEnabled(), expected.enabled);
        EXPECT_TRUE(action->objectName().isEmpty());

        // The window layout's slots, the benchmark, the style's slots, the
        // dialog slots, the update information's slots, the processing slot,
        // the new-project slots, the stacking work and the add-on
        // commands (their own tests): here
        // only the connection is checked.
        const std::string slot = expected.slot;
        // Several actions share a slot, for example all style sheets and font sizes, so the same
        // name passes here repeatedly, each time for another sender.
        if (std::find(std::begin(kLayoutSlots), std::end(kLayoutSlots), slot) != std::end(kLayoutSlots))
        {
            // disconnect() returns true only if there was such a connection, which proves it
            // without running the slot. The slot's name is known only at run time, so the SLOT
            // macro cannot be used; the "1" is the prefix that macro would add, giving for example
            // "1saveProject()". The connection is gone afterwards, which does no harm as the
            // window is not used further through it.
            EXPECT_TRUE(QObject::disconnect(action, SIGNAL(triggered()), &window, ("1" + slot + "()").c_str()));
            continue;
        }
        // The others open their window. Signals of disabled actions are
        // blocked by trigger(): reach the connection through the signal
        // itself.
        const auto key = std::find_if(std::begin(kWindowKeys), std::end(kWindowKeys),
                                      [&slot](const char *const(&row)[2]) { return slot == row[0]; });
        ASSERT_NE(key, std::end(kWindowKeys)) << "a slot without its window here";
        // Drops the runs of earlier actions, so that the count of one below belongs to this signal
        // alone.
        dialogs.m_Runs.clear();
        emit action->triggered(false);
        ASSERT_EQ(dialogs.m_Runs.size(), 1);
        // The fakes carry their registration key as title, so the title tells which window the
        // slot has opened.
        EXPECT_EQ(dialogs.m_Runs[0].title, QString::fromLatin1((*key)[1]));
    }
}

TEST_F(MainWindowActions, FrameActionReportsEveryCheckChangeAndHistogramActionsAreSeparate)
{
    HDRMainWindow window(0, QString(), QString());
    QAction *frame = window.frameColorAct;
    EXPECT_EQ(frame->icon().name(), QStringLiteral("FrameColor"));
    EXPECT_FALSE(frame->icon().pixmap(16, 16).isNull());
    EXPECT_TRUE(frame->isCheckable());
    // Made checked; the default layout turns it off (toggled, so the text
    // follows) and no window.ini turns it on again.
    EXPECT_FALSE(frame->isChecked());
    EXPECT_EQ(frame->text(), QStringLiteral("Rahmenfarbe: Graukarte"));
    EXPECT_FALSE(frame->isEnabled());
    // Every change of the check state names the frame colour.
    frame->setChecked(true);
    // setChecked() also works on a disabled action and emits toggled, whereas trigger() would do
    // nothing here. The text must therefore depend on toggled and not on triggered.
    EXPECT_EQ(frame->text(), QStringLiteral("Rahmenfarbe: Ambient"));

    // Both actions have the same text, icon and slot, but each keeps its own check state.
    // setChecked() emits toggled and not triggered, so the shared slot named in the table does not
    // run here.
    window.showHistogramAct->setChecked(true);
    EXPECT_FALSE(window.showHistogramMenuAct->isChecked());
}

TEST_F(MainWindowActions, LogoAndFamilyBoxTakeTheirSizeFromTheDesktopWidth)
{
    // The two widths lie directly on either side of the limit: 3839 still gets the small sizes,
    // 3840 the large ones. Only the heights change; the logo stays 68 wide.
    const struct
    {
        int screenWidth;
        int logoHeight;
        int boxHeight;
    } cases[] = {{3839, 38, 24}, {3840, 46, 32}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screenWidth);
        // Replaces the fixture's 1920 for one pass. It has to stand before the window, because the
        // sizes are compared straight after construction and the width must be in force by then.
        testsupport::CScreenWidthScope screen(c.screenWidth);
        HDRMainWindow window(0, QString(), QString());
        EXPECT_EQ(window.logoButton->size(), QSize(68, c.logoHeight));
        EXPECT_EQ(window.plexariComboBox->height(), c.boxHeight);
        // The minimum equals the height, so a layout cannot squeeze the box below it.
        EXPECT_EQ(window.plexariComboBox->minimumHeight(), c.boxHeight);
        EXPECT_EQ(window.logoButton->icon().name(), QStringLiteral("NeutralLogo"));
        EXPECT_TRUE(window.logoButton->text().isEmpty());
        // As in the table test, a successful disconnect proves the connection without running the
        // slot.
        EXPECT_TRUE(QObject::disconnect(window.logoButton, &QPushButton::clicked, &window, &HDRMainWindow::dravikLogo));
    }
}

TEST_F(MainWindowActions, WithoutFamilyProductsTheBoxIsEmptyAndEditorsHaveTheirDefaultNames)
{
    HDRMainWindow window(0, QString(), QString());
    ASSERT_NE(window.plexariComboBox, nullptr);
    // The box is filled from registration files in the home folder. This fixture writes none, and
    // the family fixture below removes its own after each test, so the order of the tests does not
    // matter.
    EXPECT_EQ(window.plexariComboBox->count(), 0);
    EXPECT_EQ(window.plexariComboBox->maxVisibleItems(), 30);
    EXPECT_TRUE(window.plexariComboBox->toolTip().startsWith(QStringLiteral("<H4><p>")));

    ASSERT_NE(window.sendResultImageToMenu, nullptr);
    // The menu belongs to the toolbar action itself, so the twelve editors are reached through
    // that one action.
    EXPECT_EQ(window.sendResultImageToAct->menu(), window.sendResultImageToMenu);
    const QList<QAction *> editors = window.sendResultImageToMenu->actions();
    // An ASSERT, because front(), back() and the index below need a list that is filled.
    ASSERT_EQ(editors.size(), 12);
    EXPECT_EQ(editors.front(), window.sendResultImageToNo1Act);
    EXPECT_EQ(editors.back(), window.sendResultImageToNo12Act);
    // The slots' default names: four named editors, then free slots.
    EXPECT_EQ(editors.front()->text(), "Bildbearbeiter");
    // Index 3 is the last slot with a name; from index 4 on the slots show "---".
    EXPECT_EQ(editors[3]->text(), "Bildbearbeiter ELE11");
    EXPECT_EQ(editors.back()->text(), "---");
}

TEST_F(MainWindowActions, WindowAnswersTheServicesOnlyWhileItExists)
{
    {
        // The inner block destroys the window before the last two checks, which ask the services
        // once more without it.
        HDRMainWindow window(0, QString(), QString());
        window.setGeometry(10, 20, 640, 480);
        // The geometry set above is not empty, so this answer cannot be confused with the empty
        // one expected after the window is gone.
        EXPECT_EQ(MainWindowServices::Get().mainWindowGeometry(), window.geometry());
        window.showInfoAct->setChecked(true);
        EXPECT_TRUE(MainWindowServices::Get().isInfoActionChecked());
    }
    // The stand-in again, not a pointer to the destroyed window.
    EXPECT_TRUE(MainWindowServices::Get().mainWindowGeometry().isEmpty());
    // The action was checked a moment ago, so false shows that the answer no longer comes from the
    // window.
    EXPECT_FALSE(MainWindowServices::Get().isInfoActionChecked());
}

// Options that know two editor names. The first slot is asked for under a key without number, the
// twelfth under the key ending in 12. For any other key, including those that have nothing to do
// with editors, the answer is an invalid QVariant, as for a value that was not stored.
class CEditorNames : public IOptions
{
public:
    QVariant Value(const QString &key) const override
    {
        if (key == QLatin1String("external/editorname"))
            return QStringLiteral("First editor");
        if (key == QLatin1String("external/editorname12"))
            return QStringLiteral("Twelfth editor");
        return QVariant();
    }
};

TEST_F(MainWindowActions, EditorActionsAreNamedFromTheOptions)
{
    CEditorNames names;
    // Only a pointer is handed over, so names must outlive its use. That fixes the order: the
    // window's block ends first, then the options are taken out with nullptr, and only then does
    // names go out of scope.
    IOptions::Install(&names);
    {
        HDRMainWindow window(0, QString(), QString());
        EXPECT_EQ(window.sendResultImageToNo1Act->text(), QStringLiteral("First editor"));
        // Options without a value for this slot lead to an empty text. The default "Bildbearbeiter
        // CS6" from the action table appears only where the test has installed no options.
        EXPECT_TRUE(window.sendResultImageToNo2Act->text().isEmpty());
        EXPECT_EQ(window.sendResultImageToNo12Act->text(), QStringLiteral("Twelfth editor"));
    }
    IOptions::Install(nullptr);
}

// Registration files of other family products in the home folder's
// "ProjectData", with the program files they name.
class MainWindowFamilyProducts : public MainWindowActions
{
protected:
    void SetUp() override
    {
        // The folders must exist before Register() writes into them, since opening a QFile does
        // not create missing folders. mkpath() also succeeds if the folder is already there.
        ASSERT_TRUE(QDir().mkpath(m_strFolder));
        ASSERT_TRUE(QDir().mkpath(m_strPrograms));
    }
    void TearDown() override
    {
        // Removes both folders with all their content, not just the files a test has written. The
        // home folder used for the tests must therefore be one whose ProjectData and programs may
        // be lost.
        QDir(m_strFolder).removeRecursively();
        QDir(m_strPrograms).removeRecursively();
        // The remembered choice would otherwise preselect a product in the next test. The result
        // is ignored because a test need not have written the file.
        QFile::remove(QDir::homePath() + QStringLiteral("/Vornel Qel/selectedexternal.ini"));
    }
    // The program a product registers: Path + "/" + Display_Name.
    enum class EProgram
    {
        // Registered, with its program present and executable.
        eInstalled,
        // Registered, but there is no file where the registration points.
        eMissing,
        // The file is there but lacks the permission to execute.
        eNotExecutable,
        // The product's own file is there and executable, but the registration names /bin/sh
        // instead.
        eOtherApplication
    };
    // Writes one registration file and, unless told otherwise, a program to go with it. The name
    // serves both as display name and as file name in the programs folder. The settings are
    // written out when ini is destroyed at the end of the call, so the registration is on disk
    // once Register() returns.
    void Register(const QString &file, const QString &name, int family, int version,
                  EProgram program = EProgram::eInstalled)
    {
        const QString path = m_strPrograms + "/" + name;
        QSettings ini(m_strFolder + file, QSettings::IniFormat);
        // In every case but one this is the same path that Path and Display_Name give together.
        ini.setValue(QStringLiteral("Application"),
                     program == EProgram::eOtherApplication ? QStringLiteral("/bin/sh") : path);
        ini.setValue(QStringLiteral("Path"), m_strPrograms);
        ini.setValue(QStringLiteral("Display_Name"), name);
        ini.setValue(QStringLiteral("Version_Family"), family);
        ini.setValue(QStringLiteral("Version_Version"), version);
        // Leaves before the program file is created; the registration is still written when ini is
        // destroyed.
        if (program == EProgram::eMissing)
            return;
        // An empty file will do, since these tests only list the programs and do not start them.
        QFile executable(path);
        ASSERT_TRUE(executable.open(QIODevice::WriteOnly));
        if (program != EProgram::eNotExecutable) {
            // The owner's execute permission is added to those the file already has, and it is the
            // only difference from the eNotExecutable case.
            ASSERT_TRUE(executable.setPermissions(executable.permissions() | QFileDevice::ExeOwner));
        }
    }
    QString Program(const QString &name) const { return m_strPrograms + "/" + name; }
    // Stores a choice as an earlier session would have left it. It must be called before the
    // window is built, as the selection is expected right after construction.
    static void Remember(const QString &name)
    {
        QSettings ini(QDir::homePath() + QStringLiteral("/Vornel Qel/selectedexternal.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Selected"), name);
    }

    // Ends with a slash because file names are appended directly, while the programs folder below
    // has none and gets it added. The members of the base class are initialised first, so the
    // application already exists when the home path is read.
    QString m_strFolder = QDir::homePath() + QStringLiteral("/ProjectData/");
    QString m_strPrograms = QDir::homePath() + QStringLiteral("/programs");
};

TEST_F(MainWindowFamilyProducts, ListsInstalledProductsByFamilyThenHighestProduct)
{
    // Families are sorted upwards and versions within a family downwards. Gamma (0, 4) therefore
    // comes before Alpha (0, 2), and Beta (2, 4) is last although its version equals Gamma's. The
    // files are registered in another order, so the result cannot simply be that of the folder.
    Register(QStringLiteral("a.ini"), QStringLiteral("Alpha"), 0, 2);
    Register(QStringLiteral("b.ini"), QStringLiteral("Beta"), 2, 4);
    Register(QStringLiteral("c.ini"), QStringLiteral("Gamma"), 0, 4);
    // From here on no product may be listed. Family 1 with version 3 is left out although each
    // number lies within the accepted values.
    Register(QStringLiteral("d.ini"), QStringLiteral("Own"), 1, 3);
    // Left out because of its name and not its numbers: family 0 with version 1 is accepted in the
    // next test.
    Register(QStringLiteral("e.ini"), QStringLiteral("MyVIDEO"), 0, 1);
    Register(QStringLiteral("f.ini"), QStringLiteral("Absent"), 0, 0, EProgram::eMissing);
    // Version 5 is just above the highest one listed here, and the family of -1 in the next row
    // lies below the lowest.
    Register(QStringLiteral("g.ini"), QStringLiteral("Outside"), 0, 5);
    Register(QStringLiteral("h.ini"), QStringLiteral("Negative"), -1, 2);
    Register(QStringLiteral("i.ini"), QStringLiteral("Plain"), 0, 1, EProgram::eNotExecutable);
    // The file names another program than the product's own.
    Register(QStringLiteral("j.ini"), QStringLiteral("Other"), 0, 1, EProgram::eOtherApplication);

    HDRMainWindow window(0, QString(), QString());
    const QStringList expected{QStringLiteral("Gamma"), QStringLiteral("Alpha"), QStringLiteral("Beta")};
    EXPECT_EQ(window.m_slPlexariNames, expected);
    // The paths run parallel to the names, so the same index must lead to the program of the
    // product shown.
    EXPECT_EQ(window.m_slPlexariApplications,
              (QStringList{Program(QStringLiteral("Gamma")), Program(QStringLiteral("Alpha")),
                           Program(QStringLiteral("Beta"))}));
    // Stops here if the count is wrong, before an entry is read by its index.
    ASSERT_EQ(window.plexariComboBox->count(), 3);
    EXPECT_EQ(window.plexariComboBox->itemText(1), QStringLiteral("Alpha"));
    // No choice was remembered, so the first product is selected.
    EXPECT_EQ(window.plexariComboBox->currentIndex(), 0);
}

TEST_F(MainWindowFamilyProducts, RestoredChoiceIsSelectedWithoutReachingTheChangeSlot)
{
    // Alpha has the higher version and is listed first, which puts Beta at index 1. A selection of
    // 1 can then only come from the remembered name and not from the default of 0.
    Register(QStringLiteral("a.ini"), QStringLiteral("Alpha"), 0, 2);
    Register(QStringLiteral("b.ini"), QStringLiteral("Beta"), 0, 1);
    Remember(QStringLiteral("Beta"));

    // Declared outside the lambda because the window is needed after the capture has ended.
    std::unique_ptr<HDRMainWindow> window;
    const std::string output =
        CaptureOutput([&window] { window = std::make_unique<HDRMainWindow>(0, QString(), QString()); });
    EXPECT_EQ(window->plexariComboBox->currentIndex(), 1);
    // The output has to tell this. The file could not, since a slot run for Beta would store the
    // same name again.
    EXPECT_EQ(output.find("SelectedPlexariComboBoxChanged"), std::string::npos);

    // Afterwards a change of choice reaches it and is remembered.
    window->plexariComboBox->setCurrentIndex(0);
    const QSettings ini(QDir::homePath() + QStringLiteral("/Vornel Qel/selectedexternal.ini"), QSettings::IniFormat);
    // The file held Beta until now, so finding the name of entry 0, Alpha, shows that the change
    // has been written.
    EXPECT_EQ(ini.value(QStringLiteral("Selected")).toString(), window->plexariComboBox->itemText(0));
}
} // namespace

} // namespace MainWindowActions_test
