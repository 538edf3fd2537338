// The progress service: the weighted bar, the drop and freeze rules, the
// display option, the show delay on an injected clock, nested scopes, the
// error prompt with a scripted continue press, reports from several threads
// and the remembered window position.
#include "gui/toolkit/GuiThreadCall.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "gui/toolkit/ProgressWindow.h"
#include "gui/toolkit/PushButtons.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace ProgressService_test
{
namespace
{
// Stands in for the program's options with one stored value. Tests change m_Index before they open
// a scope, because the scope's delay and window depend on what is stored at that moment.
class CFixedProgressOption : public IOptions
{
public:
    QVariant Value(const QString &key) const override
    {
        // Another key gets an invalid QVariant, the same answer as an unset option. Storing
        // QVariant() in m_Index therefore imitates a missing progress option.
        return key == QLatin1String(kProgressBarOptionKey) ? m_Index : QVariant();
    }
    // Index 3 leaves the caller's delay as it is, so a scope opened with delay 0 in these tests
    // shows its window at once.
    QVariant m_Index = 3;
};

// Gives the tests a GUI application, a fixed option, a hand-driven clock and a main window of
// known geometry. Option and clock are installed globally and refer to members of this fixture, so
// TearDown has to uninstall both before the members are destroyed.
class ProgressServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        IOptions::Install(&m_Options);
        // A clock that moves only when the test moves it: the show delay
        // never passes by itself.
        SetProgressClock([this] { return m_iNow.load(); });
        // The remembered position outlives a single window. Without this reset, a window moved in
        // one test would open off-centre in a later test that expects it centred.
        HDRProgressWindow::ForgetRememberedPosition();
        // QRect counts the last pixel as inside, so x runs from 100 to 899 and y from 100 to 699.
        // The integer centre is (499, 399), which the centring check relies on.
        m_Services.m_Geometry = QRect(100, 100, 800, 600);
    }
    void TearDown() override
    {
        // Lets calls that are still queued run while the test's clock and option are installed.
        QCoreApplication::processEvents();
        SetProgressClock(nullptr);
        IOptions::Install(nullptr);
    }

    // Hidden windows are counted too, since topLevelWidgets does not filter by visibility. A
    // result of 0 therefore means that no progress window exists, not merely that none can be
    // seen.
    static int ProgressWindowCount()
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<HDRProgressWindow *>(widget) != nullptr;
        return count;
    }

    CFixedProgressOption m_Options;
    testsupport::CFakeMainWindowServices m_Services;
    // Milliseconds. Atomic because the concurrency test advances it from four threads while the
    // installed clock function may be reading it.
    std::atomic<std::int64_t> m_iNow{100000};
};

// One row of the bar test: what to announce, register and report, and the bar value in whole
// percent that must come out.
struct SBarCase
{
    const char *why;
    int expectedSteps;
    std::vector<std::pair<int, bool>> registrations; // code, freeze
    std::vector<std::pair<int, float>> reports;      // code, fraction
    int bar;
};

TEST_F(ProgressServiceTest, BarCombinesWeightedSteps)
{
    // The bar is the weighted sum of the fractions divided by the total weight. In the third row
    // weight 0.5 is done and weight 1 is not, so 0.5 / 1.5 gives 33. In the second row, one
    // finished step of three announced also gives 33. In the freeze row only code 11 counts, so
    // its 0.25 gives 25 and the finished code 1 adds nothing.
    const SBarCase cases[] = {
        {"one step of weight 1 at half", 1, {{1, false}}, {{1, 0.5f}}, 50},
        {"two announced steps not registered hold the bar", 3, {{1, false}}, {{1, 1.0f}}, 33},
        {"weight 0.5 done, weight 1 not started", 1, {{3, false}, {5, false}}, {{3, 1.0f}, {5, 0.0f}}, 33},
        {"a step's progress never decreases", 1, {{1, false}}, {{1, 0.6f}, {1, 0.4f}}, 60},
        {"an unregistered code moves nothing", 1, {{1, false}}, {{2, 0.9f}}, 0},
        {"registrations after a freeze are ignored", 1, {{11, true}, {1, false}}, {{1, 1.0f}, {11, 0.25f}}, 25},
        {"a repeated registration adds no step", 1, {{4, false}, {4, false}}, {{4, 0.5f}}, 50},
    };
    for (const SBarCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // A fresh scope per row. It ends with the loop body, so steps and fractions of one row do
        // not leak into the next, although several rows reuse code 1.
        HDRProgressThread scope(c.expectedSteps, 0);
        ASSERT_NE(scope.window(), nullptr);
        for (const auto &[code, freeze] : c.registrations)
            ProgressRegisterStep(code, freeze);
        for (const auto &[code, fraction] : c.reports)
            ProgressUpdate(code, fraction);
        // Reports reach the window through queued connections, so the bar still has its old value
        // until the events have run.
        QCoreApplication::processEvents();
        EXPECT_EQ(scope.window()->bar()->value(), c.bar);
    }
}

