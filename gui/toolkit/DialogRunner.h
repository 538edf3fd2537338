// Every modal run of the toolkit (the message, query and input boxes, the
// tool dialogs' Show and later windows' exec) goes through one replaceable
// runner. The program runs dialogs with their own event loop; tests install
// a runner that answers them (presses a button, closes, escapes), so no test
// waits for a person.
#pragma once

class QDialog;

class IDialogRunner
{
public:
    virtual ~IDialogRunner();

    // The installed runner, or the one that calls QDialog::exec.
    static IDialogRunner &Get();
    // Installs `runner` (not owned); null brings back the exec runner.
    static void Install(IDialogRunner *runner);

    // Runs `dialog` modally until it ends and returns its result code, as
    // QDialog::exec does.
    virtual int Run(QDialog &dialog) = 0;
};

// Runs `dialog` through the installed runner.
int RunDialog(QDialog &dialog);
