// The benchmark: its phases and the operator records they run, the forced
// engine settings of a frame, the figures, score and stars of the page, the
// speedometer's needle, the window's sizes, and the main window running it
// from its menu. Time and the operators are scripted: a clock moved by hand
// and a runner that records each call and advances the clock by the
// operator's time.
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_OperationGuard.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/TickSource.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "options/BenchmarkFigures.h"
#include "options/HDRBenchmarkWindow.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace BenchmarkWindow_test
{
namespace
{
// A clock that stands still until a test moves it. Ticks and milliseconds are the same number,
// `m_dNow`, so after a start tick of 0 the clock's value is the elapsed time. It installs itself
// as the tick source and puts null back at its end, so the lives of two such clocks must not
// overlap.
class CHandClock : public ITickSource
{
public:
    CHandClock() { ITickSource::Install(this); }
    ~CHandClock() override { ITickSource::Install(nullptr); }
    double Ticks() override { return m_dNow; }
    double ElapsedMs(double ticks) override { return m_dNow - ticks; }
    double m_dNow = 0.0;
};

// One operator call as the runner saw it. `record` keeps only the address, to tell whether two
// calls shared a record; `params` is a copy of the contents, which stays as it was when the record
// is filled again for a later frame.
struct SRun
{
    std::string kernel;
    const MP_Params *record;
    MP_Params params;
    float quality, sampleRate, kernelExponent;
    int luminancePerPixel, debugLevel;
};

// Records every operator run with the engine settings it saw, and takes
// `m_fRunMs` of the hand clock's time.
class CRecordingRunner : public IKernelRunner
{
public:
    explicit CRecordingRunner(CHandClock &clock) : m_Clock(clock) {}
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination, int, int,
                  MP_Params *params, int progressStep, float, float, bool upload, bool readBack) override
    {
        EXPECT_EQ(width, 768);
        EXPECT_EQ(height, 768);
        EXPECT_EQ(source, destination) << "the operator works in place";
        EXPECT_EQ(progressStep, -1);
        EXPECT_TRUE(upload && readBack);
        // The settings are read during the call because the window forces them only for the length
        // of a frame; read afterwards they would show the user's values.
        m_Runs.push_back({kernelName, params, *params, MP_UI_GetQuality(), MP_UI_GetSampleRate(),
                          MP_UI_GetKernelExponent(), MP_UI_GetLuminancePerPixel(), MP_UI_GetDebugLevel()});
        // Each call costs 10 ms by default, so a frame with two operators ends 20 ms after it
        // began.
        m_Clock.m_dNow += m_fRunMs;
        return 0;
    }
    std::vector<SRun> m_Runs;
    float m_fRunMs = 10.0f;

private:
    CHandClock &m_Clock;
};

// Holds a window whose frames a test can call by itself. The members are built in the order
// written: the application first, since no widget can exist without it, then screen width,
// services, clock and runner, and the window last, so that it finds them in place and is destroyed
// before them.
class BenchmarkWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.SetKernelRunner(&m_Runner);
        // With a start tick of 0 on the hand clock, the value given to FrameAt is the elapsed time
        // of the run in milliseconds.
        m_Window.m_dStartTicks = 0.0;
    }
    // A frame leaves diagnostics at level 1, as the program does.
    void TearDown() override { MP_UI_SetDebugLevel(m_iDebugLevel); }
    // One frame that starts at `t` ms of the run.
    void FrameAt(double t)
    {
        m_Clock.m_dNow = t;
        m_Window.calcView();
    }
    // Counts in the text the window built and not in the browser's toHtml(), which Qt writes anew
    // in its own markup, so the searched tags would not match.
    int Count(const QString &text) const { return int(m_Window.m_strResultHtml.count(text)); }

    // The comma expression makes the call run while the members are being initialised; SetUp would
    // be too late, because `m_Window` is built before it.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    int m_iDebugLevel = MP_UI_GetDebugLevel();
    testsupport::CScreenWidthScope m_Width{1920};
    testsupport::CFakeMainWindowServices m_Services;
    CHandClock m_Clock;
    CRecordingRunner m_Runner{m_Clock};
    HDRBenchmarkWindow m_Window{nullptr};
};
} // namespace

