#include "gui/toolkit/ProgressThread.h"

#include "engine/runtime/core/MP_ReportEvents.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/GuiThreadCall.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressWindow.h"
#include "gui/toolkit/PushButtons.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <mutex>
#include <utility>

namespace
{
// Guards the active-scope pointer, the active scope's step list, frozen flag
// and highest severity, and the repaint time: loaders, the batch thread and
// the GUI thread report at once. A standard mutex, which thread checkers
// see through.
std::mutex g_ServiceMutex;
HDRProgressThread *g_pActiveScope = nullptr;
// The window the user worked in when the active scope made its window (GUI
// thread only; one scope has a window at a time): it gets the activation
// back when the progress window goes.
QPointer<QWidget> g_pActiveBefore;
// The first report of a run always requests a repaint.
std::int64_t g_iLastRepaint = std::numeric_limits<std::int64_t>::min();

std::mutex g_ClockMutex;
ProgressClock g_Clock;

bool OnGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Widgets are made, changed and deleted only on the GUI thread; a scope
// opened elsewhere waits for the GUI thread to do it.
void RunOnGuiThread(const std::function<void()> &body)
{
    if (OnGuiThread())
        body();
    else
        CallOnGuiThreadAndWait(body);
}

bool RepaintDue(std::int64_t now)
{
    if (g_iLastRepaint == std::numeric_limits<std::int64_t>::min())
        return true;
    return now - g_iLastRepaint >= MP_UI_GetProgressBarUpdateDelayTime();
}
} // namespace

// --- Service functions ------------------------------------------------------

void RegisterProgressMetaTypes()
{
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
}

int ProgressOptionIndex()
{
    const QVariant value = IOptions::Get().Value(QString::fromLatin1(kProgressBarOptionKey));
    return value.isValid() ? value.toInt() : 3;
}

bool ProgressDisplayOn() { return ProgressOptionIndex() != 0; }

void SetProgressClock(ProgressClock clock)
{
    std::lock_guard<std::mutex> lock(g_ClockMutex);
    g_Clock = std::move(clock);
}

std::int64_t ProgressNow()
{
    {
        std::lock_guard<std::mutex> lock(g_ClockMutex);
        if (g_Clock)
            return g_Clock();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ProgressRegisterStep(int code, bool freeze)
{
    if (!ProgressDisplayOn())
        return;
    std::lock_guard<std::mutex> lock(g_ServiceMutex);
    HDRProgressThread *scope = g_pActiveScope;
    if (!scope || scope->m_bStepsFrozen)
        return;
    const bool known = std::any_of(scope->m_Steps.cbegin(), scope->m_Steps.cend(),
                                   [code](const SProgressStep &step) { return step.code == code; });
    if (!known)
        scope->m_Steps.append(SProgressStep{code, 0.0f});
    scope->m_bStepsFrozen = freeze;
}

void ProgressSetTitle(const QString &title)
{
    if (!ProgressDisplayOn())
        return;
    std::lock_guard<std::mutex> lock(g_ServiceMutex);
    if (HDRProgressThread *scope = g_pActiveScope)
    {
        emit scope->updateWindowTitle(title);
        emit scope->repaintWindow();
    }
}

bool ProgressScopeActive()
{
    std::lock_guard<std::mutex> lock(g_ServiceMutex);
    return g_pActiveScope != nullptr;
}

void ProgressStop()
{
    if (!ProgressDisplayOn())
        return;
    HDRProgressThread *scope = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_ServiceMutex);
        scope = g_pActiveScope;
    }
    if (scope)
        scope->finish();
}

