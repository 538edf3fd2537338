// The RAW development window's state: the defaults, the exclusive alignment
// quality, closing, and the plain record that the load, batch and series
// workers copy instead of reading the widgets from their own threads.
#include "raw/HDRRAWDevelopmentWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "model/RAWDevelopmentWindowStandIn.h"
#include "raw/RAWWindowLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

#include <cstdio>

using namespace rawwindow;

namespace
{
// Stands without its extension: SaveSettings() appends ".ini" to build the path, and the log line
// below adds it for its own text.
const char *const kSettingsBaseName = "rawdev";

// The window keeps its state when the file cannot be written; the previous
// file stays as it was.
void SaveOrLog(HDRRAWDevelopmentWindow &window, const char *where)
{
    // False stands for two cases: the settings path came back empty, or the file could not be
    // written whole.
    if (window.SaveSettings(QString::fromLatin1(kSettingsBaseName)))
        return;
    // The flush brings the line out at once even when stdout goes to a pipe or file, where it
    // would otherwise wait in the buffer.
    std::printf("HDRRAWDevelopmentWindow::%s(): %s.ini not written\n", where, kSettingsBaseName);
    std::fflush(stdout);
}
} // namespace

// Changes the window only. The file, the operator dock and the workers' record keep the old values
// until done() or ResetToDefaults() passes the new state on.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    // Setting a value fires the control's own signals (the correction boxes'
    // toggled among them), so the dependent enable states follow.
    m_pScaleSpinBox->setValue(100.0);
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(true);
    m_pRAWNormalizeCheckBox->setChecked(true);
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    for (GUI::CPushButton *button : deGhostGradientButtons())
        button->setChecked(false);
    m_pDeGhostGradientSlider->resetToDefault();
    m_pDeGhostGradientMinimumSlider->resetToDefault();
    for (GUI::CPushButton *button : imageTypeButtons())
        button->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    // The automatic preset is applied even when its row was current already.
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    whiteBalanceSelected(0);
    // One quality has to stay checked: with all three off, denoiseQuality() would fall back to 1
    // instead of reporting a button.
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(false);
    for (QPushButton *button : alignmentQualityButtons())
        button->setChecked(button == m_pAlignmentQualityButton2);
    for (QCheckBox *box : alignmentCorrectionBoxes())
        box->setChecked(false);
    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    // Unchecking the corrections above changes only whether this box is enabled, through
    // alignmentAlgorithmSelected(). Its check mark would survive that, so it is cleared here.
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();
    // The panorama box keeps its state: the engine's flag is its reference.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// Keeps the alignment quality buttons exclusive by hand: all go off, then the sender goes on
// again. It depends on sender(), so a direct call without a signal finds no button and leaves all
// of them off, which alignmentQuality() reads as 1.
void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto *clicked = qobject_cast<QPushButton *>(sender());
    // 1. The click has toggled the button already: only switching "ultra
    //    PLUS" on warns, a click on it while on does not.
    if (clicked == m_pAlignmentQualityButton5 && clicked->isChecked())
    {
        // The box informs and offers no way back: the result of RunDialog() is not read, so the
        // mode stays selected however the box is closed.
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                        : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        RunDialog(box);
    }
    // 2. One exclusive choice; the clicked button stays on.
    for (QPushButton *button : alignmentQualityButtons())
        button->setChecked(false);
    // The loop has cleared the clicked button too. This also covers a click on the button that was
    // already on: the click toggled it off, and here it comes back on, so a click never ends
    // without a choice.
    if (clicked)
        clicked->setChecked(true);
}

// Runs for every result code and does not look at m_bConfirmed, so the options are saved and
// published after a cancel as well. The result itself matters only to the base class.
void HDRRAWDevelopmentWindow::done(int result)
{
    // The steps share one guard, so a step that throws leaves the later ones undone, the
    // publishing included. The signal stands outside the guard for that reason.
    RunGuarded("HDRRAWDevelopmentWindow::done", [this, result] {
        // 1. The information dock gets back what it showed before.
        if (m_bInfoTextStored)
            MainWindowServices::Get().setInfoText(m_strStoredInfoText);
        // 2.
        HDRInfoDialog::done(result);
        // 3.
        SaveOrLog(*this, "done");
        // 4.
        SyncOperatorDock();
        // The workers' copy of the options, before anyone reacts to the close.
        PublishLoadSettings();
    });
    // 5. Whatever the result code and whatever failed above.
    emit closed();
}

// Does what closing does with the options, but without closing the window. The defaults must come
// first, because the other three calls work from the current state of the controls. A save that
// has a path also hands the MTB size to the engine: the default index 1 gives 4.
void HDRRAWDevelopmentWindow::ResetToDefaults()
{
    defaultClicked();
    SaveOrLog(*this, "ResetToDefaults");
    SyncOperatorDock();
    PublishLoadSettings();
}

