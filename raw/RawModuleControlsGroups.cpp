// The group rows of the controls panel: the header with the defaults
// button, the reset of one group to the defaults, the copy of one group's
// values between records and the Escape that ends a pick.
#include "raw/RawModuleControls.h"

#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControl.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QSignalMapper>

#include <cstdio>

namespace
{
// Space between the items of a header row.
constexpr int kHeaderSpacing = 8;
} // namespace

void CRawModuleControls::CreateAbortShortcut()
{
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false); // only while a pick runs
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
}

void CRawModuleControls::CreateGroupHeaders()
{
    auto *defaultsMapper = new QSignalMapper(this);
    connect(defaultsMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    // The general group has no defaults of its own to return to.
    for (int group = 0; group < CRawModuleGroupData::eGRP_GENERAL; ++group)
        AddGroupHeader(group, defaultsMapper);
}

void CRawModuleControls::AddGroupHeader(int group, QSignalMapper *defaultsMapper)
{
    auto *gap = new QWidget(this);
    gap->setFixedSize(0, 10);
    m_pGroups[group]->addWidget(gap, true, true);
    auto *row = new QHBoxLayout;
    m_pGroups[group]->addLayout(row, true);
    AddDefaultsButton(group, row, defaultsMapper);
}

void CRawModuleControls::AddDefaultsButton(int group, QHBoxLayout *row, QSignalMapper *mapper)
{
    auto *button = new GUI::CPushButton(this);
    const int size = ScaleToScreen(26, 1.0f);
    button->setFixedSize(size, size);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault"), QIcon()));
    button->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
    button->SetIndex(group);
    if (row->count() > 0)
        row->addSpacing(kHeaderSpacing);
    row->addWidget(button, 0, Qt::AlignLeft);
    m_DefaultsButtons.append(button);
    m_pGroups[group]->addCollapsibleWidget(button);
    mapper->setMapping(button, group);
    connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
}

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

bool CRawModuleControls::SetGroupDefaults(int group)
{
    std::printf("CRawModuleControls::SetGroupDefaults -> Group: %d\n", group);
    // The descriptor defaults, not the loaded profile.
    return SetGroupData(group, m_pRawModule->m_CurrentData, m_pRawModule->m_DefaultData, true);
}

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
        copyFloats(m_Sliders);
        copyFloats(m_SpinBoxes);
        for (const CRawModuleCheckBox *checkBox : m_CheckBoxes)
            if (checkBox->m_iGroup == group)
                target.SetBool(checkBox->m_Desc.eValue, source.GetBool(checkBox->m_Desc.eValue));
        std::printf("CRawModuleControls::SetGroupData -> Group: %d -> data have been changed\n", group);
        copied = true;
    }
    if (setResetValues)
        SetResetValues();
    return copied;
}

void CRawModuleControls::SetResetValues()
{
    // A double click (or the colour reset) returns to the values of this
    // moment: the profile or defaults just applied.
    const SRawModuleData &current = m_pRawModule->m_CurrentData;
    for (CRawModuleSlider *slider : m_Sliders)
        slider->SetNormalizedResetValue(current.GetFloat(slider->m_Desc.eValue));
    for (CRawModuleSpinBox *spinBox : m_SpinBoxes) {
        const SRawModuleSpinBoxDesc &desc = spinBox->m_Desc;
        spinBox->SetResetValue(LerpClamped(desc.iMin, desc.iMax, current.GetFloat(desc.eValue)));
    }
}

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