// Drives the window directly, without a scope, so the results depend on receiveMessage alone and
// need no event processing.
TEST_F(ProgressServiceTest, WindowKeepsBarAtOverallZeroAndColoursBySeverity)
{
    HDRProgressWindow window(QStringLiteral("Fortschritt"));
    SMessage message;
    window.receiveMessage(message, 0.5f);
    window.receiveMessage(message, 0.0f);
    // An overall progress of 0 is stored, but the bar stays at the 50 it had reached.
    EXPECT_EQ(window.bar()->value(), 50);
    EXPECT_EQ(window.overallProgress(), 0.0f);

    // Severities 1 and 2 have their own colours. The unknown severity 7 falls back to the colour
    // of severity 0, yet still counts as the highest one seen.
    const struct
    {
        int severity;
        const char *colour;
    } lines[] = {{0, "#80ff80"}, {1, "#ffff80"}, {2, "#ff8080"}, {7, "#80ff80"}};
    for (const auto &line : lines)
    {
        message.severity = line.severity;
        message.text = QStringLiteral("Zeile %1").arg(line.severity);
        // A negative fraction carries no progress: the line is logged and the bar still reads 50
        // at the end.
        window.receiveMessage(message, -1.0f);
        const QString html = window.log()->toHtml();
        const int at = html.lastIndexOf(message.text);
        ASSERT_GE(at, 0);
        // Both searches run backwards from the text. The colour must be found after the nearest
        // "<p", which places it in this line's own paragraph. A colour from an earlier line, or
        // the -1 of a failed search, would be smaller and fail the check.
        EXPECT_GT(html.lastIndexOf(QLatin1String(line.colour), at), html.lastIndexOf(QLatin1String("<p"), at))
            << "severity " << line.severity;
    }
    EXPECT_EQ(window.highestSeverity(), 7u);
    EXPECT_EQ(window.bar()->value(), 50);
}

TEST_F(ProgressServiceTest, DisplayOffShowsNothingButEngineProgressMoves)
{
    m_Options.m_Index = 0;
    // The engine's progress value is global and survives a scope, so it is cleared before the test
    // and again afterwards.
    MP_UI_ResetProgress();
    {
        HDRProgressThread scope(1, 0);
        EXPECT_EQ(scope.window(), nullptr);
        EXPECT_FALSE(scope.isRunning());
        ProgressRegisterStep(1, false);
        ProgressUpdate(1, 0.4f);
        // Severity 2 would make a scope with a window wait for the continue button. Here it must
        // have no such effect, or the test would hang when the scope ends.
        ProgressMessageText(1, QStringLiteral("nichts"), 2);
        EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.4f);
        EXPECT_EQ(ProgressWindowCount(), 0);
    }
    // Nothing waits for a continue press either: the scope just ended.
    MP_UI_ResetProgress();
}

TEST_F(ProgressServiceTest, ShowDelayFollowsTheOption)
{
    // Option 1 turns a caller's 0 into 500 ms and option 2 turns 125 into 1000 ms. Option 3 hands
    // the caller's value through, shown with two different values so that a constant cannot pass.
    const struct
    {
        int option, callerDelay, delay;
    } cases[] = {{1, 0, 500}, {2, 125, 1000}, {3, 125, 125}, {3, 1000, 1000}};
    for (const auto &c : cases)
    {
        m_Options.m_Index = c.option;
        // The option has to be set before this line. The scope also has to end within the loop
        // body, since a scope opened inside another gets no window of its own.
        HDRProgressThread scope(1, c.callerDelay);
        EXPECT_EQ(scope.showDelay(), c.delay) << "option " << c.option;
    }
    // No stored option reads as "always", the caller's delay.
    m_Options.m_Index = QVariant();
    HDRProgressThread scope(1, 250);
    EXPECT_NE(scope.window(), nullptr);
    EXPECT_EQ(scope.showDelay(), 250);
}

