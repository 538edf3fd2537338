// The dock's side of the main window's post-processing runs: the main window
// reaches it only through ILayoutDock, so these overrides forward to the
// areas that own each part.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

void HDRPostProcessingDockWidget::FillPostProcessingSettings(SPostProcessingSettings &settings)
{
    fillPostProcessingSettings(settings);
}

void HDRPostProcessingDockWidget::TakePostProcessingResult(const SPostProcessingResult &result)
{
    applyPostProcessingResult(result);
}

void HDRPostProcessingDockWidget::PostProcessingProgressParts(bool &deNoise, bool &otherOptimizer,
                                                              bool &virtualDetail)
{
    deNoise = isOptimizerDeNoiseChecked();
    otherOptimizer = isAnyOtherOptimizerChecked();
    virtualDetail = isVirtualDetailActive();
}
