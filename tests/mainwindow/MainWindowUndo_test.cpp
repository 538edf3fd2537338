// Undo points on a 1920 x 1080 screen with the real timeline dock: the
// thumbnail canvas, a snapshot written and loaded back, the clean-up at
// closing, and what the close handler refuses or lets through.
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/options/RuntimeOptions.h"
#include "app/project/IProject.h"
#include "docks/timeline/HDRTimelineDockWidget.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/UndoThumbnail.h"
#include "mainwindow/WindowClock.h"
#include "model/CurrentExposureSeries.h"
#include "model/DataBufferFiles.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "platform/SettingsFolder.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace MainWindowUndo_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Reports an available area 40 pixels shorter than the full screen, so code that takes the wrong
// one of the two rectangles gets different numbers.
class CFixedScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1040); }
};

// Checks the pure layout arithmetic without a window. On this screen the canvas is 640 x 480 for
// every source; only the fitted size and its offset vary.
TEST(UndoCanvas, TheSourceShrinksToFitAndIsCentred)
{
    struct SCase
    {
        int width, height;
        int fittedWidth, fittedHeight, row, column;
        const char *why;
    };
    // The offsets are half of the space left over, rounded down: 6000 x 4000 fits as 640 x 427, so
    // the row is (480 - 427) / 2 = 26 and the column 0. For 300 x 3000 the fitted width is 48 and
    // the column (640 - 48) / 2 = 296. An empty source puts both offsets at the middle of the
    // canvas, 240 and 320.
    const SCase cases[] = {
        {6000, 4000, 640, 427, 26, 0, "shrunk by steps of 0.9999 until the width fits"},
        {400, 300, 400, 300, 90, 120, "a smaller source is never enlarged"},
        {640, 480, 640, 480, 0, 0, "exactly the canvas"},
        {300, 3000, 48, 480, 0, 296, "the height can be the limit too"},
        {0, 0, 0, 0, 240, 320, "no series: the background only"},
    };
    for (const SCase &c : cases)
    {
        const SUndoCanvasLayout layout = UndoCanvasLayout(c.width, c.height, QRect(0, 0, 1920, 1080));
        EXPECT_EQ(layout.canvasWidth, 640) << c.why;
        EXPECT_EQ(layout.canvasHeight, 480) << c.why;
        EXPECT_EQ(layout.fittedWidth, c.fittedWidth) << c.why;
        EXPECT_EQ(layout.fittedHeight, c.fittedHeight) << c.why;
        EXPECT_EQ(layout.row, c.row) << c.why;
        EXPECT_EQ(layout.column, c.column) << c.why;
    }
}