int HDRRAWDevelopmentWindow::denoiseQuality() const
{
    // The last checked button decides; none checked reads as "hoch".
    int quality = 1;
    const auto buttons = denoiseQualityButtons();
    // Runs through to the end without a break, which is why the last one wins: with the buttons at
    // 0 and 2 both checked, quality becomes 0 and then 2.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]->isChecked())
            quality = i;
    return quality;
}

// The settings file stores each quality button under its own key, so an edited file can name
// several or none. This reading still yields exactly one index, counted from 0 in the order of
// alignmentQualityButtons().
int HDRRAWDevelopmentWindow::alignmentQuality() const
{
    // The last checked button decides; none checked reads as "normal".
    int quality = 1;
    const auto buttons = alignmentQualityButtons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]->isChecked())
            quality = i;
    return quality;
}

// Reads widgets and so belongs on the GUI thread. The fields carry the names of the controls, m_p
// included, but hold plain values: check states, combo box indices and relative slider positions.
// Options of an unchecked group are copied all the same, so a reader has to test the group's own
// field first.
SRAWLoadSettings HDRRAWDevelopmentWindow::loadSettings() const
{
    SRAWLoadSettings s;
    s.m_pRAWjpgprvlumCheckBox = m_pRAWjpgprvlumCheckBox->isChecked();
    s.m_pRAWNormalizeCheckBox = m_pRAWNormalizeCheckBox->isChecked();
    s.m_pRAWOptimizeCheckBox = m_pRAWOptimizeCheckBox->isChecked();
    s.m_pOrientationCheckBox = m_pOrientationCheckBox->isChecked();
    s.m_pDenoiseGroupBox = m_pDenoiseGroupBox->isChecked();
    s.m_pDenoiseSlider = m_pDenoiseSlider->relativeValue();
    s.m_pDenoiseDarkCheckBox = m_pDenoiseDarkCheckBox->isChecked();
    s.m_pDenoiseHotPixelCheckBox = m_pDenoiseHotPixelCheckBox->isChecked();
    s.denoiseQuality = denoiseQuality();
    s.m_pOptimizeGroupBox = m_pOptimizeGroupBox->isChecked();
    s.m_pOptimizeDarkGreyCheckBox = m_pOptimizeDarkGreyCheckBox->isChecked();
    s.m_pWhiteBalanceGroupBox = m_pWhiteBalanceGroupBox->isChecked();
    s.m_pColorspaceGroupBox = m_pColorspaceGroupBox->isChecked();
    s.m_pColorspaceComboBox = m_pColorspaceComboBox->currentIndex();
    s.m_pAlignmentGroupBox = m_pAlignmentGroupBox->isChecked();
    s.m_pAlignmentDisplacementCheckBox = m_pAlignmentDisplacementCheckBox->isChecked();
    s.m_pAlignmentRotateCheckBox = m_pAlignmentRotateCheckBox->isChecked();
    s.m_pAlignmentZoomCheckBox = m_pAlignmentZoomCheckBox->isChecked();
    s.m_pAlignmentDetailCheckBox = m_pAlignmentDetailCheckBox->isChecked();
    s.m_pAlignmentMicroDetailsCheckBox = m_pAlignmentMicroDetailsCheckBox->isChecked();
    s.m_pAlignmentSearchRadiusSlider = m_pAlignmentSearchRadiusSlider->relativeValue();
    s.m_pAlignmentAccuracySlider = m_pAlignmentAccuracySlider->relativeValue();
    s.alignmentQuality = alignmentQuality();
    s.m_pAlignmentAutoCropCheckBox = m_pAlignmentAutoCropCheckBox->isChecked();
    s.m_pAlignmentReduceArtifactsComboBox = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    s.m_pAlignmentAlignGeneticCheckBox = m_pAlignmentAlignGeneticCheckBox->isChecked();
    s.m_pOptimizeExposureCheckBox = m_pOptimizeExposureCheckBox->isChecked();
    // The record names these by control, SDeGhostControls by meaning: sharpness is
    // m_pDeGhostSlider, intensity is m_pDeGhostBlendSlider.
    const SDeGhostControls deGhost = deGhostControls();
    s.m_pDeGhostGroupBox = deGhost.group;
    s.m_pDeGhostLocalCheckBox = deGhost.local;
    s.m_pDeGhostLocalComboBox = deGhost.method;
    s.m_pDeGhostPanoramaCheckBox = deGhost.panorama;
    s.m_pDeGhostSlider = deGhost.sharpness;
    s.m_pDeGhostGradientSlider = deGhost.gradient;
    s.m_pDeGhostGradientMinimumSlider = deGhost.gradientMinimum;
    s.m_pDeGhostBlendSlider = deGhost.intensity;
    // The one value taken from a member instead of a control. It is copied whether or not the
    // white balance group is checked.
    s.colorTemperature = m_fWhiteBalanceTemperature;
    s.m_pScaleSpinBox = m_pScaleSpinBox->value();
    s.m_pScaleComboBox = m_pScaleComboBox->currentIndex();
    s.selectedImageType = selectedImageType();
    s.m_pAlignmentMTBsizeComboBox = m_pAlignmentMTBsizeComboBox->currentIndex();
    s.m_pShowAgainCheckBox = m_pShowAgainCheckBox->isChecked();
    return s;
}