TEST_F(BenchmarkWindow, EachMomentRunsItsPhasesOperatorAndOnlyInsideAPhaseIsCounted)
{
    // The phases last 5000 ms each and leave out their bounds: 4999 is still the first phase, 5000
    // belongs to none and 5001 to the second. After 25000 the final stage runs two operators, and
    // its frames are not counted.
    const struct
    {
        double t;
        std::vector<std::string> kernels;
    } cases[] = {
        {0, {}},     {5000, {}},  {10000, {}}, {15000, {}}, {20000, {}}, {25000, {}}, // bounds run nothing
        {4999, {"MP_calcPixelPlastics"}},
        {5001, {"MP_calcPixelRotate"}},
        {12000, {"MP_calcPixelLocalContrast"}},
        {19999, {"MP_calcPixelHueShift"}},
        {24999, {"MP_calcPixelPencilPaint"}},
        {25001, {"MP_calcPixelRotate", "MP_calcPixelWarp"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.t);
        m_Runner.m_Runs.clear();
        // Cleared for each case, so that the sums below describe a single frame.
        m_Window.m_fPhaseStats = {};
        FrameAt(c.t);
        std::vector<std::string> ran;
        for (const SRun &run : m_Runner.m_Runs)
            ran.push_back(run.kernel);
        EXPECT_EQ(ran, c.kernels);
        float frames = 0.0f, time = 0.0f;
        for (const auto &stats : m_Window.m_fPhaseStats)
        {
            frames += stats[0];
            time += stats[1];
        }
        // A frame that starts inside a phase counts in full even when it ends outside: the one at
        // 4999 ends at 5009 and still adds one frame of 10 ms.
        const bool measured = !c.kernels.empty() && c.t < 25000;
        EXPECT_EQ(frames, measured ? 1.0f : 0.0f);
        EXPECT_EQ(time, measured ? 10.0f : 0.0f) << "the frame time covers the operator runs";
    }
    // The final stage runs both operators on one record and swings the tile.
    ASSERT_EQ(m_Runner.m_Runs.size(), 2u);
    // The recorder is cleared before each case, so these are the runs of the last one, 25001 ms;
    // that case has to stay at the end of the table.
    EXPECT_EQ(m_Runner.m_Runs[0].record, m_Runner.m_Runs[1].record);
    // The cosine of so small an angle is 1 in float precision, so the expected position is 3071,
    // the far end of the swing.
    EXPECT_FLOAT_EQ(m_Window.m_fScrollPos, 3071.0f * (0.5f + 0.5f * std::cos(0.000057f)));
}

// The timer fires inside another operation's progress report on this thread
// (the picture being developed lets the event loop run): that frame runs no
// operator and counts nothing; the next one, after the operation, does.
TEST_F(BenchmarkWindow, AFrameInsideARunningOperationWaitsForTheNextTurn)
{
    {
        // The scope marks an operation as running until the block closes. The frame after it uses
        // the same moment, 12000 ms, so only the running operation can explain the different
        // outcome.
        const MP_EngineOperationScope running(0);
        FrameAt(12000);
        EXPECT_TRUE(m_Runner.m_Runs.empty());
        for (const auto &stats : m_Window.m_fPhaseStats)
            EXPECT_EQ(stats[0], 0.0f);
    }
    FrameAt(12000);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1u);
    EXPECT_EQ(m_Runner.m_Runs[0].kernel, "MP_calcPixelLocalContrast");
}

