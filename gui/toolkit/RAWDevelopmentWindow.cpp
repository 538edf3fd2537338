#include "gui/toolkit/RAWDevelopmentWindow.h"

#include <atomic>

namespace
{
std::atomic<IRAWDevelopmentWindow *> g_pStandIn{nullptr};
std::atomic<IRAWDevelopmentWindow *> g_pBuilt{nullptr};
std::atomic<OperatorDockDeGhostSync> g_pfnDockSync{nullptr};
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

void SetBuiltRAWDevelopmentWindow(IRAWDevelopmentWindow *window) { g_pBuilt.store(window, std::memory_order_release); }

void ClearBuiltRAWDevelopmentWindow(IRAWDevelopmentWindow *window)
{
    // `window` is a local copy: when another window is registered, the exchange fails and
    // overwrites only that copy.
    g_pBuilt.compare_exchange_strong(window, nullptr, std::memory_order_acq_rel);
}

IRAWDevelopmentWindow *BuiltRAWDevelopmentWindow() { return g_pBuilt.load(std::memory_order_acquire); }

void SetOperatorDockDeGhostSync(OperatorDockDeGhostSync sync) { g_pfnDockSync.store(sync, std::memory_order_release); }

OperatorDockDeGhostSync OperatorDockDeGhostSyncFunction() { return g_pfnDockSync.load(std::memory_order_acquire); }