TEST_F(ProgressServiceTest, OperationEndingWithinTheDelayNeverShowsItsWindow)
{
    m_Options.m_Index = 1; // half a second
    std::atomic<int> shows{0};
    {
        HDRProgressThread scope(1, 0);
        ASSERT_NE(scope.window(), nullptr);
        // A lambda connected without a receiver object runs in the thread that emits the signal,
        // hence the atomic counter.
        QObject::connect(&scope, &HDRProgressThread::showWindow, [&shows] { ++shows; });
        ProgressRegisterStep(1, false);
        ProgressUpdate(1, 1.0f);
        // The step is complete, but the test clock has not moved, so the 500 ms have not passed
        // and the window stays hidden.
        EXPECT_FALSE(scope.window()->isVisible());
    }
    // Anything still queued gets its chance to run before the counts are read, so a late show
    // would be noticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(shows.load(), 0);
    EXPECT_EQ(ProgressWindowCount(), 0);
}

// The progress window takes the activation while it shows. Where nothing
// gave it back, the window the user worked in stayed inactive and its
// window shortcuts (F11 to bring the interface back) did nothing.
TEST_F(ProgressServiceTest, TheWindowWorkedInIsActiveAgainAfterwards)
{
    QWidget worked;
    worked.show();
    worked.activateWindow();
    // The window must really be active first. Otherwise the last two checks would say nothing
    // about the activation being given back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&worked));
    {
        HDRProgressThread scope(1, 0);
        ASSERT_NE(scope.window(), nullptr);
        scope.window()->activateWindow();
        // Confirms that the progress window has taken the activation, so that there is something
        // to return when the scope ends.
        ASSERT_TRUE(QTest::qWaitForWindowActive(scope.window()));
    }
    // Activation changes arrive asynchronously from the window system, so the check allows up to a
    // second.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&worked, 1000));
    EXPECT_EQ(QApplication::activeWindow(), &worked);
}

// Neither a report nor event processing comes before the visibility check, so the constructor
// itself must have shown the window.
TEST_F(ProgressServiceTest, NoDelayShowsTheWindowBeforeTheFirstReport)
{
    HDRProgressThread scope(1, 0);
    ASSERT_NE(scope.window(), nullptr);
    EXPECT_TRUE(scope.window()->isVisible());
    // Both names travel through queued connections.
    EXPECT_EQ(QMetaType::fromName("f32").id(), QMetaType::Float);
    EXPECT_TRUE(QMetaType::fromName("SMessage").isValid());
    EXPECT_EQ(scope.window()->windowTitle(), QStringLiteral("Fortschritt"));
    EXPECT_EQ(scope.window()->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(scope.window()->log()->isVisible());
    EXPECT_TRUE(scope.window()->waitIcon()->isVisible());
    // Centred on the main window.
    EXPECT_EQ(scope.window()->frameGeometry().center(), QPoint(499, 399));
    // The title is added behind the fixed one with a blank between, and like the reports it needs
    // the events to run first.
    ProgressSetTitle(QStringLiteral("Ladevorgang"));
    QCoreApplication::processEvents();
    EXPECT_EQ(scope.window()->windowTitle(), QStringLiteral("Fortschritt Ladevorgang"));
    // The user cannot close it.
    EXPECT_FALSE(scope.window()->close());
    EXPECT_TRUE(scope.window()->isVisible());
}

// A scope opened while another is active takes over nothing: it has no window and does not run.
// Reports made inside it move the outer bar, and its end must not stop the outer scope.
TEST_F(ProgressServiceTest, NestedScopeLeavesTheActiveOneAlone)
{
    HDRProgressThread outer(1, 0);
    ProgressRegisterStep(1, false);
    HDRProgressWindow *window = outer.window();
    ASSERT_NE(window, nullptr);
    {
        HDRProgressThread inner(1, 0);
        EXPECT_EQ(inner.window(), nullptr);
        EXPECT_FALSE(inner.isRunning());
        EXPECT_EQ(ProgressWindowCount(), 1);
        ProgressUpdate(1, 0.5f);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->bar()->value(), 50);
    }
    EXPECT_EQ(outer.window(), window);
    EXPECT_TRUE(outer.isRunning());
    EXPECT_TRUE(window->isVisible());
    // The outer scope still accepts reports after the inner one has gone, and the bar moves on
    // from 50 to 80.
    ProgressUpdate(1, 0.8f);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->bar()->value(), 80);
}

