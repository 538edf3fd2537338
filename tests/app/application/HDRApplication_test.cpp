// The application object inside this test program: the busy-state input
// filter, file-open events and the catcher of exceptions out of handlers.
#include <gtest/gtest.h>

#include "app/application/HDRApplication.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/app/application/TestApplication.h"

#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <new>
#include <stdexcept>

namespace HDRApplication_test
{
namespace
{
// Sends synthetic events to this process's one application object and checks what it lets through.
// The busy-state tests set the engine's preview or gallery flag and read from a recording widget
// which events still arrived; those flags are global, so each test clears them on the way out. The
// fatal-error tests run the real event loop and let a timer slot throw. Their outcome shows in the
// loop's exit code, in the fake main window services and in the scripted dialog runner, both of
// which the fixture must hold before the loop starts.
HDRApplication &App()
{
    return TestApplication();
}

// Records the types of the events that reach it.
class CRecordingWidget : public QWidget
{
public:
    QList<QEvent::Type> m_Events;
    int m_iTimers = 0;

protected:
    bool event(QEvent *e) override
    {
        m_Events << e->type();
        // A timer started with 0 fires on every pass of the event loop. Stopping it at its first
        // event keeps the count at exactly one per timer started.
        if (e->type() == QEvent::Timer) {
            ++m_iTimers;
            killTimer(static_cast<QTimerEvent *>(e)->timerId());
        }
        return QWidget::event(e);
    }
};

class BusyFilterTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        App();
        MP_UI_SetEscapePressed(0);
        m_Widget.show();
        m_Widget.setFocus();
        // Showing and focusing the widget cause events of their own. They are delivered here and
        // then forgotten, so that Reached sees only what the test itself sends.
        QCoreApplication::processEvents();
        m_Widget.m_Events.clear();
    }
    void TearDown() override
    {
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetGalleryMode(0);
        MP_UI_SetEscapePressed(0);
    }

    bool Reached(QEvent::Type type) const { return m_Widget.m_Events.contains(type); }

    // sendEvent delivers before it returns and takes no ownership, so a temporary event lives long
    // enough. It also passes through the application's notify, as real input does.
    void Send(QEvent &&event) { QCoreApplication::sendEvent(&m_Widget, &event); }

