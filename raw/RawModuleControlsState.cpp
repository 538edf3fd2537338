// What the controls panel shows: the controls active for the current image,
// the groups of the chosen view, the reload from the current record and the
// marks of groups away from their defaults.
#include "raw/RawModuleControls.h"

#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "model/RawModuleContent.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleCustomControls.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The shorter side of the current image in pixels; -1 without one, so that
// every control that asks for a size is inactive.
int ShorterImageSide()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return -1;
    // Unset sizes are all bits, -1 as an int.
    return std::min(int(series->m_iWidth), int(series->m_iHeight));
}
} // namespace

void CRawModuleControls::RegisterActiveItem(int item) { AppendRawModuleContent(RawModuleContent().ActiveItems, item); }

// One active control is enough to make its group active. UpdateGroupVisibility hides the groups
// that are missing from this list.
void CRawModuleControls::RegisterActiveGroup(int group)
{
    AppendRawModuleContent(RawModuleContent().ActiveGroups, group);
}

// Prepares the panel for a new image. The active items are collected before EnableControls reads
// them. The widgets do not show the new values yet: the flags set here take effect at the next
// visible reload in UpdateControls.
void CRawModuleControls::SetUpControls()
{
    m_bExpandChangedGroups = false;
    m_bUpdateGroupVisibility = true;
    m_bControlChange = false;
    m_iSelectedGroup = CRawModuleGroupData::eGRP_ALL;
    CollectActiveItems();
    for (CRawModuleCustomControl *control : m_CustomControls)
        control->ResetToDefaults();
    EnableControls();
    // Groups whose folding is forbidden ignore this.
    for (CRawModuleGroup *group : m_pGroups)
        group->setExpanded(false);
    std::fill(std::begin(m_iGroupPreset), std::end(m_iGroupPreset), -1);
}

// Rebuilds the four active lists from nothing, so entries of the previous image cannot linger. A
// control enters them if its item is available and the image is big enough for it.
void CRawModuleControls::CollectActiveItems()
{
    SRawModuleContent &content = RawModuleContent();
    content.ActiveItems.clear();
    content.ActiveFloatValues.clear();
    content.ActiveBoolValues.clear();
    content.ActiveGroups.clear();
    const int shorterSide = ShorterImageSide();
    const auto collect = [&content, shorterSide](const auto &list) {
        for (const auto *control : list) {
            const auto &desc = control->m_Desc;
            // A minimum of zero or less sets no condition and passes even without an image. With a
            // minimum of 1000, an image of 6000 by 800 fails because its shorter side is 800.
            const bool bigEnough = desc.iMinImageSize <= 0 || shorterSide >= desc.iMinImageSize;
            if (!RawModuleContentHas(content.AvailableItems, desc.iItem) || !bigEnough)
                continue;
            RegisterActiveItem(desc.iItem);
            RegisterActiveGroup(control->m_iGroup);
            // Each descriptor type registers its own value, which lets one generic lambda handle
            // all four lists.
            desc.RegisterValue();
        }
    };
    collect(m_Sliders);
    collect(m_SpinBoxes);
    collect(m_CheckBoxes);
    collect(m_CustomControls);
    CRawModuleContentManagement();
}

// Numbers that lead to no control are passed over, and an empty list gives false, so a separator
// or headline without active members is inactive itself.
bool CRawModuleControls::HasActiveMember(const QVarLengthArray<int, 256> &members) const
{
    for (int number : members) {
        const CRawModuleControlBase *member = FindControlByNumber(number);
        if (member && member->m_bActive)
            return true;
    }
    return false;
}

// Turns the collected item list into the active flags of the controls. Separators and headlines
// come after the controls, because HasActiveMember reads the flags set just before.
void CRawModuleControls::EnableControls()
{
    const std::vector<int> &active = RawModuleContent().ActiveItems;
    const auto enable = [&active](const auto &list) {
        for (auto *control : list)
            control->m_bActive = RawModuleContentHas(active, control->m_Desc.iItem);
    };
    enable(m_Sliders);
    enable(m_SpinBoxes);
    enable(m_CheckBoxes);
    enable(m_CustomControls);

    std::printf("CRawModuleControls::EnableControls() -> Number of control seperators: %d\n",
                int(m_Seperators.size()));
    for (CRawModuleLayoutControlSeperator *separator : m_Seperators)
        separator->m_bActive = HasActiveMember(separator->m_Members);
    std::printf("CRawModuleControls::EnableControls() -> Number of control headlines: %d\n", int(m_Headlines.size()));
    for (CRawModuleLayoutControlHeadline *headline : m_Headlines)
        headline->m_bActive = HasActiveMember(headline->m_Members);
    for (int group = 0; group < kGroupCount; ++group)
        std::printf("CRawModuleControls::ActivateControls-> Group: %d - Number of items: %d\n", group,
                    int(m_pGroups[group]->m_ControlNumbers.size()));
}

