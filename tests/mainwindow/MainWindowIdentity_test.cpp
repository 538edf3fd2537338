// What the window shows of itself: the composed title, the start page, the
// hand-over buttons and their docks, the manual's address.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HandOverButtons.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/TitleComposer.h"
#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MainWindowServices.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingDock.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QMetaObject>
#include <QUrl>

#include <string>

namespace MainWindowIdentity_test
{
namespace
{
// Checks the parts of the window that tell the user which program, document and host are in play.
// The first tests call the plain functions for title, start page and hand-over buttons with fixed
// input. The fixture tests then build a real window and check that it feeds those functions from
// its own state: project path, current series, save action, batch mode and plug-in type. The text
// here is the title without any document, to which the window tests append the expected ending.
const QString kBareTitle = QStringLiteral("VERSION_NAME_NEUTRAL VORNEL VORNEL VERSION_PRO (64-Bit) - V7.21.03822");

TEST(TitleComposer, FoldsBlankRunsAndAddsTheDocumentPart)
{
    STitleParts parts{"Name", "Edition", "64-Bit", "V7.21.03822", "", ""};
    EXPECT_EQ(ComposeWindowTitle(parts), QStringLiteral("Name Edition (64-Bit) - V7.21.03822"));
    // With no edition two blanks would meet between the name and the bracket; they have to become
    // one.
    parts.edition.clear();
    EXPECT_EQ(ComposeWindowTitle(parts), QStringLiteral("Name (64-Bit) - V7.21.03822")) << "one blank, not two";
    parts.caption = " - Photo Club";
    parts.document = " - */p/a.vornelProject";
    EXPECT_TRUE(ComposeWindowTitle(parts).endsWith("V7.21.03822 - Photo Club - */p/a.vornelProject"));
}

// Each document is copied from an earlier one and changed in one or two points, so a case shows
// what that point outweighs. The order of the copies is part of the test data.
TEST(TitleComposer, DocumentPartByPriority)
{
    STitleDocument series;
    series.hasSeries = series.hasMaster = true;
    series.masterPath = "/img/a.tif";
    series.exposureCount = 3;
    STitleDocument one = series;
    one.exposureCount = 1;
    STitleDocument noPath = one;
    noPath.masterPath.clear();
    STitleDocument changedPhoto = one;
    changedPhoto.projectUnsaved = true;
    STitleDocument project = series;
    project.projectPath = "/p/a.vornelProject";
    // Copied before the project is marked as unsaved in the next line; the other way round this
    // case would carry the asterisk too.
    STitleDocument saved = project;
    project.projectUnsaved = true;
    STitleDocument video = project;
    video.videoLoaded = true;
    video.videoPath = "/v/clip.mp4";
    STitleDocument loadedWithoutPath = project;
    loadedWithoutPath.videoLoaded = true;
    // Built from the video case, the strongest one, to show that filter mode overrides even that.
    STitleDocument filter = video;
    filter.filterPlugin = true;

    const struct
    {
        STitleDocument document;
        const char *expected;
        const char *why;
    } cases[] = {
        {STitleDocument(), "", "no document"},
        {series, " - /img/a.tif (+2)", "master and the further exposures"},
        {one, " - /img/a.tif", "one exposure: no count"},
        {noPath, " - ", "a master without a path keeps the separator"},
        {changedPhoto, " - */img/a.tif", "a changed photo that is no project yet"},
        {saved, " - /p/a.vornelProject", "saved project"},
        {project, " - */p/a.vornelProject", "unsaved project before the series"},
        {video, " - */v/clip.mp4", "a video before everything, marked as changed"},
        {loadedWithoutPath, " - */p/a.vornelProject", "a video without path counts not"},
        {filter, "", "filter plug-in: the host owns the document"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TitleDocumentPart(c.document), QString::fromLatin1(c.expected)) << c.why;
}

// The colour is written as a plain hex number: 0x00ABCD becomes #abcd and 0 becomes #0, without
// filling up to six digits.
TEST(StartPage, BackgroundColourInLowerCaseHexWithoutLeadingZeros)
{
    EXPECT_EQ(StartPageHtml(0x2E2E2E), QStringLiteral("<html><body bgcolor=\"#2e2e2e\"><center> <p><img "
                                                      "src=\"images/vornelbackpro.png\" ></p></center>"));
    EXPECT_TRUE(StartPageHtml(0x000000).startsWith("<html><body bgcolor=\"#0\">"));
    EXPECT_TRUE(StartPageHtml(0x00ABCD).startsWith("<html><body bgcolor=\"#abcd\">"));
}

// The host decides which export button appears and the type alone decides about cancel, so "none"
// with FILTER still has a cancel button. Both comparisons are case-sensitive and need the whole
// text.
TEST(HandOverButtons, ExactHostNamesAndTheFilterType)
{
    const struct
    {
        const char *application, *type;
        bool lightroom, photoshop, elements, cancel;
    } cases[] = {
        {"Lightroom", "", true, false, false, false},
        {"Photoshop", "FILTER", false, true, false, true},
        {"Photoshop Elements", "AUTOMATE", false, false, true, false},
        {"photoshop", "", false, false, false, false},
        {"none", "FILTER", false, false, false, true},
        {"none", "filter", false, false, false, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::string(c.application) + " / " + c.type);
        const SHandOverButtons b = HandOverButtonsFor(c.application, c.type);
        EXPECT_EQ(b.lightroom, c.lightroom);
        EXPECT_EQ(b.photoshop, c.photoshop);
        EXPECT_EQ(b.photoshopElements, c.elements);
        EXPECT_EQ(b.cancel, c.cancel);
    }
}

class MainWindowIdentity : public ::testing::Test
{
protected:
    // Members are initialised in the order of their declaration, so the application exists before
    // the screen scope below and before any window. The comma expression runs the call and yields
    // true.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
};

// One window goes through the states in turn, and each step changes the state left by the one
// before. Setting a field does not alter the title by itself; UpdateWindowTitle has to be called
// after it.
TEST_F(MainWindowIdentity, TitleFollowsCaptionProjectSeriesAndModes)
{
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(window.windowTitle(), kBareTitle) << "no document, no translations";

    window.m_sCaptionSuffix = " - Photo Club";
    window.m_strProjectPath = "/p/a.vornelProject";
    window.saveProjectAct->setEnabled(true);
    window.UpdateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith("V7.21.03822 - Photo Club - */p/a.vornelProject"))
        << window.windowTitle().toStdString();

    // Batch processing leaves the title as it is.
    window.m_sCaptionSuffix.clear();
    // The caption was cleared just before, so the old title with "Photo Club" proves that the
    // update was skipped altogether.
    MP_UI_SetBatchMode(1);
    window.UpdateWindowTitle();
    MP_UI_SetBatchMode(0);
    EXPECT_TRUE(window.windowTitle().endsWith(" - Photo Club - */p/a.vornelProject"));

    window.m_strPluginType = "FILTER";
    window.UpdateWindowTitle();
    EXPECT_EQ(window.windowTitle(), kBareTitle) << "filter mode names no document";

    // The current series' master and how many exposures follow it.
    window.m_strPluginType.clear();
    window.m_strProjectPath.clear();
    // The series is not handed to the window; the title finds it as the current one.
    CExposureSeries series;
    for (int i = 0; i < 3; ++i)
        series.m_vExposures.push_back(new CExposure);
    // The master sits in the middle on purpose: the title counts all exposures except the master,
    // 3 - 1 = 2, and not just the one behind it.
    series.m_pMaster = series.m_vExposures[1];
    series.m_pMaster->m_bMaster = true;
    series.m_pMaster->m_strFilePath = "/img/b.tif";
    window.UpdateWindowTitle();
    EXPECT_EQ(window.windowTitle(), kBareTitle + " - */img/b.tif (+2)") << "changed, no project file yet";
    window.saveProjectAct->setEnabled(false);
    window.UpdateWindowTitle();
    EXPECT_EQ(window.windowTitle(), kBareTitle + " - /img/b.tif (+2)");
}

// The colour is set after the window was built, so the page has to be built again to pick it up.
TEST_F(MainWindowIdentity, StartPageUsesTheStyleBackground)
{
    HDRMainWindow window(0, QString(), QString());
    MP_UI_SetBackgroundColor(0x123456);
    window.BuildStartPageHtml();
    EXPECT_EQ(window.m_sStartPageHtml, StartPageHtml(0x123456));
}

TEST_F(MainWindowIdentity, ImportApplicationReachesEveryDockThatExistsAndTheModel)
{
    // Docks are registered before the window is constructed, because it creates them while it is
    // being built. The list is cleared afterwards, so windows of later tests do not get these
    // recording docks.
    for (const char *name : {"m_pHDROperatorDock", "m_pPostProcessingDockWidget"})
        RegisterMainWindowDock({name, Qt::LeftDockWidgetArea, [](QWidget *parent) -> QDockWidget * {
                                    return new CRecordingDock(QString(), QString(), false, parent);
                                }});
    HDRMainWindow window(0, QString(), QString());
    ClearMainWindowDocks();
    auto *operators = dynamic_cast<CRecordingDock *>(window.m_pHDROperatorDock);
    auto *postProcessing = dynamic_cast<CRecordingDock *>(window.m_pPostProcessingDockWidget);
    // The casts give null if the window did not create the registered docks, and the calls below
    // would then use null pointers.
    ASSERT_TRUE(operators && postProcessing);
    EXPECT_EQ(window.GetHostApplication(), QString()) << "empty until a hand-over";

    ::testing::internal::CaptureStdout();
    window.SetImportApplication("Lightroom", "FILTER");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Set ImportApplication: Lightroom\n");
    for (CRecordingDock *dock : {operators, postProcessing})
    {
        EXPECT_EQ(dock->m_strPluginApplication, QStringLiteral("Lightroom"));
        EXPECT_EQ(dock->m_strPluginType, QStringLiteral("FILTER"));
    }
    EXPECT_EQ(MainWindowServices::Get().GetHostApplication(), QStringLiteral("Lightroom"));
    // The type reaches the docks, but the window's own plug-in type stays empty after this call.
    EXPECT_EQ(MainWindowServices::Get().pluginType(), QString());

    // Without the post-processing dock only the operator dock is switched.
    QDockWidget *kept = window.m_pPostProcessingDockWidget;
    // The pointer is only set aside for the call and put back, so the dock can still be checked.
    window.m_pPostProcessingDockWidget = nullptr;
    window.SetImportApplication("none", QString());
    window.m_pPostProcessingDockWidget = kept;
    // Both docks were told about Lightroom, and only the operator dock about "none": two calls
    // against one.
    EXPECT_EQ(operators->m_iPluginModeCalls, 2);
    EXPECT_EQ(postProcessing->m_iPluginModeCalls, 1);
    EXPECT_EQ(window.GetHostApplication(), QStringLiteral("none"));
}

TEST_F(MainWindowIdentity, HelpOpensTheManualOfTheLanguageBesideTheProgram)
{
    QList<QUrl> opened;
    // Records the address and returns false, so no viewer is started during the test.
    SetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return false;
    });
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(window.settingsFolder(), MainWindowServices::Get().settingsFolder());
    // The locale is a global setting; it is kept here and restored right after the call, before
    // the results are checked.
    const QString locale = RuntimeOptions::Instance().m_strLocale;
    RuntimeOptions::Instance().m_strLocale = "fr_FR";
    // The slot is called by its name, which also works if it is not public; the result is false if
    // no such slot exists.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "help"));
    RuntimeOptions::Instance().m_strLocale = locale;
    SetUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir::currentPath() + "/help/vornelhelp3_fr_FR.pdf"));
}

// The benchmark may print more after its first line, so only the beginning of the output is
// compared: rfind with position 0 returns 0 exactly when the text starts with that line.
TEST_F(MainWindowIdentity, BenchmarkSaysWhetherPostProcessingRuns)
{
    HDRMainWindow window(0, QString(), QString());
    window.postProcessingAct->setChecked(true);
    ::testing::internal::CaptureStdout();
    window.benchmark();
    EXPECT_EQ(::testing::internal::GetCapturedStdout().rfind("IsPostProcessingModeActive(): 1\n", 0), 0u);
}
} // namespace

} // namespace MainWindowIdentity_test
