// The tool-window base tells the opener how a run ended: the user's OK or
// Cancel, or a close by the program.
#include "gui/toolkit/Dialog.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog_test
{
using testsupport::CScriptedDialogRunner;

namespace
{
// A tool window with OK and Cancel whose reject may accept instead, as a
// window that keeps its changes on any close would.
class CToolWindow : public GUI::CDialog
{
public:
    explicit CToolWindow(bool rejectAccepts = false) : m_bRejectAccepts(rejectAccepts)
    {
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText("OK");
        buttons->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        (new QVBoxLayout(this))->addWidget(buttons);
    }
    void reject() override
    {
        if (m_bRejectAccepts)
            accept();
        else
            GUI::CDialog::reject();
    }

private:
    bool m_bRejectAccepts;
};

CScriptedDialogRunner::Answer CloseControlled()
{
    return [](QDialog &dialog) { static_cast<GUI::CDialog &>(dialog).CloseControlled(); };
}

CScriptedDialogRunner::Answer Done(int code)
{
    return [code](QDialog &dialog) { dialog.done(code); };
}
} // namespace

TEST(ToolDialog, ShowSaysHowTheRunEnded)
{
    testsupport::EnsureGuiApplication();
    CScriptedDialogRunner runner;
    struct Case { CScriptedDialogRunner::Answer answer; bool rejectAccepts; GUI::CDialog::EResult expected; const char *name; };
    const Case cases[] = {
        {CScriptedDialogRunner::PressButton("OK"), false, GUI::CDialog::eACCEPTED, "eACCEPTED"},
        {CScriptedDialogRunner::PressButton("Abbrechen"), false, GUI::CDialog::eREJECTED, "eREJECTED"},
        {CScriptedDialogRunner::Escape(), false, GUI::CDialog::eREJECTED, "eREJECTED"},
        {CScriptedDialogRunner::Close(), false, GUI::CDialog::eREJECTED, "eREJECTED"},
        // The program's close wins over whatever the subclass's reject does.
        {CloseControlled(), false, GUI::CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
        {CloseControlled(), true, GUI::CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
        // Any result code but 0 and 1.
        {Done(5), false, GUI::CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
        {Done(-1), false, GUI::CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
    };
    for (const Case &c : cases)
    {
        CToolWindow window(c.rejectAccepts);
        runner.Then(c.answer);
        testing::internal::CaptureStdout();
        EXPECT_EQ(window.Show(), c.expected) << c.name;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(std::string("GUI::CDialog::Show() -> Return value: ") + c.name + "\r\n"),
                  std::string::npos)
            << log;
        EXPECT_FALSE(runner.m_Runs.back().leftOpen) << c.name;
    }
}

TEST(ToolDialog, ControlledCloseCountsOnlyForARunningDialog)
{
    testsupport::EnsureGuiApplication();
    CScriptedDialogRunner runner;
    CToolWindow window;

    // Hidden: nothing happens and nothing is logged.
    testing::internal::CaptureStdout();
    window.CloseControlled();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    runner.Then(CloseControlled());
    testing::internal::CaptureStdout();
    EXPECT_EQ(window.Show(), GUI::CDialog::eCONTROLLED_CLOSED);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::CDialog::CloseControlled() -> Window closed.\r\n"
              "GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED\r\n");

    // The next run starts afresh.
    runner.Then(CScriptedDialogRunner::PressButton("OK"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(window.Show(), GUI::CDialog::eACCEPTED);
    testing::internal::GetCapturedStdout();
}

} // namespace Dialog_test