TEST_F(ProgressServiceTest, ErrorWaitsForTheContinuePress)
{
    HDRProgressThread scope(1, 0);
    // The QPointer turns null when the window is deleted, so both the queued press and the checks
    // after ProgressStop can tell whether it still exists.
    QPointer<HDRProgressWindow> window = scope.window();
    ASSERT_TRUE(window);
    ProgressRegisterStep(5, false);
    ProgressMessageText(5, QStringLiteral("Datei kaputt"), 2);

    // The scripted press: it runs once the end of the operation pumps
    // events, which only happens while the prompt waits.
    bool promptShownAtPress = false;
    // The press must be queued before ProgressStop, because that call does not return until the
    // prompt is answered. A direct click here would come before the prompt was shown.
    QMetaObject::invokeMethod(
        qApp,
        [window, &promptShownAtPress] {
            if (!window)
                return;
            promptShownAtPress = window->continueButton()->isVisible() && !window->waitIcon()->isVisible();
            window->continueButton()->click();
        },
        Qt::QueuedConnection);
    ProgressStop();
    EXPECT_TRUE(promptShownAtPress);
    EXPECT_FALSE(scope.isRunning());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->log()->isVisible());
    const QString log = window->log()->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Datei kaputt")));
    // Step 0 counts as registered, so the prompt's own line is logged.
    EXPECT_TRUE(log.contains(QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren")));
}

TEST_F(ProgressServiceTest, WarningEndsWithoutPromptAndStepZeroReachesTheLog)
{
    // Held by pointer so that the scope can be destroyed in the middle of the test and the
    // window's deletion checked afterwards.
    auto scope = std::make_unique<HDRProgressThread>(1, 0);
    QPointer<HDRProgressWindow> window = scope->window();
    ASSERT_TRUE(window);
    ProgressRegisterStep(9, false);
    ProgressMessageText(9, QStringLiteral("Bitte Geduld"), 1);
    ProgressMessageText(0, QStringLiteral("Zu wenig Speicher"), 0);
    QCoreApplication::processEvents();
    // Severity 1 must not bring up the prompt. No press is scripted here, so a prompt would leave
    // this call waiting.
    ProgressStop();
    EXPECT_FALSE(scope->isRunning());
    EXPECT_FALSE(window->continueButton()->isVisible());
    // The later line of severity 0 does not lower the highest severity.
    EXPECT_EQ(window->highestSeverity(), 1u);
    const QString html = window->log()->toHtml();
    EXPECT_GT(html.indexOf(QLatin1String("#ffff80")), -1);
    EXPECT_TRUE(window->log()->toPlainText().contains(QStringLiteral("Zu wenig Speicher")));
    // Stopping alone keeps the window alive, as the checks above use it. It goes away with the
    // scope.
    scope.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window);
}

TEST_F(ProgressServiceTest, RepaintsAreThrottledOnTheServiceClock)
{
    testsupport::EnsureEngineStarted(); // the 250 ms repaint interval
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(1, false);
    int repaints = 0;
    // Connected only after the registration, so nothing before the first report is counted. The
    // reports come from this same thread, so the lambda runs inside ProgressUpdate and no events
    // need processing.
    QObject::connect(&scope, &HDRProgressThread::repaintWindow, [&repaints] { ++repaints; });
    // The second column is the running total. After the first repaint the clock adds 100 and then
    // 149, making 249 ms, which is too early. One more millisecond reaches 250 and repaints. The
    // next report comes 0 ms later and is held back, and 300 ms after that a third repaint is due.
    const struct
    {
        int advance, repaints;
    } steps[] = {{1000, 1}, {100, 1}, {149, 1}, {1, 2}, {0, 2}, {300, 3}};
    float fraction = 0.0f;
    for (const auto &s : steps)
    {
        m_iNow += s.advance;
        // The fraction grows with every report, so a missing repaint can only come from the
        // throttle and not from an unchanged value.
        ProgressUpdate(1, fraction += 0.1f);
        EXPECT_EQ(repaints, s.repaints) << "after " << s.advance << " ms";
    }
}