TEST_F(BenchmarkWindow, AFrameForcesTheEngineSettingsAndFillsTheRecordOfItsMoment)
{
    const float quality = MP_UI_GetQuality(), sampleRate = MP_UI_GetSampleRate(),
                exponent = MP_UI_GetKernelExponent();
    const int perPixel = MP_UI_GetLuminancePerPixel();
    // The values differ from those the frame is expected to force, and diagnostics start at 2, so
    // neither a setting left alone nor a level merely put back could pass.
    MP_UI_SetQuality(0.8f);
    MP_UI_SetSampleRate(0.9f);
    MP_UI_SetKernelExponent(2.0f);
    MP_UI_SetLuminancePerPixel(3);
    MP_UI_SetDebugLevel(2);
    FrameAt(1000);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1u);
    const SRun &run = m_Runner.m_Runs[0];
    EXPECT_EQ(run.quality, 0.25f);
    EXPECT_EQ(run.sampleRate, 0.45f);
    EXPECT_EQ(run.kernelExponent, 3.5f);
    EXPECT_EQ(run.luminancePerPixel, 0);
    EXPECT_EQ(run.debugLevel, 0);
    const MP_Params &p = run.params;
    EXPECT_FLOAT_EQ(p.p[0][0], 0.6f);
    EXPECT_NEAR(p.p[1][0], 0.998750f, 1e-6f);
    EXPECT_NEAR(p.p[2][0], 0.891663f, 1e-6f);
    EXPECT_NEAR(p.p[2][1], 0.810805f, 1e-6f);
    EXPECT_EQ(p.p[3][0], 0.0f);
    EXPECT_EQ(p.p[3][1], 100.0f);
    for (float value : p.p[4])
        ASSERT_EQ(value, 0.0f) << "no geometry";
    EXPECT_FLOAT_EQ(p.lummin, 0.1f);
    EXPECT_FLOAT_EQ(p.lummax, 0.9f);
    EXPECT_FLOAT_EQ(p.previewscalingfactor, 1.0f);
    // The exponent reaches the operator twice, as an engine setting and inside the record; both
    // have to be the forced 3.5 and not the user's 2.
    EXPECT_EQ(p.kernel_exponent, 3.5f);
    // The user's values come back, with diagnostics at level 1.
    EXPECT_EQ(MP_UI_GetQuality(), 0.8f);
    EXPECT_EQ(MP_UI_GetSampleRate(), 0.9f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(MP_UI_GetLuminancePerPixel(), 3);
    EXPECT_EQ(MP_UI_GetDebugLevel(), 1);
    // The settings outlive the window, so the values found at the start go back for later tests;
    // the diagnostics level is left to TearDown.
    MP_UI_SetQuality(quality);
    MP_UI_SetSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
    MP_UI_SetLuminancePerPixel(perPixel);
}

TEST(BenchmarkFigures, FiguresScoreAndStarsByTable)
{
    // Three frames in 30 ms are the same rate as one frame in 10 ms, so this is also the figure
    // the page shows for a phase with {1, 10}.
    EXPECT_EQ(QString::asprintf("%6.2f", double(BenchmarkFigure(3.0f, 30.0f))), QStringLiteral("150.98"));
    // No frames in no time has to give 0 and not the NaN of 0 / 0, which would spoil the text and
    // the score.
    EXPECT_EQ(BenchmarkFigure(0.0f, 0.0f), 0.0f);
    const float figure = BenchmarkFigure(1.0f, 10.0f);
    EXPECT_EQ(QString::asprintf("%6.0f", double(BenchmarkScore({figure, figure, figure, figure, figure}))),
              QStringLiteral(" 10468"));
    // Neighbouring rows sit on both sides of a limit: 999.9 is one star and 1000 a quarter more,
    // 1699 ends in a half and 1700 in three quarters, 15999 is still 4.75 and 16000 the full five.
    const struct
    {
        float score;
        const char *row;
    } cases[] = {
        {999.9f, "1F 4E (1/5)"},    {1000.0f, "1F 1Q 3E (1.25/5)"}, {1699.0f, "1F 1H 3E (1.5/5)"},
        {1700.0f, "1F 1T 3E (1.75/5)"}, {9800.0f, "4F 1E (4/5)"},   {10468.0f, "4F 1E (4/5)"},
        {15999.0f, "4F 1T (4.75/5)"}, {16000.0f, "5F (5/5)"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.score);
        QString row = StarRowHtml(StarRating(c.score));
        // Shortened: F full, Q quarter, H half, T three quarters, E empty.
        for (const auto &[picture, letter] : {std::pair{"Star100", "F"}, std::pair{"Star025", "Q"},
                                              std::pair{"Star050", "H"}, std::pair{"Star075", "T"},
                                              std::pair{"Star000", "E"}})
        {
            // A score of 1000 has one Star100, one Star025 and three Star000. Each kind found is
            // removed and its count put in front, which leaves "3E 1Q 1F (1.25/5)"; a kind that is
            // not found adds no part.
            const QString tag = QStringLiteral("<img src=\":images/%1.png\">").arg(QLatin1String(picture));
            const int n = int(row.count(tag));
            row.replace(tag, QString());
            if (n)
                row.prepend(QStringLiteral("%1%2 ").arg(n).arg(QLatin1String(letter)));
        }
        // The letters were prepended in reverse picture order.
        QStringList parts = row.split(' ', Qt::SkipEmptyParts);
        // Once the pictures are gone only the caption may be left in the row; any other text would
        // stay as a further part and fail the comparison.
        const QString caption = parts.takeLast();
        std::reverse(parts.begin(), parts.end());
        EXPECT_EQ(parts.join(' ') + QStringLiteral(" ") + caption, QString::fromLatin1(c.row));
    }
}

