// Slots that the filter stack area and the parameter pages already wire but
// whose work belongs to areas not built yet (reordering, the LUT looks from
// images): each logs one line naming itself, so a click can
// already be followed to its slot. An area that lands takes its lines out.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <cstdio>

namespace
{
void LogNotBuilt(const char *slot)
{
    std::printf("HDRPostProcessingDockWidget::%s(): not built\n", slot);
    std::fflush(stdout);
}
} // namespace

#define VORNEL_NOT_BUILT_SLOT(name)                                                                                    \
    void HDRPostProcessingDockWidget::name() { LogNotBuilt(#name); }

VORNEL_NOT_BUILT_SLOT(lutLoadFromImageButtonClicked)
VORNEL_NOT_BUILT_SLOT(lutCreateFromImageDifferenceButtonClicked)
VORNEL_NOT_BUILT_SLOT(lutPrevImageButtonClicked)
VORNEL_NOT_BUILT_SLOT(lutNextImageButtonClicked)
VORNEL_NOT_BUILT_SLOT(lutSizeButtonClicked)
VORNEL_NOT_BUILT_SLOT(lutTypeButtonClicked)