TEST_F(ProgressServiceTest, ConcurrentReportsFromFourThreads)
{
    HDRProgressThread scope(4, 0);
    for (int code = 1; code <= 4; ++code)
        ProgressRegisterStep(code, false);
    std::vector<std::thread> threads;
    for (int code = 1; code <= 4; ++code)
        threads.emplace_back([this, code] {
            for (int i = 1; i <= 200; ++i)
            {
                m_iNow += 1;
                // The last report of each thread is 200 / 200, so all four steps end at exactly 1
                // and the bar must reach 100.
                ProgressUpdate(code, float(i) / 200.0f);
                // True for i = 50, 100, 150 and 200, so four threads log 4 * 4 = 16 lines. The
                // title calls must not add any.
                if (i % 50 == 0)
                    ProgressMessageText(code, QStringLiteral("Thread %1: %2").arg(code).arg(i), 0);
            }
            ProgressSetTitle(QStringLiteral("Stapel"));
        });
    // Joining blocks the GUI thread without processing events. Reports from other threads
    // therefore must not wait for it, or the test would deadlock. The results become visible only
    // after processEvents below.
    for (std::thread &t : threads)
        t.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(scope.window()->bar()->value(), 100);
    EXPECT_EQ(scope.window()->log()->document()->blockCount(), 16);
}

TEST_F(ProgressServiceTest, ScopeOpenedOffTheGuiThreadGetsItsWindowThere)
{
    std::atomic<bool> done{false};
    // Plain variables are enough, because the test reads them only after the worker has been
    // joined.
    QThread *windowThread = nullptr;
    int bar = -1;
    std::thread worker([&] {
        {
            HDRProgressThread scope(1, 0);
            if (scope.window())
                windowThread = scope.window()->thread();
            ProgressRegisterStep(1, false);
            ProgressUpdate(1, 0.5f);
            // Read on the GUI thread, where the window lives.
            CallOnGuiThreadAndWait([&] { bar = scope.window()->bar()->value(); });
        }
        // Set after the inner block, so the scope is already destroyed. Its destructor needs the
        // GUI thread as well, and an earlier flag could end the event loop below and leave join
        // waiting forever.
        done = true;
    });
    // The worker waits for the GUI thread to make, read and delete the window.
    while (!done)
        QCoreApplication::processEvents();
    worker.join();
    EXPECT_EQ(windowThread, qApp->thread());
    EXPECT_EQ(bar, 50);
    EXPECT_EQ(ProgressWindowCount(), 0);
}

TEST_F(ProgressServiceTest, MovedWindowOpensTheNextScopeThere)
{
    {
        HDRProgressThread first(1, 0);
        ASSERT_NE(first.window(), nullptr);
        first.window()->move(QPoint(123, 77));
        // Lets the move take effect before the position is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(first.window()->frameGeometry().topLeft(), QPoint(123, 77));
    }
    // The first scope has ended by now, since a nested one would get no window. The new window
    // opens at the old place instead of centred.
    HDRProgressThread second(1, 0);
    ASSERT_NE(second.window(), nullptr);
    EXPECT_EQ(second.window()->frameGeometry().topLeft(), QPoint(123, 77));
}

