// The group selector of the RAW dialog: a row of icon buttons, All at the
// left and one per available adjustment group at the right, that picks the
// group the controls panel shows. Groups without an active control for the
// current image are hidden; changed groups carry a border.
#pragma once

#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SectionFrames.h"

#include <QVarLengthArray>

class CRawModuleControls;

// A selector button: its group 0..10, or -1 for all groups.
class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT

public:
    CRawModuleGroupButton();
    ~CRawModuleGroupButton() override;

    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CRawModuleSelector(QWidget *parent);
    ~CRawModuleSelector() override;

    // Shows All and the buttons of the groups active for the current image;
    // a hidden button logs its group.
    void EnableSelectors();
    // Checks All, announces all groups (-1), then EnableSelectors.
    void SelectAll();
    // A border on exactly the buttons of the groups the panel marks as
    // changed; never on All.
    void UpdateMarks(const CRawModuleControls &controls);

    // In creation order; the buttons are children of the selector.
    QVarLengthArray<CRawModuleGroupButton *, 12> m_Buttons;

signals:
    // 0..10, or a negative number for all groups.
    void SigGroupSelected(int group);

public slots:
    void OnSelection(int group);
};
