// The mask panel's Colorize page: the target colour (typed, picked on the
// colour wheel or reset to neutral grey), opacity, brightness and contrast,
// and the page's part of the panel refresh.
#include "selectivepainter/SePa_MaskControls.h"

#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "selectivepainter/SePa_Params.h"
#include "selectivepainter/SePa_TypeParam.h"

#include <QSignalBlocker>

namespace
{
// The neutral target: colourising with it leaves the hue alone.
constexpr QRgb kSePaMaskColorizeNeutral = qRgba(128, 128, 128, 255);
// The colour wheel's answers for this page carry this data id.
constexpr int kSePaMaskColorizeWheelId = 3;

void SePaMaskColorizeLog(const QString &line) { SePa_LogLine(line); }

// Compared by value: a colour from the wheel may be held in another colour
// model than the record's default and still be the neutral grey.
bool SePaMaskColorizeIsNeutral(const QColor &color) { return color.rgba() == kSePaMaskColorizeNeutral; }
} // namespace

template <class F>
void CSePa_MaskControls::SetSelectedColorize(F write)
{
    SSePa_TypeParam *record = SelectedRecord();
    if (!record)
        return;
    write(*record);
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COLORIZE_OnDstColorChanged()
{
    SePaMaskColorizeLog(QStringLiteral("CSePa_MaskControls::COLORIZE_OnDstColorChanged()"));
    const QColor color = m_pCOLORIZE_DstColor->GetColor();
    SetSelectedColorize([&color](SSePa_TypeParam &record) { record.ColCOLORIZE_DstColor = color.toRgb(); });
}

void CSePa_MaskControls::COLORIZE_OnResetDstColor()
{
    SePaMaskColorizeLog(QStringLiteral("CSePa_MaskControls::COLORIZE_OnResetDstColor()"));
    SetSelectedColorize(
        [](SSePa_TypeParam &record) { record.ColCOLORIZE_DstColor = QColor::fromRgba(kSePaMaskColorizeNeutral); });
}

void CSePa_MaskControls::COLORIZE_OnDstColorPicked(int iDataId, QColor color)
{
    SePaMaskColorizeLog(QStringLiteral("CSePa_MaskControls::COLORIZE_OnDstColorPicked(): %1")
                            .arg(QString::number(color.rgba(), 16)));
    // The wheel serves other pages too; only its answers for this page count.
    if (iDataId != kSePaMaskColorizeWheelId)
        return;
    // Held as RGB: the record's comparison with its defaults also compares
    // the colour model, and the wheel may answer in another one.
    SetSelectedColorize([&color](SSePa_TypeParam &record) { record.ColCOLORIZE_DstColor = color.toRgb(); });
}

void CSePa_MaskControls::SetColorizeValue(const char *slot, const GUI::CSlider *slider, float SSePa_TypeParam::*field)
{
    const float value = slider->GetNormalizedValue();
    SePaMaskColorizeLog(
        QStringLiteral("CSePa_MaskControls::%1(): %2").arg(QLatin1String(slot)).arg(double(value), 0, 'g', 6));
    SetSelectedColorize([field, value](SSePa_TypeParam &record) { record.*field = value; });
}

void CSePa_MaskControls::COLORIZE_OnLuminanceChanged()
{
    SetColorizeValue("COLORIZE_OnLuminanceChanged", m_pCOLORIZE_Luminance, &SSePa_TypeParam::fCOLORIZE_Luminance);
}

void CSePa_MaskControls::COLORIZE_OnBrightnessChanged()
{
    SetColorizeValue("COLORIZE_OnBrightnessChanged", m_pCOLORIZE_Brightness, &SSePa_TypeParam::fCOLORIZE_Brightness);
}

void CSePa_MaskControls::COLORIZE_OnContrastChanged()
{
    SetColorizeValue("COLORIZE_OnContrastChanged", m_pCOLORIZE_Contrast, &SSePa_TypeParam::fCOLORIZE_Contrast);
}

void CSePa_MaskControls::COLORIZE_UpdateControls(const SSePa_TypeParam &record, bool active)
{
    if (!m_pCOLORIZE_DstColor)
        return;
    {
        // Showing the record must not write it back.
        const QSignalBlocker blocker(m_pCOLORIZE_DstColor);
        m_pCOLORIZE_DstColor->SetColor(record.ColCOLORIZE_DstColor);
    }
    m_pCOLORIZE_ResetButton->setEnabled(active && !SePaMaskColorizeIsNeutral(record.ColCOLORIZE_DstColor));
    m_pCOLORIZE_Luminance->SetNormalizedValue(record.fCOLORIZE_Luminance, true);
    m_pCOLORIZE_Brightness->SetNormalizedValue(record.fCOLORIZE_Brightness, true);
    m_pCOLORIZE_Contrast->SetNormalizedValue(record.fCOLORIZE_Contrast, true);
    const SSePa_TypeParam fresh(record.eGroupCode, record.iIndex);
    m_pCOLORIZE_Defaults->setEnabled(active && record.IsDifferent(fresh));
}