// Fixes the byte order on disk as well as the round trip, since a writer and a reader that both
// swapped bytes would still agree with each other.
TEST(UndoCanvas, ThePreviewFileIsLittleEndianAndReadsBack)
{
    QTemporaryDir folder;
    std::vector<uint16_t> preview(kUndoPreviewValues, 0);
    // The first and the last value are marked, so a file that is cut short or shifted does not
    // compare equal.
    preview[0] = 0x1234;
    preview[kUndoPreviewValues - 1] = 0xABCD;
    const QString path = folder.filePath("undo.dat");
    ASSERT_TRUE(WriteUndoPreview(path, preview.data()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 160 x 120 preview pixels with 3 values each of 2 bytes give 115200.
    ASSERT_EQ(bytes.size(), 115200);
    EXPECT_EQ(uint8_t(bytes[0]), 0x34);
    EXPECT_EQ(uint8_t(bytes[1]), 0x12);
    EXPECT_EQ(ReadUndoPreview(path), preview);
}

// A participant that records which data folder it was loaded from; the
// series writes and reads its own exposure. It also makes the series a
// load would give.
class CSeriesPart : public IProject
{
public:
    bool SaveProject(QSettings *, const QString &) override { return true; }
    // The path kept here is how the tests tell which tempN folder a load really went to.
    void LoadProject(QSettings *, const QString &dataPath) override { m_strLoadPath = dataPath; }
    // Gives the series and one new exposure buffers of the same size and content. The exposure
    // goes into m_vExposures and is also the master, so both refer to one object. A failed
    // assertion leaves only this method; the caller carries on.
    void AddExposure(CExposureSeries &series)
    {
        series.SetKernelRunner(&m_Runner);
        auto *exposure = new CExposure;
        exposure->SetKernelRunner(&m_Runner);
        // The series is itself an IExposure and needs its own image beside that of its exposure.
        // The sizes are set before Allocate, and the fills below rely on them: 3 values per pixel,
        // 360000 for the image and 90000 for the preview.
        for (IExposure *image : {static_cast<IExposure *>(&series), static_cast<IExposure *>(exposure)})
        {
            image->m_iWidth = 400;
            image->m_iHeight = 300;
            image->m_iPreviewWidth = 200;
            image->m_iPreviewHeight = 150;
            ASSERT_TRUE(image->Allocate());
            std::fill_n(image->m_pImage, 400 * 300 * 3, uint16_t(40000));
            std::fill_n(image->m_pPreviewImage, 200 * 150 * 3, uint16_t(40000));
        }
        exposure->m_bMaster = true;
        exposure->m_bActive = true;
        series.m_vExposures.push_back(exposure);
        series.m_pMaster = exposure;
    }

    QString m_strLoadPath;
    testsupport::RecordingKernelRunner m_Runner;
};

// A global because the window clock is a plain function pointer and cannot carry state. SetUp puts
// it back to 1000 for each test.
uint32_t g_uClock = 1000;
uint32_t TestClock() { return g_uClock; }

class MainWindowUndo : public ::testing::Test
{
protected:
    // Everything the window may read while it is built is in place first: the screen, the
    // settings, the option values, the clock and the registered timeline dock. Left-over undo
    // folders are removed so that a test finds only the snapshots it made itself.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        IDesktopScreen::Install(&m_Screen);
        m_strSettings = platform::SettingsFolder() + "/";
        QDir().mkpath(m_strSettings);
        RemoveUndoFolders();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetConfirmDialogs(1);
        MP_UI_SetUndoSave(1);
        MP_UI_SetCompressData(0);
        MP_UI_SetParallelThreads(0);
        MP_UI_SetProcessing(0);
        MP_UI_SetRealtimePreview(0);
        RuntimeOptions::Instance().m_bPreviewMode = false;
        m_Options.m_Values[kProgressBarOptionKey] = 0;
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = true;
        // No clean-up question in the way of the undo points here.
        m_Options.m_Values["compression/undosafetymem"] = 0.0;
        // The window has to be built at 1000; the last test expects this as the starting time
        // after it has moved the clock.
        g_uClock = 1000;
        SetWindowClock(&TestClock);
        // As the program's start: the series writes its exposures with them.
        SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
        RegisterMainWindowDock({"timeline_window", Qt::BottomDockWidgetArea, [](QWidget *parent) -> QDockWidget * {
                                    return new HDRTimelineDockWidget(QStringLiteral("Timeline Window"), parent);
                                }});
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        // The registration serves this one window only. Windows that a test builds later do not
        // get the timeline dock from it.
        ClearMainWindowDocks();
        // Post-processing is replaced by a function that does nothing and leaves the result as it
        // was passed in, so no test here depends on rendering.
        m_pWindow->SetPostProcessingRunFunction(
            [](CPostProcessing &, const SPostProcessingSettings &, int, int, bool, SPostProcessingResult &) {});
    }
    // The window goes first, while the screen, the clock and the transfer functions it was built
    // with are still installed. The screen has to be uninstalled before the fixture ends, because
    // the installed pointer refers to a member of it.
    void TearDown() override
    {
        m_pWindow.reset();
        FreePostProcessingImages();
        RemoveUndoFolders();
        QFile::remove(m_strSettings + "window.ini");
        SetWindowClock(nullptr);
        SetDataBufferTransfers(nullptr, nullptr);
        IDesktopScreen::Install(nullptr);
        RuntimeOptions::Instance().m_bPreviewMode = true;
        MP_UI_SetConfirmDialogs(1);
        MP_UI_SetUndoSave(1);
    }
    // Matches both spellings, more than the window's own clean-up does, because one test leaves a
    // "Temp1" behind on purpose.
    void RemoveUndoFolders()
    {
        for (const QString &name : QDir(m_strSettings).entryList({"*temp*", "*Temp*"}, QDir::Dirs))
            QDir(m_strSettings + name).removeRecursively();
    }
    HDRMainWindow &Window() { return *m_pWindow; }
    // Valid only for the window built in SetUp, whose dock is the registered timeline; the cast
    // result is used without a test for null.
    HDRTimelineDockWidget &Timeline() { return *dynamic_cast<HDRTimelineDockWidget *>(Window().m_pTimelineDock); }
    bool Exists(const QString &name) const { return QFileInfo::exists(m_strSettings + name); }
    // A series of one 400 x 300 exposure on show, as after a load.
    void LoadSeries()
    {
        Window().m_pExposureSeries = new CExposureSeries(CExposureSeries::ERole::eDocument);
        m_Part.AddExposure(*Window().m_pExposureSeries);
        // Triggering a disabled QAction does nothing, so without this the tests that go through
        // setUndoAct would make no undo point.
        Window().setUndoAct->setEnabled(true);
        Window().timelineWindowAct->setEnabled(true);
    }
    // Sends a close to the window as its close button would.
    bool Close()
    {
        // A QCloseEvent starts out accepted, so the result is false only when the handler ignores
        // it. sendEvent returns after the handler has run, which lets the event live on the stack.
        QCloseEvent event;
        QCoreApplication::sendEvent(m_pWindow.get(), &event);
        return event.isAccepted();
    }

    CFixedScreen m_Screen;
    testsupport::CScreenWidthScope m_ScreenWidth{1920};
    testsupport::COptionValues m_Options;
    testsupport::ProgressRecorder m_Progress;
    CSeriesPart m_Part;
    QString m_strSettings;
    // Declared last, so it is destroyed before the members above even if TearDown did not reset
    // it.
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

// Takes two undo points and compares the window, the global settings and the files on disk after
// each.
TEST_F(MainWindowUndo, AnUndoPointIsASnapshotThatChangesNothingOfTheProject)
{
    HDRMainWindow &w = Window();
    ASSERT_NE(dynamic_cast<HDRTimelineDockWidget *>(w.m_pTimelineDock), nullptr);
    LoadSeries();
    w.m_strProjectPath = "/p/Trip.vornelProject";
    // Any value other than the 2 expected below would do; it shows that setting an undo point
    // changes the count.
    w.m_iChangeCount = 7;
    // The level is the index of the newest point, so -1 means there is none and the first point
    // lands in temp0.
    ASSERT_EQ(w.undoLevel(), -1);
    ASSERT_FALSE(w.getUndoAct->isEnabled());

    // The save action is tried in both states, since a snapshot that always enabled or always
    // disabled it would pass with only one. The second round writes temp1.
    for (const bool saveEnabled : {true, false})
    {
        const int level = w.undoLevel() + 1;
        w.saveProjectAct->setEnabled(saveEnabled);
        w.setUndoAct->trigger();
        const QString folder = QStringLiteral("temp%1/").arg(level);
        EXPECT_EQ(w.undoLevel(), level);
        EXPECT_TRUE(w.getUndoAct->isEnabled());
        EXPECT_EQ(w.saveProjectAct->isEnabled(), saveEnabled) << "a snapshot is no save";
        EXPECT_EQ(w.m_strProjectPath, "/p/Trip.vornelProject");
        EXPECT_EQ(w.m_iChangeCount, 2);
        // The mark belongs in the snapshot's project file, where it is true, and must not stay on
        // in the running window.
        EXPECT_FALSE(w.m_bIsActualProjectUndo);
        // The snapshot is written with its own settings, as SaveMode and the absent timeline.ini
        // show. These three lines check that the user's values are back afterwards.
        EXPECT_EQ(MP_UI_GetUndoSave(), 1);
        EXPECT_EQ(MP_UI_GetCompressData(), 0);
        EXPECT_EQ(MP_UI_GetParallelThreads(), 0);

        const QSettings project(m_strSettings + folder + "undo.vornelProject", QSettings::IniFormat);
        EXPECT_TRUE(project.value("IsActualProjectUndo").toBool());
        EXPECT_EQ(project.value("SaveMode").toInt(), 1) << "exposures stored exactly";
        EXPECT_TRUE(Exists(folder + "undo.vorneldata"));
        EXPECT_FALSE(Exists(folder + "undo.vorneldata/timeline.ini")) << "undo saving is off for the snapshot";
        EXPECT_EQ(QFileInfo(m_strSettings + folder + "undo.dat").size(), 115200);
        QImageReader picture(m_strSettings + folder + "undo.png");
        // Read from the reader before the picture is decoded; a PNG with 16 bits per channel would
        // have the same size and only show up in the depth below.
        EXPECT_EQ(picture.size(), QSize(640, 480));
        const QImage image = picture.read();
        EXPECT_EQ(image.depth(), 32) << "8 bits per channel";
        EXPECT_FALSE(QSettings(m_strSettings + folder + "datetime.ini", QSettings::IniFormat)
                         .value("datetime")
                         .toString()
                         .isEmpty());
    }
    EXPECT_EQ(Timeline().EntryCount(), 2);
    EXPECT_EQ(Timeline().m_iLastIndex, 1);
    EXPECT_TRUE(w.timelineWindowAct->isChecked());

    // The 400 x 300 image sits at (120, 90) of the canvas, four canvas
    // pixels to a preview pixel: the corner is background, the middle the
    // image.
    const std::vector<uint16_t> preview = ReadUndoPreview(m_strSettings + "temp1/undo.dat");
    const uint32_t background = uint32_t(MP_UI_GetBackgroundColor());
    // Each 8-bit colour channel is scaled by 256 to 16 bits: 0x80 would become 32768. Index 0
    // holds bits 16 to 23 of the colour and index 2 the lowest eight.
    EXPECT_EQ(preview[0], uint16_t(((background >> 16) & 0xff) * 256));
    EXPECT_EQ(preview[2], uint16_t((background & 0xff) * 256));
    // Row 60, column 80 of the 160-wide preview is canvas pixel (320, 240), well inside the image.
    // The source value 40000 has to arrive unchanged.
    EXPECT_EQ(preview[(60 * 160 + 80) * 3], 40000);
}

// Three points give temp0 to temp2. Loading takes temp2, removes its folder and its timeline
// entry, and leaves level 1 as the newest.
TEST_F(MainWindowUndo, GetUndoLoadsTheNewestSnapshotAndTakesItOff)
{
    HDRMainWindow &w = Window();
    LoadSeries();
    for (int i = 0; i < 3; ++i)
        w.SaveUndoPoint();
    ASSERT_EQ(w.undoLevel(), 2);
    // The paths are set after the snapshots were written, so they can only survive if the load
    // keeps the window's values instead of taking those of the snapshot.
    w.m_strProjectPath = "/p/Trip.vornelProject";
    w.m_strExportPath = "/export/";
    w.m_strImportPath = "/import/";
    w.saveProjectAct->setEnabled(true);

    w.getUndoAct->trigger();
    EXPECT_EQ(m_Part.m_strLoadPath, m_strSettings + "temp2/undo.vorneldata");
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->ExposureCount(), 1);
    EXPECT_EQ(w.undoLevel(), 1);
    EXPECT_TRUE(Exists("temp1"));
    EXPECT_FALSE(Exists("temp2"));
    EXPECT_EQ(Timeline().EntryCount(), 2) << "the other entries stayed through the reset";
    EXPECT_EQ(Timeline().m_iLastIndex, 1);
    EXPECT_FALSE(Timeline().m_bLoadingUndoPoint);
    EXPECT_EQ(w.m_strProjectPath, "/p/Trip.vornelProject");
    EXPECT_EQ(w.m_strExportPath, "/export/");
    EXPECT_EQ(w.m_strImportPath, "/import/");
    EXPECT_TRUE(w.saveProjectAct->isEnabled()) << "the changed mark stays";
    EXPECT_EQ(MP_UI_GetConfirmDialogs(), 1);
    EXPECT_EQ(MP_UI_GetCompressData(), 0);

    // A later reset clears the timeline for real.
    MP_UI_SetConfirmDialogs(0);
    ASSERT_TRUE(w.newProject());
    EXPECT_EQ(Timeline().EntryCount(), 0);
}

// The timeline dock's buttons reach the window through the services: each
// point set there is a snapshot on disk, an entry in the timeline and an
// undo level; loading one brings its project back.
TEST_F(MainWindowUndo, TheTimelinesCallsThroughTheServicesSetAndLoadUndoPoints)
{
    HDRMainWindow &w = Window();
    LoadSeries();
    IDockHost &host = IDockHost::Get();
    host.SaveUndoPoint();
    host.setUndo();
    EXPECT_EQ(w.undoLevel(), 1);
    EXPECT_TRUE(w.getUndoAct->isEnabled());
    EXPECT_EQ(Timeline().EntryCount(), 2);
    for (const char *snapshot : {"temp0/undo.vornelProject", "temp1/undo.vornelProject"})
        EXPECT_TRUE(Exists(snapshot)) << snapshot;

    // Asks for the older of the two points, which shows that the level passed in decides and not
    // the newest one.
    host.loadUndoLevel(0);
    EXPECT_EQ(m_Part.m_strLoadPath, m_strSettings + "temp0/undo.vorneldata");
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->ExposureCount(), 1);
}

