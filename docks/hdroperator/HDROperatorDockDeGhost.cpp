// The de-ghosting controls of the HDR operator dock. They are a copy of the
// RAW development window's controls, and the de-ghosting run reads that
// window: so every change here is copied into the window first, and the
// window's state is copied back here whenever it changes there.
#include "docks/hdroperator/HDROperatorDockWidget.h"

#include "docks/hdroperator/OperatorListWidgets.h"
#include "engine/hdr/MP_DeGhost.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
// The gradient preview draws this selection: the gradient buttons are kept
// and stored, but no gradient shape is chosen by them, so the weight is 1
// everywhere, as in the de-ghosting run itself.
constexpr int kGradientSelection = 0;
} // namespace

std::array<GUI::CPushButton *, 8> HDROperatorDockWidget::deGhostGradientButtons() const
{
    return {m_pDeGhostGradientButton1, m_pDeGhostGradientButton2, m_pDeGhostGradientButton3,
            m_pDeGhostGradientButton4, m_pDeGhostGradientButton5, m_pDeGhostGradientButton6,
            m_pDeGhostGradientButton7, m_pDeGhostGradientButton8};
}

std::vector<QObject *> HDROperatorDockWidget::deGhostSignalSources() const
{
    // Not the group box: a programmatic change does not emit its clicked().
    std::vector<QObject *> sources = {m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider,
                                      m_pDeGhostSlider, m_pDeGhostPanoramaCheckBox};
    for (GUI::CPushButton *button : deGhostGradientButtons())
        sources.push_back(button);
    sources.push_back(m_pDeGhostGradientSlider);
    sources.push_back(m_pDeGhostGradientMinimumSlider);
    return sources;
}

void HDROperatorDockWidget::blockDeGhostSignals(bool block)
{
    for (QObject *source : deGhostSignalSources())
        source->blockSignals(block);
}

SDeGhostControls HDROperatorDockWidget::deGhostControls() const
{
    SDeGhostControls controls;
    controls.group = m_pDeGhostGroupBox->isChecked();
    controls.local = m_pDeGhostLocalCheckBox->isChecked();
    controls.method = m_pDeGhostLocalComboBox->currentIndex();
    controls.intensity = m_pDeGhostBlendSlider->relativeValue();
    controls.sharpness = m_pDeGhostSlider->relativeValue();
    controls.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
    controls.gradient = m_pDeGhostGradientSlider->relativeValue();
    controls.gradientMinimum = m_pDeGhostGradientMinimumSlider->relativeValue();
    return controls;
}

void HDROperatorDockWidget::copyDeGhostControlsToRAWDevelopment()
{
    MainWindowServices::Get().rawDevelopmentWindow().syncDeGhostControls(deGhostControls());
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    const SDeGhostControls controls = MainWindowServices::Get().rawDevelopmentWindow().deGhostControls();
    blockDeGhostSignals(true);
    m_pDeGhostGroupBox->setChecked(controls.group);
    m_pDeGhostLocalCheckBox->setChecked(controls.local);
    m_pDeGhostLocalComboBox->setCurrentIndex(controls.method);
    updateDeGhostLocalEnabled();
    m_pDeGhostBlendSlider->setRelativeValue(controls.intensity);
    m_pDeGhostSlider->setRelativeValue(controls.sharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(controls.panorama);
    // The window's own gradient buttons are not copied.
    for (GUI::CPushButton *button : deGhostGradientButtons())
        button->setChecked(false);
    m_pDeGhostGradientSlider->setRelativeValue(controls.gradient);
    m_pDeGhostGradientMinimumSlider->setRelativeValue(controls.gradientMinimum);
    blockDeGhostSignals(false);
}

void HDROperatorDockWidget::updateDeGhostLocalEnabled()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    // The click has toggled the group already.
    copyDeGhostControlsToRAWDevelopment();
    updateDeGhostLocalEnabled();
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const bool on = m_pDeGhostGroupBox->isChecked();
    const QString title =
        on ? tr("automatische Geisterbildkorrektur aktivieren?") : tr("automatische Geisterbildkorrektur deaktivieren?");
    const QString text = on ? tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                 "Geisterbildkorrektur aktiviert werden?")
                            : tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                 "deaktiviert werden?");
    // Asked only while the options window's "Sicherheitsabfragen immer
    // anzeigen" is checked.
    if (!GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, true))
    {
        m_pDeGhostGroupBox->setChecked(!on);
        updateDeGhostLocalEnabled();
        // The window took the refused state above; without this its series
        // preparation would de-ghost (or not) against the user's answer.
        copyDeGhostControlsToRAWDevelopment();
        return;
    }
    if (on)
        MainWindowServices::Get().CalcDeGhosting(true);
    else
        MainWindowServices::Get().ClearWeightMaps(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    copyDeGhostControlsToRAWDevelopment();
    // The group is not consulted here.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    MainWindowServices::Get().CalcDeGhosting(true);
}

void HDROperatorDockWidget::deGhostChangedRecalculate()
{
    copyDeGhostControlsToRAWDevelopment();
    MainWindowServices::Get().CalcDeGhosting(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int /*index*/) { deGhostChangedRecalculate(); }
void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() { deGhostChangedRecalculate(); }
void HDROperatorDockWidget::deGhostSliderValueChanged() { deGhostChangedRecalculate(); }
void HDROperatorDockWidget::deGhostGradientSliderValueChanged() { deGhostChangedRecalculate(); }
void HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged() { deGhostChangedRecalculate(); }
void HDROperatorDockWidget::deGhostGradientButtonClicked() { deGhostChangedRecalculate(); }

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    copyDeGhostControlsToRAWDevelopment();
    // The intensity changes only the merge, not the ghost maps.
    MainWindowServices::Get().ForceOperatorUpdate();
}

// Has no control: it stays empty.
void HDROperatorDockWidget::deghostOptimizeButtonClicked() {}

void HDROperatorDockWidget::deGhostGradientResetButtonClicked()
{
    for (GUI::CPushButton *button : deGhostGradientButtons())
        button->setChecked(false);
    m_pDeGhostGradientSlider->resetToDefault();
    m_pDeGhostGradientMinimumSlider->resetToDefault();
    deGhostChangedRecalculate();
}

void HDROperatorDockWidget::deGhostGradientLabelUpdate()
{
    const float falloff = MP_DeGhostFalloffCurve(m_pDeGhostGradientSlider->relativeValue());
    const float minimum = MP_DeGhostGammaCurve(m_pDeGhostGradientMinimumSlider->relativeValue());
    if (!m_pDeGhostGradientLabel)
        return;
    const int w = m_pDeGhostGradientLabel->width();
    const int h = m_pDeGhostGradientLabel->height();
    if (w <= 0 || h <= 0)
        return;
    // Setting a pixmap schedules another paint, which calls this again: an
    // unchanged preview is not set anew, or the label would repaint forever.
    const SGradientPreviewKey key{w, h, falloff, minimum};
    if (key == m_GradientPreviewKey && !m_pDeGhostGradientLabel->pixmap().isNull())
        return;
    m_GradientPreviewKey = key;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float g = MP_DeGhostGradientWeight(kGradientSelection, falloff, minimum, static_cast<float>(x),
                                                     static_cast<float>(y), w, h);
            const auto grey = static_cast<uint32_t>(std::trunc(g * 255.0f)) & 0xFFu;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                0xFF000000u | (grey << 16) | (grey << 8) | grey;
        }
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), w, h, w * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    m_pDeGhostGradientLabel->setPixmap(pixmap.Pixmap());
}
