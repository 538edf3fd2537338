// What the HDR operator dock does when the user acts, and its project state.
// The dock is built and wired to these slots already; each slot does nothing
// until its behaviour is built: operator selection, parameters, presets,
// smoothing and fusion first, then de-ghosting, compression, the depth map,
// the plug-in mode and the project state.
#include "docks/hdroperator/HDROperatorDockWidget.h"

// --- Operator selection and parameters ---------------------------------------

void HDROperatorDockWidget::resetParameters() {}
void HDROperatorDockWidget::operatorSelected(int /*row*/) {}
void HDROperatorDockWidget::parameterSliderValueChanged() {}
void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem * /*item*/) {}
void HDROperatorDockWidget::listItemEntered(QListWidgetItem * /*item*/) {}

// --- Presets, smoothing and fusion -------------------------------------------

void HDROperatorDockWidget::comboBoxIndexChanged(int /*index*/) {}
void HDROperatorDockWidget::smoothingSelected(int /*index*/) {}
void HDROperatorDockWidget::hdrFusionButtonClicked() {}
void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int /*index*/) {}
void HDROperatorDockWidget::fusionComboBoxIndexChanged(int /*index*/) {}
void HDROperatorDockWidget::hdrFusionSumButtonClicked() {}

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
