// The styled boxes and the standard box functions, answered by a scripted
// dialog runner: which box appears, with which buttons, and what the caller
// learns from the answer.
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <stdexcept>

namespace MessageBoxes_test
{
using testsupport::CScriptedDialogRunner;

namespace
{
// An options file with the two "always show" check boxes as given.
class COptionsScope
{
public:
    // The store is constructed before the file has been written, so this works only because the
    // store reads the file when first asked and not in its constructor.
    COptionsScope(bool alwaysShowQueries, bool alwaysShowInformation)
        : m_Store(m_Dir.filePath("options.ini"))
    {
        {
            // The inner block matters: the QSettings destructor writes the values to disk, so they
            // are in the file before the store is installed.
            QSettings file(m_Dir.filePath("options.ini"), QSettings::IniFormat);
            file.setValue("automatics/m_pAutoSafeBoxCheckBox", alwaysShowQueries);
            file.setValue("automatics/m_pAutoInfoBoxCheckBox", alwaysShowInformation);
        }
        IOptions::Install(&m_Store);
    }
    // The destructor body runs before the members are destroyed, so the installed pointer is taken
    // back while m_Store still exists. Scopes must not overlap, since the end of one uninstalls
    // whatever store is current.
    ~COptionsScope() { IOptions::Install(nullptr); }

private:
    // Declared before m_Store because the store's path is built from it; members are initialised
    // in this order and destroyed in reverse.
    QTemporaryDir m_Dir;
    COptionsFileStore m_Store;
};

// Answers are queued on m_Runner before the call that opens a box, because that call returns only
// after the box was answered. Each run is then recorded in m_Runs. GoogleTest builds a new fixture
// per test, so no answer or record carries over.
class Boxes : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
    CScriptedDialogRunner m_Runner;
};

// Fixes the parent and the texts so that the tests vary only the two flags. The scripted answers
// must name the buttons exactly as here, "Ja" and "Nein".
bool Query(bool show, bool suppressible)
{
    return GUI::SecurityQuery(nullptr, "Titel", "Wirklich?", "Ja", "Nein", show, suppressible);
}
} // namespace

TEST_F(Boxes, MessageBoxWithoutAcceptTextHasOneDefaultButton)
{
    // The null accept text is what leaves out the accept button; the reject button then has to be
    // the default from the start.
    HDRMessageBox box(nullptr, QMessageBox::Warning, "T", "Text", QString(), "Ok");
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.defaultButton(), box.rejectButton());
    EXPECT_EQ(box.acceptButton(), nullptr);
    box.setDefaultButton(); // nothing to make default
    EXPECT_EQ(box.defaultButton(), box.rejectButton());
    m_Runner.Then(CScriptedDialogRunner::Enter());
    RunDialog(box);
    // This shows that Enter really closed the box; without it, acceptClicked() being false could
    // also mean that nothing happened.
    EXPECT_FALSE(m_Runner.m_Runs.back().leftOpen);
    EXPECT_FALSE(box.acceptClicked());
    // Only the low nine bits are compared, so window hints above them may differ without failing
    // the test.
    EXPECT_EQ(box.windowFlags() & 0x1FF, Qt::WindowFlags(0x103));
}

TEST_F(Boxes, MessageBoxAnswersByButtonAndKey)
{
    struct Case { CScriptedDialogRunner::Answer answer; bool acceptDefault; bool accepted; const char *why; };
    // In every row but the first two, the default button is the opposite of the expected answer.
    // "Ja" is pressed while reject is the default, and "Nein", Escape and close are tried while
    // accept is, so a result taken from the default would fail.
    const Case cases[] = {
        {CScriptedDialogRunner::Enter(), false, false, "Enter presses the reject button, the default"},
        {CScriptedDialogRunner::Enter(), true, true, "after setDefaultButton Enter accepts"},
        {CScriptedDialogRunner::PressButton("Ja"), false, true, "the accept button"},
        {CScriptedDialogRunner::PressButton("Nein"), true, false, "the reject button"},
        {CScriptedDialogRunner::Escape(), true, false, "Escape rejects"},
        {CScriptedDialogRunner::Close(), true, false, "the close button rejects"},
    };
    for (const Case &c : cases)
    {
        // A new box for each case keeps the default button and the recorded click of one case out
        // of the next.
        HDRMessageBox box(nullptr, QMessageBox::Question, "T", "Text", "Ja", "Nein");
        if (c.acceptDefault)
            box.setDefaultButton();
        m_Runner.Then(c.answer);
        RunDialog(box);
        EXPECT_FALSE(m_Runner.m_Runs.back().leftOpen) << c.why;
        EXPECT_EQ(box.acceptClicked(), c.accepted) << c.why;
    }
}

TEST_F(Boxes, InputDialogWidensItsLabel)
{
    HDRInputDialog dialog(nullptr, "Titel", "Name:", "Vorgabe", "OK", "Abbrechen");
    // The label is padded with 50 spaces, so the 5 characters of "Name:" become 55. Code that
    // reads labelText() back gets the padding too.
    EXPECT_EQ(dialog.labelText(), "Name:" + QString(50, ' '));
    EXPECT_EQ(dialog.textValue(), "Vorgabe");
    EXPECT_EQ(dialog.okButtonText(), "OK");
    EXPECT_EQ(dialog.cancelButtonText(), "Abbrechen");
}

