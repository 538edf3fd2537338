/*
 * Builds the scrolling panel of adjustment groups and carries the user's changes into the current
 * record. Construction makes the group boxes, fills them from the group layouts and then sets the
 * controls up for the image. Later, a finished change in one control makes the panel compare all
 * value controls with the record, store the differences and emit a single update. Lookups walk the
 * lists by kind, and colour and rotation picks are passed on as signals.
 */
#include "raw/RawModuleControls.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "raw/RawModule.h"
#include "model/RawModuleContent.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleCustomControls.h"
#include "raw/RawModuleGroupPresets.h"

#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// Spacer above a group: none over the first, a wider one sets the general
// group apart from the adjustments.
int SpacerHeight(int group)
{
    if (group == 0)
        return 0;
    return group == CRawModuleGroupData::eGRP_GENERAL ? 16 : 6;
}

// The first control of the list that pred accepts.
template <class List, class Pred> CRawModuleControlBase *FirstIn(const List &list, Pred pred)
{
    // Returns the common base, which lets lists of different control types share one result type.
    // With several matches the earliest in the list wins; an empty list gives null.
    for (auto *control : list)
        if (pred(*control))
            return control;
    return nullptr;
}
} // namespace

CRawModuleGroup::CRawModuleGroup(QWidget *parent) : HDRCollapsible(parent) {}

CRawModuleGroup::~CRawModuleGroup() = default;

// Records the number as well as placing the widget. A widget added with addWidget alone folds with
// the group but is not listed in m_ControlNumbers.
void CRawModuleGroup::AddControl(QWidget *widget, int controlNumber)
{
    m_ControlNumbers.append(controlNumber);
    addWidget(widget, true, true);
}

