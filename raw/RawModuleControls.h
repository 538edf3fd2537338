// The scroll area of the RAW dialog that holds every adjustment control:
// eleven foldable groups filled from the group layouts, the factories that
// build a control from its catalogue descriptor, and the lookups by item id
// and by control number. Controls are Qt children; the lists only point.
#pragma once

#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/SectionFrames.h"
#include "model/RawModuleData.h"
#include "raw/RawModuleGroupData.h"

#include <QColor>
#include <QVarLengthArray>

class CRawModule;
class CRawModuleControlBase;
class CRawModuleSlider;
class CRawModuleSpinBox;
class CRawModuleCheckBox;
class CRawModuleCustomControl;
class CRawModuleLayoutControlSeperator;
class CRawModuleLayoutControlHeadline;
struct SRawModuleHeadlineDesc;
struct SRawModuleSeperatorDesc;
class QHBoxLayout;
class QShortcut;
class QSignalMapper;
class QVBoxLayout;
class QWidget;

namespace GUI
{
class CPushButton;
class CComboBox;
} // namespace GUI

// One adjustment group's box; remembers the control numbers placed in it.
class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget *parent);
    ~CRawModuleGroup() override;

    // Into the body, folding with the group.
    void AddControl(QWidget *widget, int controlNumber);

    QVarLengthArray<int, 256> m_ControlNumbers;
};

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT

public:
    static constexpr int kGroupCount = CRawModuleGroupData::eGRP_COUNT;

    explicit CRawModuleControls(CRawModule *rawModule);
    ~CRawModuleControls() override;

    // Factories: build the control of an item from the first catalogue
    // descriptor with that item id and register it; null when the catalogue
    // has none (nothing registered then).
    // The widget a new control of `group` is made in.
    QWidget *ControlParent(int group);
    CRawModuleSlider *CreateSlider(int item, int group);
    CRawModuleSpinBox *CreateSpinBox(int item, int group);
    CRawModuleCheckBox *CreateCheckBox(int item, int group);
    // Create, place in the group's box and connect; null for a group outside
    // 0..10 or an item the kind does not know.
    CRawModuleControlBase *AddSlider(int item, int group);
    CRawModuleControlBase *AddSpinBox(int item, int group);
    CRawModuleControlBase *AddCheckBox(int item, int group);
    // Items 4 (colour picker), 68 (grid) and 72 (rotate picker).
    CRawModuleControlBase *AddCustomControl(int item, int group);
    CRawModuleLayoutControlHeadline *AddHeadline(int group, const SRawModuleHeadlineDesc &desc);
    CRawModuleLayoutControlSeperator *AddSeperator(int group, const SRawModuleSeperatorDesc &desc);

    static void RegisterAvailableItem(int item);
    static void RegisterAvailableFloatValue(SRawModuleData::EValueFloat value);
    static void RegisterAvailableBoolValue(SRawModuleData::EValueBool value);

    // First control carrying the item id, searched in sliders, spin boxes,
    // check boxes, custom controls, separators, headlines; null when none.
    CRawModuleControlBase *FindControl(int item) const;
    // The same search by control number.
    CRawModuleControlBase *FindControlByNumber(int number) const;

    // Writes x into the current record unless it already holds it (within
    // IsEqual); true when it changed.
    bool StoreControlValue(SRawModuleData::EValueFloat value, float x);

    // For the current image (each time the dialog opens): which controls
    // are active, custom state reset, every foldable group folded, all
    // groups in view.
    void SetUpControls();
    // Rebuilds the registry's active lists: an available item whose minimum
    // image size the current image's shorter side reaches.
    void CollectActiveItems();
    void EnableControls();
    // With `reload` and while visible: every control from the current
    // record, then the view and the changed marks. Always ends the control
    // change.
    void UpdateControls(bool reload);
    void UpdateGroupVisibility();
    void UpdateChangedGroups();
    void EnableDefaultsButtons();
    // Double-click and reset values become the current values.
    void SetResetValues();
    // Copies the group's slider, spin box and check box values from source
    // to target unless the records already agree; true when it copied.
    bool SetGroupData(int group, SRawModuleData &target, const SRawModuleData &source, bool setResetValues);
    bool SetGroupDefaults(int group);
    // Exact comparison of the group's values with the current record; true
    // for a group outside 0..10.
    bool IsGroupDataEqual(int group, const SRawModuleData &data) const;
    // The grid control is on and its group is in view.
    bool IsGridVisible() const;

    // The preset menu of a group 0..9 in its header row: filled first, then
    // wired, so the filling applies nothing.
    void AddGroupPresetCombo(int group, QHBoxLayout *layout, QSignalMapper *mapper);
    // "Defaults" and "User" (never selectable), then the group's presets.
    void FillGroupPresetCombo(int group, GUI::CComboBox *box);
    // Applies a preset position of the group; asks first when the group
    // holds the user's own settings and no control change is running.
    void ApplyGroupPreset(int group, CRawModuleGroupData::EGroupPreset preset);
    // Every menu to the first preset equal to its group's values, "User"
    // for other changed values, "Defaults" for an unchanged group. Set with
    // signals on: a preset reached by hand is applied once more.
    void UpdateGroupPresetCombos();

    static void RegisterActiveItem(int item);
    static void RegisterActiveGroup(int group);

    CRawModule *m_pRawModule = nullptr;
    bool m_bExpandChangedGroups = false;
    bool m_bUpdateGroupVisibility = false;
    bool m_bControlChange = false;
    int m_iSelectedGroup = -1;
    QShortcut *m_pAbortShortcut = nullptr;
    CRawModuleGroup *m_pGroups[kGroupCount] = {};
    QWidget *m_pGroupSpacers[kGroupCount] = {};
    QVarLengthArray<CRawModuleSlider *, 256> m_Sliders;
    QVarLengthArray<CRawModuleSpinBox *, 256> m_SpinBoxes;
    QVarLengthArray<CRawModuleCheckBox *, 256> m_CheckBoxes;
    QVarLengthArray<CRawModuleCustomControl *, 256> m_CustomControls;
    QVarLengthArray<CRawModuleLayoutControlSeperator *, 256> m_Seperators;
    QVarLengthArray<CRawModuleLayoutControlHeadline *, 256> m_Headlines;
    QVarLengthArray<GUI::CPushButton *, 256> m_DefaultsButtons;
    QVarLengthArray<GUI::CComboBox *, 256> m_PresetComboBoxes;
    int m_iGroupPreset[kGroupCount] = {};

signals:
    void SigUpdate(quint32 flags);
    void SigPickColor(bool pick);
    void SigSetColor(QColor color);
    void SigPickRotate(bool pick);
    void SigSetRotate(int angle);

public slots:
    // Relays a custom control's update request.
    void OnUpdate(quint32 flags);
    // Stores every control whose value moved and reports one update.
    void OnControlUpdated();
    void OnPickColor(bool pick);
    void OnSetColor(QColor color);
    void OnPickRotate(bool pick);
    void OnSetRotate(int angle);
    // A group number, or any other value for all groups.
    void OnGroupSelected(int group);
    void OnCollapseGroup();
    void OnGroupDefaults(int group);
    // Escape: ends the pick the preview image is in.
    void OnAbort();

private slots:
    // The group whose menu the user picked from.
    void OnGroupPreset(int group);

private:
    void CreateAbortShortcut();
    void CreateGroups();
    void CreateGroupHeaders();
    void AddGroupHeader(int group, QSignalMapper *defaultsMapper, QSignalMapper *presetMapper);
    void AddDefaultsButton(int group, QHBoxLayout *row, QSignalMapper *mapper);
    void CreateControls();
    bool HasActiveMember(const QVarLengthArray<int, 256> &members) const;

    QVBoxLayout *m_pContentLayout = nullptr;
};