TEST_F(Boxes, SecurityQueryAsksOnlyWhenItMust)
{
    {
        // With the first option false, a query that may be suppressed is answered yes without a
        // box, and the log line is the only trace of it.
        COptionsScope options(false, true); // security queries turned off
        testing::internal::CaptureStdout();
        EXPECT_TRUE(Query(true, true));
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "GUI::SecurityQuery() -> Security query suppressed.\r\n");
        EXPECT_TRUE(Query(false, false)); // not shown: yes
        // Covers both calls above: the suppressed query and the one not to be shown each returned
        // true without opening a dialog.
        EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

        // Not suppressible: asked whatever the option says.
        m_Runner.Then(CScriptedDialogRunner::PressButton("Nein"));
        // The option is still off here, so the box can only have appeared because the query was
        // marked as not suppressible.
        EXPECT_FALSE(Query(true, false));
        ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    }
    // Created only after the block above has ended; otherwise the end of the first scope would
    // uninstall this store. With the option on, the same suppressible query is asked each time.
    COptionsScope options(true, true);
    struct Case { CScriptedDialogRunner::Answer answer; bool expected; const char *why; };
    const Case cases[] = {
        {CScriptedDialogRunner::PressButton("Ja"), true, "accepted"},
        {CScriptedDialogRunner::PressButton("Nein"), false, "rejected"},
        {CScriptedDialogRunner::Close(), false, "closed without a button"},
        {CScriptedDialogRunner::Escape(), false, "escaped"},
        {CScriptedDialogRunner::Enter(), false, "Enter takes the reject button"},
    };
    for (const Case &c : cases)
    {
        m_Runner.Then(c.answer);
        EXPECT_EQ(Query(true, true), c.expected) << c.why;
        EXPECT_FALSE(m_Runner.m_Runs.back().leftOpen) << c.why;
    }
    // The last run is the Enter case. The reference into m_Runs stays valid because no further
    // dialog runs in this test.
    const CScriptedDialogRunner::SRun &run = m_Runner.m_Runs.back();
    EXPECT_EQ(run.title, "Titel");
    EXPECT_EQ(run.text, "Wirklich?");
    EXPECT_EQ(run.buttons.size(), 2);
    EXPECT_EQ(run.styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
}

TEST_F(Boxes, InformationAndCriticalMessageShowOneButton)
{
    {
        COptionsScope options(true, false); // information boxes turned off
        testing::internal::CaptureStdout();
        GUI::Information(nullptr, "T", "Info", "Ok", true, true);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::Information() -> Information suppressed.\r\n");
        // With show false, neither function may open a box. No answer has been queued at this
        // point, and the run list checked below must still be empty.
        GUI::Information(nullptr, "T", "Info", "Ok", false, false);
        GUI::CriticalMessage(nullptr, "T", "Fehler", "Ok", false);
        EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

        m_Runner.Then(CScriptedDialogRunner::PressButton("Weiter"));
        // The option is still off, but the box is not suppressible and so it appears. Its only
        // button carries the caller's text.
        GUI::Information(nullptr, "T", "Info", "Weiter", true, false);
        ASSERT_EQ(m_Runner.m_Runs.size(), 1);
        EXPECT_EQ(m_Runner.m_Runs[0].buttons, QStringList{"Weiter"});
        EXPECT_FALSE(m_Runner.m_Runs[0].leftOpen);
    }

    // The width reaches the button height in the sheet: at 3840 the expected minimum is 30px,
    // where the security query test expects 20px.
    testsupport::CScreenWidthScope screen(3840);
    m_Runner.Then(CScriptedDialogRunner::Escape());
    // The exception's what() text is appended to a fixed sentence, while title and button text are
    // fixed. Escape is enough to dismiss the box although it has a single button.
    ShowCriticalError(std::runtime_error("disk full"));
    const CScriptedDialogRunner::SRun &run = m_Runner.m_Runs.back();
    EXPECT_EQ(run.title, "Critical Error");
    EXPECT_EQ(run.text, "A system error has occurred: disk full");
    EXPECT_EQ(run.buttons, QStringList{"Ok"});
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(run.styleSheet, "QPushButton{min-width:80px; min-height: 30px}");
}

TEST_F(Boxes, GetTextReturnsTheTextOnlyWhenAccepted)
{
    // Builds an answer that types first and then presses. PressButton only returns an answer, so
    // it is called on the dialog at once. The assertion leaves just this lambda, which must return
    // void for it to compile. The pointers are captured by value and stay valid because string
    // literals are passed.
    auto typeThen = [](const char *typed, const char *button) {
        return [typed, button](QDialog &dialog) {
            QLineEdit *edit = dialog.findChild<QLineEdit *>();
            ASSERT_NE(edit, nullptr);
            edit->setText(typed);
            CScriptedDialogRunner::PressButton(button)(dialog);
        };
    };
    m_Runner.Then(typeThen("typed", "Abbrechen"));
    const QString cancelled = GUI::CInputDialog::GetText(nullptr, "T", "Name", "start", "OK", "Abbrechen");
    // Checking for null is stricter than checking for empty: neither the typed text, nor the start
    // text, nor an empty non-null string would pass.
    EXPECT_TRUE(cancelled.isNull());

    m_Runner.Then(typeThen("typed", "OK"));
    EXPECT_EQ(GUI::CInputDialog::GetText(nullptr, "T", "Name", "start", "OK", "Abbrechen"), "typed");

    // Closing the window counts as cancelling, even though the field still holds the start text.
    m_Runner.Then(CScriptedDialogRunner::Close());
    EXPECT_TRUE(GUI::CInputDialog::GetText(nullptr, "T", "Name", "start", "OK", "Abbrechen").isNull());
    EXPECT_EQ(m_Runner.m_Runs.back().styleSheet,
              "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
}

} // namespace MessageBoxes_test
