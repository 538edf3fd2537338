// The program's standard boxes: critical messages, security queries,
// information boxes and the one-line text query. They add to the styled
// boxes of MessageBox.h the button sizes for large desktops, the user's
// choice (options window) to skip suppressible queries and information
// boxes, and a diagnostic line for what was skipped. All run modally on the
// GUI thread through the dialog runner.
#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace GUI
{
// A critical box with one button; nothing when `show` is false.
void CriticalMessage(QWidget *parent, const QString &title, const QString &text, const QString &buttonText,
                     bool show);

// A question with an accept and a reject button (the default). True when the
// accept button was chosen or no box was shown: `show` false, or the user
// turned security queries off and the query is suppressible. Closing the box
// without a button answers false.
bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &acceptText,
                   const QString &rejectText, bool show, bool suppressible);

// An information box with one button; skipped when `show` is false, or when
// the user turned information boxes off and the box is suppressible.
void Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show,
                 bool suppressible);

class CInputDialog
{
public:
    // The entered text when the dialog was accepted; a null string when it
    // was cancelled or closed, whatever had been typed.
    static QString GetText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                           const QString &okText, const QString &cancelText);
};
} // namespace GUI

// "A system error has occurred: " and the exception's text in a critical
// box without parent; the catchers of Helper exceptions call it.
void ShowCriticalError(const std::exception &e);

// Sleeps the calling thread for `milliseconds`, then, when asked, processes
// the application's pending events once.
void SleepAndProcessEvents(unsigned milliseconds, bool processEvents);
