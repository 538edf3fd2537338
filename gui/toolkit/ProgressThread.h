// A progress scope: usually a local variable of a long operation. Exactly one
// scope is active at a time; a scope opened while another is active, or while
// progress display is off, stays inert (no window, no thread) and leaves the
// active one untouched. The operation runs on the thread that opened the
// scope; the scope's own thread only waits out the show delay and, after an
// error, the continue button.
#pragma once

#include "gui/toolkit/ProgressService.h"

#include <QThread>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <mutex>

class HDRProgressWindow;

class HDRProgressThread : public QThread
{
    Q_OBJECT

public:
    // `expectedSteps`: the number of steps the operation will register
    // (unregistered ones count as not started); `showDelayMs`: 0 shows the
    // window at once. The options window's combo box may replace the delay.
    HDRProgressThread(int expectedSteps, int showDelayMs);
    // Ends the operation (see finish) and deletes the window.
    ~HDRProgressThread() override;

    // The end of the operation: wakes the scope thread, and after an error
    // shows the prompt and waits for its continue button. Repeating it does
    // nothing more.
    void finish();

    // Null when the scope is inert; batch processing shows its cancel button.
    HDRProgressWindow *window() const { return m_pWindow.load(); }
    int showDelay() const { return m_iShowDelay; }

public slots:
    void continueClicked();

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString title);

protected:
    void run() override;

private:
    friend void ProgressRegisterStep(int code, bool freeze);
    friend void ProgressSetTitle(const QString &title);
    friend void ProgressStop();
    friend class CProgressServiceSink;

    void CreateWindow();
    void Post(const SMessage &message);

    // Guarded by the service's mutex (reports come from several threads).
    QVector<SProgressStep> m_Steps;
    int m_iExpectedSteps = 0;
    bool m_bStepsFrozen = false;
    int m_iHighestSeverity = 0;

    // Guarded by m_Mutex; the scope thread sleeps on m_Wait. Standard types,
    // which thread checkers see through (Qt's wait condition unlocks inside
    // the library, out of their sight).
    std::mutex m_Mutex;
    bool m_bFinished = false;
    bool m_bAwaitingContinue = false;
    std::condition_variable m_Wait;

    int m_iShowDelay = 0;
    // This scope became the active one (it owns a window and a thread).
    bool m_bActive = false;
    // Made and deleted on the GUI thread, read by the scope thread and by the
    // operation's thread: atomic, since the GUI thread's hand-over happens
    // inside Qt, where thread checkers do not see it.
    std::atomic<HDRProgressWindow *> m_pWindow{nullptr};
};
