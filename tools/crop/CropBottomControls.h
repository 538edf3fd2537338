// The button row at the foot of the crop window: "Reset", "Skalieren und
// Speichern" (saving the result only) and the accept and cancel buttons of
// both modes, each pair in a capsule that shows the button of the current
// mode. The buttons call the window's slots directly.
#pragma once

#include "gui/toolkit/SectionFrames.h"

class CCropWindow;
class QPushButton;

namespace GUI
{
class CPushButtonHideCapsule;
} // namespace GUI

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CCropBottomControls(CCropWindow *window);
    ~CCropBottomControls() override;

    // The accept and cancel buttons of `mode` (0 result, 1 series).
    void ShowButtonsOfMode(int mode);
    // Mode 0: "Speichern" enabled and scale-and-save shown; mode 1:
    // "Übernehmen" only with a crop frame, scale-and-save hidden.
    void UpdateForMode(int mode);

    QPushButton *ResetButton() const { return m_pResetButton; }
    QPushButton *ScaleAndSaveButton() const { return m_pScaleAndSaveButton; }
    // The button of `mode` in each capsule; null for another mode.
    QPushButton *AcceptButton(int mode) const;
    QPushButton *CancelButton(int mode) const;

private:
    CCropWindow *m_pWindow;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pScaleAndSaveButton = nullptr;
    GUI::CPushButtonHideCapsule *m_pAcceptCapsule = nullptr;
    GUI::CPushButtonHideCapsule *m_pCancelCapsule = nullptr;
    int m_iResultAccept = -1;
    int m_iSeriesAccept = -1;
    int m_iResultCancel = -1;
    int m_iSeriesCancel = -1;
};
