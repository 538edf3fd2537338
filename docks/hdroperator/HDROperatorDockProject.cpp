// The HDR operator dock's part of a project: the preset and operator choice,
// every parameter slider of every operator, the HDR-Dynamik and depth-map
// controls and the de-ghosting controls, all under "OperatorDock/". The
// fusion controls are not stored: a loaded project always merges discretely.
// Sliders are stored as relative values 0..1.
#include "docks/hdroperator/HDROperatorDockWidget.h"

#include "docks/hdroperator/OperatorListWidgets.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSettings>
#include <QSignalBlocker>

#include <iostream>

namespace
{
const QString kPresetKey = QStringLiteral("OperatorDock/Preset");
const QString kOperatorKey = QStringLiteral("OperatorDock/Operator");
const QString kSigmoidKey = QStringLiteral("OperatorDock/Sigmoid");
const QString kDepthSmoothKey = QStringLiteral("OperatorDock/DepthSmooth");
const QString kDepthErodeKey = QStringLiteral("OperatorDock/DepthErode");
const QString kDepthInvertedKey = QStringLiteral("OperatorDock/DepthInverted");
// The de-ghosting keys carry the widgets' names.
const QString kDeGhostPrefix = QStringLiteral("OperatorDock/");

// The de-ghosting local method that loading starts from ("Menschen/Tiere").
constexpr int kLoadDefaultLocalMethod = 2;

QString ParameterKey(int row, int slot)
{
    return QStringLiteral("OperatorDock/Operator%1/Parameter%2")
        .arg(row, 4, 10, QLatin1Char('0'))
        .arg(slot, 4, 10, QLatin1Char('0'));
}

// Floats are written as float-typed values, as every project writer of the
// program does.
void SetFloat(QSettings &settings, const QString &key, float value)
{
    settings.setValue(key, QVariant::fromValue(value));
}

// A slider from its key when present, else back to its default.
void LoadSliderOrDefault(const QSettings &settings, const QString &key, HDRSlider *slider)
{
    if (settings.contains(key))
        slider->setRelativeValue(settings.value(key).toFloat());
    else
        slider->resetToDefault();
}

// An index read from a project becomes the widget's only when it names one
// of its entries: otherwise the widget would be left with none, and what
// reads it next (the operator's title, the merge) would read nothing.
bool IndexInRange(int index, int count, const char *what)
{
    if (index >= 0 && index < count)
        return true;
    std::cout << "HDROperatorDockWidget::LoadProject: " << what << " " << index << " outside 0.." << count - 1
              << ", kept" << std::endl;
    return false;
}
} // namespace

std::vector<HDROperatorDockWidget::SDeGhostEntry> HDROperatorDockWidget::deGhostEntries() const
{
    std::vector<SDeGhostEntry> entries = {
        {QStringLiteral("m_pDeGhostGroupBox"), m_pDeGhostGroupBox, nullptr, nullptr, nullptr},
        {QStringLiteral("m_pDeGhostLocalCheckBox"), nullptr, m_pDeGhostLocalCheckBox, nullptr, nullptr},
        {QStringLiteral("m_pDeGhostLocalComboBox"), nullptr, nullptr, m_pDeGhostLocalComboBox, nullptr},
        {QStringLiteral("m_pDeGhostBlendSlider"), nullptr, nullptr, nullptr, m_pDeGhostBlendSlider},
        {QStringLiteral("m_pDeGhostSlider"), nullptr, nullptr, nullptr, m_pDeGhostSlider},
        {QStringLiteral("m_pDeGhostPanoramaCheckBox"), nullptr, m_pDeGhostPanoramaCheckBox, nullptr, nullptr},
    };
    int number = 1;
    for (GUI::CPushButton *button : deGhostGradientButtons())
        entries.push_back(
            {QStringLiteral("m_pDeGhostGradientButton%1").arg(number++), nullptr, button, nullptr, nullptr});
    entries.push_back({QStringLiteral("m_pDeGhostGradientSlider"), nullptr, nullptr, nullptr, m_pDeGhostGradientSlider});
    entries.push_back(
        {QStringLiteral("m_pDeGhostGradientMinimumSlider"), nullptr, nullptr, nullptr, m_pDeGhostGradientMinimumSlider});
    return entries;
}

