// The RAW development window's reset as the calculation settings' reset
// uses it: the window's controls, rawdev.ini and the HDR operator dock's
// de-ghosting controls all end at the defaults, and a second reset changes
// nothing.
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/raw/RAWWindowFixture.h"
#include "tests/support/EngineFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSettings>

#include <array>
#include <memory>

namespace RAWDevelopmentReset_test
{
namespace
{
// The dock that the program's start hands the window's sync to.
HDROperatorDockWidget *g_pDock = nullptr;
void SyncDock() { g_pDock->SetDeGhostValuesFromRAWDevelopment(); }

// A default of rawdev.ini: a number for indices and positions, else a check
// state. Slider positions are (default - minimum) / (maximum - minimum).
struct SDefault
{
    const char *key;
    double value;
};

// Every key the window writes but the panorama box, which a reset leaves as
// the engine set it.
const SDefault kDefaults[] = {
    {"Typ1Button", 0}, {"Typ2Button", 0}, {"Typ3Button", 0}, {"Typ4Button", 0}, {"Typ5Button", 0},
    {"Typ6Button", 0}, {"Typ7Button", 0}, {"Typ8Button", 0}, {"Typ9Button", 0},
    {"m_pColorspaceGroupBox", 0}, {"m_pColorspaceComboBox", 1}, {"m_pOrientationCheckBox", 0},
    {"m_pRAWjpgprvlumCheckBox", 1}, {"m_pRAWOptimizeCheckBox", 1}, {"m_pRAWNormalizeCheckBox", 1},
    {"m_pScaleSpinBox", 100}, {"m_pScaleComboBox", 4}, {"m_pWhiteBalanceGroupBox", 0},
    {"m_pDenoiseGroupBox", 0}, {"m_pDenoiseQualityButton1", 1}, {"m_pDenoiseQualityButton2", 0},
    {"m_pDenoiseQualityButton3", 0}, {"m_pDenoiseSlider", 24.0 / 99.0}, {"m_pDenoiseDarkCheckBox", 1},
    {"m_pDenoiseHotPixelCheckBox", 0},
    {"m_pOptimizeGroupBox", 0}, {"m_pOptimizeExposureCheckBox", 1}, {"m_pOptimizeDarkGreyCheckBox", 0},
    {"m_pOptimizeLightsCheckBox", 0}, {"m_pOptimizeUseSensorDataCheckBox", 1},
    {"m_pAlignmentGroupBox", 0}, {"m_pAlignmentQualityButton1", 0}, {"m_pAlignmentQualityButton2", 1},
    {"m_pAlignmentQualityButton3", 0}, {"m_pAlignmentQualityButton4", 0}, {"m_pAlignmentQualityButton5", 0},
    {"m_pAlignmentMTBsizeComboBox", 1}, {"m_pAlignmentAutoCropCheckBox", 0},
    {"m_pAlignmentReduceArtifactsComboBox", 0}, {"m_pAlignmentDisplacementCheckBox", 0},
    {"m_pAlignmentRotateCheckBox", 0}, {"m_pAlignmentZoomCheckBox", 0}, {"m_pAlignmentDetailCheckBox", 0},
    {"m_pAlignmentMicroDetailsCheckBox", 0}, {"m_pAlignmentAlignGeneticCheckBox", 0},
    {"m_pDeGhostGroupBox", 0}, {"m_pDeGhostLocalCheckBox", 1}, {"m_pDeGhostLocalComboBox", 2},
    {"m_pDeGhostBlendSlider", 0.5}, {"m_pDeGhostSlider", 49.0 / 99.0},
    {"m_pDeGhostGradientButton1", 0}, {"m_pDeGhostGradientButton2", 0}, {"m_pDeGhostGradientButton3", 0},
    {"m_pDeGhostGradientButton4", 0}, {"m_pDeGhostGradientButton5", 0}, {"m_pDeGhostGradientButton6", 0},
    {"m_pDeGhostGradientButton7", 0}, {"m_pDeGhostGradientButton8", 0},
    {"m_pDeGhostGradientSlider", 49.0 / 99.0}, {"m_pDeGhostGradientMinimumSlider", 0},
    {"m_pShowAgainCheckBox", 0},
};

// A value read back from the file: check states arrive as the words "true"
// and "false", numbers as text.
double Number(const QVariant &value)
{
    const QString text = value.toString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true") ? 1.0 : 0.0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : -1.0;
}

class RAWDevelopmentReset : public RAWWindowTest
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        RAWWindowTest::SetUp();
        m_pDock = std::make_unique<HDROperatorDockWidget>("HDR Algorithmen", &m_DockParent);
        g_pDock = m_pDock.get();
        SetOperatorDockDeGhostSync(&SyncDock);
    }
    void TearDown() override
    {
        SetOperatorDockDeGhostSync(nullptr);
        g_pDock = nullptr;
        m_pDock.reset();
        RAWWindowTest::TearDown();
    }

