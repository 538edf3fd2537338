#include "gui/toolkit/BatchDocks.h"

#include "gui/toolkit/MainWindowServices.h"

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<IBatchDocks *> g_pBuiltBatchDocks{nullptr};

void LogNotBuilt(const char *service) { std::printf("IBatchDocks::%s(): not built\r\n", service); }
} // namespace

IBatchDocks::~IBatchDocks() = default;

void CStandInBatchDocks::saveOptimizerState() { LogNotBuilt("saveOptimizerState"); }
void CStandInBatchDocks::restoreOptimizerState() { LogNotBuilt("restoreOptimizerState"); }
void CStandInBatchDocks::activateAllOptimizers() { LogNotBuilt("activateAllOptimizers"); }
void CStandInBatchDocks::deactivateAllOptimizers() { LogNotBuilt("deactivateAllOptimizers"); }
void CStandInBatchDocks::setStructureDetectionType(int) { LogNotBuilt("setStructureDetectionType"); }
// The snapshot keeps its defaults: optimizers off, nothing of the dock.
void CStandInBatchDocks::FillPostProcessingSettings(SPostProcessingSettings &) {}
SPresetTile CStandInBatchDocks::presetTileAt(int) { return SPresetTile(); }

void SetBuiltBatchDocks(IBatchDocks *docks) { g_pBuiltBatchDocks.store(docks); }

IBatchDocks *BuiltBatchDocks() { return g_pBuiltBatchDocks.load(); }

IBatchDocks &MainWindowServices::batchDocks()
{
    static CStandInBatchDocks standIn;
    IBatchDocks *built = BuiltBatchDocks();
    return built ? *built : standIn;
}

void MainWindowServices::EnsureSystemTexturesLoaded()
{
    std::printf("MainWindowServices::EnsureSystemTexturesLoaded(): not built\r\n");
}
