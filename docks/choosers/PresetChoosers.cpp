/*
 * Builds two picture-button dialogs and returns which button was picked. Each constructor lays out
 * its buttons once and keeps them in an array, whose positions are the answers. Choose runs the
 * dialog until it ends; meanwhile the show event clears the previous choice, and the click slot
 * finds its sender in the array, stores the position and closes. Choose then reads the stored
 * member, so one window object can be run many times.
 */
#include "docks/choosers/PresetChoosers.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Leaves 6 pixels on each side of the picture: (92 - 80) / 2.
const QSize kGradientButtonSize(92, 92);
// The gradient pictures are 80 x 80; shown whole inside the button's frame.
const QSize kGradientPictureSize(80, 80);
const QSize kCloseButtonSize(106, 34);
// Leaves 12 pixels on each side of the picture: (504 - 480) / 2 and (384 - 360) / 2.
const QSize kGrainButtonSize(504, 384);
// The grain pictures are 480 x 360.
const QSize kGrainPictureSize(480, 360);

// Read once, while the grain window is built, to pick its font sizes; an existing window keeps
// them if the screen width changes later.
bool LargeDesktop() { return MP_UI_GetScreenWidth() >= 3840; }

// The format pads the number: "Gradient%02d" with 1 gives Gradient01. A name the theme lacks gives
// the empty fallback icon, so the button still works but shows no picture.
QIcon ThemeIcon(const char *format, int number)
{
    return QIcon::fromTheme(QString::asprintf(format, number), QIcon());
}

// The index of the button among `buttons` that sent the click; -1 when none.
template <std::size_t N> int SenderIndex(const QObject *sender, const std::array<GUI::CPushButton *, N> &buttons)
{
    // Only addresses are compared. A null sender, as when a slot is called directly and not
    // through a signal, matches no button and ends as -1.
    for (std::size_t i = 0; i < N; ++i)
        if (sender == buttons[i])
            return static_cast<int>(i);
    return -1;
}
} // namespace

// --- HDRGradientWindow ---------------------------------------------------------

HDRGradientWindow::HDRGradientWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    // 1.-2.
    setWindowTitle(tr("Select a Gradient Preset"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // 3. Seven rows of eight.
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < kPresetCount; ++i)
    {
        // True at i = 0, 8, 16 and so on up to 48. The first pass already makes a row, so row is
        // never null below.
        if (i % kPresetsPerRow == 0)
        {
            row = new QHBoxLayout;
            column->addLayout(row);
        }
        auto *button = new GUI::CPushButton(this);
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        button->setFixedSize(kGradientButtonSize);
        button->setToolTip(RichToolTip(tr("Tooltip GradientButtonPreset auswählen")));
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        button->setIcon(ThemeIcon("Gradient%02d", i + 1));
        button->setIconSize(kGradientPictureSize);
        // The position is the index a click reports, one less than the icon number: position 0
        // shows Gradient01, position 55 Gradient56.
        m_apPresetButtons[i] = button;
    }

    // 4.
    auto *closeRow = new QHBoxLayout;
    column->addLayout(closeRow);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    closeRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedSize(kCloseButtonSize);
    m_pCloseButton->setToolTip(RichToolTip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

int HDRGradientWindow::Choose()
{
    RunDialog(*this);
    return m_iSelectedIndex;
}

void HDRGradientWindow::gradientButtonClicked()
{
    m_iSelectedIndex = SenderIndex(sender(), m_apPresetButtons);
    close();
}

// Leaves m_iSelectedIndex untouched, so Choose returns the -1 set when the window was shown.
void HDRGradientWindow::confirmClicked() { close(); }

void HDRGradientWindow::done(int result) { HDRInfoDialog::done(result); }

// Clearing here and not just at construction matters for a reused window: after a run that chose
// 12, a second run closed without a click gives -1, not 12.
void HDRGradientWindow::showEvent(QShowEvent *event)
{
    m_iSelectedIndex = -1;
    HDRInfoDialog::showEvent(event);
}

// --- HDRGrainDefaultWindow -------------------------------------------------------

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    const bool large = LargeDesktop();
    // 1.-2.
    setWindowTitle(tr("Select a GrainDefault Preset"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // 3.
    m_pHeaderLabel = new QLabel(tr("Welchen GrainDefault-Stil bevorzugen Sie?"), this);
    m_pHeaderLabel->setAlignment(Qt::AlignCenter);
    m_pHeaderLabel->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                        : QStringLiteral("QLabel { font: bold 18px; }"));
    column->addWidget(m_pHeaderLabel);
    column->addSpacing(10);

    // 4. Two columns, each a name over its picture button.
    static const char *const kNames[kStyleCount] = {QT_TR_NOOP("GrainDefault 1 Name"),
                                                    QT_TR_NOOP("GrainDefault 2 Name")};
    // QT_TR_NOOP only marks the texts for translation; tr looks them up while the buttons are
    // built.
    static const char *const kToolTips[kStyleCount] = {QT_TR_NOOP("Tooltip GrainDefaultButton inaktiv auswählen"),
                                                       QT_TR_NOOP("Tooltip GrainDefaultButton aktiv auswählen")};
    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignHCenter);
    column->addLayout(row);
    for (int i = 0; i < kStyleCount; ++i)
    {
        auto *style = new QVBoxLayout;
        row->addLayout(style);
        auto *name = new QLabel(tr(kNames[i]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                                  : QStringLiteral("QLabel { font: bold 15px; }"));
        style->addWidget(name);
        m_apNameLabels[i] = name;

        auto *button = new GUI::CPushButton(this);
        button->setFixedSize(kGrainButtonSize);
        style->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        button->setIcon(ThemeIcon("graindefault_%02d", i + 1));
        button->setIconSize(kGrainPictureSize);
        button->setToolTip(RichToolTip(tr(kToolTips[i])));
        connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
        m_apStyleButtons[i] = button;
    }
}

int HDRGrainDefaultWindow::Choose()
{
    RunDialog(*this);
    return m_iSelectedIndex;
}

void HDRGrainDefaultWindow::graindefaultButtonClicked()
{
    // Stored before close, so the index is in place for whatever reacts to the closing.
    m_iSelectedIndex = SenderIndex(sender(), m_apStyleButtons);
    close();
}

void HDRGrainDefaultWindow::confirmClicked() { close(); }

void HDRGrainDefaultWindow::done(int result) { HDRInfoDialog::done(result); }

void HDRGrainDefaultWindow::showEvent(QShowEvent *event)
{
    m_iSelectedIndex = -1;
    HDRInfoDialog::showEvent(event);
}
