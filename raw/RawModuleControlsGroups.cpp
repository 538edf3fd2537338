// The group rows of the controls panel: the header with the defaults
// button and the preset menu, the reset of one group to the defaults, the
// presets applied and shown, the copy of one group's values between records
// and the Escape that ends a pick.
#include "raw/RawModuleControls.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleGroupPresets.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QSignalMapper>

#include <algorithm>
#include <cstdio>

namespace
{
// Space between the items of a header row.
constexpr int kHeaderSpacing = 8;
// The longest preset list fits without scrolling.
constexpr int kPresetMenuVisibleItems = 34;
} // namespace

// Window context lets Escape work while the focus is in another widget of the same window, such as
// the preview. The shortcut starts disabled, so Escape keeps its usual meaning there until it is
// switched on.
void CRawModuleControls::CreateAbortShortcut()
{
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false); // only while a pick runs
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
}

// One mapper serves all defaults buttons and a second one all preset menus. Each widget is mapped
// to its group number, so a single slot per kind learns from its argument which group was meant.
void CRawModuleControls::CreateGroupHeaders()
{
    auto *defaultsMapper = new QSignalMapper(this);
    connect(defaultsMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    auto *presetMapper = new QSignalMapper(this);
    connect(presetMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    // The general group has neither defaults of its own nor presets.
    for (int group = 0; group < CRawModuleGroupData::eGRP_GENERAL; ++group)
        AddGroupHeader(group, defaultsMapper, presetMapper);
}

// The order of the two calls is the order on screen: the defaults button first, then the menu,
// which takes the rest of the width. Both find their group's row already placed in the layout.
void CRawModuleControls::AddGroupHeader(int group, QSignalMapper *defaultsMapper, QSignalMapper *presetMapper)
{
    auto *gap = new QWidget(this);
    gap->setFixedSize(0, 10);
    m_pGroups[group]->addWidget(gap, true, true);
    auto *row = new QHBoxLayout;
    m_pGroups[group]->addLayout(row, true);
    AddDefaultsButton(group, row, defaultsMapper);
    AddGroupPresetCombo(group, row, presetMapper);
}

// The button carries its group twice: as its index, which EnableDefaultsButtons reads back, and as
// its mapping, which becomes the argument of OnGroupDefaults. Both must name the same group.
void CRawModuleControls::AddDefaultsButton(int group, QHBoxLayout *row, QSignalMapper *mapper)
{
    auto *button = new GUI::CPushButton(this);
    const int size = ScaleToScreen(26, 1.0f);
    button->setFixedSize(size, size);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault"), QIcon()));
    button->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
    button->SetIndex(group);
    // Spacing goes only between items, so the first item of a row starts flush left.
    if (row->count() > 0)
        row->addSpacing(kHeaderSpacing);
    row->addWidget(button, 0, Qt::AlignLeft);
    m_DefaultsButtons.append(button);
    m_pGroups[group]->addCollapsibleWidget(button);
    mapper->setMapping(button, group);
    // QSignalMapper::map is overloaded. The version without arguments looks up the group by the
    // sender, so the button has to be connected to the mapper itself and not through a lambda or
    // another object.
    connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
}

// Asks first, then copies the defaults and requests a full update. If the user declines, the
// record stays untouched and no update is sent.
void CRawModuleControls::OnGroupDefaults(int group)
{
    std::printf("CRawModuleControls::OnGroupDefaults -> Group: %d\n", group);
    if (!CRawModuleGroupData::IsValidGroup(group))
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SetGroupDefaults(group);
    // Also when nothing changed: the dialog reloads and the button settles.
    emit SigUpdate(RAW_UPDATE_ALL);
}

// The last argument also makes the defaults the new reset values. That step covers the sliders and
// spin boxes of all groups, not just this one, because SetResetValues takes no group.
bool CRawModuleControls::SetGroupDefaults(int group)
{
    std::printf("CRawModuleControls::SetGroupDefaults -> Group: %d\n", group);
    // The descriptor defaults, not the loaded profile.
    return SetGroupData(group, m_pRawModule->m_CurrentData, m_pRawModule->m_DefaultData, true);
}

// Copies from source to target the values whose slider, spin box or check box belongs to the
// group; the rest of target stays. The group is found through the controls, so a value without a
// control in these three lists is not copied. True means the copy loops ran, not that a value of
// this group is now different; an invalid group gives false.
bool CRawModuleControls::SetGroupData(int group, SRawModuleData &target, const SRawModuleData &source,
                                      bool setResetValues)
{
    std::printf("CRawModuleControls::SetGroupData -> Group: %d\n", group);
    if (!CRawModuleGroupData::IsValidGroup(group))
        return false;
    bool copied = false;
    if (!target.HasSameValues(source)) {
        // Custom controls keep their own state; other groups keep theirs.
        const auto copyFloats = [&](const auto &list) {
            for (const auto *control : list)
                if (control->m_iGroup == group)
                    target.SetFloat(control->m_Desc.eValue, source.GetFloat(control->m_Desc.eValue));
        };
        // The record holds spin box values as floats like those of the sliders, so one generic
        // lambda serves both lists. Check boxes need their own loop for the bool accessors.
        copyFloats(m_Sliders);
        copyFloats(m_SpinBoxes);
        for (const CRawModuleCheckBox *checkBox : m_CheckBoxes)
            if (checkBox->m_iGroup == group)
                target.SetBool(checkBox->m_Desc.eValue, source.GetBool(checkBox->m_Desc.eValue));
        std::printf("CRawModuleControls::SetGroupData -> Group: %d -> data have been changed\n", group);
        copied = true;
    }
    // SetResetValues reads the current record and not target, so the flag makes sense only when
    // target is m_CurrentData, as in SetGroupDefaults.
    if (setResetValues)
        SetResetValues();
    return copied;
}

// Takes the reset values from the current record for every slider and spin box, whatever its
// group. It must run after the new values are in the record, or the controls would return to the
// old ones.
void CRawModuleControls::SetResetValues()
{
    // A double click (or the colour reset) returns to the values of this
    // moment: the profile or defaults just applied.
    const SRawModuleData &current = m_pRawModule->m_CurrentData;
    for (CRawModuleSlider *slider : m_Sliders)
        slider->SetNormalizedResetValue(current.GetFloat(slider->m_Desc.eValue));
    for (CRawModuleSpinBox *spinBox : m_SpinBoxes) {
        const SRawModuleSpinBoxDesc &desc = spinBox->m_Desc;
        // The record keeps a position between the limits, the spin box a whole number. With limits
        // 0 and 200 a stored 0.5 becomes a reset value of 100.
        spinBox->SetResetValue(LerpClamped(desc.iMin, desc.iMax, current.GetFloat(desc.eValue)));
    }
}

// Compares the current record with data through the same three control lists that SetGroupData
// copies. A group that has just taken over a preset therefore compares equal until one of its
// values changes. An invalid group, or one without such controls, counts as equal. Settings that
// custom controls keep for themselves play no part.
bool CRawModuleControls::IsGroupDataEqual(int group, const SRawModuleData &data) const
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return true;
    const SRawModuleData &current = m_pRawModule->m_CurrentData;
    // Exact: a preset matches only the values it stores.
    const auto sameFloats = [&](const auto &list) {
        for (const auto *control : list)
            if (control->m_iGroup == group &&
                data.GetFloat(control->m_Desc.eValue) != current.GetFloat(control->m_Desc.eValue))
                return false;
        return true;
    };
    if (!sameFloats(m_Sliders) || !sameFloats(m_SpinBoxes))
        return false;
    for (const CRawModuleCheckBox *checkBox : m_CheckBoxes)
        if (checkBox->m_iGroup == group &&
            data.GetBool(checkBox->m_Desc.eValue) != current.GetBool(checkBox->m_Desc.eValue))
            return false;
    return true;
}

// Builds the menu of one group and ties it to the mapper. The group is kept as the tag, by which
// OnGroupPreset finds the box again and UpdateGroupPresetCombos finds the group.
void CRawModuleControls::AddGroupPresetCombo(int group, QHBoxLayout *layout, QSignalMapper *mapper)
{
    if (!CRawModuleGroupData::IsValidGroup(group) || !layout || !mapper)
        return;
    if (layout->count() > 0)
        layout->addSpacing(kHeaderSpacing);
    auto *box = new GUI::CComboBox(this, true);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMaxVisibleItems(kPresetMenuVisibleItems);
    box->m_iTag = group;
    // Arrow keys would walk through the presets and apply each on the way.
    box->m_bPassUpDownKeys = false;
    // Filled before the signal is connected below: the first entry added to an empty combo box
    // moves the current index from -1 to 0, which would otherwise arrive as a pick.
    FillGroupPresetCombo(group, box);
    layout->addWidget(box);
    m_PresetComboBoxes.append(box);
    m_pGroups[group]->addCollapsibleWidget(box);
    mapper->setMapping(box, group);
    connect(box, &QComboBox::currentIndexChanged, mapper, qOverload<>(&QSignalMapper::map));
}

// The menu starts with the two state entries; a separator and the presets follow if there are any.
// Preset 0 thus sits in row 3, after rows 0 and 1 and the separator in row 2. Because rows and
// preset numbers differ, each entry carries its number as item data, and other methods search by
// that and not by row.
void CRawModuleControls::FillGroupPresetCombo(int group, GUI::CComboBox *box)
{
    if (!CRawModuleGroupData::IsValidGroup(group) || !box)
        return;
    box->addItem(QIcon(), CRawModuleGroupData::DefaultsText(),
                 GroupPresetToVariant(CRawModuleGroupData::eGROUPPRESET_DEFAULTS));
    box->addItem(QIcon(), CRawModuleGroupData::UserText(),
                 GroupPresetToVariant(CRawModuleGroupData::eGROUPPRESET_USER));
    QString tip = tr("tooltip Raw Adjust Window No Presets Available");
    const std::vector<SRawModuleGroupPreset> &presets = m_pRawModule->GroupData().Presets(group);
    if (!presets.empty()) {
        tip = tr("tooltip Raw Adjust Window List Of Section Presets");
        box->insertSeparator(box->count());
        const std::vector<int> &ids = m_pRawModule->GroupData().PresetIds();
        const int count = std::min<int>(int(presets.size()), CRawModuleGroupData::kMaxMenuPresets);
        // Separators take a place in the preset list too, so i counts them and stays in step with
        // ids. ApplyGroupPreset uses the stored number as an index into this list, so ids[i] has
        // to lead back to presets[i].
        for (int i = 0; i < count; ++i) {
            if (presets[i].bSeperator)
                box->insertSeparator(box->count());
            else
                box->addItem(QIcon(), presets[i].strPresetName,
                             GroupPresetToVariant(CRawModuleGroupData::EGroupPreset(ids[i])));
        }
    }
    box->setToolTip(RichToolTip(tip));
    // The two state entries only show where the group stands.
    box->SetItemSelectable(FindGroupPresetIndex(box, CRawModuleGroupData::eGROUPPRESET_DEFAULTS), false);
    box->SetItemSelectable(FindGroupPresetIndex(box, CRawModuleGroupData::eGROUPPRESET_USER), false);
}

// Runs for a pick by the user and also when UpdateGroupPresetCombos moves the menu. The mapper
// delivers only the group, so the chosen entry is read from the current index of the box.
void CRawModuleControls::OnGroupPreset(int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return;
    GUI::CComboBox *box = nullptr;
    for (GUI::CComboBox *candidate : m_PresetComboBoxes) {
        if (candidate->m_iTag == group) {
            box = candidate;
            break;
        }
    }
    if (!box)
        return;
    const int index = box->currentIndex();
    const CRawModuleGroupData::EGroupPreset preset = GroupPresetFromVariant(box->itemData(index));
    std::printf("CRawModuleControls::OnGroupPreset -> Group: %d Index: %d Preset: %d\n", group, index, int(preset));
    ApplyGroupPreset(group, preset);
}

// Copies a preset into the current record. The question appears only if the group stood at the
// user's own values and m_bControlChange is not set. UpdateControls clears that flag after the
// menus have been updated, so a menu that follows a control change moves without asking.
void CRawModuleControls::ApplyGroupPreset(int group, CRawModuleGroupData::EGroupPreset preset)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return;
    const std::vector<SRawModuleGroupPreset> &presets = m_pRawModule->GroupData().Presets(group);
    // The state entries and separators are no presets to apply.
    if (int(preset) < 0 || int(preset) >= int(presets.size()) || presets[preset].bSeperator)
        return;
    if (m_iGroupPreset[group] == CRawModuleGroupData::eGROUPPRESET_USER && !m_bControlChange &&
        !GUI::SecurityQuery(this, tr("Bereich Eigene Einstellungen überschreiben"),
                            tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein"), true, true)) {
        // The reload returns the menu to the entry of the unchanged values.
        emit SigUpdate(RAW_UPDATE_CONTROLS);
        return;
    }
    // Stored before the update is sent: if the reload moves a menu and comes back here, the group
    // no longer counts as holding the user's own values and the question is not asked again.
    m_iGroupPreset[group] = preset;
    // The reset values are left alone, so a double click after a preset still returns to the
    // values set by the last SetResetValues.
    SetGroupData(group, m_pRawModule->m_CurrentData, presets[preset].sData, false);
    emit SigUpdate(RAW_UPDATE_ALL);
}

// Derives each menu entry from the values: defaults for an unchanged group, the matching preset
// for a changed one, otherwise the user entry. The changed marks are read here, so
// UpdateChangedGroups has to run first.
void CRawModuleControls::UpdateGroupPresetCombos()
{
    // Index loop: a menu that moves applies its preset, and the reload inside
    // runs this again before the loop goes on.
    for (int n = 0; n < m_PresetComboBoxes.size(); ++n) {
        GUI::CComboBox *box = m_PresetComboBoxes[n];
        const int group = box->m_iTag;
        if (!CRawModuleGroupData::IsValidGroup(group))
            continue;
        CRawModuleGroupData::EGroupPreset state = CRawModuleGroupData::eGROUPPRESET_DEFAULTS;
        if (m_pGroups[group]->isChanged()) {
            state = CRawModuleGroupData::eGROUPPRESET_USER;
            const std::vector<SRawModuleGroupPreset> &presets = m_pRawModule->GroupData().Presets(group);
            if (int(presets.size()) <= CRawModuleGroupData::kMaxMenuPresets) {
                // The first match wins, so of two presets with equal values the menu shows the
                // earlier one. If only presets[2] equals the record, state becomes 2.
                for (int i = 0; i < int(presets.size()); ++i) {
                    if (!presets[i].bSeperator && IsGroupDataEqual(group, presets[i].sData)) {
                        state = CRawModuleGroupData::EGroupPreset(i);
                        break;
                    }
                }
            }
        }
        const int index = FindGroupPresetIndex(box, state);
        // A menu already at its entry is left alone. This also ends the nested runs, since the
        // inner call finds the index in place and sends nothing more.
        if (index < 0 || index >= box->count() || index == box->currentIndex())
            continue;
        // Not silent: the change reaches OnGroupPreset like a pick.
        SetCurrentIndexSilent(box, index, false);
        // Written after the move, because ApplyGroupPreset, reached through it, still needs the
        // previous state to decide whether to ask. For the two state entries it returns early
        // without storing anything, so they are recorded only here.
        m_iGroupPreset[group] = state;
    }
}

// Ends the running pick by sending false. The pickers listen to these signals and release their
// buttons; in other preview modes nothing happens.
void CRawModuleControls::OnAbort()
{
    switch (m_pRawModule->PreviewMode()) {
    case CRawModule::ePREVIEW_PICKCOLOR:
        emit SigPickColor(false);
        break;
    case CRawModule::ePREVIEW_PICKROTATE:
        emit SigPickRotate(false);
        break;
    default:
        break;
    }
}
