/*
 * Keeps one RAW settings record, lets the de-ghosting dock read and write its part, and passes the
 * whole record to the current series after each write, while a starting load takes its copy
 * through Snapshot.
 */
#include "model/RAWDevelopmentWindowStandIn.h"

#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"

SDeGhostControls CRAWLoadSettingsWindow::deGhostControls() const
{
    SDeGhostControls controls;
    controls.group = m_Settings.m_pDeGhostGroupBox;
    controls.local = m_Settings.m_pDeGhostLocalCheckBox;
    controls.method = m_Settings.m_pDeGhostLocalComboBox;
    controls.intensity = m_Settings.m_pDeGhostBlendSlider;
    controls.sharpness = m_Settings.m_pDeGhostSlider;
    controls.panorama = m_Settings.m_pDeGhostPanoramaCheckBox;
    controls.gradient = m_Settings.m_pDeGhostGradientSlider;
    controls.gradientMinimum = m_Settings.m_pDeGhostGradientMinimumSlider;
    return controls;
}

// Must mirror deGhostControls field by field, or a value read and written back would change. The
// rest of the record stays as it was.
void CRAWLoadSettingsWindow::syncDeGhostControls(const SDeGhostControls &controls)
{
    m_Settings.m_pDeGhostGroupBox = controls.group;
    m_Settings.m_pDeGhostLocalCheckBox = controls.local;
    m_Settings.m_pDeGhostLocalComboBox = controls.method;
    m_Settings.m_pDeGhostBlendSlider = controls.intensity;
    m_Settings.m_pDeGhostSlider = controls.sharpness;
    m_Settings.m_pDeGhostPanoramaCheckBox = controls.panorama;
    m_Settings.m_pDeGhostGradientSlider = controls.gradient;
    m_Settings.m_pDeGhostGradientMinimumSlider = controls.gradientMinimum;
    if (g_pCurrentExposureSeries)
        g_pCurrentExposureSeries->SetRAWLoadSettings(m_Settings);
}

void CRAWLoadSettingsWindow::SetSettings(const SRAWLoadSettings &settings)
{
    m_Settings = settings;
    if (g_pCurrentExposureSeries)
        g_pCurrentExposureSeries->SetRAWLoadSettings(m_Settings);
}

SRAWLoadSettings CRAWLoadSettingsWindow::Snapshot()
{
    // Without a reader the stored record is returned. A fresh reading replaces it but, unlike the
    // setters, is not passed to the series.
    if (m_Reader)
        m_Settings = m_Reader();
    return m_Settings;
}

CRAWLoadSettingsWindow &ProgramRAWLoadSettingsWindow()
{
    // Built on the first call and shared by later ones.
    static CRAWLoadSettingsWindow window;
    return window;
}