// Only the data folder is deleted; the project file of the snapshot stays, so the load begins and
// then finds its data gone.
TEST_F(MainWindowUndo, ASnapshotWithoutItsProjectEndsInAnEmptyWindow)
{
    HDRMainWindow &w = Window();
    LoadSeries();
    w.SaveUndoPoint();
    QDir(m_strSettings + "temp0/undo.vorneldata").removeRecursively();
    w.m_strProjectPath = "/p/Trip.vornelProject";

    // Made only now, so that it counts just the dialogs of the load.
    CScriptedDialogRunner runner;
    w.loadUndoLevel(0);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].text, "Projektdateien unvollständig.");
    // The old series is already gone when the load fails and is not brought back. The project path
    // is kept, and the level stays 0, so a failed load does not take the point off.
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_strProjectPath, "/p/Trip.vornelProject");
    EXPECT_EQ(w.undoLevel(), 0);
}

TEST_F(MainWindowUndo, ClearUndoRemovesEveryTempFolderOnly)
{
    // Each folder has a subfolder, so the removal has to be recursive. "mytemp" shows that the
    // name need only contain "temp", not begin with it. "Temp1" beside "temp1" needs a file system
    // that tells upper from lower case.
    for (const char *name : {"temp0", "temp1", "temp2", "mytemp", "Temp1"})
        ASSERT_TRUE(QDir().mkpath(m_strSettings + name + "/sub"));
    Window().clearUndo();
    for (const char *name : {"temp0", "temp1", "temp2", "mytemp"})
        EXPECT_FALSE(Exists(name)) << name;
    EXPECT_TRUE(Exists("Temp1")) << "the name test is case-sensitive";
    const std::vector<float> values = m_Progress.progressValues();
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
}

