/*
 * Builds a fixed-size grid of picture buttons and ends the dialog as soon as one is released. Each
 * button hands its own number to OnItem, which stores it and accepts; the close button rejects and
 * leaves the earlier number standing. The stored number alone therefore does not tell how the
 * latest run ended.
 */
#include "selectivepainter/SePa_GradientDialog.h"

#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

CGradientDialog::CGradientDialog(QWidget *parent) : GUI::CDialog(parent)
{
    // 1.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Gradient Window"));
    auto *layout = new QVBoxLayout(this);
    // The window keeps the size of its grid.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // 2. Numbered row by row; a button's release picks its number.
    for (int row = 0; row < kRows; ++row)
    {
        auto *line = new QHBoxLayout();
        for (int column = 0; column < kColumns; ++column)
        {
            // Numbers start at 1 while rows, columns and the array start at 0: row 2, column 3
            // gives 2 * 8 + 3 + 1 = 20, kept at index 19.
            const int number = row * kColumns + column + 1;
            auto *button = new GUI::CPushButton(this);
            button->setFixedSize(kButtonSize, kButtonSize);
            button->setIcon(QIcon::fromTheme(IconName(number)));
            button->setIconSize(QSize(kButtonSize, kButtonSize));
            // The number is captured by value, since the loop's variable is gone when the button
            // fires.
            connect(button, &QAbstractButton::released, this, [this, number]() { OnItem(number); });
            m_pButtons[size_t(number - 1)] = button;
            line->addWidget(button);
        }
        layout->addLayout(line);
    }
    // 3.
    layout->addSpacing(ScaleToScreen(34, 1.0f) / 2);
    auto *closeRow = new QHBoxLayout();
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(int(2.5f * float(ScaleToScreen(76, 1.0f))), ScaleToScreen(34, 1.0f));
    m_pCloseButton->setToolTip(RichToolTip(tr("Selective Painter Gradient Window Close")));
    closeRow->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    layout->addLayout(closeRow);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CGradientDialog::OnClose);
}

QString CGradientDialog::IconName(int number)
{
    // Padded with a zero to two digits: 7 gives "Gradient07", 56 gives "Gradient56".
    return QStringLiteral("Gradient%1").arg(number, 2, 10, QLatin1Char('0'));
}

void CGradientDialog::OnItem(int iGradient)
{
    std::printf("CGradientDialog::OnItem(): %d\n", iGradient);
    std::fflush(stdout);
    // Stored before accept(), so whatever reacts to the acceptance already reads the new number.
    m_iChosenGradient = iGradient;
    accept();
}

void CGradientDialog::OnClose()
{
    std::printf("CGradientDialog::OnClose(): \n");
    std::fflush(stdout);
    reject();
}
