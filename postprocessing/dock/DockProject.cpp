// The dock as a project participant. It is registered from its construction
// on (before any area is built), so its place among the participants is
// fixed; the dock's own keys are not written yet, so saving cannot fail and
// loading changes nothing.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

bool HDRPostProcessingDockWidget::SaveProject(QSettings *, const QString &) { return true; }

void HDRPostProcessingDockWidget::LoadProject(QSettings *, const QString &) {}
