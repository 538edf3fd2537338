// The line edit: decorations and the padding that keeps the text clear of
// them, the clear button, and a finished edit reported on Return, Enter and
// Tab only, never on a mere focus change; Return never reaches a dialog.
#include "gui/toolkit/LineEdit.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace LineEdit_test
{
namespace
{
class LineEdit : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
    // As a member it exists before SetUp runs and lasts until the test object is gone, so each
    // field is created and shown at a desktop width of 1920. The pixel sizes expected below are
    // checked for that width.
    testsupport::CScreenWidthScope m_Screen{1920};
};

// A line edit inserts the event's text, not its key code, so typing a letter needs `text`; for
// keys such as Return it can stay empty.
void Press(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// A window with the field under test and a second field to take the focus.
struct SWindow
{
    // The order matters: a widget gets real keyboard focus only in the active window, so showing
    // and activating come before setFocus. The window owns both fields, and the connected lambda
    // keeps `this`, so the struct must stay where it was built.
    explicit SWindow(int options = 0)
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new GUI::CLineEdit(options, QString(), &window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus(Qt::MouseFocusReason);
        QObject::connect(edit, &GUI::CLineEdit::SigEditingFinished, edit, [this] { ++finished; });
        // Leaves a typed but unfinished edit behind, so each test starts with something that could
        // be reported.
        Press(edit, Qt::Key_A, QStringLiteral("a"));
    }
    QWidget window;
    GUI::CLineEdit *edit;
    QLineEdit *other;
    int finished = 0;
};
} // namespace

TEST_F(LineEdit, PlainFieldHasNoDecorations)
{
    GUI::CLineEdit edit(0, QString());
    edit.show();
    // With neither an icon nor the clear option there is no layout, no child and no sheet, so the
    // accessors return null and callers have to check them.
    EXPECT_EQ(edit.layout(), nullptr);
    EXPECT_EQ(edit.ClearButton(), nullptr);
    EXPECT_EQ(edit.IconLabel(), nullptr);
    EXPECT_TRUE(edit.styleSheet().isEmpty());
    EXPECT_EQ(edit.height(), 24);
}

TEST_F(LineEdit, PaddingKeepsTheTextClearOfIconAndClearButton)
{
    GUI::CLineEdit edit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("edit-find"));
    edit.resize(200, 24);
    edit.show();
    // Both decorations are 22 wide: the left padding leaves 30 - 22 = 8 pixels beyond the icon,
    // the right one 26 - 22 = 4 beyond the button. The exact text is compared, so the order left
    // before right counts.
    EXPECT_EQ(edit.styleSheet(), "QLineEdit {padding-left: 30px;padding-right: 26px;}");
    ASSERT_NE(edit.IconLabel(), nullptr);
    ASSERT_NE(edit.ClearButton(), nullptr);
    EXPECT_EQ(edit.IconLabel()->size(), QSize(22, 22));
    EXPECT_EQ(edit.ClearButton()->size(), QSize(22, 22));

    // Only the clear button: no left padding.
    GUI::CLineEdit clearOnly(GUI::CLineEdit::eCLEAR_BUTTON, QString());
    clearOnly.show();
    EXPECT_EQ(clearOnly.styleSheet(), "QLineEdit {padding-right: 26px;}");
}

TEST_F(LineEdit, ClearButtonFollowsTheText)
{
    GUI::CLineEdit edit(GUI::CLineEdit::eCLEAR_BUTTON, QString());
    edit.show();
    QToolButton *clear = edit.ClearButton();
    // isHidden is the button's own flag and does not depend on whether its parents are visible. An
    // empty field both hides and disables the button.
    EXPECT_TRUE(clear->isHidden());
    EXPECT_FALSE(clear->isEnabled());
    edit.setText(QStringLiteral("x"));
    EXPECT_FALSE(clear->isHidden());
    EXPECT_TRUE(clear->isEnabled());
    // The click empties the text, and that change in turn hides the button again.
    clear->click();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_TRUE(clear->isHidden());
}

TEST_F(LineEdit, FinishedOnlyOnReturnEnterAndTab)
{
    const struct
    {
        int key;
        int finished;
        const char *why;
    } cases[] = {
        {Qt::Key_Return, 1, "Return finishes"},
        {Qt::Key_Enter, 1, "Enter finishes"},
        {Qt::Key_Tab, 1, "Tab finishes (its focus change does not count twice)"},
        {Qt::Key_Backtab, 0, "Shift+Tab only moves the focus"},
    };
    for (const auto &c : cases)
    {
        // A new window for each key, so the count starts at 0 and the typed letter is pending
        // again.
        SWindow w;
        Press(w.edit, c.key);
        EXPECT_EQ(w.finished, c.finished) << c.why;
    }

    // Typing and clicking elsewhere: the focus goes, no finish.
    SWindow w;
    // Focus moves to the second field as it would with Tab, but without the key; the count must
    // remain 0.
    w.other->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(w.edit->hasFocus());
    EXPECT_EQ(w.finished, 0);
}

TEST_F(LineEdit, ReturnDoesNotReachTheDialog)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new GUI::CLineEdit(0, QString(), &dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // A default button is pressed when Return reaches the dialog, and accept would then close it.
    // This gives a leaked key a visible effect.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(edit);
    layout->addWidget(ok);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    edit->setFocus(Qt::MouseFocusReason);
    Press(edit, Qt::Key_Return);
    Press(edit, Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
    // Zero is also the result of a rejected dialog, so it shows only that accept did not run; the
    // visibility check above covers closing.
    EXPECT_EQ(dialog.result(), 0);
}

} // namespace LineEdit_test
