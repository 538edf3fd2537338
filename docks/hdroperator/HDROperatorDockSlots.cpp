// What the HDR operator dock does when the user acts, and its project state.
// The dock is built and wired to these slots already; each slot does nothing
// until its behaviour is built: de-ghosting, compression, the depth map, the
// plug-in mode and the project state. Operator selection and parameters are
// in HDROperatorDockOperator.cpp, presets, smoothing and fusion in
// HDROperatorDockPresets.cpp.
#include "docks/hdroperator/HDROperatorDockWidget.h"

// --- De-ghosting ---------------------------------------------------------------

void HDROperatorDockWidget::deGhostGroupBoxClicked() {}
void HDROperatorDockWidget::deGhostLocalCheckBoxClicked() {}
void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int /*index*/) {}
void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() {}
void HDROperatorDockWidget::deGhostSliderValueChanged() {}
void HDROperatorDockWidget::deGhostBlendSliderValueChanged() {}
// Has no control: it stays empty.
void HDROperatorDockWidget::deghostOptimizeButtonClicked() {}
void HDROperatorDockWidget::deGhostGradientSliderValueChanged() {}
void HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged() {}
void HDROperatorDockWidget::deGhostGradientResetButtonClicked() {}
void HDROperatorDockWidget::deGhostGradientButtonClicked() {}
void HDROperatorDockWidget::deGhostGradientLabelUpdate() {}

// --- Compression, depth map, plug-in mode ----------------------------------------

void HDROperatorDockWidget::drawSigmoidCurve() {}
void HDROperatorDockWidget::sigmoidSliderValueChanged() {}
void HDROperatorDockWidget::sigmoidDarkButtonClicked() {}
void HDROperatorDockWidget::sigmoidOptimalButtonClicked() {}
void HDROperatorDockWidget::sigmoidBrightButtonClicked() {}
void HDROperatorDockWidget::bwCheckBoxChanged() {}
void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() {}
void HDROperatorDockWidget::depthmapErodeSliderValueChanged() {}
void HDROperatorDockWidget::depthmapInvertButtonClicked() {}
void HDROperatorDockWidget::depthmapSaveButtonClicked() {}
void HDROperatorDockWidget::exportLRButtonClicked() {}
void HDROperatorDockWidget::exportPSButtonClicked() {}
void HDROperatorDockWidget::exportPSEButtonClicked() {}
void HDROperatorDockWidget::exportCancelButtonClicked() {}

// --- Project state -----------------------------------------------------------------

// Nothing of the dock is stored yet, so there is nothing that could fail.
bool HDROperatorDockWidget::SaveProject(QSettings * /*settings*/, const QString & /*dataPath*/) { return true; }
void HDROperatorDockWidget::LoadProject(QSettings * /*settings*/, const QString & /*dataPath*/) {}
