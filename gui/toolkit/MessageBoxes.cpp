/*
 * Decides whether a standard box is shown, builds it on the stack, gives it button sizes for the
 * desktop width and runs it through RunDialog. The one-button boxes share RunNotice; the query and
 * the text input build their own dialog because they read an answer from it afterwards. The
 * caller's `show` flag is tested first, then the user's option, and a skipped query counts as
 * accepted. Two separate helpers report an exception and pause a thread.
 */
#include "gui/toolkit/MessageBoxes.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace
{
enum class EBoxKind
{
    eNOTICE, // critical messages and information boxes: one button
    eQUERY,
    eINPUT,
};

// Button sizes by box kind; desktops 3840 pixels wide or more get larger
// buttons. Replaces the message box's default button sheet.
QString ButtonStyle(EBoxKind kind)
{
    // Read anew for each box, so a changed width counts from the next box on. A query button is at
    // least 110 x 30 pixels at a width of 3840, but 80 x 20 at 2560.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    switch (kind)
    {
    case EBoxKind::eNOTICE:
        return large ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    case EBoxKind::eQUERY:
        return large ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
    case EBoxKind::eINPUT:
        return large ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                     : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
    }
    return QString();
}

// The options window's check boxes "Sicherheitsabfragen immer anzeigen" and
// "Informationsdialoge immer anzeigen": unchecked skips suppressible boxes.
const QString kAlwaysShowQueriesKey = QStringLiteral("automatics/m_pAutoSafeBoxCheckBox");
const QString kAlwaysShowInformationKey = QStringLiteral("automatics/m_pAutoInfoBoxCheckBox");

void RunNotice(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
               const QString &buttonText)
{
    // Without an accept text the box gets a single button, the reject button, which is also the
    // default.
    HDRMessageBox box(parent, icon, title, text, QString(), buttonText);
    box.setStyleSheet(ButtonStyle(EBoxKind::eNOTICE));
    RunDialog(box);
}
} // namespace

namespace GUI
{
void CriticalMessage(QWidget *parent, const QString &title, const QString &text, const QString &buttonText,
                     bool show)
{
    if (!show)
        return;
    RunNotice(parent, QMessageBox::Critical, title, text, buttonText);
}

bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &acceptText,
                   const QString &rejectText, bool show, bool suppressible)
{
    if (!show)
        return true;
    // The option matters only for suppressible queries; the others are asked whatever the user
    // chose.
    if (suppressible && !IOptions::Get().Bool(kAlwaysShowQueriesKey))
    {
        std::printf("GUI::SecurityQuery() -> Security query suppressed.\r\n");
        return true;
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, text, acceptText, rejectText);
    box.setStyleSheet(ButtonStyle(EBoxKind::eQUERY));
    RunDialog(box);
    // The answer comes from the clicked button, not from RunDialog's result, because
    // QMessageBox::exec returns an opaque value for custom buttons. A runner that clicks nothing
    // therefore answers false.
    return box.acceptClicked();
}

void Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show,
                 bool suppressible)
{
    // A box turned off by the caller is skipped silently; one skipped through the option prints a
    // line.
    if (!show)
        return;
    if (suppressible && !IOptions::Get().Bool(kAlwaysShowInformationKey))
    {
        std::printf("GUI::Information() -> Information suppressed.\r\n");
        return;
    }
    RunNotice(parent, QMessageBox::Information, title, text, buttonText);
}

// Callers must tell a cancel from an accepted empty field with isNull(), since isEmpty() is true
// for both.
QString CInputDialog::GetText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                              const QString &okText, const QString &cancelText)
{
    HDRInputDialog dialog(parent, title, label, text, okText, cancelText);
    dialog.setStyleSheet(ButtonStyle(EBoxKind::eINPUT));
    if (RunDialog(dialog) != QDialog::Accepted)
        return QString();
    // An accepted empty field is an answer, not a cancel: never null.
    const QString entered = dialog.textValue();
    return entered.isNull() ? QString::fromLatin1("", 0) : entered;
}
} // namespace GUI

void ShowCriticalError(const std::exception &e)
{
    // Not translated: the text must stay readable when the translation
    // itself is what failed.
    GUI::CriticalMessage(nullptr, QStringLiteral("Critical Error"),
                         QStringLiteral("A system error has occurred: %1").arg(QString::fromLocal8Bit(e.what())),
                         QStringLiteral("Ok"), true);
}

void SleepAndProcessEvents(unsigned milliseconds, bool processEvents)
{
    // Blocks the calling thread; on the GUI thread, input and repaints wait until the sleep is
    // over.
    QThread::msleep(milliseconds);
    if (processEvents && QCoreApplication::instance())
        QCoreApplication::processEvents();
}