bool HDROperatorDockWidget::SaveProject(QSettings *settings, const QString & /*dataPath*/)
{
    if (!settings)
        return false;
    settings->setValue(kPresetKey, m_pHDRPresetComboBox->currentIndex());
    settings->setValue(kOperatorKey, m_pOperatorList->currentRow());
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < kHDRParameterSets; ++slot)
            if (const HDRSlider *slider = parameterSlider(row, slot))
                SetFloat(*settings, ParameterKey(row, slot), slider->relativeValue());
    SetFloat(*settings, kSigmoidKey, m_pSigmoidSlider->relativeValue());
    SetFloat(*settings, kDepthSmoothKey, m_pDepthMapSmoothSlider->relativeValue());
    SetFloat(*settings, kDepthErodeKey, m_pDepthMapErodeSlider->relativeValue());
    settings->setValue(kDepthInvertedKey, m_pDepthMapInvertCheckBox->isChecked());
    for (const SDeGhostEntry &entry : deGhostEntries())
    {
        const QString key = kDeGhostPrefix + entry.name;
        if (entry.group)
            settings->setValue(key, entry.group->isChecked());
        else if (entry.check)
            settings->setValue(key, entry.check->isChecked());
        else if (entry.combo)
            settings->setValue(key, entry.combo->currentIndex());
        else
            SetFloat(*settings, key, entry.slider->relativeValue());
    }
    return settings->status() == QSettings::NoError;
}

void HDROperatorDockWidget::LoadProject(QSettings *settings, const QString & /*dataPath*/)
{
    if (!settings)
        return;
    // 1. Nothing leaves the dock until step 14; the slots of the child
    //    widgets still run.
    const bool wasBlocked = blockSignals(true);

    // 2. A missing key reads as 0: the slider's minimum.
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < kHDRParameterSets; ++slot)
            if (HDRSlider *slider = parameterSlider(row, slot))
                slider->setRelativeValue(settings->value(ParameterKey(row, slot)).toFloat());

    // 3. A changed row runs the page switch and operatorSelected.
    const int row = settings->value(kOperatorKey).toInt();
    if (IndexInRange(row, m_pOperatorList->count(), "operator row"))
        m_pOperatorList->setCurrentRow(row);

    // 4. A changed index applies that preset's row and values.
    const int preset = settings->value(kPresetKey).toInt();
    if (IndexInRange(preset, m_pHDRPresetComboBox->count(), "preset index"))
        m_pHDRPresetComboBox->setCurrentIndex(preset);

    // 5.-7.
    LoadSliderOrDefault(*settings, kSigmoidKey, m_pSigmoidSlider);
    drawSigmoidCurve();
    LoadSliderOrDefault(*settings, kDepthSmoothKey, m_pDepthMapSmoothSlider);
    LoadSliderOrDefault(*settings, kDepthErodeKey, m_pDepthMapErodeSlider);
    m_pDepthMapInvertCheckBox->setChecked(settings->value(kDepthInvertedKey, false).toBool());

    // 8. Always the discrete fusion.
    {
        const QSignalBlocker metric(m_pFusionMetricComboBox);
        m_pFusionMetricComboBox->setCurrentIndex(0);
    }
    {
        const QSignalBlocker fusion(m_pFusionComboBox);
        m_pFusionComboBox->setCurrentIndex(0);
    }
    updateFusionButtons();

    // 9.-10. The de-ghosting load defaults; the panorama box has none.
    blockDeGhostSignals(true);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(kLoadDefaultLocalMethod);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pDeGhostSlider->resetToDefault();
    for (GUI::CPushButton *button : deGhostGradientButtons())
        button->setChecked(false);
    m_pDeGhostGradientSlider->resetToDefault();
    m_pDeGhostGradientMinimumSlider->resetToDefault();

    // 11. Setting a check state emits no clicked(): no question, no run.
    for (const SDeGhostEntry &entry : deGhostEntries())
    {
        const QString key = kDeGhostPrefix + entry.name;
        if (!settings->contains(key))
            continue;
        const QVariant value = settings->value(key);
        if (entry.group)
            entry.group->setChecked(value.toBool());
        else if (entry.check)
            entry.check->setChecked(value.toBool());
        else if (entry.combo)
        {
            if (IndexInRange(value.toInt(), entry.combo->count(), "local method"))
                entry.combo->setCurrentIndex(value.toInt());
        }
        else
            entry.slider->setRelativeValue(value.toFloat());
    }

    // 12.-13.
    copyDeGhostControlsToRAWDevelopment();
    updateDeGhostLocalEnabled();

    // 14.
    blockDeGhostSignals(false);
    blockSignals(wasBlocked);
}
