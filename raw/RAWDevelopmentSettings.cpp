// rawdev.ini: the window's controls between program runs. One table of the
// 62 keys (key, control, kind) drives both writing and reading, in the same
// order. The MTB size of the alignment reaches the engine only here, when
// the file is written or read.
#include "raw/HDRRAWDevelopmentWindow.h"

#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SettingsFiles.h"
#include "gui/toolkit/SpinBoxes.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QSettings>

#include <cmath>
#include <vector>

namespace
{
// What a key holds, and so how it is written and read back.
enum class EKind
{
    eChecked,  // check state of a check box or a checkable button: bool
    eGroup,    // check state of a checkable group box: bool
    eIndex,    // current index of a combo box: int
    eScale,    // value of the scale spin box: double
    eRelative, // relative position 0..1 of a slider: float
};

struct SSettingsKey
{
    QString key;
    EKind kind;
    QWidget *control;
};

std::vector<SSettingsKey> SettingsKeys(const HDRRAWDevelopmentWindow &w)
{
    const QString typeKey = QStringLiteral("Typ%1Button");
    std::vector<SSettingsKey> keys;
    keys.reserve(62);
    const auto add = [&keys](const char *key, EKind kind, QWidget *control) {
        keys.push_back({QString::fromLatin1(key), kind, control});
    };
    // 1-9: the image-type keys are the only ones not named after a member.
    QWidget *const types[] = {w.m_pImageTypeButton1, w.m_pImageTypeButton2, w.m_pImageTypeButton3,
                              w.m_pImageTypeButton4, w.m_pImageTypeButton5, w.m_pImageTypeButton6,
                              w.m_pImageTypeButton7, w.m_pImageTypeButton8, w.m_pImageTypeButton9};
    for (int i = 0; i < 9; ++i)
        keys.push_back({typeKey.arg(i + 1), EKind::eChecked, types[i]});
    // 10-18
    add("m_pColorspaceGroupBox", EKind::eGroup, w.m_pColorspaceGroupBox);
    add("m_pColorspaceComboBox", EKind::eIndex, w.m_pColorspaceComboBox);
    add("m_pOrientationCheckBox", EKind::eChecked, w.m_pOrientationCheckBox);
    add("m_pRAWjpgprvlumCheckBox", EKind::eChecked, w.m_pRAWjpgprvlumCheckBox);
    add("m_pRAWOptimizeCheckBox", EKind::eChecked, w.m_pRAWOptimizeCheckBox);
    add("m_pRAWNormalizeCheckBox", EKind::eChecked, w.m_pRAWNormalizeCheckBox);
    add("m_pScaleSpinBox", EKind::eScale, w.m_pScaleSpinBox);
    add("m_pScaleComboBox", EKind::eIndex, w.m_pScaleComboBox);
    add("m_pWhiteBalanceGroupBox", EKind::eGroup, w.m_pWhiteBalanceGroupBox);
    // 19-25
    add("m_pDenoiseGroupBox", EKind::eGroup, w.m_pDenoiseGroupBox);
    add("m_pDenoiseQualityButton1", EKind::eChecked, w.m_pDenoiseQualityButton1);
    add("m_pDenoiseQualityButton2", EKind::eChecked, w.m_pDenoiseQualityButton2);
    add("m_pDenoiseQualityButton3", EKind::eChecked, w.m_pDenoiseQualityButton3);
    add("m_pDenoiseSlider", EKind::eRelative, w.m_pDenoiseSlider);
    add("m_pDenoiseDarkCheckBox", EKind::eChecked, w.m_pDenoiseDarkCheckBox);
    add("m_pDenoiseHotPixelCheckBox", EKind::eChecked, w.m_pDenoiseHotPixelCheckBox);
    // 26-30
    add("m_pOptimizeGroupBox", EKind::eGroup, w.m_pOptimizeGroupBox);
    add("m_pOptimizeExposureCheckBox", EKind::eChecked, w.m_pOptimizeExposureCheckBox);
    add("m_pOptimizeDarkGreyCheckBox", EKind::eChecked, w.m_pOptimizeDarkGreyCheckBox);
    add("m_pOptimizeLightsCheckBox", EKind::eChecked, w.m_pOptimizeLightsCheckBox);
    add("m_pOptimizeUseSensorDataCheckBox", EKind::eChecked, w.m_pOptimizeUseSensorDataCheckBox);
    // 31-45
    add("m_pAlignmentGroupBox", EKind::eGroup, w.m_pAlignmentGroupBox);
    add("m_pAlignmentQualityButton1", EKind::eChecked, w.m_pAlignmentQualityButton1);
    add("m_pAlignmentQualityButton2", EKind::eChecked, w.m_pAlignmentQualityButton2);
    add("m_pAlignmentQualityButton3", EKind::eChecked, w.m_pAlignmentQualityButton3);
    add("m_pAlignmentQualityButton4", EKind::eChecked, w.m_pAlignmentQualityButton4);
    add("m_pAlignmentQualityButton5", EKind::eChecked, w.m_pAlignmentQualityButton5);
    add("m_pAlignmentMTBsizeComboBox", EKind::eIndex, w.m_pAlignmentMTBsizeComboBox);
    add("m_pAlignmentAutoCropCheckBox", EKind::eChecked, w.m_pAlignmentAutoCropCheckBox);
    add("m_pAlignmentReduceArtifactsComboBox", EKind::eIndex, w.m_pAlignmentReduceArtifactsComboBox);
    add("m_pAlignmentDisplacementCheckBox", EKind::eChecked, w.m_pAlignmentDisplacementCheckBox);
    add("m_pAlignmentRotateCheckBox", EKind::eChecked, w.m_pAlignmentRotateCheckBox);
    add("m_pAlignmentZoomCheckBox", EKind::eChecked, w.m_pAlignmentZoomCheckBox);
    add("m_pAlignmentDetailCheckBox", EKind::eChecked, w.m_pAlignmentDetailCheckBox);
    add("m_pAlignmentMicroDetailsCheckBox", EKind::eChecked, w.m_pAlignmentMicroDetailsCheckBox);
    add("m_pAlignmentAlignGeneticCheckBox", EKind::eChecked, w.m_pAlignmentAlignGeneticCheckBox);
    // 46-61
    add("m_pDeGhostGroupBox", EKind::eGroup, w.m_pDeGhostGroupBox);
    add("m_pDeGhostLocalCheckBox", EKind::eChecked, w.m_pDeGhostLocalCheckBox);
    add("m_pDeGhostLocalComboBox", EKind::eIndex, w.m_pDeGhostLocalComboBox);
    add("m_pDeGhostBlendSlider", EKind::eRelative, w.m_pDeGhostBlendSlider);
    add("m_pDeGhostSlider", EKind::eRelative, w.m_pDeGhostSlider);
    add("m_pDeGhostPanoramaCheckBox", EKind::eChecked, w.m_pDeGhostPanoramaCheckBox);
    add("m_pDeGhostGradientButton1", EKind::eChecked, w.m_pDeGhostGradientButton1);
    add("m_pDeGhostGradientButton2", EKind::eChecked, w.m_pDeGhostGradientButton2);
    add("m_pDeGhostGradientButton3", EKind::eChecked, w.m_pDeGhostGradientButton3);
    add("m_pDeGhostGradientButton4", EKind::eChecked, w.m_pDeGhostGradientButton4);
    add("m_pDeGhostGradientButton5", EKind::eChecked, w.m_pDeGhostGradientButton5);
    add("m_pDeGhostGradientButton6", EKind::eChecked, w.m_pDeGhostGradientButton6);
    add("m_pDeGhostGradientButton7", EKind::eChecked, w.m_pDeGhostGradientButton7);
    add("m_pDeGhostGradientButton8", EKind::eChecked, w.m_pDeGhostGradientButton8);
    add("m_pDeGhostGradientSlider", EKind::eRelative, w.m_pDeGhostGradientSlider);
    add("m_pDeGhostGradientMinimumSlider", EKind::eRelative, w.m_pDeGhostGradientMinimumSlider);
    // 62
    add("m_pShowAgainCheckBox", EKind::eChecked, w.m_pShowAgainCheckBox);
    return keys;
}

QVariant ControlValue(const SSettingsKey &entry)
{
    switch (entry.kind)
    {
    case EKind::eChecked:
        return static_cast<QAbstractButton *>(entry.control)->isChecked();
    case EKind::eGroup:
        return static_cast<QGroupBox *>(entry.control)->isChecked();
    case EKind::eIndex:
        return static_cast<QComboBox *>(entry.control)->currentIndex();
    case EKind::eScale:
        return static_cast<QDoubleSpinBox *>(entry.control)->value();
    case EKind::eRelative:
        return QVariant::fromValue(static_cast<HDRSlider *>(entry.control)->relativeValue());
    }
    return {};
}

// Sets the control from a value read from the file. An index outside the
// list (possible only in an edited file) must never reach the readers: the
// colour space selects a row of a matrix table. Such an index, and a number
// that is no finite value, leaves the control as it is.
void SetControl(const SSettingsKey &entry, const QVariant &value)
{
    switch (entry.kind)
    {
    case EKind::eChecked:
        static_cast<QAbstractButton *>(entry.control)->setChecked(value.toBool());
        break;
    case EKind::eGroup:
        static_cast<QGroupBox *>(entry.control)->setChecked(value.toBool());
        break;
    case EKind::eIndex: {
        auto *combo = static_cast<QComboBox *>(entry.control);
        const int index = value.toInt();
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
        break;
    }
    case EKind::eScale: {
        // The spin box holds the value within 10..900.
        const double scale = value.toDouble();
        if (std::isfinite(scale))
            static_cast<QDoubleSpinBox *>(entry.control)->setValue(scale);
        break;
    }
    case EKind::eRelative: {
        // Clamped to 0..1 by the slider, placed without signals.
        const float fraction = value.toFloat();
        if (std::isfinite(fraction))
            static_cast<HDRSlider *>(entry.control)->setRelativeValue(fraction);
        break;
    }
    }
}

// Index 0 gives 2, index 2 gives 6, every other index the engine's 4.
void HandMTBSizeToEngine(const QComboBox *mtbSize)
{
    MP_UI_SetAlignMTBSize(4);
    if (mtbSize->currentIndex() == 0)
        MP_UI_SetAlignMTBSize(2);
    if (mtbSize->currentIndex() == 2)
        MP_UI_SetAlignMTBSize(6);
}

QString SettingsPath(const QString &baseName) { return platform::SettingsFilePath(baseName + QStringLiteral(".ini")); }
} // namespace