TEST_F(ProgressServiceTest, LayoutFollowsTheScreenClass)
{
    // 3839 and 3840 sit on either side of the switch to the large layout, so an off-by-one in the
    // comparison would show up.
    const struct
    {
        int screenWidth, barWidth, barHeight, button, log;
        const char *font;
    } cases[] = {{1920, 400, 24, 34, 200, "bold 11px"}, {3839, 400, 24, 34, 200, "bold 11px"},
                 {3840, 600, 32, 42, 300, "bold 16px"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screenWidth);
        // Must come before the window, whose sizes and style sheets are settled by the time its
        // constructor returns.
        testsupport::CScreenWidthScope screen(c.screenWidth);
        HDRProgressWindow window(QStringLiteral("Fortschritt"));
        EXPECT_EQ(window.bar()->size(), QSize(c.barWidth, c.barHeight));
        // The continue button carries its text, so it is as wide as that needs.
        EXPECT_EQ(window.continueButton()->height(), c.button);
        EXPECT_EQ(window.continueButton()->text(), QStringLiteral("Fortfahren"));
        const int textWidth = window.continueButton()->fontMetrics().horizontalAdvance(QStringLiteral("Fortfahren"));
        EXPECT_GT(window.continueButton()->sizeHint().width(), std::max(textWidth, c.button - 1));
        // The window's size is fixed while the button is hidden: the row
        // must not squeeze it below what its text needs once it shows.
        EXPECT_GE(window.continueButton()->minimumWidth(), window.continueButton()->sizeHint().width());
        EXPECT_EQ(window.waitIcon()->size(), QSize(c.button, c.button));
        EXPECT_EQ(window.log()->height(), c.log);
        EXPECT_TRUE(window.bar()->styleSheet().contains(QLatin1String(c.font)));
        // STYLE_ marks a placeholder in a style sheet. One left over would mean that a size or
        // colour was never filled in.
        for (const QString &sheet : {window.styleSheet(), window.bar()->styleSheet(), window.log()->styleSheet(),
                                     window.cancelButton()->styleSheet()})
            EXPECT_FALSE(sheet.contains(QLatin1String("STYLE_"))) << sheet.toStdString();
        EXPECT_TRUE(window.continueButton()->toolTip().startsWith(QLatin1String("<H4><p>Fortfahren</p></H4>")));
        EXPECT_FALSE(window.cancelButton()->isEnabled());
    }
}

TEST_F(ProgressServiceTest, WaitSymbolAndButtonsShowPicturesOfTheProgramTheme)
{
    // Without its picture the wait symbol is a blank square, and so is the
    // cancel button, which has no text.
    const QString previousTheme = QIcon::themeName();
    // The icon theme is global to the application. It is set before the window is built, and the
    // previous one is restored at the end for the tests that follow.
    QIcon::setThemeName(QStringLiteral("silk"));
    {
        HDRProgressWindow window(QStringLiteral("Fortschritt"));
        EXPECT_FALSE(window.waitIcon()->pixmap().isNull());
        EXPECT_FALSE(window.continueButton()->icon().isNull());
        EXPECT_FALSE(window.cancelButton()->icon().isNull());
    }
    QIcon::setThemeName(previousTheme);
}

TEST_F(ProgressServiceTest, DebugLevelLogsTheWindowDeletion)
{
    const int level = MP_UI_GetDebugLevel();
    for (int debug : {0, 1})
    {
        MP_UI_SetDebugLevel(debug);
        // The capture has to span the scope's whole life, because the line is expected when its
        // window is deleted. FullMatch accepts that one line and nothing else.
        testing::internal::CaptureStdout();
        {
            HDRProgressThread scope(1, 0);
        }
        const std::string out = testing::internal::GetCapturedStdout();
        if (debug)
            EXPECT_TRUE(testing::internal::RE::FullMatch(out, "ProgressBar->hide\\(\\): [0-9]+ ms\n")) << out;
        else
            EXPECT_EQ(out, "");
    }
    MP_UI_SetDebugLevel(level);
}

TEST_F(ProgressServiceTest, CancelButtonForItsOwner)
{
    HDRProgressWindow window(QStringLiteral("Fortschritt"));
    window.show();
    // Taken while the log is still hidden, so that the growth can be measured afterwards.
    const QSize before = window.size();
    // The call hands out the window's own button. It also enables it, shows the log and leaves the
    // continue button and wait symbol hidden.
    GUI::CPushButton *cancel = window.showCancelButton(true);
    EXPECT_EQ(cancel, window.cancelButton());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(window.continueButton()->isVisible());
    EXPECT_FALSE(window.waitIcon()->isVisible());
    EXPECT_TRUE(window.log()->isVisible());
    // The window grows with the log.
    EXPECT_GT(window.height(), before.height());
}
} // namespace

} // namespace ProgressService_test
