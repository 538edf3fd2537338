// A dialog runner for tests: installs itself for its lifetime and answers
// each modal run with the next scripted answer (press a button by its text,
// close, Escape, Enter, or anything else done to the dialog). A dialog that
// is still open after its answer, or that runs without an answer, is
// rejected and recorded, so no test waits for a person. As exec, a run
// returns only once the dialog has gone.
#pragma once

#include "gui/toolkit/DialogRunner.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <deque>
#include <functional>

namespace testsupport
{
class CScriptedDialogRunner : public IDialogRunner
{
public:
    using Answer = std::function<void(QDialog &)>;

    CScriptedDialogRunner();
    ~CScriptedDialogRunner() override;

    // Queues the answer to the next run.
    CScriptedDialogRunner &Then(Answer answer);

    static Answer PressButton(const QString &text);
    static Answer Close();
    static Answer Escape();
    static Answer Enter();
    // Answers a file dialog with `path` as if typed and accepted; an empty
    // path cancels it.
    static Answer ChooseFile(const QString &path);
    // As a user who first picks the file type `type` (a name filter of the
    // dialog), then types `path`.
    static Answer ChooseFile(const QString &path, const QString &type);

    int Run(QDialog &dialog) override;

    // What each run showed and how it ended.
    struct SRun
    {
        QString title;
        QString text;            // a message box's text, else empty
        QString informativeText; // a message box's informative text, else empty
        QStringList buttons;     // the visible buttons' texts
        QString styleSheet;
        bool answered = false; // an answer was queued for it
        bool leftOpen = false; // still open after the answer
        int result = 0;
    };
    QVector<SRun> m_Runs;

private:
    std::deque<Answer> m_Answers;
};
} // namespace testsupport
