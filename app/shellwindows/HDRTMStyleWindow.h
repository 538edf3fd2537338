// The dialog that offers five tone-mapping style presets as picture buttons
// and records which one the user clicked (-1 for none).
#pragma once

#include "gui/toolkit/InfoDialog.h"

#include <array>

class QLabel;

namespace GUI
{
class CPushButton;
}

class HDRTMStyleWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int kPresetCount = 5;

    explicit HDRTMStyleWindow(QWidget *parent = nullptr);

    // -1 for none, else 0..4; readable after the dialog ends.
    int chosenPreset() const { return m_iChosenPreset; }
    GUI::CPushButton *presetButton(int index) const { return m_PresetButtons[index]; }
    QLabel *nameLabel(int index) const { return m_NameLabels[index]; }
    QLabel *titleLabel() const { return m_pTitleLabel; }

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_iChosenPreset = -1;
    QLabel *m_pTitleLabel = nullptr;
    std::array<QLabel *, kPresetCount> m_NameLabels{};
    std::array<GUI::CPushButton *, kPresetCount> m_PresetButtons{};
};