CRawModuleControls::CRawModuleControls(CRawModule *rawModule) : GUI::CScrollArea(rawModule, true)
{
    // Set before anything else, since the steps below read the group data through it.
    m_pRawModule = rawModule;
    setFixedWidth(RawModuleStripWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so folding a group never changes the width left for the content.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto *content = new QWidget;
    m_pContentLayout = new QVBoxLayout(content);
    m_pContentLayout->setSpacing(0);
    // Keeps the content at its layout's size hint, so the scroll range follows when groups fold or
    // unfold.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);

    CreateAbortShortcut();
    BuildGroupPresets(m_pRawModule->GroupData());
    // The order matters: CreateControls places its widgets in the boxes made here, and
    // SetUpControls decides which of the finished controls are active, so it comes last.
    CreateGroups();
    CreateGroupHeaders();
    CreateControls();
    SetUpControls();
}

CRawModuleControls::~CRawModuleControls() = default;

void CRawModuleControls::CreateGroups()
{
    const int groupWidth = RawModuleStripWidth() + ScaleToScreen(24, 1.0f) - ScaleToScreen(54, 1.0f);
    // Made in the content they are shown in, in the order they are placed:
    // a group with a style sheet of its own made elsewhere and moved in was
    // styled once more with everything in it.
    QWidget *const content = m_pContentLayout->parentWidget();
    // Every group gets a box and a spacer, even one without items, so both arrays can be indexed
    // with any valid group number once this loop is done.
    for (int group = 0; group < kGroupCount; ++group) {
        auto *spacer = new QWidget(content);
        spacer->setFixedSize(0, SpacerHeight(group));
        m_pGroupSpacers[group] = spacer;
        m_pContentLayout->addWidget(spacer);

        auto *box = new CRawModuleGroup(content);
        box->setFixedWidth(groupWidth);
        box->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        box->setTitle(CRawModuleGroupData::GroupName(group));
        m_pGroups[group] = box;
        // Folding the grid's group may show or hide the grid.
        connect(box, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        m_pContentLayout->addWidget(box);
    }
}

void CRawModuleControls::CreateControls()
{
    const CRawModuleGroupData &groups = m_pRawModule->GroupData();
    for (int group = 0; group < kGroupCount; ++group) {
        const std::vector<SRawModuleGroupItem> &items = groups.Items(group);
        // A group without items keeps its box but gets no gap.
        if (items.empty())
            continue;
        // Plain space above the first row. It bypasses AddControl because it has no control
        // number.
        auto *gap = new QWidget(m_pGroups[group]);
        gap->setFixedSize(0, 15);
        gap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pGroups[group]->addWidget(gap, true, true);

        // A separator or headline owns the controls after it, up to the
        // next one of its kind.
        CRawModuleLayoutControlSeperator *separator = nullptr;
        // Both owners start empty for each group, so a headline never owns controls of the next
        // group.
        CRawModuleLayoutControlHeadline *headline = nullptr;
        // Separators and headlines run independently and are not members of each other. For
        // headline, A, separator, B the headline owns A and B, and the separator owns B alone.
        for (const SRawModuleGroupItem &item : items) {
            if (item.iItem == eITEM_SEPERATOR) {
                SRawModuleSeperatorDesc desc;
                desc.iHeight = item.iHeight;
                desc.bLine = item.bLine;
                separator = AddSeperator(group, desc);
                continue;
            }
            if (item.iItem == eITEM_HEADLINE) {
                SRawModuleHeadlineDesc desc;
                desc.strTitle = item.strText;
                headline = AddHeadline(group, desc);
                continue;
            }
            // The kinds are tried in a fixed order, and a kind that does not know the item returns
            // null without registering anything. An id known both as slider and spin box therefore
            // becomes a slider only.
            CRawModuleControlBase *control = AddSlider(item.iItem, group);
            if (!control)
                control = AddSpinBox(item.iItem, group);
            if (!control)
                control = AddCheckBox(item.iItem, group);
            if (!control)
                control = AddCustomControl(item.iItem, group);
            // An item no kind knows is skipped: it gets no row, uses up no control number and
            // joins no owner.
            if (!control)
                continue;
            if (separator)
                separator->m_Members.append(control->m_iControlNumber);
            if (headline)
                headline->m_Members.append(control->m_iControlNumber);
        }
    }
}

// The descriptor belongs to the concrete control types, not to their common base, so the test is
// generic and is compiled for each list. When an item appears more than once, the kind searched
// first wins, then the order of creation.
CRawModuleControlBase *CRawModuleControls::FindControl(int item) const
{
    const auto byItem = [item](const auto &control) { return control.m_Desc.iItem == item; };
    CRawModuleControlBase *found = FirstIn(m_Sliders, byItem);
    if (!found)
        found = FirstIn(m_SpinBoxes, byItem);
    if (!found)
        found = FirstIn(m_CheckBoxes, byItem);
    if (!found)
        found = FirstIn(m_CustomControls, byItem);
    if (!found)
        found = FirstIn(m_Seperators, byItem);
    if (!found)
        found = FirstIn(m_Headlines, byItem);
    return found;
}

// The number sits in the common base, so one plain test serves all lists. Numbers are unique, so
// unlike the search by item, the order of the lists does not affect the result.
CRawModuleControlBase *CRawModuleControls::FindControlByNumber(int number) const
{
    const auto byNumber = [number](const CRawModuleControlBase &control) { return control.m_iControlNumber == number; };
    CRawModuleControlBase *found = FirstIn(m_Sliders, byNumber);
    if (!found)
        found = FirstIn(m_SpinBoxes, byNumber);
    if (!found)
        found = FirstIn(m_CheckBoxes, byNumber);
    if (!found)
        found = FirstIn(m_CustomControls, byNumber);
    if (!found)
        found = FirstIn(m_Seperators, byNumber);
    if (!found)
        found = FirstIn(m_Headlines, byNumber);
    return found;
}

// Expects x on the record's normalised scale. The tolerance keeps tiny float differences from
// counting as a change, which would trigger an update with nothing new in it.
bool CRawModuleControls::StoreControlValue(SRawModuleData::EValueFloat value, float x)
{
    SRawModuleData &current = m_pRawModule->m_CurrentData;
    if (IsEqual(x, current.GetFloat(value)))
        return false;
    current.SetFloat(value, x);
    return true;
}

void CRawModuleControls::OnUpdate(quint32 flags) { emit SigUpdate(flags); }

// Connected to the sliders, spin boxes and check boxes alike. It does not ask which one sent the
// signal but scans them all, so several pending differences end in one update.
void CRawModuleControls::OnControlUpdated()
{
    std::printf("CRawModuleControls::OnControlUpdated\n");
    // An item that two controls carry is written by the first only.
    std::vector<int> written;
    bool changed = false;
    // Only a control that changed the record is listed. Say two sliders carry one item and the
    // record holds 0.3: if the first moves to 0.5, it writes and the second, still at 0.3, is
    // skipped instead of writing the old value back. If the second moves, the first matches the
    // record, is not listed, and the second writes.
    for (CRawModuleSlider *slider : m_Sliders) {
        if (RawModuleContentHas(written, slider->m_Desc.iItem))
            continue;
        if (StoreControlValue(slider->m_Desc.eValue, slider->GetNormalizedValue())) {
            written.push_back(slider->m_Desc.iItem);
            changed = true;
        }
    }
    for (CRawModuleSpinBox *spinBox : m_SpinBoxes) {
        if (RawModuleContentHas(written, spinBox->m_Desc.iItem))
            continue;
        // The spin box counts in its own units, so its value is normalised before the comparison
        // with the record.
        if (StoreControlValue(spinBox->m_Desc.eValue, spinBox->m_Desc.Normalise(spinBox->value()))) {
            written.push_back(spinBox->m_Desc.iItem);
            changed = true;
        }
    }
    SRawModuleData &current = m_pRawModule->m_CurrentData;
    for (CRawModuleCheckBox *checkBox : m_CheckBoxes) {
        if (RawModuleContentHas(written, checkBox->m_Desc.iItem))
            continue;
        // Booleans need no tolerance, so they are compared directly and not through
        // StoreControlValue.
        if (checkBox->isChecked() != current.GetBool(checkBox->m_Desc.eValue)) {
            current.SetBool(checkBox->m_Desc.eValue, checkBox->isChecked());
            written.push_back(checkBox->m_Desc.iItem);
            changed = true;
        }
    }
    // A signal that leaves every control equal to the record ends here, without an update and
    // without marking a control change.
    if (!changed)
        return;
    // The preset combos read this while the dialog reloads inside the
    // emission, so they do not ask about overwriting a preset.
    m_bControlChange = true;
    // Must come after the flag is set, because directly connected receivers run before this
    // returns. The flag is not cleared here; UpdateControls ends the control change.
    emit SigUpdate(RAW_UPDATE_ALL);
}

// The abort shortcut is enabled only while a pick runs, so at other times the panel does not claim
// the key.
void CRawModuleControls::OnPickColor(bool pick)
{
    if (m_pAbortShortcut)
        m_pAbortShortcut->setEnabled(pick);
    emit SigPickColor(pick);
}

void CRawModuleControls::OnSetColor(QColor color) { emit SigSetColor(color); }

// Shares the one abort shortcut with the colour pick.
void CRawModuleControls::OnPickRotate(bool pick)
{
    if (m_pAbortShortcut)
        m_pAbortShortcut->setEnabled(pick);
    emit SigPickRotate(pick);
}

// Only passes the angle on; the current record is not touched here.
void CRawModuleControls::OnSetRotate(int angle) { emit SigSetRotate(angle); }
