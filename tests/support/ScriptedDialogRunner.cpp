#include "tests/support/ScriptedDialogRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>

#include <gtest/gtest.h>

namespace testsupport
{
namespace
{
// A button's text as the user reads it: without the mnemonic marker.
QString VisibleText(const QAbstractButton *button)
{
    QString text = button->text();
    return text.remove(QLatin1Char('&'));
}

QList<QAbstractButton *> VisibleButtons(QDialog &dialog)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisible())
            buttons << button;
    return buttons;
}

// Keys go where a person's key press would: the focus widget, from which an
// unhandled key travels up to the dialog.
void PressKey(QDialog &dialog, int key)
{
    QWidget *target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (dialog.isVisible())
        QApplication::sendEvent(target, &release);
}
// As exec, the run ends only when the dialog has gone: a dialog may put its
// leave off (the batch window does until its run has ended), and its owner
// must not go on while it still works. Events are served meanwhile; a dialog
// still there after a long while fails the test instead of hanging it.
void WaitForTheLeave(QDialog &dialog)
{
    QElapsedTimer clock;
    clock.start();
    constexpr qint64 kLongestLeaveMs = 15 * 60 * 1000;
    while (dialog.isVisible())
    {
        if (clock.elapsed() > kLongestLeaveMs)
        {
            ADD_FAILURE() << "\"" << dialog.windowTitle().toStdString() << "\" did not leave after its rejection";
            return;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}
} // namespace

CScriptedDialogRunner::CScriptedDialogRunner() { IDialogRunner::Install(this); }

CScriptedDialogRunner::~CScriptedDialogRunner() { IDialogRunner::Install(nullptr); }

CScriptedDialogRunner &CScriptedDialogRunner::Then(Answer answer)
{
    m_Answers.push_back(std::move(answer));
    return *this;
}

CScriptedDialogRunner::Answer CScriptedDialogRunner::PressButton(const QString &text)
{
    return [text](QDialog &dialog) {
        for (QAbstractButton *button : VisibleButtons(dialog))
            if (VisibleText(button) == text)
            {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button \"" << text.toStdString() << "\" in the dialog";
    };
}

CScriptedDialogRunner::Answer CScriptedDialogRunner::Close()
{
    return [](QDialog &dialog) { dialog.close(); };
}

CScriptedDialogRunner::Answer CScriptedDialogRunner::Escape()
{
    return [](QDialog &dialog) { PressKey(dialog, Qt::Key_Escape); };
}

CScriptedDialogRunner::Answer CScriptedDialogRunner::Enter()
{
    return [](QDialog &dialog) { PressKey(dialog, Qt::Key_Return); };
}

CScriptedDialogRunner::Answer CScriptedDialogRunner::ChooseFile(const QString &path)
{
    return [path](QDialog &dialog) {
        if (path.isEmpty())
        {
            dialog.reject();
            return;
        }
        // A file answered to another dialog is the test's mistake, not
        // the program's: said and rejected instead of a crash.
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        if (!files)
        {
            ADD_FAILURE() << "a file was chosen for \"" << dialog.windowTitle().toStdString()
                          << "\", which is no file dialog";
            dialog.reject();
            return;
        }
        files->selectFile(path);
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        dialog.done(QDialog::Accepted);
    };
}

CScriptedDialogRunner::Answer CScriptedDialogRunner::ChooseFile(const QString &path, const QString &type)
{
    return [path, type](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog))
        {
            files->selectNameFilter(type);
            emit files->filterSelected(type);
        }
        ChooseFile(path)(dialog);
    };
}

int CScriptedDialogRunner::Run(QDialog &dialog)
{
    // As exec: the result starts at 0 and the dialog is shown and active.
    dialog.setResult(0);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();

    SRun run;
    run.title = dialog.windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(&dialog))
    {
        run.text = box->text();
        run.informativeText = box->informativeText();
    }
    for (QAbstractButton *button : VisibleButtons(dialog))
        run.buttons << VisibleText(button);
    run.styleSheet = dialog.styleSheet();
    run.answered = !m_Answers.empty();
    if (run.answered)
    {
        Answer answer = std::move(m_Answers.front());
        m_Answers.pop_front();
        answer(dialog);
        QApplication::processEvents();
    }
    if (dialog.isVisible())
    {
        run.leftOpen = true;
        dialog.reject();
    }
    WaitForTheLeave(dialog);
    run.result = dialog.result();
    m_Runs.append(run);
    return run.result;
}
} // namespace testsupport