class CProgressServiceSink : public IProgressSink
{
public:
    void sendMessage(int step, const QString &text, int severity, float progress) override
    {
        if (!ProgressDisplayOn())
            return;
        SMessage message;
        message.code = step;
        message.text = text;
        message.severity = severity;
        message.progress = progress;
        {
            std::lock_guard<std::mutex> lock(g_ServiceMutex);
            HDRProgressThread *scope = g_pActiveScope;
            if (!scope)
                return;
            scope->Post(message);
        }
        // On the GUI thread this repaints the window while the operation
        // keeps the event loop from running. Timers and queued slots run
        // here too, inside the reporting operation: one that would start
        // engine work asks MP_EngineOperationRunningHere() and tries again on
        // its next turn. One that starts it anyway is refused at the engine's
        // entry (MP_NESTEDRUN, and a line on the standard error naming its
        // callers), because the scope tells the operation guard that it
        // runs inside this report; the reporting operation's tables stay its
        // own.
        const MP_ReportEventsScope events;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

IProgressSink &ProgressServiceSink()
{
    static CProgressServiceSink sink;
    return sink;
}

// --- The scope ----------------------------------------------------------------

HDRProgressThread::HDRProgressThread(int expectedSteps, int showDelayMs)
{
    RegisterProgressMetaTypes();
    const int option = ProgressOptionIndex();
    if (option == 0)
        return;
    // Without a widget application there is nothing to show.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    {
        std::lock_guard<std::mutex> lock(g_ServiceMutex);
        if (g_pActiveScope)
            return;
        g_pActiveScope = this;
        m_iExpectedSteps = expectedSteps;
        m_bStepsFrozen = false;
        m_bActive = true;
    }
    m_iShowDelay = showDelayMs;
    if (option == 1)
        m_iShowDelay = 500;
    else if (option == 2)
        m_iShowDelay = 1000;

    RunOnGuiThread([this] { CreateWindow(); });
    MP_SetProgressSink(&ProgressServiceSink());

    if (m_iShowDelay == 0)
    {
        // Visible before the operation starts.
        emit showWindow();
        emit repaintWindow();
        // Events of the progress display, run as a report's are (below).
        const MP_ReportEventsScope events;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start(QThread::InheritPriority);
}

void HDRProgressThread::CreateWindow()
{
    g_pActiveBefore = QApplication::activeWindow();
    auto *window = new HDRProgressWindow(tr("Fortschritt"));
    connect(this, &HDRProgressThread::showWindow, window, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, window, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    // Qt copies a message on the reporting thread, under the service mutex
    // (Post), and hands the copy over through its own futexes, which a thread
    // checker does not see; reading the copy under the same mutex orders the
    // two for it too.
    connect(
        this, &HDRProgressThread::sendMessage, window,
        [window](const SMessage &queued, const f32 &queuedOverall) {
            SMessage message;
            f32 overall = 0.0f;
            {
                std::lock_guard<std::mutex> lock(g_ServiceMutex);
                message = queued;
                overall = queuedOverall;
            }
            window->receiveMessage(message, overall);
        },
        Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, window, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    // Direct: the slot only sets a flag under the mutex, and a scope opened
    // on a thread without an event loop would never receive a queued call.
    connect(window->continueButton(), &QAbstractButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::DirectConnection);
    m_pWindow = window;
}

void HDRProgressThread::Post(const SMessage &message)
{
    // Step 0 counts as registered: the error prompt's line and the model's
    // out-of-memory report use it without registering it.
    auto step = std::find_if(m_Steps.begin(), m_Steps.end(),
                             [&](const SProgressStep &s) { return s.code == message.code; });
    if (step == m_Steps.end() && message.code != 0)
        return;
    if (step != m_Steps.end() && message.progress >= 0.0f && message.progress >= step->progress)
        step->progress = message.progress;
    m_iHighestSeverity = std::max(m_iHighestSeverity, message.severity);
    const float overall = ProgressOverallFraction(m_Steps.constData(), int(m_Steps.size()), m_iExpectedSteps);
    emit sendMessage(message, overall);
    const std::int64_t now = ProgressNow();
    if (RepaintDue(now))
    {
        emit repaintWindow();
        g_iLastRepaint = now;
    }
}

void HDRProgressThread::run()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    if (m_bFinished && !m_bAwaitingContinue)
        return;
    // Wait out the show delay on the service clock; finish() wakes us early.
    const std::int64_t start = ProgressNow();
    while (!m_bFinished)
    {
        const std::int64_t left = m_iShowDelay - (ProgressNow() - start);
        if (left <= 0)
            break;
        m_Wait.wait_for(lock, std::chrono::milliseconds(left));
    }
    // An operation that ended within the delay never shows its window.
    if (m_bFinished && !m_bAwaitingContinue)
        return;
    if (m_pWindow)
        emit showWindow();
    while (!m_bFinished)
        m_Wait.wait_for(lock, std::chrono::milliseconds(250));
    while (m_bAwaitingContinue)
        m_Wait.wait_for(lock, std::chrono::milliseconds(250));
}

void HDRProgressThread::finish()
{
    if (!m_bActive)
        return;
    int severity = 0;
    {
        std::lock_guard<std::mutex> lock(g_ServiceMutex);
        severity = m_iHighestSeverity;
    }
    bool prompt = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_bFinished)
        {
            m_bFinished = true;
            prompt = severity >= 2 && m_pWindow;
            m_bAwaitingContinue = prompt;
        }
    }
    // The prompt sends a report itself, so it runs without the mutex held.
    if (prompt)
        RunOnGuiThread([this] { m_pWindow.load()->showErrorPrompt(); });
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Wait.notify_all();
    }
    // Let the user read the log and press continue; the application-modal
    // window keeps the other windows from taking input meanwhile.
    while (prompt && isRunning())
    {
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            if (m_bAwaitingContinue)
                m_Wait.wait_for(lock, std::chrono::milliseconds(50));
        }
        const MP_ReportEventsScope events;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    wait();
    // run() ends by releasing m_Mutex; taking it once more lets thread
    // checkers see its accesses ordered before ours (QThread::wait joins
    // inside Qt, out of their sight).
    std::lock_guard<std::mutex> joined(m_Mutex);
}

void HDRProgressThread::continueClicked()
{
    RunGuarded("HDRProgressThread::continueClicked", [this] {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bAwaitingContinue = false;
        m_Wait.notify_all();
    });
}

HDRProgressThread::~HDRProgressThread()
{
    if (!m_bActive)
        return;
    finish();
    {
        std::lock_guard<std::mutex> lock(g_ServiceMutex);
        if (g_pActiveScope == this)
            g_pActiveScope = nullptr;
        g_iLastRepaint = ProgressNow();
    }
    QElapsedTimer timer;
    timer.start();
    HDRProgressWindow *window = m_pWindow.exchange(nullptr);
    RunOnGuiThread([window] {
        const QPointer<QWidget> before = std::exchange(g_pActiveBefore, nullptr);
        delete window;
        // The shown progress window took the activation, and nothing gives
        // it back by itself where no window manager does: the window the
        // user worked in would stay inactive, deaf to its own shortcuts
        // (F11 could not bring the hidden interface back).
        if (before && before->isVisible() && !QApplication::activeWindow())
            before->activateWindow();
    });
    if (MP_UI_GetDebugLevel() != 0)
    {
        std::printf("ProgressBar->hide(): %lld ms\n", static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
    }
}
