#include "gui/toolkit/BatchDocks.h"

#include "gui/toolkit/MainWindowServices.h"

#include <atomic>
#include <cstdio>

namespace
{
// Not owned, so whoever registers docks must pass null here before destroying them. Being atomic,
// it may be set and read from different threads.
std::atomic<IBatchDocks *> g_pBuiltBatchDocks{nullptr};

void LogNoDocks(const char *service) { std::printf("IBatchDocks::%s(): no main window\r\n", service); }
} // namespace

IBatchDocks::~IBatchDocks() = default;

void CStandInBatchDocks::saveOptimizerState() { LogNoDocks("saveOptimizerState"); }
void CStandInBatchDocks::restoreOptimizerState() { LogNoDocks("restoreOptimizerState"); }
void CStandInBatchDocks::activateAllOptimizers() { LogNoDocks("activateAllOptimizers"); }
void CStandInBatchDocks::deactivateAllOptimizers() { LogNoDocks("deactivateAllOptimizers"); }
void CStandInBatchDocks::setStructureDetectionType(int) { LogNoDocks("setStructureDetectionType"); }
// The snapshot keeps its defaults: optimizers off, nothing of the dock.
void CStandInBatchDocks::FillPostProcessingSettings(SPostProcessingSettings &) {}
SPresetTile CStandInBatchDocks::presetTileAt(int) { return SPresetTile(); }

void SetBuiltBatchDocks(IBatchDocks *docks) { g_pBuiltBatchDocks.store(docks); }

IBatchDocks *BuiltBatchDocks() { return g_pBuiltBatchDocks.load(); }

IBatchDocks &MainWindowServices::batchDocks()
{
    static CStandInBatchDocks standIn;
    // Loaded once into a local, so a change of registration between the test and the use cannot
    // yield a null reference.
    IBatchDocks *built = BuiltBatchDocks();
    return built ? *built : standIn;
}

void MainWindowServices::EnsureSystemTexturesLoaded()
{
    std::printf("MainWindowServices::EnsureSystemTexturesLoaded(): no main window\r\n");
}