    // Everything away from the defaults: the window's groups and the dock's
    // de-ghosting, gradient buttons included.
    void ChangeEverything()
    {
        HDRRAWDevelopmentWindow &w = *m_Window;
        for (GUI::CPushButton *b : {w.m_pImageTypeButton2, w.m_pDeGhostGradientButton5})
            b->setChecked(true);
        w.m_pScaleSpinBox->setValue(250.0);
        w.m_pScaleComboBox->setCurrentIndex(0);
        w.m_pColorspaceGroupBox->setChecked(true);
        w.m_pColorspaceComboBox->setCurrentIndex(0);
        w.m_pWhiteBalanceGroupBox->setChecked(true);
        w.m_pRAWNormalizeCheckBox->setChecked(false);
        w.m_pShowAgainCheckBox->setChecked(true);
        w.m_pDenoiseGroupBox->setChecked(true);
        w.m_pDenoiseQualityButton1->setChecked(false);
        w.m_pDenoiseQualityButton3->setChecked(true);
        w.m_pDenoiseSlider->setRelativeValue(0.9f);
        w.m_pOptimizeGroupBox->setChecked(true);
        w.m_pOptimizeLightsCheckBox->setChecked(true);
        w.m_pAlignmentGroupBox->setChecked(true);
        w.m_pAlignmentQualityButton2->setChecked(false);
        w.m_pAlignmentQualityButton4->setChecked(true);
        w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
        w.m_pAlignmentRotateCheckBox->setChecked(true);
        w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(1);
        w.m_pDeGhostGroupBox->setChecked(true);
        w.m_pDeGhostLocalCheckBox->setChecked(false);
        w.m_pDeGhostLocalComboBox->setCurrentIndex(0);
        w.m_pDeGhostBlendSlider->setRelativeValue(0.1f);
        w.m_pDeGhostSlider->setRelativeValue(1.0f);
        w.m_pDeGhostGradientSlider->setRelativeValue(0.0f);
        w.m_pDeGhostGradientMinimumSlider->setRelativeValue(0.7f);

        HDROperatorDockWidget &d = *m_pDock;
        for (GUI::CPushButton *b :
             {d.m_pDeGhostGradientButton1, d.m_pDeGhostGradientButton4, d.m_pDeGhostGradientButton8})
            b->setChecked(true);
        d.m_pDeGhostGroupBox->setChecked(true);
        d.m_pDeGhostLocalCheckBox->setChecked(true);
        d.m_pDeGhostLocalComboBox->setCurrentIndex(4);
        d.m_pDeGhostLocalComboBox->setEnabled(true);
        d.m_pDeGhostBlendSlider->setRelativeValue(0.8f);
        d.m_pDeGhostGradientMinimumSlider->setRelativeValue(0.3f);
    }

    std::array<GUI::CPushButton *, 8> DockGradientButtons() const
    {
        const HDROperatorDockWidget &d = *m_pDock;
        return {d.m_pDeGhostGradientButton1, d.m_pDeGhostGradientButton2, d.m_pDeGhostGradientButton3,
                d.m_pDeGhostGradientButton4, d.m_pDeGhostGradientButton5, d.m_pDeGhostGradientButton6,
                d.m_pDeGhostGradientButton7, d.m_pDeGhostGradientButton8};
    }
    static QByteArray FileBytes()
    {
        QFile file(RAWDevFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QWidget m_DockParent;
    std::unique_ptr<HDROperatorDockWidget> m_pDock;
};
} // namespace

TEST_F(RAWDevelopmentReset, WindowFileAndDockEndAtTheDefaultsAndASecondResetChangesNothing)
{
    ChangeEverything();
    // The panorama box follows the engine, not the reset: set it on to see
    // that the file and the dock take the window's state as it is.
    m_Window->m_pDeGhostPanoramaCheckBox->setChecked(true);

    m_Window->ResetToDefaults();

    // The file holds the default of every key the window writes.
    const QSettings file(RAWDevFile(), QSettings::IniFormat);
    QStringList expectedKeys{"m_pDeGhostPanoramaCheckBox"};
    for (const SDefault &d : kDefaults)
    {
        expectedKeys << d.key;
        ASSERT_TRUE(file.contains(d.key)) << d.key;
        EXPECT_NEAR(Number(file.value(d.key)), d.value, 1e-6) << d.key;
    }
    EXPECT_TRUE(file.value("m_pDeGhostPanoramaCheckBox").toBool());
    expectedKeys.sort();
    QStringList keys = file.allKeys();
    keys.sort();
    EXPECT_EQ(keys, expectedKeys) << "no key more, none less";

    // The dock shows the window's de-ghosting, now the defaults, with its
    // gradient buttons off and the method disabled while the group is off.
    SDeGhostControls defaults;
    defaults.panorama = true;
    EXPECT_EQ(m_Window->deGhostControls(), defaults);
    EXPECT_EQ(m_pDock->deGhostControls(), defaults);
    for (GUI::CPushButton *b : DockGradientButtons())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(m_pDock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_FALSE(m_Window->m_pDeGhostLocalComboBox->isEnabled());

    // Again: the same bytes (the file holds every control of the window)
    // and the same dock.
    const QByteArray first = FileBytes();
    m_Window->ResetToDefaults();
    EXPECT_EQ(FileBytes(), first);
    EXPECT_EQ(m_Window->deGhostControls(), defaults);
    EXPECT_EQ(m_pDock->deGhostControls(), defaults);
    for (GUI::CPushButton *b : DockGradientButtons())
        EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(m_pDock->m_pDeGhostLocalComboBox->isEnabled());
}

} // namespace RAWDevelopmentReset_test
