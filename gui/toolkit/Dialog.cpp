/*
 * Runs a modal dialog and turns its result code into one of three outcomes. CloseControlled,
 * called while Show still waits in RunDialog, raises a flag and then rejects; Show reads the flag
 * after the run returns, so it outranks the code.
 */
#include "gui/toolkit/Dialog.h"

#include "gui/toolkit/DialogRunner.h"

#include <cstdio>

namespace GUI
{
namespace
{
const char *ResultName(CDialog::EResult result)
{
    switch (result)
    {
    case CDialog::eACCEPTED:
        return "eACCEPTED";
    case CDialog::eREJECTED:
        return "eREJECTED";
    case CDialog::eCONTROLLED_CLOSED:
        break;
    }
    return "eCONTROLLED_CLOSED";
}
} // namespace

CDialog::CDialog(QWidget *parent) : QDialog(parent) {}

CDialog::EResult CDialog::Show()
{
    // A controlled close counts only for the run in which it happened.
    m_bControlledClose = false;
    const int code = RunDialog(*this);
    // A code other than 0 and 1, such as from done(5), leaves this value standing.
    EResult result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose)
    {
        if (code == QDialog::Rejected)
            result = eREJECTED;
        else if (code == QDialog::Accepted)
            result = eACCEPTED;
    }
    std::printf("GUI::CDialog::Show() -> Return value: %s\r\n", ResultName(result));
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    m_bControlledClose = true;
    reject();
    std::printf("GUI::CDialog::CloseControlled() -> Window closed.\r\n");
}
} // namespace GUI
