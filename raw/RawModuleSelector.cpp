/*
 * Builds a row of exclusive icon buttons for the adjustment groups and turns a press into
 * SigGroupSelected. The constructor creates buttons only for the available groups; which of them
 * are visible is decided later, from the groups active for the current image. Each button carries
 * its group number, and the later passes over the buttons go by that number because positions
 * shift when a group is left out. Selecting All from code takes its own path, since checking a
 * button does not count as a press.
 */
#include "raw/RawModuleSelector.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/RawModuleContent.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleGroupData.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>

#include <cstdio>

namespace
{
// Icon theme names in group order, All first. The numbers in the names are
// the pictures' own and do not follow the groups.
const char *const kIconNames[] = {
    "Raw_Cat00_All",        "Raw_Cat01_WhiteBalance", "Raw_Cat02_DeNoise",      "Raw_Cat03_ColorBalance",
    "Raw_Cat04_Luminance",  "Raw_Cat05_Detail",       "Raw_Cat11_Colorfilter",  "Raw_Cat06_Color",
    "Raw_Cat07_Palette",    "Raw_Cat08_Verzeichnung", "Raw_Cat10_FX",           "Raw_Cat09_General",
};
// The index in the table is the group plus one, so the order of the names must match the group
// numbers: entry 6, "Raw_Cat11_Colorfilter", belongs to group 5.
constexpr int kButtonCount = int(sizeof(kIconNames) / sizeof(kIconNames[0]));
constexpr int kSelectorButtonSize = 22;
constexpr int kButtonSpacing = 6;
constexpr int kEndSpacing = 2;

QString ButtonToolTip(int group)
{
    if (group < 0)
        return RichToolTip(
            QCoreApplication::translate("CRawModuleSelector", "tooltip Raw Adjust Window Category Selector All"));
    return RichToolTip(QCoreApplication::translate("CRawModuleSelector", "tooltip Raw Adjust Window Category Selector %1")
                           .arg(CRawModuleGroupData::GroupName(group)));
}
} // namespace

CRawModuleGroupButton::CRawModuleGroupButton() : GUI::CPushButton(nullptr) {}

CRawModuleGroupButton::~CRawModuleGroupButton() = default;

CRawModuleSelector::CRawModuleSelector(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(RawModuleStripWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(kButtonSpacing);
    layout->addSpacing(kEndSpacing);

    auto *buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    // idPressed comes from a press by the user, also on the button already checked, but not from
    // setChecked; SelectAll therefore emits the signal itself.
    connect(buttons, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);

    const std::vector<int> &available = RawModuleContent().AvailableGroups;
    const int size = ScaleToScreen(kSelectorButtonSize, 1.0f);
    const QColor border = QColor::fromRgb(QRgb(MP_UI_GetAccentMixColor()));
    for (int i = 0; i < kButtonCount; ++i) {
        const int group = i - 1;
        if (group != -1 && !RawModuleContentHas(available, group))
            continue;
        // Made without a parent; addWidget below gives it to the selector, which then owns and
        // deletes it.
        auto *button = new CRawModuleGroupButton;
        button->setFixedSize(size, size);
        button->setIcon(QIcon::fromTheme(QLatin1String(kIconNames[i]), QIcon()));
        button->setCheckable(true);
        button->SetBorderColor(border);
        button->setToolTip(ButtonToolTip(group));
        button->m_iGroup = group;
        m_Buttons.append(button);
        // -1 asks the group for an automatic id: All reports a negative
        // number (-2), which the panel takes for all groups.
        buttons->addButton(button, group);
        // The stretch on the first group's button parts All from the groups;
        // without that group nothing stretches.
        layout->addWidget(button, i == 1 ? 1 : 0, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    layout->addSpacing(kEndSpacing);
}

CRawModuleSelector::~CRawModuleSelector() = default;

// The id is 0..10 or, for All, -2, while SelectAll sends -1. A receiver must test for a negative
// number, not for -1.
void CRawModuleSelector::OnSelection(int group) { emit SigGroupSelected(group); }

void CRawModuleSelector::EnableSelectors()
{
    const std::vector<int> &active = RawModuleContent().ActiveGroups;
    for (CRawModuleGroupButton *button : m_Buttons) {
        if (button->m_iGroup == -1) {
            button->show();
            continue;
        }
        if (RawModuleContentHas(active, button->m_iGroup)) {
            button->show();
            continue;
        }
        std::printf("CRawModuleSelector::EnableSelectors() -> Disable selector: %d\n", button->m_iGroup);
        button->hide();
    }
}

// Checking All unchecks the former button through the exclusive group, so EnableSelectors cannot
// hide the button that is still selected. The signal goes out even when All was checked before.
void CRawModuleSelector::SelectAll()
{
    for (CRawModuleGroupButton *button : m_Buttons) {
        if (button->m_iGroup == -1) {
            button->setChecked(true);
            break;
        }
    }
    emit SigGroupSelected(-1);
    EnableSelectors();
}

void CRawModuleSelector::UpdateMarks(const CRawModuleControls &controls)
{
    for (CRawModuleGroupButton *button : m_Buttons) {
        const int group = button->m_iGroup;
        // The validity test must stay first: All has group -1, which would index m_pGroups out of
        // range. OnUpdate calls this after the controls are updated, so the borders follow their
        // new state.
        button->SetBorderVisible(CRawModuleGroupData::IsValidGroup(group) && controls.m_pGroups[group]->isChanged());
    }
}