TEST_F(BenchmarkWindow, ThePageShowsCountedPhasesAndTheResultAfterTheLastPhase)
{
    for (auto &stats : m_Window.m_fPhaseStats)
        stats = {1.0f, 10.0f};
    m_Window.m_fPhaseStats[2] = {0.0f, 0.0f}; // a phase without frames
    // 7000 ms lies in the second phase, so one block carries the mark of the running phase while
    // the third, without frames, is left out and four figures remain.
    m_Window.m_dElapsedMs = 7000.0;
    m_Window.BuildResultHtml();
    EXPECT_EQ(Count(QStringLiteral("150.98 ")), 4);
    EXPECT_EQ(Count(QStringLiteral("Details extrahieren")), 0) << "no block for a phase without frames";
    EXPECT_EQ(Count(QStringLiteral("<font color=\"#4f0f0f\">")), 1) << "the running phase is marked";
    EXPECT_EQ(Count(QStringLiteral("Ihr Ergebnis")), 0);

    // Past the last phase the score follows; the empty phase adds nothing.
    m_Window.m_fPhaseStats[2] = {1.0f, 10.0f};
    m_Window.m_dElapsedMs = 25001.0;
    m_Window.BuildResultHtml();
    // Five equal figures of 150.98 make the score 10468, which the star table rates at four: four
    // full pictures and one empty one.
    EXPECT_EQ(Count(QStringLiteral("150.98 ")), 5);
    EXPECT_EQ(Count(QStringLiteral(" 10468 ")), 1);
    EXPECT_EQ(Count(QStringLiteral("<img src=\":images/Star100.png\">")), 4);
    EXPECT_EQ(Count(QStringLiteral("<img src=\":images/Star000.png\">")), 1);
    EXPECT_EQ(Count(QStringLiteral(" (4/5)")), 1);
    EXPECT_EQ(Count(QStringLiteral("<font color")), 0) << "no phase runs any more";

    // Text size index 3: spacers 5, title, system line and phases 6, the
    // result 7, the heading 8.
    m_Window.m_pTextSizeComboBox->setCurrentIndex(3);
    for (int size : {5, 6, 7, 8})
        EXPECT_GT(Count(QStringLiteral("<font size=\"%1\">").arg(size)), 0) << size;
    // The other checks read the window's string; this one shows that the page also reached the
    // browser.
    EXPECT_EQ(m_Window.m_pResultBrowser->toHtml().contains(QStringLiteral("10468")), true);
}

TEST_F(BenchmarkWindow, WithoutAFrameJustAfterTheLastPhaseTheResultWaitsForTheTextSize)
{
    // One frame in each of the five phases, so the later result has a figure for all of them.
    for (double t : {1000.0, 6000.0, 11000.0, 16000.0, 21000.0})
        FrameAt(t);
    FrameAt(25300.0); // a slow machine: no frame between 25000 and 25250
    EXPECT_EQ(Count(QStringLiteral("Ihr Ergebnis")), 0);
    EXPECT_EQ(Count(QStringLiteral("Skizze")), 1);
    // The clock has not moved and no frame is run: the change of text size alone builds the page
    // for the present elapsed time, which is past the last phase, and so brings up the result.
    m_Window.m_pTextSizeComboBox->setCurrentIndex(2);
    EXPECT_EQ(Count(QStringLiteral("Ihr Ergebnis")), 1);
}

TEST(BenchmarkNeedle, AngleEasingAndColour)
{
    // The greater argument takes the needle nearer to -120, the red end of the colours checked
    // below.
    EXPECT_NEAR(NeedleAngle(100.0f), -40.1f, 0.05f);
    EXPECT_NEAR(NeedleAngle(1000.0f), -96.9f, 0.05f);
    // From -120 to -20 is 100 degrees, and 7.5 % of that moves the needle to -112.5.
    EXPECT_FLOAT_EQ(EaseNeedleAngle(-120.0f, -20.0f), -112.5f) << "7.5 % of the way per paint";
    EXPECT_EQ(NeedleColour(-120.0f), QColor(255, 0, 0));
    EXPECT_EQ(NeedleColour(0.0f), QColor(255, 255, 0));
    EXPECT_EQ(NeedleColour(120.0f), QColor(0, 255, 0));
    // A tiny third argument still moves one column, in either direction, and a large one stops at
    // the target. At the target itself the least step must not apply, or the picture would never
    // come to rest.
    EXPECT_EQ(ScrollTowards(0.0f, 768.0f, 0.1f), 1.0f) << "at least one column";
    EXPECT_EQ(ScrollTowards(760.0f, 768.0f, 1000.0f), 768.0f) << "never past the target";
    EXPECT_EQ(ScrollTowards(800.0f, 768.0f, 0.1f), 799.0f);
    EXPECT_EQ(ScrollTowards(5.0f, 5.0f, 10.0f), 5.0f);
}

