#include "gui/toolkit/RAWDevelopmentWindow.h"

#include <atomic>

namespace
{
std::atomic<IRAWDevelopmentWindow *> g_pStandIn{nullptr};
} // namespace

bool operator==(const SDeGhostControls &a, const SDeGhostControls &b)
{
    return a.group == b.group && a.local == b.local && a.method == b.method && a.intensity == b.intensity &&
           a.sharpness == b.sharpness && a.panorama == b.panorama && a.gradient == b.gradient &&
           a.gradientMinimum == b.gradientMinimum;
}

IRAWDevelopmentWindow::~IRAWDevelopmentWindow() = default;

void SetRAWDevelopmentWindowStandIn(IRAWDevelopmentWindow *window)
{
    g_pStandIn.store(window, std::memory_order_release);
}

IRAWDevelopmentWindow &RAWDevelopmentWindowStandIn()
{
    static CStandInRAWDevelopmentWindow plain;
    IRAWDevelopmentWindow *installed = g_pStandIn.load(std::memory_order_acquire);
    return installed ? *installed : plain;
}
