// The colour window: opening without a result, the ways it closes, Escape
// during a pick, the result cache, the project folder and a failure inside
// the update dispatch.
#include "colormodule/ColorModule.h"

#include "app/desktop/DesktopFunctions.h"
#include "colormodule/ColorCircle.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/ColorSidePanels.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/Collapsible.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>

#include <vector>

#include <sys/stat.h>

namespace ColorModule_test
{
using namespace ColorModule;
using testsupport::CScriptedDialogRunner;

namespace
{
// Gives the window a desktop of 1000 x 800 whatever screen the test runs on, so its expected size
// can be written down as numbers.
class CFixedScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1000, 800); }
    QRect AvailableGeometry() override { return Geometry(); }
};

// The main window's current result: a small grey picture, or none.
class CResultSource
{
public:
    CResultSource()
    {
        // The callback captures this and hands out a pointer into m_Pixels. The object must stay
        // at its address while installed, and the destructor has to remove the callback before the
        // members go.
        SetPostProcessingResultSource([this](int &width, int &height) -> uint16_t * {
            width = m_iWidth;
            height = m_iHeight;
            return m_Pixels.empty() ? nullptr : m_Pixels.data();
        });
    }
    ~CResultSource() { SetPostProcessingResultSource(nullptr); }
    void SetResult(int width, int height)
    {
        m_iWidth = width;
        m_iHeight = height;
        // The factors are widened to size_t before multiplying, so the product is not formed in
        // int. Equal values in all three channels make the picture grey. Pointers handed out
        // earlier may be stale after this call.
        m_Pixels.assign(size_t(width) * size_t(height) * 3, 0x8000);
    }
    std::vector<uint16_t> m_Pixels;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// Holds one colour window with a scripted dialog runner in place of a user. SetUp installs the
// desktop and a result before creating the window, and TearDown destroys the window before it
// takes the desktop away again.
class ColorModuleWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // The start hooks give the engine its colour-module entry.
        MP_RegisterEngineStartHooks();
        testsupport::EnsureEngineStarted();
        // The desktop has to be installed before the window is constructed, because the window
        // already has its size, a share of this desktop, before it is first shown.
        IDesktopScreen::Install(&m_Screen);
        m_Source.SetResult(32, 24);
        m_pWindow = std::make_unique<CColorModule>(nullptr);
    }
    void TearDown() override
    {
        m_pWindow.reset();
        // The installed pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        IDesktopScreen::Install(nullptr);
        MP_SetMaskEngineEntries({});
    }

    // Runs Show with one scripted answer; returns its result and the log.
    bool ShowWith(CScriptedDialogRunner::Answer answer, std::string *log = nullptr)
    {
        // The answer is queued first because Show runs the dialog to its end before it returns. An
        // answer queued afterwards would come too late.
        m_Runner.Then(std::move(answer));
        // GoogleTest allows one stdout capture at a time. An answer that wants a capture of its
        // own has to end this one first and leave another running for the read after Show.
        testing::internal::CaptureStdout();
        const bool result = m_pWindow->Show();
        const std::string out = testing::internal::GetCapturedStdout();
        if (log)
            *log = out;
        return result;
    }

    testsupport::CScreenWidthScope m_Width{1920};
    CFixedScreen m_Screen;
    testsupport::CFakeMainWindowServices m_Services;
    CResultSource m_Source;
    CScriptedDialogRunner m_Runner;
    // Declared last and so destroyed first, which keeps the services, the result source and the
    // runner alive for as long as the window exists.
    std::unique_ptr<CColorModule> m_pWindow;
};

// Counts how often the text occurs. The search resumes one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
int Count(const std::string &text, const std::string &what)
{
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}
} // namespace

TEST_F(ColorModuleWindow, TakesNinetyPercentOfTheDesktop)
{
    // Ninety percent of 1000 x 800 gives 900 x 720. The window has this size before it is ever
    // shown.
    EXPECT_EQ(m_pWindow->size(), QSize(900, 720));
    EXPECT_EQ(m_pWindow->windowTitle(), QStringLiteral("Color Adjust Window"));
    // The shortcut starts disabled and is enabled for the length of a pick.
    EXPECT_FALSE(m_pWindow->AbortShortcut()->isEnabled());
}

