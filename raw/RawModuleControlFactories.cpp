// The controls panel's factories: a control is built from the first
// catalogue descriptor with its item id, configured, listed and registered
// as available; the Add forms also place it in its group and connect it.
#include "raw/RawModuleControls.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/TextHelpers.h"
#include "raw/RawModule.h"
#include "raw/RawModuleCatalogue.h"
#include "model/RawModuleContent.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleCustomControls.h"

namespace
{
// The colour that marks handles, numbers and indicators of every control.
QColor AccentColor() { return QColor::fromRgb(QRgb(MP_UI_GetAccentMixColor())); }

const char *const kNoArrowButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Index of the first descriptor carrying item, -1 when none does.
template <class Container> int FindDescriptor(const Container &container, int item)
{
    for (int i = 0; i < container.Count(); ++i)
        if (container.At(i).iItem == item)
            return i;
    return -1;
}
} // namespace

void CRawModuleControls::RegisterAvailableItem(int item)
{
    AppendRawModuleContent(RawModuleContent().AvailableItems, item);
}

void CRawModuleControls::RegisterAvailableFloatValue(SRawModuleData::EValueFloat value)
{
    AppendRawModuleContent(RawModuleContent().AvailableFloatValues, value);
}

void CRawModuleControls::RegisterAvailableBoolValue(SRawModuleData::EValueBool value)
{
    AppendRawModuleContent(RawModuleContent().AvailableBoolValues, value);
}

// A control is made in the group that shows it: made in the panel and moved
// into the group, it was styled twice.
QWidget *CRawModuleControls::ControlParent(int group)
{
    if (CRawModuleGroupData::IsValidGroup(group) && m_pGroups[group])
        return m_pGroups[group];
    return this;
}

CRawModuleSlider *CRawModuleControls::CreateSlider(int item, int group)
{
    const CRawModuleSliderDescContainer &sliders = m_pRawModule->Values().Sliders();
    const int index = FindDescriptor(sliders, item);
    if (index < 0)
        return nullptr;
    const SRawModuleSliderDesc &desc = sliders.At(index);
    auto *slider = new CRawModuleSlider(ControlParent(group), group, desc);
    slider->SetGrooveStyle(desc.strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The panel puts the current value in when it reloads; until then the
    // slider stands at its minimum.
    slider->SetNormalizedValue(0.0f, true);
    slider->SetNormalizedResetValue(0.0f);
    // The reference mark is the default, which the changed test compares with.
    slider->EnableReferenceValue(true);
    slider->SetNormalizedReferenceValue(desc.Normalise(desc.iDefault));
    slider->SetHandleColor(AccentColor());
    slider->setToolTip(RichToolTip(desc.strToolTip));
    m_Sliders.append(slider);
    RegisterAvailableFloatValue(desc.eValue);
    RegisterAvailableItem(item);
    return slider;
}

CRawModuleSpinBox *CRawModuleControls::CreateSpinBox(int item, int group)
{
    const CRawModuleSpinBoxDescContainer &spinBoxes = m_pRawModule->Values().SpinBoxes();
    const int index = FindDescriptor(spinBoxes, item);
    if (index < 0)
        return nullptr;
    const SRawModuleSpinBoxDesc &desc = spinBoxes.At(index);
    auto *spinBox = new CRawModuleSpinBox(ControlParent(group), group, desc);
    spinBox->EnableReferenceValue(true);
    spinBox->SetReferenceValue(desc.iDefault);
    spinBox->SetTextColor(AccentColor());
    spinBox->SetValue(desc.iMin, true);
    // The toolkit starts the reset value mid-range; a reset returns to the
    // default until the panel sets the values of a profile.
    spinBox->SetResetValue(desc.iDefault);
    spinBox->SetBaseStyleSheet(desc.strStyleSheet + QLatin1String(kNoArrowButtons));
    spinBox->setToolTip(RichToolTip(desc.strToolTip));
    m_SpinBoxes.append(spinBox);
    RegisterAvailableFloatValue(desc.eValue);
    RegisterAvailableItem(item);
    return spinBox;
}

CRawModuleCheckBox *CRawModuleControls::CreateCheckBox(int item, int group)
{
    const CRawModuleCheckBoxDescContainer &checkBoxes = m_pRawModule->Values().CheckBoxes();
    const int index = FindDescriptor(checkBoxes, item);
    if (index < 0)
        return nullptr;
    const SRawModuleCheckBoxDesc &desc = checkBoxes.At(index);
    auto *checkBox = new CRawModuleCheckBox(ControlParent(group), group, desc);
    checkBox->EnableReferenceValue(true);
    checkBox->SetReferenceValue(desc.bDefault);
    checkBox->SetIndicatorColor(AccentColor());
    checkBox->setToolTip(RichToolTip(desc.strToolTip));
    m_CheckBoxes.append(checkBox);
    RegisterAvailableBoolValue(desc.eValue);
    RegisterAvailableItem(item);
    return checkBox;
}

CRawModuleControlBase *CRawModuleControls::AddSlider(int item, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return nullptr;
    CRawModuleSlider *slider = CreateSlider(item, group);
    if (!slider)
        return nullptr;
    m_pGroups[group]->AddControl(slider, slider->m_iControlNumber);
    // Stored once the change is complete, not on every step of a drag.
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    return slider;
}

CRawModuleControlBase *CRawModuleControls::AddSpinBox(int item, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return nullptr;
    CRawModuleSpinBox *spinBox = CreateSpinBox(item, group);
    if (!spinBox)
        return nullptr;
    m_pGroups[group]->AddControl(spinBox, spinBox->m_iControlNumber);
    connect(spinBox, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return spinBox;
}

CRawModuleControlBase *CRawModuleControls::AddCheckBox(int item, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return nullptr;
    CRawModuleCheckBox *checkBox = CreateCheckBox(item, group);
    if (!checkBox)
        return nullptr;
    m_pGroups[group]->AddControl(checkBox, checkBox->m_iControlNumber);
    connect(checkBox, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return checkBox;
}

CRawModuleControlBase *CRawModuleControls::AddCustomControl(int item, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return nullptr;
    SRawModuleCustomControlDesc desc;
    desc.iItem = item;
    desc.iMinImageSize = -1; // never hidden for the image's size
    CRawModuleCustomControl *control = nullptr;
    switch (item) {
    case eITEM_COLORPICKER:
        control = new CRawModuleColorPicker(this, group, desc);
        break;
    case eITEM_GRID:
        control = new CRawModuleGridControl(this, group, desc);
        break;
    case eITEM_ROTATEPICKER:
        control = new CRawModuleRotatePicker(this, group, desc);
        break;
    default:
        return nullptr;
    }
    m_CustomControls.append(control);
    RegisterAvailableItem(item);
    m_pGroups[group]->AddControl(control, control->m_iControlNumber);
    return control;
}

CRawModuleLayoutControlHeadline *CRawModuleControls::AddHeadline(int group, const SRawModuleHeadlineDesc &desc)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return nullptr;
    auto *headline = new CRawModuleLayoutControlHeadline(this, group, desc);
    m_pGroups[group]->AddControl(headline, headline->m_iControlNumber);
    m_Headlines.append(headline);
    return headline;
}

CRawModuleLayoutControlSeperator *CRawModuleControls::AddSeperator(int group, const SRawModuleSeperatorDesc &desc)
{
    if (!CRawModuleGroupData::IsValidGroup(group))
        return nullptr;
    auto *separator = new CRawModuleLayoutControlSeperator(this, group, desc);
    m_pGroups[group]->AddControl(separator, separator->m_iControlNumber);
    m_Seperators.append(separator);
    return separator;
}