// What the close handler does, by the state the window is in.
TEST_F(MainWindowUndo, TheCloseIsRefusedOnlyWhereWorkWouldBeLost)
{
    struct SCase
    {
        int processing;
        int realtime;
        bool unsaved;
        bool filter;
        const char *answer; // the button pressed in the question, or null
        bool failingSave;
        bool closes;
        int questions;
        const char *why;
    };
    // A running calculation or animation refuses the close without a question. Otherwise a
    // question comes only with unsaved work outside filter mode, and then the answer decides;
    // after "Ja" the save must also succeed.
    const SCase cases[] = {
        {1, 0, false, false, nullptr, false, false, 0, "a calculation runs"},
        {0, 1, false, false, nullptr, false, false, 0, "a slider animation runs"},
        {0, 0, false, false, nullptr, false, true, 0, "right after start nothing is asked"},
        {0, 0, true, false, "Abbrechen", false, false, 1, "cancelled"},
        {0, 0, true, false, "Nein", false, true, 1, "the changes are discarded"},
        {0, 0, true, false, "Ja", true, false, 1, "a save that fails keeps the window and the work"},
        {0, 0, true, true, nullptr, false, true, 0, "filter plug-in mode closes silently"},
    };
    QTemporaryDir folder;
    // An ordinary file stands where the failing case needs a folder. No folder can be made beneath
    // a file, so the save fails whatever rights the test runs with.
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const SCase &c : cases)
    {
        // Reset on its own line, because the assignment alone would build the new window while the
        // old one still existed.
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        HDRMainWindow &w = Window();
        // The folder and the missing window.ini are set up after the window is built, so what is
        // found later was done by the close itself.
        ASSERT_TRUE(QDir().mkpath(m_strSettings + "temp0"));
        QFile::remove(m_strSettings + "window.ini");
        if (c.unsaved)
        {
            LoadSeries();
            w.saveProjectAct->setEnabled(true);
        }
        if (c.filter)
            w.m_strPluginType = "FILTER";
        // A folder that cannot be made: the save fails after the "Ja".
        w.m_strProjectPath = c.failingSave ? folder.filePath("file/Trip.vornelProject") : QString();
        // Set only once the window exists and cleared again at the end of each round, so every
        // window is built and destroyed with nothing running.
        MP_UI_SetProcessing(c.processing);
        MP_UI_SetRealtimePreview(c.realtime);
        CScriptedDialogRunner runner;
        if (c.answer)
            runner.Then(CScriptedDialogRunner::PressButton(c.answer));

        EXPECT_EQ(Close(), c.closes) << c.why;
        // The failing save counts one question as well: its error opens no second dialog through
        // the runner.
        EXPECT_EQ(runner.m_Runs.size(), c.questions) << c.why;
        EXPECT_EQ(Exists("temp0"), !c.closes) << "the undo folders go only with the window: " << c.why;
        EXPECT_EQ(Exists("window.ini"), c.closes) << c.why;
        MP_UI_SetProcessing(0);
        MP_UI_SetRealtimePreview(0);
        m_pWindow.reset();
    }
}

// The window was built at 1000 and closes at 900. A plain unsigned difference would wrap round to
// 4294967196, so the result has to be held at zero.
TEST_F(MainWindowUndo, AClockSetBackGivesARunningTimeOfZero)
{
    MP_UI_SetDebugLevel(1);
    g_uClock = 900;
    // Capturing starts after the window was built, so all three lines, the starting time included,
    // are printed during the close.
    testing::internal::CaptureStdout();
    const bool closed = Close();
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(0);
    EXPECT_TRUE(closed);
    EXPECT_NE(out.find("Starting Time: 1000\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Closing  Time: 900\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Difference   : 0 sec\n"), std::string::npos) << out;
}
} // namespace

} // namespace MainWindowUndo_test