TEST_F(ColorModuleWindow, NoResultShowsAnErrorAndNoWindow)
{
    // An empty pixel buffer makes the source return a null pointer, which is how the window learns
    // that there is no result.
    m_Source.m_Pixels.clear();
    m_Source.m_iWidth = m_Source.m_iHeight = 0;
    std::string log;
    // The scripted Ok goes to the error message. Had the colour window run as well, there would be
    // a second recorded run and the size check below would fail.
    EXPECT_FALSE(ShowWith(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")), &log));
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, QStringLiteral("Critical Error")) << "only the message ran";
    // The clean-up is logged although the opening failed, so a refused Show also passes through
    // the same release of resources.
    EXPECT_NE(log.find("CColorModule::CleanUp()"), std::string::npos);
    EXPECT_NE(log.find("CColorModule::Show() -> Return value: 0"), std::string::npos);
}

TEST_F(ColorModuleWindow, EveryCloseButTheProgramsReturnsTrue)
{
    // All four closes run on the same window, so each one must also leave it in a state that can
    // be shown again. The cast in the last case holds because the running dialog is the colour
    // window itself.
    const struct
    {
        const char *how;
        CScriptedDialogRunner::Answer answer;
        bool expected;
    } cases[] = {
        {"Escape", CScriptedDialogRunner::Escape(), true},
        {"window close button", CScriptedDialogRunner::Close(), true},
        {"close button", CScriptedDialogRunner::PressButton(QStringLiteral("Schließen")), true},
        {"controlled close", [](QDialog &d) { static_cast<GUI::CDialog &>(d).CloseControlled(); }, false},
    };
    for (const auto &c : cases)
    {
        std::string log;
        EXPECT_EQ(ShowWith(c.answer, &log), c.expected) << c.how;
        EXPECT_NE(log.find(c.expected ? "Return value: 1" : "Return value: 0"), std::string::npos) << c.how;
        EXPECT_FALSE(m_pWindow->isVisible()) << c.how;
    }
}

TEST_F(ColorModuleWindow, EscapeEndsAPickBeforeItCloses)
{
    // The checks sit inside the scripted answer. Without this flag the test would pass even if the
    // runner had not called it.
    bool checked = false;
    const bool result = ShowWith([&](QDialog &) {
        CColorControls *list = m_pWindow->ColorControls();
        // The layer is added first, since the pick needs a layer to act on. The pick then locks
        // the layer list and the page buttons, while the radar, display and histogram panels stay
        // usable.
        list->OnSCNewLayer();
        list->OnSCPickSourceColor();
        EXPECT_TRUE(m_pWindow->IsPicking());
        EXPECT_TRUE(m_pWindow->AbortShortcut()->isEnabled());
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(m_pWindow->PageControls()->isEnabled()) << "the close button waits";
        EXPECT_TRUE(m_pWindow->RadarControls()->isEnabled());
        EXPECT_TRUE(m_pWindow->DisplayControls()->isEnabled());
        EXPECT_TRUE(m_pWindow->HistogrammControls()->isEnabled());

        m_pWindow->reject(); // the window's close button and Escape's key path
        EXPECT_TRUE(m_pWindow->isVisible()) << "no close while a layer picks";

        // The signal is emitted directly, so the test depends on neither keyboard focus nor a
        // native key event. It ends the pick and leaves the window open.
        emit m_pWindow->AbortShortcut()->activated();
        EXPECT_FALSE(m_pWindow->IsPicking());
        EXPECT_FALSE(m_pWindow->AbortShortcut()->isEnabled());
        EXPECT_TRUE(list->isEnabled());
        EXPECT_TRUE(m_pWindow->PageControls()->isEnabled());
        // With the pick over, the same call that was ignored above now closes the window and lets
        // Show return true.
        m_pWindow->reject();
        checked = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(result);
}

TEST_F(ColorModuleWindow, TheCirclesPicturesExistOnlyWhileTheWindowIsOpen)
{
    // The pointer is used after Show has returned. That works because closing the window releases
    // the circle's pictures but keeps the layer and its circle object.
    CColorImage *circle = nullptr;
    std::string log;
    ShowWith(
        [&](QDialog &) {
            // A new layer opens and its circle draws itself at once.
            m_pWindow->ColorControls()->OnSCNewLayer();
            circle = m_pWindow->ColorControls()->Layer(0)->ColorImage();
            EXPECT_TRUE(circle->IsInitialised());
            EXPECT_FALSE(circle->Image().isNull());
            EXPECT_FALSE(CColorImage::BaseCircleImage().isNull());
            m_pWindow->reject();
        },
        &log);
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(circle->IsInitialised());
    EXPECT_TRUE(CColorImage::BaseCircleImage().isNull());
    // The shared base picture is released once per closing, so the log must hold exactly one such
    // message.
    EXPECT_EQ(Count(log, "ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."), 1);

    // The next opening counts the circle again before anything is drawn.
    ShowWith([&](QDialog &) {
        // No layer is added in this opening. The circle left from the first one has to be
        // initialised again by the time the answer runs.
        EXPECT_TRUE(circle->IsInitialised());
        m_pWindow->reject();
    });
    EXPECT_FALSE(circle->IsInitialised());
}

TEST_F(ColorModuleWindow, TheResultIsCalculatedOncePerBlock)
{
    std::string log;
    ShowWith([&](QDialog &) {
        const char *skipped = "CColorModule::CalcImage() -> Calculation skipped since data haven't changed.";
        // Ends the capture started by ShowWith and drops the log of the opening, so that the count
        // below sees just the one explicit call to CalcImage.
        testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        const ColorModule::SColorModuleCalcParams block = m_pWindow->GetViewCalcParams(-1, false);
        EXPECT_TRUE(m_pWindow->CalcImage(block));
        const std::string first = testing::internal::GetCapturedStdout();
        EXPECT_EQ(Count(first, skipped), 1) << "the opening already calculated this block";

        testing::internal::CaptureStdout();
        ColorModule::SColorModuleCalcParams other = block;
        // The new width makes the block unequal to the one last calculated, and the null source
        // makes the engine refuse it. A failed block must not be remembered, or the second try
        // would be skipped as unchanged.
        other.iWidth = 31; // a different block: calculated
        other.pSource = nullptr;
        EXPECT_FALSE(m_pWindow->CalcImage(other)) << "a null source fails in the engine";
        EXPECT_FALSE(m_pWindow->CalcImage(other)) << "and is tried again";
        ColorModule::SColorModuleCalcParams external = block;
        external.eMode = eEXTERNAL;
        external.pSource = nullptr;
        external.pDestination = nullptr;
        EXPECT_TRUE(m_pWindow->CalcImage(external)) << "never calculated, so the null images do not matter";
        const std::string second = testing::internal::GetCapturedStdout();
        // The single skip message belongs to the external block. It equals the cached one in its
        // layers but is turned away because of its mode, and the two failed tries log no skip.
        EXPECT_EQ(Count(second, skipped), 1);
        // ShowWith reads a capture after Show returns, so one has to be running again when this
        // answer ends.
        testing::internal::CaptureStdout();
        m_pWindow->reject();
    });
}

TEST_F(ColorModuleWindow, AFailingUpdateIsShownOncePerOpening)
{
    // Two answers are queued in the order they are needed. The first runs inside the window, and
    // the failing update inside it opens the message box that takes the second.
    m_Runner.Then([&](QDialog &) {
        // The main window's result changes size while the window is open:
        // the view's block no longer fits its buffer.
        m_Source.SetResult(16, 16);
        // The window was opened over a 32 x 24 result and now meets one of 16 x 16. The first
        // update reports the mismatch and the second fails without another message. A second
        // message would add a run to the count below.
        m_pWindow->OnUpdate(eUPDATE_RESULT);
        m_pWindow->OnUpdate(eUPDATE_RESULT);
        EXPECT_TRUE(m_pWindow->isVisible()) << "the window keeps working";
        m_pWindow->reject();
    });
    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(m_pWindow->Show());
    testing::internal::GetCapturedStdout();
    // The message ran inside the window's run, so it is recorded first.
    ASSERT_EQ(m_Runner.m_Runs.size(), 2) << "one message for two failing updates";
    EXPECT_EQ(m_Runner.m_Runs[0].title, QStringLiteral("Critical Error"));
    EXPECT_NE(m_Runner.m_Runs[0].text.indexOf(QStringLiteral("Invalid image metric detected")), -1);
}

TEST_F(ColorModuleWindow, ProjectFolderRoundTrip)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ColorModule"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile foreign(folder + QStringLiteral("/old.dat"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    testing::internal::CaptureStdout();
    // The value 3 differs from the 0 of a cleared window, so finding it after the load proves that
    // it came from the file.
    m_pWindow->DisplayControls()->m_iMMColor = 3;
    ASSERT_TRUE(m_pWindow->SaveProject(nullptr, dir.path()));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/old.dat"))) << "the folder holds only the new state";
    {
        QSettings ini(CColorModule::GetIniFilePath(folder), QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("Layer")).toInt(), 0);
        EXPECT_EQ(ini.value(QStringLiteral("VersionMajor")).toInt(), 1);
        EXPECT_EQ(ini.value(QStringLiteral("VersionMinor")).toInt(), 0);
        EXPECT_EQ(ini.value(QStringLiteral("DisplayControls/m_iMMColor")).toInt(), 3);
        EXPECT_TRUE(ini.value(QStringLiteral("DisplayControls/m_bRealtimeUpdate")).toBool());
    }

    // The state is changed after saving. The load then has to remove the extra layer and bring
    // back the colour mode, not merely leave things as they were.
    m_pWindow->ColorControls()->AddLayer();
    m_pWindow->DisplayControls()->m_iMMColor = 0;
    m_pWindow->LoadProject(nullptr, dir.path());
    EXPECT_EQ(m_pWindow->ColorControls()->LayerCount(), 0);
    EXPECT_EQ(m_pWindow->DisplayControls()->m_iMMColor, 3);

    // A later major version is not ours: the window stays cleared.
    {
        // The settings object lives in its own block because its destructor writes the changes to
        // disk. LoadProject would otherwise read the old file.
        QSettings ini(CColorModule::GetIniFilePath(folder), QSettings::IniFormat);
        ini.setValue(QStringLiteral("VersionMajor"), 2);
        // The file now claims one layer. If the version were ignored, this entry would show up in
        // the layer count below.
        ini.setValue(QStringLiteral("Layer"), 1);
    }
    m_pWindow->LoadProject(nullptr, dir.path());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_pWindow->ColorControls()->LayerCount(), 0);
    EXPECT_TRUE(m_pWindow->DisplayControls()->m_bRealtimeUpdate);
    // The file still holds 3 for this entry, so a 0 here means that nothing was taken from it and
    // the cleared value stands.
    EXPECT_EQ(m_pWindow->DisplayControls()->m_iMMColor, 0);
    EXPECT_EQ(m_pWindow->DisplayControls()->m_iPMColor, 0);
    EXPECT_FALSE(m_pWindow->DisplayControls()->Collapsible()->isExpanded());

    // A FIFO in the file's place would hold the GUI thread: it reads as no
    // file, the window stays cleared.
    const QString ini = CColorModule::GetIniFilePath(folder);
    // The regular file has to go first, since mkfifo fails when the path already exists.
    ASSERT_TRUE(QFile::remove(ini));
    // Opening a FIFO for reading normally waits until some process opens it for writing. No one
    // does here, so a plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    // The extra layer makes the clearing visible, as the list was already empty after the previous
    // load.
    m_pWindow->ColorControls()->AddLayer();
    testing::internal::CaptureStdout();
    m_pWindow->LoadProject(nullptr, dir.path());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_pWindow->ColorControls()->LayerCount(), 0);
}

TEST_F(ColorModuleWindow, ASaveThatCannotMakeItsFolderFails)
{
    QTemporaryDir dir;
    // A file where the folder should be.
    QFile blocker(dir.filePath(QStringLiteral("ColorModule")));
    // Opening the file for writing creates it on disk. A directory of the same name can then no
    // longer be made, whatever rights the test runs with.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_pWindow->SaveProject(nullptr, dir.path()));
    testing::internal::GetCapturedStdout();
}

} // namespace ColorModule_test