TEST_F(BenchmarkWindow, ShownItRunsOnATimerUntilTheExitButtonResetsTheNeedleAndCloses)
{
    // Both angles are moved away from -120, so that the last check shows the button's reset and
    // not a value left from the start.
    m_Window.m_pSpeedometer->m_fNeedleAngle = m_Window.m_pSpeedometer->m_fNeedleAngleShown = -10.0f;
    m_Window.show();
    EXPECT_EQ(m_Window.m_pSpeedometer->size(), QSize(768, 768));
    EXPECT_EQ(m_Window.m_pResultBrowser->size(), QSize(450, 768));
    EXPECT_EQ(m_Window.m_pTextSizeComboBox->size(), QSize(450, 24));
    EXPECT_EQ(m_Window.m_pExitButton->size(), QSize(90, 34));
    for (QWidget *widget : {static_cast<QWidget *>(m_Window.m_pSpeedometer),
                            static_cast<QWidget *>(m_Window.m_pResultBrowser),
                            static_cast<QWidget *>(m_Window.m_pTextSizeComboBox),
                            static_cast<QWidget *>(m_Window.m_pExitButton)})
        EXPECT_TRUE(widget->isVisible());
    ASSERT_NE(m_Window.m_pTimer, nullptr);
    EXPECT_TRUE(m_Window.m_pTimer->isActive());
    // No event loop has run since show(), so the picture cannot come from a timer tick.
    EXPECT_FALSE(m_Window.m_pSpeedometer->pixmap().isNull()) << "the first frame is shown at once";
    m_Window.m_pExitButton->click();
    EXPECT_FALSE(m_Window.isVisible());
    // The pointer has to be null and not just the timer stopped, so code that asks whether the
    // benchmark is running must test the pointer first.
    EXPECT_EQ(m_Window.m_pTimer, nullptr);
    EXPECT_EQ(m_Window.m_pSpeedometer->m_fNeedleAngleShown, -120.0f);
}

TEST(BenchmarkMainWindow, TheMenuEntryRunsTheRegisteredWindow)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width{1920};
    // Registered before the main window is built, because the window is looked up among its
    // children straight after construction, before the menu is used.
    RegisterMainWindowDialog(
        {"benchmark_window", [](QWidget *mainWindow) -> QDialog * { return new HDRBenchmarkWindow(mainWindow); }});
    {
        HDRMainWindow main(0, QString(), QString());
        const auto windows = main.findChildren<HDRBenchmarkWindow *>();
        ASSERT_EQ(windows.size(), 1);
        EXPECT_EQ(windows.front()->objectName(), "benchmark_window");
        // A runner that never starts the operators: the window is closed
        // by its exit button before its first timer tick.
        CHandClock clock;
        CRecordingRunner runner(clock);
        windows.front()->SetKernelRunner(&runner);
        testsupport::CScriptedDialogRunner dialogs;
        bool running = false;
        // The script runs while the dialog is open. The timer's state has to be noted there, ahead
        // of the click, since the exit button lets go of the timer.
        dialogs.Then([&](QDialog &dialog) {
            auto &shown = static_cast<HDRBenchmarkWindow &>(dialog);
            running = shown.m_pTimer && shown.m_pTimer->isActive();
            shown.m_pExitButton->click();
        });
        main.benchmarkAct->trigger();
        ASSERT_EQ(dialogs.m_Runs.size(), 1u);
        EXPECT_EQ(dialogs.m_Runs[0].title, "Benchmark Window Title");
        EXPECT_FALSE(dialogs.m_Runs[0].leftOpen);
        EXPECT_TRUE(running);
    }
    // The registered maker outlives the main window, so it is removed here for later tests, after
    // the inner block has destroyed the window made from it.
    ClearMainWindowDialogs();
}
} // namespace BenchmarkWindow_test
