/*
 * Offers the tone mapping style presets as picture buttons under their names and remembers which
 * one was clicked. The constructor lays them out in rows and connects every button to the same
 * slot, which finds the preset by comparing the sender with m_PresetButtons. The choice is left in
 * m_iChosenPreset as an index from 0, or -1 if the window closes without a pick.
 */
#include "app/shellwindows/HDRTMStyleWindow.h"

#include "app/shellwindows/ShellWindowHelpers.h"
#include "gui/toolkit/PushButtons.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// Presets per row: three in the first, the other two centred below.
constexpr int kPresetsPerRow = 3;
// Ten pixels more than the picture in both directions, which leaves a rim around the icon.
const QSize kButtonSize(370, 250);
// The theme's preset pictures.
const QSize kPictureSize(360, 240);

// The preset names are translated texts of their own.
QString PresetName(int number)
{
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in tr
    // below. A higher kPresetCount needs another entry here, or the last ones are null.
    static const char *const kNames[HDRTMStyleWindow::kPresetCount] = {
        QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 1 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 2 Name"),
        QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 3 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 4 Name"),
        QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 5 Name")};
    // Numbers start at 1 and must not exceed kPresetCount; nothing checks this.
    return HDRTMStyleWindow::tr(kNames[number - 1]);
}
} // namespace

HDRTMStyleWindow::HDRTMStyleWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    const bool large = LargeDesktop();
    setWindowTitle(tr("Select a TMStyle Preset"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTitleLabel = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                       : QStringLiteral("QLabel { font: bold 16px; }"));
    column->addWidget(m_pTitleLabel);
    column->addSpacing(10);

    const QString nameSheet =
        large ? QStringLiteral("QLabel { font: bold 20px; }") : QStringLiteral("QLabel { font: bold 14px; }");
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < kPresetCount; ++i)
    {
        // True at once for i = 0, so row is set before its first use, and again at i = 3 for the
        // second row.
        if (i % kPresetsPerRow == 0)
        {
            row = new QHBoxLayout;
            row->setAlignment(Qt::AlignHCenter);
            column->addLayout(row);
        }
        auto *preset = new QVBoxLayout;
        row->addLayout(preset);

        QLabel *name = new QLabel(PresetName(i + 1), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(nameSheet);
        preset->addWidget(name);
        m_NameLabels[i] = name;

        auto *button = new GUI::CPushButton(this);
        button->setFixedSize(kButtonSize);
        button->setToolTip(WrapTooltip(tr("Tooltip TMStyleButtonPreset auswählen")));
        // The number is padded to two digits, giving theme names from TMStyle01 on; a picture the
        // theme lacks leaves the button without an icon.
        button->setIcon(QIcon::fromTheme(QStringLiteral("TMStyle%1").arg(i + 1, 2, 10, QLatin1Char('0')), QIcon()));
        button->setIconSize(kPictureSize);
        preset->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
        m_PresetButtons[i] = button;
    }
}

void HDRTMStyleWindow::showEvent(QShowEvent *event)
{
    // Forgets the pick of an earlier run, so that a window shown again and closed without a click
    // does not report it.
    m_iChosenPreset = -1;
    HDRInfoDialog::showEvent(event);
}

// sender() is null when the slot is called directly and not by a signal; then no button matches
// and the choice stays as it was. The button named by "TMStyle 3 Name" gives 2.
void HDRTMStyleWindow::tmstyleButtonClicked()
{
    for (int i = 0; i < kPresetCount; ++i)
        if (sender() == m_PresetButtons[i])
            m_iChosenPreset = i;
    close();
}

// Closes without touching the choice.
void HDRTMStyleWindow::confirmClicked() { close(); }

void HDRTMStyleWindow::done(int result) { HDRInfoDialog::done(result); }
