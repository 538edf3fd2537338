// The gradient chooser: which number each button picks, closing without a
// pick, and its fixed grid of 92 x 92 buttons.
#include "selectivepainter/SePa_GradientDialog.h"

#include "gui/toolkit/PushButtons.h"
#include "tests/support/GuiApplication.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace SePa_GradientDialog_test
{

// One dialog serves the whole test, so the second showing starts with the first one's pick still
// stored.
TEST(SePaGradientDialog, ButtonsPickTheirNumberRowByRow)
{
    testsupport::EnsureGuiApplication();
    CGradientDialog dialog;
    // -1 means nothing has been picked yet.
    EXPECT_EQ(dialog.ChosenGradient(), -1);
    // Row 3, column 5 (both counted from 1).
    GUI::CPushButton *button = dialog.GradientButton(2 * CGradientDialog::kColumns + 5);
    // With eight columns, row 3 and column 5 give 2 * 8 + 5 = 21. Numbers below 10 are padded to
    // two digits.
    EXPECT_EQ(CGradientDialog::IconName(21), QStringLiteral("Gradient21"));
    EXPECT_EQ(CGradientDialog::IconName(1), QStringLiteral("Gradient01"));
    dialog.show();
    button->click();
    EXPECT_EQ(dialog.ChosenGradient(), 21);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));

    dialog.show();
    dialog.CloseButton()->click();
    // A caller has to look at result() before using ChosenGradient(), as the number alone doesn't
    // tell a new pick from an old one.
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_EQ(dialog.ChosenGradient(), 21) << "closing keeps the previous pick for the caller to ignore";

    int buttons = 0;
    for (int number = 1; number <= CGradientDialog::kGradients; ++number)
    {
        const QSize size = dialog.GradientButton(number)->size();
        buttons += size == QSize(92, 92) ? 1 : 0;
    }
    // Seven full rows of eight; the count fails if either the number of gradients or a single
    // button's size changes.
    EXPECT_EQ(buttons, 56);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.GradientButton(9)->y(), dialog.GradientButton(16)->y()) << "eight to a row";
    EXPECT_GT(dialog.GradientButton(9)->y(), dialog.GradientButton(8)->y());
}

} // namespace SePa_GradientDialog_test
