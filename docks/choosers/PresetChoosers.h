// Two modal choosers of picture buttons: a click on a button records its
// index and closes the window; closing it any other way leaves -1. Every
// opening starts without a choice. Callers run them with Choose (through
// the dialog runner, so tests answer them) and read the index it returns.
//
// HDRGradientWindow offers the 56 gradient presets (theme icons "Gradient01"
// to "Gradient56"), HDRGrainDefaultWindow the two grain default styles
// ("graindefault_01", "graindefault_02").
#pragma once

#include "gui/toolkit/InfoDialog.h"

#include <array>

class QLabel;
class QPushButton;

namespace GUI
{
class CPushButton;
}

class HDRGradientWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int kPresetCount = 56;
    static constexpr int kPresetsPerRow = 8;

    explicit HDRGradientWindow(QWidget *parent = nullptr);

    // Runs the window modally; the chosen index 0..55, or -1.
    int Choose();

    int m_iSelectedIndex = -1;
    std::array<GUI::CPushButton *, kPresetCount> m_apPresetButtons{};
    QPushButton *m_pCloseButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};

class HDRGrainDefaultWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int kStyleCount = 2;

    explicit HDRGrainDefaultWindow(QWidget *parent = nullptr);

    // Runs the window modally; the chosen index 0 or 1, or -1.
    int Choose();

    int m_iSelectedIndex = -1;
    QLabel *m_pHeaderLabel = nullptr;
    std::array<QLabel *, kStyleCount> m_apNameLabels{};
    std::array<GUI::CPushButton *, kStyleCount> m_apStyleButtons{};

public slots:
    void graindefaultButtonClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};