bool HDRRAWDevelopmentWindow::SaveSettings(const QString &baseName)
{
    const QString path = SettingsPath(baseName);
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::vector<SSettingsKey> keys = SettingsKeys(*this);
    // The file replaces the previous one only once it was written whole.
    return WriteSettingsFile(path, [this, &keys](QSettings &settings) {
        for (const SSettingsKey &entry : keys)
        {
            settings.setValue(entry.key, ControlValue(entry));
            if (entry.control == m_pAlignmentMTBsizeComboBox)
                HandMTBSizeToEngine(m_pAlignmentMTBsizeComboBox);
        }
    });
}

void HDRRAWDevelopmentWindow::LoadSettings(const QString &baseName)
{
    // 1. A missing key leaves its control as it is. Signals are not blocked:
    //    the correction boxes update the genetic box on their way.
    const QString path = SettingsPath(baseName);
    if (!path.isEmpty() && QFileInfo::exists(path))
    {
        const QSettings settings(path, platform::PlainIniEditFormat());
        for (const SSettingsKey &entry : SettingsKeys(*this))
            if (settings.contains(entry.key))
                SetControl(entry, settings.value(entry.key));
    }
    // 2.
    HandMTBSizeToEngine(m_pAlignmentMTBsizeComboBox);
    // 3. The dependent enable states, file or not: the correction boxes
    //    signal only a change, so the genetic box is set here as well.
    alignmentAlgorithmSelected();
    deGhostLocalClicked();
}
