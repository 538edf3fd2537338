// The row above the crop label: the aspect list with its value boxes A : B
// and a frame reset, the centre-crop switch, the four helpline buttons
// (none, golden section, thirds, golden spiral), the centre marking and the
// spiral's two flips. Each control writes the crop window's record or calls
// its SetAspect and reports with SigUpdate(3).
#pragma once

#include "gui/toolkit/SectionFrames.h"

#include <QVector>

class CCropWindow;
class QAbstractButton;
class QButtonGroup;
class QLabel;
struct SCropData;

namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
} // namespace GUI

class CCropTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CCropTopControls(CCropWindow *window);
    ~CCropTopControls() override;

    // Builds the aspect list unless it is ready; an image too small to crop
    // gets the free entry only and is asked again next time. A full list
    // selects entry 1 (the image's proportions) and applies it.
    void SetUpAspectRatios();
    // Enables and fills the controls from the window's record; `moveFocus`
    // takes the keyboard focus out of the value boxes.
    void UpdateControls(bool moveFocus);
    // The controls from stored data, without their signals, then a frame
    // reset as OnAspectReset does.
    void SetFromData(const SCropData &data);
    // What the window's reset with data does to the panel: the list to be
    // rebuilt, no helplines, every switch off.
    void ResetControls();

    GUI::CComboBox *AspectList() const { return m_pAspectList; }
    GUI::CDoubleSpinBox *ValueA() const { return m_pValueA; }
    GUI::CDoubleSpinBox *ValueB() const { return m_pValueB; }
    GUI::CPushButton *ResetButton() const { return m_pResetButton; }
    QAbstractButton *HelplineButton(int id) const;
    QAbstractButton *CentreCropButton() const;
    QAbstractButton *CentreMarkButton() const;
    QAbstractButton *FlipXButton() const;
    QAbstractButton *FlipYButton() const;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnAspectSelected(int index);
    // 0: A was edited, B follows within the frame's ratio limits; 1: the
    // other way round.
    void OnAspectValueChanged(int which);
    void OnAspectReset();
    void OnHelperChanged(int id);
    void OnEnableCenter(bool on);
    void OnCenterCrop(bool on);
    void OnHelperFlipX(bool on);
    void OnHelperFlipY(bool on);

private:
    CCropWindow *m_pWindow;
    GUI::CPushButton *m_pResetButton = nullptr;
    GUI::CComboBox *m_pAspectList = nullptr;
    GUI::CDoubleSpinBox *m_pValueA = nullptr;
    QLabel *m_pColon = nullptr;
    GUI::CDoubleSpinBox *m_pValueB = nullptr;
    GUI::CPushButton *m_pCentreCropButton = nullptr;
    QButtonGroup *m_pHelplineGroup = nullptr;
    GUI::CPushButton *m_pCentreMarkButton = nullptr;
    GUI::CPushButton *m_pFlipXButton = nullptr;
    GUI::CPushButton *m_pFlipYButton = nullptr;
    // Per preset entry of the list: its id and its row (separators count).
    QVector<int> m_vecAspectIds;
    QVector<int> m_vecAspectIndexes;
    bool m_bAspectListReady = false;
};
