// How the colour layer editor shows its record on its controls, and how the
// slider slots read the sliders back into the record. The slider scales of
// both directions live here, side by side, so that a value shown and read
// back lands where it started.
#include "colormodule/ColorBaseControls.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/ColorSidePanels.h"
#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace ColorModule
{
namespace
{
float ClampSliderUnit(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Hue 0..1 is one turn, 360 degrees, but the slider ends at 359: the hue is
// stretched by 360/359 onto the normalized position, so each whole degree
// is one position and hue 1.0 (red again) shows as 359.
constexpr float kHueScale = 1.0027856f;

void ShowHue(GUI::CSlider *slider, float hue, float resetHue)
{
    slider->SetNormalizedValue(ClampSliderUnit(hue) * kHueScale, true);
    slider->SetNormalizedResetValue(ClampSliderUnit(resetHue) * kHueScale);
}

float ReadHue(const GUI::CSlider *slider) { return ClampSliderUnit(slider->GetNormalizedValue() / kHueScale); }

int Maximum(const GUI::CSlider *slider) { return slider->Slider()->maximum(); }

// Saturation and value are positions of maximum x value, truncated, and
// read back as position / maximum, not relative to the minimum: the source
// sliders' minimum 10 is the value 0.1. The product stays in single
// precision: 100 x 0.9f is 90 there, 89 once widened to double.
int PercentPosition(const GUI::CSlider *slider, float value)
{
    const float product = float(Maximum(slider)) * value;
    return int(product);
}

void ShowPercent(GUI::CSlider *slider, float value, float resetValue)
{
    slider->SetValue(PercentPosition(slider, value), true);
    // The slider keeps a reset value within its range.
    slider->SetResetValue(PercentPosition(slider, resetValue));
}

float ReadPercent(const GUI::CSlider *slider) { return ClampSliderUnit(float(slider->GetValue()) / float(Maximum(slider))); }

QColor ColorOf(float hue, float sat, float val)
{
    return QColor::fromHsvF(ClampSliderUnit(hue), ClampSliderUnit(sat), ClampSliderUnit(val), 1.0f);
}

QString ColorToolTip(const QString &text, const QColor &color)
{
    return RichToolTip(QStringLiteral("<p style='white-space:pre'>") +
                       text.arg(color.red()).arg(color.green()).arg(color.blue()));
}
} // namespace

void CColorLayer::SetButtonIcon(GUI::CPushButton *button, const char *icon)
{
    const QString key = QString::fromLatin1(icon);
    if (button->property("iconKey").toString() == key)
        return;
    button->setProperty("iconKey", key);
    const QIcon normal = QIcon::fromTheme(key, QIcon());
    const QIcon disabled = QIcon::fromTheme(key + QStringLiteral("_disabled"), QIcon());
    button->SetIcons(normal, disabled);
    // The button takes the pair over at its next show or change of state;
    // a button on screen shows the new icon now.
    button->setIcon(button->isEnabled() || disabled.isNull() ? normal : disabled);
}

void CColorLayer::UpdateColorFields()
{
    const bool active = m_Settings.m_bActive;
    const QColor src = ColorOf(m_Settings.m_fSrcHue, m_Settings.m_fSrcSat, m_Settings.m_fSrcVal);
    m_pSrcColorField->setEnabled(active);
    m_pSrcColorField->SetColor(src);
    m_pSrcColorField->setToolTip(ColorToolTip(
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"),
        src));

    const QColor dst = ColorOf(m_Settings.m_fDstHue, m_Settings.m_fDstSat, m_Settings.m_fDstVal);
    m_pDstColorField->setEnabled(active);
    m_pDstColorField->SetColor(dst);
    m_pDstColorField->setToolTip(
        ColorToolTip(QCoreApplication::translate("ColorModule::CColorLayer",
                                                 "tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"),
                     dst));
}

void CColorLayer::ShowOpenState()
{
    if (m_pButtonArea->isHidden() == m_bOpen)
        m_pButtonArea->setVisible(m_bOpen);
    if (m_pParameterArea->isHidden() == m_bOpen)
        m_pParameterArea->setVisible(m_bOpen);
}

void CColorLayer::UpdateControls()
{
    const bool active = m_Settings.m_bActive;

    // 1..3: colours, open button, number.
    UpdateColorFields();
    SetCheckedSilent(m_pOpenButton, m_bOpen, true);
    SetButtonIcon(m_pOpenButton, m_bOpen ? "CM_CloseLayer" : "CM_OpenLayer");
    m_pNumberLabel->setText(GetNumberText());

    // 4, 5: on/off and the source pick, which stays enabled for a layer
    // that is off: the first source pick switches it on.
    m_pActiveCheckBox->SetChecked(active, true);
    SetCheckedSilent(m_pPickSrcButton, m_bPickSrcColor, true);

    // 6, 7: the colour fields were set with the colours in step 1.

    // 8, 9.
    m_pPickDstButton->setEnabled(active);
    SetCheckedSilent(m_pPickDstButton, m_bPickDstColor, true);
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(m_pControls->LayerCount() - 1, 0));

    // 10, 11: a closed layer shows only its head row.
    ShowOpenState();
    m_pParameterArea->setEnabled(active);
    if (!m_bOpen)
        return;

    UpdateButtonRow();
    UpdateSliders();

    // 21.
    SColorLayerSettings fresh;
    fresh.Reset();
    m_pResetButton->setEnabled(!m_Settings.IsEqualSettings(fresh));
}

void CColorLayer::UpdateButtonRow()
{
    const bool active = m_Settings.m_bActive;
    // 12..15.
    m_pInvertButton->setEnabled(active);
    SetCheckedSilent(m_pInvertButton, m_Settings.m_bInverted, true);
    m_pPasteButton->setEnabled(m_pControls->IsClipboardSet());
    m_pCopyButton->setEnabled(true);
    m_pShowMaskButton->setEnabled(active);
    SetCheckedSilent(m_pShowMaskButton, m_Settings.m_bShowModifiedMask, true);
    SetButtonIcon(m_pShowMaskButton, m_Settings.m_bShowModifiedMask ? "CM_ShowMask" : "CM_ShowMask_disabled");
    m_pSaveMaskButton->setEnabled(active);
}

void CColorLayer::UpdateSliders()
{
    // 16.
    SetButtonIcon(m_pSrcHeadline,
                  m_Settings.m_bShowSrcBaseCtrls ? "CM_SourceShowValues_on" : "CM_SourceShowValues_off");
    if (m_pSrcBaseControls->isHidden() == m_Settings.m_bShowSrcBaseCtrls)
        m_pSrcBaseControls->setVisible(m_Settings.m_bShowSrcBaseCtrls);

    // 17, 18: positions and double-click reset values, silently.
    ShowHue(m_pSrcBaseControls->HueSlider(), m_Settings.m_fSrcHue, m_Settings.m_fSrcHueReset);
    ShowPercent(m_pSrcBaseControls->SatSlider(), m_Settings.m_fSrcSat, m_Settings.m_fSrcSatReset);
    ShowPercent(m_pSrcBaseControls->ValSlider(), m_Settings.m_fSrcVal, m_Settings.m_fSrcValReset);
    m_pSoftnessSlider->SetNormalizedValue(m_Settings.m_fSrcSoftness, true);
    ShowHue(m_pDstBaseControls->HueSlider(), m_Settings.m_fDstHue, m_Settings.m_fDstHueReset);
    ShowPercent(m_pDstBaseControls->SatSlider(), m_Settings.m_fDstSat, m_Settings.m_fDstSatReset);
    ShowPercent(m_pDstBaseControls->ValSlider(), m_Settings.m_fDstVal, m_Settings.m_fDstValReset);

    // 19: copying the source into the destination needs a difference.
    const CColorBaseControls &src = *m_pSrcBaseControls;
    const CColorBaseControls &dst = *m_pDstBaseControls;
    const bool differ = src.HueSlider()->GetNormalizedValue() != dst.HueSlider()->GetNormalizedValue() ||
                        ReadPercent(src.SatSlider()) != ReadPercent(dst.SatSlider()) ||
                        ReadPercent(src.ValSlider()) != ReadPercent(dst.ValSlider());
    m_pDstHeadline->setEnabled(differ);

    // 20: with notification. A contrast between two of the 201 positions
    // moves the slider, whose slot stores the position's value and signals
    // at once, inside this refresh; the next refresh finds nothing to do.
    m_pSatContrastSlider->SetNormalizedValue(m_Settings.m_fDstSatContrast, false);
    m_pValContrastSlider->SetNormalizedValue(m_Settings.m_fDstValContrast, false);
}

void CColorLayer::OnSrcHue()
{
    const float hue = ReadHue(m_pSrcBaseControls->HueSlider());
    const float ds0 = -std::clamp(m_Settings.m_fSrcSat - m_Settings.m_fSrcSatMin, 0.0f, 1.0f);
    const float ds1 = std::clamp(m_Settings.m_fSrcSatMax - m_Settings.m_fSrcSat, 0.0f, 1.0f);
    const float dh0 = -m_Settings.GetHueWidthBelow();
    const float dh1 = m_Settings.GetHueWidthAbove();
    m_Settings.SetSrcWindow(hue, m_Settings.m_fSrcSat, m_Settings.m_fSrcVal, dh0, dh1, ds0, ds1);
    emit SigUpdate(kUpdateSource);
}

void CColorLayer::OnSrcSat()
{
    // The window keeps its width and becomes symmetric around the new
    // centre, which stays far enough from the ends to keep it in 0.1..1.
    const float half = std::clamp(m_Settings.m_fSrcSatMax - m_Settings.m_fSrcSatMin, 0.0f, 1.0f) * 0.5f;
    float sat = ReadPercent(m_pSrcBaseControls->SatSlider());
    sat = std::min(std::max(sat, half + 0.1f), 1.0f - half);
    m_Settings.SetSrcWindow(m_Settings.m_fSrcHue, sat, m_Settings.m_fSrcVal, -m_Settings.GetHueWidthBelow(),
                            m_Settings.GetHueWidthAbove(), -half, half);
    emit SigUpdate(kUpdateSource);
}

void CColorLayer::OnSrcVal()
{
    const float val = ReadPercent(m_pSrcBaseControls->ValSlider());
    m_Settings.SetSrcWindow(m_Settings.m_fSrcHue, m_Settings.m_fSrcSat, val, -m_Settings.GetHueWidthBelow(),
                            m_Settings.GetHueWidthAbove(),
                            -std::clamp(m_Settings.m_fSrcSat - m_Settings.m_fSrcSatMin, 0.0f, 1.0f),
                            std::clamp(m_Settings.m_fSrcSatMax - m_Settings.m_fSrcSat, 0.0f, 1.0f));
    emit SigUpdate(kUpdateSource);
}

void CColorLayer::OnSrcSoftness()
{
    m_Settings.m_fSrcSoftness = ClampSliderUnit(m_pSoftnessSlider->GetNormalizedValue());
    emit SigUpdate(kUpdateSource);
}

void CColorLayer::OnDstHue()
{
    m_Settings.m_fDstHue = ReadHue(m_pDstBaseControls->HueSlider());
    emit SigUpdate(kUpdateDestination);
}

void CColorLayer::OnDstSat()
{
    m_Settings.m_fDstSat = ReadPercent(m_pDstBaseControls->SatSlider());
    emit SigUpdate(kUpdateDestination);
}

void CColorLayer::OnDstVal()
{
    m_Settings.m_fDstVal = ReadPercent(m_pDstBaseControls->ValSlider());
    emit SigUpdate(kUpdateDestination);
}

void CColorLayer::OnDstSatContrast()
{
    m_Settings.m_fDstSatContrast = ClampSliderUnit(m_pSatContrastSlider->GetNormalizedValue());
    emit SigUpdate(kUpdateDestination);
}

void CColorLayer::OnDstValContrast()
{
    m_Settings.m_fDstValContrast = ClampSliderUnit(m_pValContrastSlider->GetNormalizedValue());
    emit SigUpdate(kUpdateDestination);
}
} // namespace ColorModule