// A number that is no valid group stands for the view of all groups. Nothing is shown or hidden
// here; the flags are kept until the requested reload applies them.
void CRawModuleControls::OnGroupSelected(int group)
{
    // Back to all groups: open those the user has changed.
    if (!CRawModuleGroupData::IsValidGroup(group))
        m_bExpandChangedGroups = true;
    m_bUpdateGroupVisibility = true;
    m_iSelectedGroup = group;
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

// Works only when a setup or a new selection has asked for it, so ordinary reloads leave the
// layout alone. Inactive groups stay hidden in both views, even if one is selected.
void CRawModuleControls::UpdateGroupVisibility()
{
    if (!m_bUpdateGroupVisibility)
        return;
    const std::vector<int> &active = RawModuleContent().ActiveGroups;
    const bool oneGroup = CRawModuleGroupData::IsValidGroup(m_iSelectedGroup);
    for (int group = 0; group < kGroupCount; ++group) {
        const bool isActive = RawModuleContentHas(active, group);
        if (oneGroup) {
            m_pGroupSpacers[group]->setVisible(false);
            m_pGroups[group]->setVisible(group == m_iSelectedGroup && isActive);
            // A group shown alone stays open.
            m_pGroups[group]->setCollapsible(false);
        } else {
            m_pGroupSpacers[group]->setVisible(isActive);
            m_pGroups[group]->setVisible(isActive);
            m_pGroups[group]->setCollapsible(isActive);
        }
    }
    m_bUpdateGroupVisibility = false;
}

// The order matters. The widgets take the record's values first, because the changed marks are
// worked out from the widgets; folding, defaults buttons and preset menus then read those marks.
// If the panel is hidden or no reload is wanted, only m_bControlChange is cleared, and pending
// flags wait for the next visible reload.
void CRawModuleControls::UpdateControls(bool reload)
{
    if (isVisible() && reload) {
        const SRawModuleData &current = m_pRawModule->m_CurrentData;
        for (CRawModuleSlider *slider : m_Sliders)
            slider->SetNormalizedValue(current.GetFloat(slider->m_Desc.eValue), true);
        for (CRawModuleSpinBox *spinBox : m_SpinBoxes) {
            const SRawModuleSpinBoxDesc &desc = spinBox->m_Desc;
            spinBox->SetValue(LerpClamped(desc.iMin, desc.iMax, current.GetFloat(desc.eValue)), true);
        }
        for (CRawModuleCheckBox *checkBox : m_CheckBoxes)
            checkBox->SetChecked(current.GetBool(checkBox->m_Desc.eValue), true);
        for (CRawModuleCustomControl *control : m_CustomControls)
            control->UpdateControl();
        UpdateGroupVisibility();
        UpdateChangedGroups();
        // Done once per return to all groups; on every reload it would undo the folding the user
        // has chosen since.
        if (m_bExpandChangedGroups) {
            for (CRawModuleGroup *group : m_pGroups)
                group->setExpanded(group->isChanged());
            m_bExpandChangedGroups = false;
        }
        EnableDefaultsButtons();
        // Last, because a menu that moves can start another reload from inside this call, and by
        // then everything above is up to date.
        UpdateGroupPresetCombos();
    }
    // Cleared after the menus, since ApplyGroupPreset still consults the flag while they move.
    m_bControlChange = false;
}

// A single control away from its reference value marks the whole group. Custom controls are not
// asked, so switching on the grid does not mark its group. The group number is used directly as an
// index and must lie between 0 and kGroupCount - 1.
void CRawModuleControls::UpdateChangedGroups()
{
    bool changed[kGroupCount] = {};
    for (const CRawModuleSlider *slider : m_Sliders)
        changed[slider->m_iGroup] = changed[slider->m_iGroup] || !slider->IsAtReferenceValue();
    for (const CRawModuleSpinBox *spinBox : m_SpinBoxes)
        changed[spinBox->m_iGroup] = changed[spinBox->m_iGroup] || !spinBox->IsAtReferenceValue();
    for (const CRawModuleCheckBox *checkBox : m_CheckBoxes)
        changed[checkBox->m_iGroup] = changed[checkBox->m_iGroup] || !checkBox->isButtonInExpectedState();
    for (int group = 0; group < kGroupCount; ++group)
        m_pGroups[group]->setChanged(changed[group]);
}

void CRawModuleControls::EnableDefaultsButtons()
{
    for (GUI::CPushButton *button : m_DefaultsButtons) {
        // The focus is given up first, because Qt hands it on to the next widget when a focused
        // one is disabled.
        button->clearFocus();
        const int group = button->Index();
        button->setEnabled(CRawModuleGroupData::IsValidGroup(group) && m_pGroups[group]->isChanged());
    }
}

// The grid counts as visible when it is switched on and its group can be seen. With one group
// selected, that must be the grid's own; in the view of all groups, the grid's group must be
// unfolded.
bool CRawModuleControls::IsGridVisible() const
{
    const auto *grid = dynamic_cast<const CRawModuleGridControl *>(FindControl(eITEM_GRID));
    if (!grid || !CRawModuleGroupData::IsValidGroup(grid->m_iGroup))
        return false;
    const bool groupShown = CRawModuleGroupData::IsValidGroup(m_iSelectedGroup)
                                ? grid->m_iGroup == m_iSelectedGroup
                                : m_pGroups[grid->m_iGroup]->isExpanded();
    return groupShown && grid->m_bEnabled;
}

// Asks for a repaint only if folding has changed what the preview should show. Folding the grid's
// group while the grid is drawn does so; folding another group leaves both sides equal.
void CRawModuleControls::OnCollapseGroup()
{
    if (m_pRawModule->IsGridShown() == IsGridVisible())
        return;
    std::printf("CRawModuleControls::OnCollapseGroup -> Redraw grid.\n");
    emit SigUpdate(0); // repaint only
}
