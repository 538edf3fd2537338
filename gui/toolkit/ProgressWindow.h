// The application-modal window of the active progress scope: a log that
// appears after an error (or when an owner asks), the overall bar, a wait
// symbol and the continue and cancel buttons. The user cannot close it. It
// lives on the GUI thread and is reached from its scope only through queued
// connections.
#pragma once

#include "gui/toolkit/ProgressService.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QTextEdit;

namespace GUI
{
class CPushButton;
}

class HDRProgressWindow : public QWidget
{
    Q_OBJECT

public:
    // `baseTitle` starts every title the window shows.
    explicit HDRProgressWindow(const QString &baseTitle, QWidget *parent = nullptr);
    ~HDRProgressWindow() override;

    // The error state: the continue button and the log instead of the wait
    // symbol, and an error line in the log.
    void showErrorPrompt();
    // The cancellable state; returns the cancel button for its owner to
    // connect.
    GUI::CPushButton *showCancelButton(bool showLog);

    QTextEdit *log() const { return m_pLog; }
    QProgressBar *bar() const { return m_pBar; }
    QLabel *waitIcon() const { return m_pWaitIcon; }
    GUI::CPushButton *continueButton() const { return m_pContinueButton; }
    GUI::CPushButton *cancelButton() const { return m_pCancelButton; }
    unsigned int highestSeverity() const { return m_uiHighestSeverity; }
    float overallProgress() const { return m_fOverallProgress; }

    // Progress windows open where the user last moved one during this run of
    // the program; this forgets that place (a fresh run, for tests).
    static void ForgetRememberedPosition();

public slots:
    void receiveMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString title);

protected:
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildLayout();
    void PlaceWindow();

    QTextEdit *m_pLog = nullptr;
    QProgressBar *m_pBar = nullptr;
    QLabel *m_pWaitIcon = nullptr;
    GUI::CPushButton *m_pContinueButton = nullptr;
    GUI::CPushButton *m_pCancelButton = nullptr;
    unsigned int m_uiHighestSeverity = 0;
    QString m_strBaseTitle;
    float m_fOverallProgress = 0.0f;
};