// Counterpart of syncDeGhostControls(): a field added to one has to be added to the other. The
// gradient buttons are not part of the record, only the two gradient slider positions are.
SDeGhostControls HDRRAWDevelopmentWindow::deGhostControls() const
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

void HDRRAWDevelopmentWindow::syncDeGhostControls(const SDeGhostControls &controls)
{
    // None of these changes reaches one of the window's slots: the group and
    // the local box talk to them through clicked() only.
    m_pDeGhostGroupBox->setChecked(controls.group);
    m_pDeGhostLocalCheckBox->setChecked(controls.local);
    m_pDeGhostLocalComboBox->setCurrentIndex(controls.method);
    // Same rule as in deGhostLocalClicked(), repeated because that slot does not run here. With
    // local on and group off, the combo box is disabled.
    m_pDeGhostLocalComboBox->setEnabled(controls.local && controls.group);
    m_pDeGhostBlendSlider->setRelativeValue(controls.intensity);
    m_pDeGhostSlider->setRelativeValue(controls.sharpness);
    // Changes the box and not the engine's flag, so the next showEvent() sets the box from the
    // flag again unless a confirmation came before.
    m_pDeGhostPanoramaCheckBox->setChecked(controls.panorama);
    // The incoming values do not say which button they belong to, so none may stay lit beside the
    // new slider positions.
    for (GUI::CPushButton *button : deGhostGradientButtons())
        button->setChecked(false);
    m_pDeGhostGradientSlider->setRelativeValue(controls.gradient);
    m_pDeGhostGradientMinimumSlider->setRelativeValue(controls.gradientMinimum);
    // The series de-ghosts with the dock's choice from now on.
    PublishLoadSettings();
}

// Hands over a complete new record each time, never a single changed option. A control changed in
// code reaches the workers only after a call of this.
void HDRRAWDevelopmentWindow::PublishLoadSettings()
{
    ProgramRAWLoadSettingsWindow().SetSettings(loadSettings());
}

void HDRRAWDevelopmentWindow::SyncOperatorDock()
{
    // The function is fetched anew on each call and may be empty, which means that there is no
    // dock to update.
    if (OperatorDockDeGhostSync sync = OperatorDockDeGhostSyncFunction())
        sync();
    else
        LogNoOperatorDock("SetDeGhostValuesFromRAWDevelopment");
}

void HDRRAWDevelopmentWindow::LogNoOperatorDock(const char *function)
{
    const QString name = QString::fromLatin1(function);
    // One line per function name and window: the list belongs to the window, so repeated closing
    // does not fill the log.
    if (m_MissingOwnerLogged.contains(name))
        return;
    m_MissingOwnerLogged.append(name);
    std::printf("HDRRAWDevelopmentWindow::%s(): no HDR operator dock\n", function);
    std::fflush(stdout);
}

// The position in this array is also the index into m_abSavedGroupStates, from 0 for the colour
// space to 5 for de-ghosting. A further group needs room there too.
std::array<QGroupBox *, 6> HDRRAWDevelopmentWindow::checkableGroups() const
{
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

// Holds one set of states: a second call overwrites the first. Nothing is published, as no control
// changes.
void HDRRAWDevelopmentWindow::SaveGroupStates()
{
    const auto groups = checkableGroups();
    for (size_t i = 0; i < groups.size(); ++i)
        m_abSavedGroupStates[i] = groups[i]->isChecked();
}

// Expects an earlier SaveGroupStates(). The record is published once after the loop, so the
// workers never get a half restored set.
void HDRRAWDevelopmentWindow::RestoreGroupStates()
{
    const auto groups = checkableGroups();
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i]->setChecked(m_abSavedGroupStates[i]);
    PublishLoadSettings();
}

// Switches the groups off but leaves the values of the controls inside them alone.
// SaveGroupStates() has to come first if the states are to be restored later.
void HDRRAWDevelopmentWindow::ClearGroupStates()
{
    for (QGroupBox *group : checkableGroups())
        group->setChecked(false);
    PublishLoadSettings();
}

// Counts from 1, so that 0 can mean no choice: the third button gives 3. Unlike the quality
// readings, the first checked button wins here.
int HDRRAWDevelopmentWindow::selectedImageType() const
{
    const auto buttons = imageTypeButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 0;
}

// Follows the box as it stands now, confirmed or not; the defaults turn it off.
bool HDRRAWDevelopmentWindow::showsAlways() const { return m_pShowAgainCheckBox->isChecked(); }