    void PressAndRelease(Qt::Key key)
    {
        Send(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        Send(QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    }

    void Click()
    {
        const QPointF at(5, 5);
        Send(QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        Send(QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

    // Members are built in the order of their declaration, and Qt aborts the program when a
    // QWidget is made without an application object.
    HDRApplication &m_App = App(); // before the widget
    CRecordingWidget m_Widget;
};
} // namespace

// 0: real-time preview animation, 1: preview images, 2: gallery.
TEST_P(BusyFilterTest, BusyStateSwallowsInputButKeepsPaintingTimersAndQueuedCalls)
{
    // Parameter 0 picks the separate preview flag; 1 and 2 are handed on unchanged as the gallery
    // mode.
    if (GetParam() == 0)
        MP_UI_SetRealtimePreview(1);
    else
        MP_UI_SetGalleryMode(GetParam());

    Click();
    Send(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier));
    EXPECT_FALSE(Reached(QEvent::MouseButtonPress));
    EXPECT_FALSE(Reached(QEvent::MouseButtonRelease));
    EXPECT_FALSE(Reached(QEvent::KeyRelease));

    // Other key presses still reach the widget.
    Send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    EXPECT_TRUE(Reached(QEvent::KeyPress));
    // Forgets the press of A, which would otherwise count as a press of Escape in the check below.
    m_Widget.m_Events.clear();

    // Escape stops the engine's loop and reaches no widget.
    PressAndRelease(Qt::Key_Escape);
    EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
    EXPECT_FALSE(Reached(QEvent::KeyPress));

    Send(QPaintEvent(m_Widget.rect()));
    EXPECT_TRUE(Reached(QEvent::Paint));

    // Lost timers and queued calls would hang whoever waits for them.
    m_Widget.startTimer(0);
    bool called = false;
    QMetaObject::invokeMethod(&m_Widget, [&called] { called = true; }, Qt::QueuedConnection);
    // At most 20 passes: a swallowed timer or call then fails the checks below instead of hanging
    // the test.
    for (int i = 0; i < 20 && !(called && m_Widget.m_iTimers > 0); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(called);
    EXPECT_EQ(m_Widget.m_iTimers, 1);
}

INSTANTIATE_TEST_SUITE_P(PreviewAndGallery, BusyFilterTest, ::testing::Values(0, 1, 2));

// No flag is set here. GetParam must not be called in this test, since a plain TEST_F has no
// parameter even on a parameterised fixture.
TEST_F(BusyFilterTest, IdleDeliversEverythingAndEscapeReachesTheWidget)
{
    Click();
    PressAndRelease(Qt::Key_Escape);
    EXPECT_TRUE(Reached(QEvent::MouseButtonPress));
    EXPECT_TRUE(Reached(QEvent::KeyPress));
    EXPECT_TRUE(Reached(QEvent::KeyRelease));
    EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
}

TEST(HDRApplicationTest, FileOpenEventStoresTheFileName)
{
    QFileOpenEvent event(QStringLiteral("/pictures/a b.vornelProject"));
    EXPECT_TRUE(QCoreApplication::sendEvent(&App(), &event));
    EXPECT_EQ(App().openFileName(), "/pictures/a b.vornelProject");
}

TEST(HDRApplicationTest, FirstInstanceInTheTestHomeListensAndKnowsTheSystem)
{
    // isRunning asks for an earlier instance, so it is false in the one that came first.
    EXPECT_FALSE(App().isRunning());
    EXPECT_FALSE(App().sendMessage(QStringLiteral("x"))) << "a first instance has nobody to send to";
    EXPECT_TRUE(App().systemLine().startsWith(QStringLiteral("Betriebssystem: ")));
}

namespace
{
// Runs the event loop until a timer slot named "Thrower" throws `thrown`;
// returns the loop's exit code (1 when the application did not end it).
template <typename Thrown> int RunThrowingSlot(Thrown thrown)
{
    QTimer thrower;
    // The name is looked for again in the error line that the out-of-memory test expects.
    thrower.setObjectName(QStringLiteral("Thrower"));
    thrower.setSingleShot(true);
    QObject::connect(&thrower, &QTimer::timeout, [thrown] { throw thrown; });
    thrower.start(0);
    // Ends the loop with 1 after ten seconds if the exception did not end it, so a failure shows
    // as a wrong exit code and not as a hang.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(10000);
    return App().exec();
}

struct FatalErrorTest : ::testing::Test
{
    void SetUp() override
    {
        App();
        // The answer has to be queued before the loop runs, because the error dialog opens from
        // inside it.
        m_Runner.Then(testsupport::CScriptedDialogRunner::Close());
    }
    testsupport::CFakeMainWindowServices m_Services;
    testsupport::CScriptedDialogRunner m_Runner;
};
} // namespace

TEST_F(FatalErrorTest, OutOfMemoryInASlotSavesTheWorkShowsTheLineAndEndsWithZero)
{
    EXPECT_EQ(RunThrowingSlot(std::bad_alloc()), 0);
    EXPECT_EQ(m_Services.m_strLastProjectPath, m_Services.settingsFolder() + "Recover.vornelProject");
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    const QString &text = m_Runner.m_Runs[0].text;
    EXPECT_TRUE(text.startsWith("Client Version: V7.21.03822 (64-Bit)\r\nBetriebssystem: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ein schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n"
                              "Eine Projektdatei wurde gespeichert"));
    EXPECT_TRUE(text.endsWith("Error std::bad_alloc sending event QTimerEvent to object Thrower (QTimer)"))
        << text.toStdString();
}

TEST_F(FatalErrorTest, OtherExceptionShowsTheGeneralTextAndAFailedSaveLeavesTheNoteOut)
{
    // The failed save changes only the text: the loop still ends with 0, and the dialog is still
    // shown once.
    m_Services.m_bSaveProjectResult = false;
    EXPECT_EQ(RunThrowingSlot(std::runtime_error("broken")), 0);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    const QString &text = m_Runner.m_Runs[0].text;
    EXPECT_TRUE(text.endsWith("\r\n\r\nEin schwerwiegender Fehler ist aufgetreten")) << text.toStdString();
    EXPECT_FALSE(text.contains("Projektdatei"));
    EXPECT_FALSE(text.contains("sending event"));
}

} // namespace HDRApplication_test
