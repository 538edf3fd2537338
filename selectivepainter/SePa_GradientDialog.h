// The modal chooser of one of 56 gradients for the mask panel's Add
// gradient command: seven rows of eight picture buttons and a close button.
// The panel makes it once and reads the chosen number only after the dialog
// was accepted.
#pragma once

#include "gui/toolkit/Dialog.h"

#include <array>

class QPushButton;
namespace GUI
{
class CPushButton;
}

class CGradientDialog : public GUI::CDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 8;
    static constexpr int kGradients = kRows * kColumns;
    static constexpr int kButtonSize = 92;

    explicit CGradientDialog(QWidget *parent = nullptr);

    // 1..56 of the gradient picked last; -1 before the first pick.
    int ChosenGradient() const { return m_iChosenGradient; }
    // The button of gradient `number` (1..56).
    GUI::CPushButton *GradientButton(int number) const { return m_pButtons[size_t(number - 1)]; }
    QPushButton *CloseButton() const { return m_pCloseButton; }
    // The theme icon name of gradient `number`: "Gradient01".."Gradient56".
    static QString IconName(int number);

public slots:
    void OnClose();
    void OnItem(int iGradient);

private:
    int m_iChosenGradient = -1;
    std::array<GUI::CPushButton *, kGradients> m_pButtons{};
    QPushButton *m_pCloseButton = nullptr;
};
