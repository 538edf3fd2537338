#include "model/CurrentExposureSeries.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"

thread_local CExposureSeries *g_pCurrentExposureSeries = nullptr;

namespace
{
// The series a stack is developed with on the GUI thread becomes the one the
// windows read. Installed with this file, which every user of the current
// series links; the hook storage is constant-initialised, so the order of
// static start-up does not matter.
const bool s_hookInstalled = [] {
    CPostProcessing::SetCurrentSeriesHook([](CExposureSeries *series) { g_pCurrentExposureSeries = series; });
    return true;
}();
} // namespace
