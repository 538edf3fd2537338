// The base of the large modal tool windows. Besides QDialog it lets the
// program close a running window on its own (a new project while the window
// is open) and lets the opener tell that apart from the user's OK and
// Cancel.
#pragma once

#include <QDialog>

namespace GUI
{
class CDialog : public QDialog
{
    Q_OBJECT

public:
    enum EResult
    {
        eACCEPTED = 0,         // ended with result 1
        eREJECTED = 1,         // ended with result 0: Cancel, Escape, the close button
        eCONTROLLED_CLOSED = 2 // closed by CloseControlled, or any other result code
    };

    explicit CDialog(QWidget *parent = nullptr);

    // Runs the dialog modally (through the dialog runner) and says how it
    // ended.
    EResult Show();
    // Ends a visible dialog on the program's behalf; its Show returns
    // eCONTROLLED_CLOSED whatever the subclass's reject does. Nothing while
    // the dialog is hidden.
    void CloseControlled();

private:
    bool m_bControlledClose = false;
};
} // namespace GUI
