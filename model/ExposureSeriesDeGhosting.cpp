// De-ghosting of the series: every exposure's preview is compared with a
// median-threshold bitmap of the master's preview, regions that differ
// (moving objects) are marked in the exposure's weight maps, and the marks
// are then smoothed at full and preview size, so that the merge fades the
// exposure out there instead of cutting it.
#include "model/ExposureSeries.h"

#include "engine/hdr/MP_DeGhost.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/ProgressService.h"
#include "model/AlignmentThread.h"
#include "model/Exposure.h"
#include "model/SeriesDeGhosting.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace
{
// The same step number has to go to every progress call of one run, or the messages and
// percentages would land on a step that was not registered.
constexpr int kDeGhostStep = 8;
constexpr int kDeGhostingPoolTasks = 64;
// The ghost search works on coarse bitmaps: small structures would only
// add noise to the comparison.
constexpr int kDeGhostMTBSize = 4;
constexpr float kSmoothingPasses = 2.0f;

// Null selects a plain CAlignmentThreadPool. A pool from the factory is owned by a unique_ptr and
// ends in delete, so the factory must hand out a fresh object each time.
DeGhostPoolFactory s_poolFactory = nullptr;
// Null selects nothrow new[]. Memory from this hook is released with delete[], so it has to be
// allocated to match; a null return makes the run skip comparison and smoothing.
DeGhostBitmapAllocation s_bitmapAllocation = nullptr;

bool DeGhostingDiagnostics() { return MP_UI_GetDebugLevel() != 0; }

// Called once for the comparison and once for each smoothing pass, so no tasks carry over from one
// run to the next. The caller owns the pool.
std::unique_ptr<CAlignmentThreadPool> NewPool()
{
    std::unique_ptr<CAlignmentThreadPool> pool(s_poolFactory ? s_poolFactory() : new CAlignmentThreadPool());
    pool->Init(kDeGhostingPoolTasks);
    return pool;
}

void LogThreadEstimate(int width, int height, int buffers)
{
    if (DeGhostingDiagnostics())
        std::printf("Using up to %d threads at 32BIT\r\n", MP_EstimateMaxThreadBuffers(width, height, buffers));
}

// Context and source text together form the translation key. Editing the German text here without
// the translation files makes Qt fall back to the untranslated source.
QString DeGhostingText(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// Restores the MTB size on every way out of the de-ghosting.
class CMTBSizeScope
{
public:
    // The initializer reads the old size before the body overwrites it; that order is what makes
    // the restore possible.
    explicit CMTBSizeScope(int size) : m_iSaved(MP_UI_GetAlignMTBSize()) { MP_UI_SetAlignMTBSize(size); }
    ~CMTBSizeScope() { MP_UI_SetAlignMTBSize(m_iSaved); }
    // A copy would write the saved size back a second time, possibly after someone else had
    // changed it.
    CMTBSizeScope(const CMTBSizeScope &) = delete;
    CMTBSizeScope &operator=(const CMTBSizeScope &) = delete;

private:
    int m_iSaved;
};
} // namespace

// The radius grows with the longer side and shrinks as strength rises. For a longer side of 1000,
// strength 0 gives 1000 * 0.5 * 0.48 - 1 = 239, and strength 1 gives 1000 * 0.02 * 0.48 - 1 = 8.6.
float DeGhostBlurRadius(int width, int height, float strength)
{
    return (float)std::max(width, height) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
}

void SetDeGhostPoolFactory(DeGhostPoolFactory factory) { s_poolFactory = factory; }

void SetDeGhostBitmapAllocation(DeGhostBitmapAllocation allocation) { s_bitmapAllocation = allocation; }

// Runs in two stages: the comparison tasks mark the weight maps and report a result per exposure,
// then that result decides which maps are smoothed. Without a usable reference both stages are
// skipped, yet the progress step is still completed.
void CExposureSeries::CalcDeGhosting(float strength, float gradient, float gradientMinimum, int curveFlags)
{
    // 1.
    ProgressRegisterStep(kDeGhostStep, false);
    ProgressSetTitle(DeGhostingText("ProgressWindowTitle", "Geisterbildkorrektur"));
    ProgressSendMessage(kDeGhostStep, DeGhostingText("CExposureSeries", "Ermittle Geisterbilder"), 0, 0.0f);
    std::printf("_____________________________________________________________\r\n");
    std::printf("Automatic De-Ghosting\r\n");
    // 2.
    MP_UI_FreeScratchBuffer();
    // Must be a named object: a temporary would restore the old size at the end of this statement,
    // before the thresholds and the tasks use it.
    const CMTBSizeScope mtbSize(kDeGhostMTBSize);
    CreateLuminanceRGBFromMaster();
    // This setting is read back below to choose between the two threshold functions, so it has to
    // be set before the reference bitmap is built.
    MP_UI_SetDeGhostLocal(m_RAWSettings.m_pDeGhostLocalCheckBox ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    const int w = (int)m_iWidth, h = (int)m_iHeight;
    const int pw = (int)m_iPreviewWidth, ph = (int)m_iPreviewHeight;
    const uint64_t previewPixels = ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight);
    // 3.
    const size_t bytes = (size_t)previewPixels;
    // Stays null for an empty preview or a failed allocation; the check of reference below then
    // leaves the weight maps alone.
    uint8_t *allocated = nullptr;
    if (bytes != 0)
        allocated = s_bitmapAllocation ? s_bitmapAllocation(bytes) : new (std::nothrow) uint8_t[bytes];
    const std::unique_ptr<uint8_t[]> reference(allocated);
    // 4. The last exposure flagged master is the reference.
    size_t referenceIndex = 0;
    // There is no break, so a later master replaces an earlier one. With masters at 1 and 3 the
    // index becomes 3; with none flagged it stays 0.
    for (size_t i = 0; i < m_vExposures.size(); ++i)
        if (m_vExposures[i]->m_bMaster)
            referenceIndex = i;
    // The range check matters for an empty series, where index 0 does not exist.
    const CExposure *master = referenceIndex < m_vExposures.size() ? m_vExposures[referenceIndex] : nullptr;
    if (reference && master && master->m_pPreviewImage) {
        // Both times printed in this stage count from here, so the second one includes building
        // the reference bitmap.
        double start = MP_TimerTicks();
        std::printf("Find best exposure:\r\n");
        std::printf("Best Exposure is %d: 0\r\n", (int)referenceIndex);
        // 5.
        if (MP_UI_GetDeGhostLocal())
            MP_CalcMTBThresholdsAlt(master->m_pPreviewImage, reference.get(), pw, ph, nullptr, nullptr);
        else
            MP_CalcMTBThresholds(master->m_pPreviewImage, reference.get(), pw, ph, nullptr, nullptr);
        std::printf("%11.4f ms Reference MTB\r\n", MP_TimerElapsedMs(start));
        ProgressUpdate(kDeGhostStep, 0.2f);
        // 6.
        std::vector<int> results(m_vExposures.size(), 0);
        LogThreadEstimate(w, h, 1);
        {
            const auto pool = NewPool();
            for (size_t i = 0; i < m_vExposures.size(); ++i) {
                CExposure *exposure = m_vExposures[i];
                // Skipped exposures keep the 0 they were given in results, and the smoothing stage
                // therefore passes over them too.
                if (exposure->m_bSynthetic || i == referenceIndex)
                    continue;
                // An exposure whose buffers were given back has nothing to
                // compare or mark.
                if (!exposure->m_pPreviewImage || !exposure->m_pWeightMap || !exposure->m_pPreviewWeightMap)
                    continue;
                CAlignmentThread *task = pool->AddThread(kTaskDeGhost);
                task->m_pExposure = exposure;
                task->m_iWidth = w;
                task->m_iHeight = h;
                task->m_iWidth2 = pw;
                task->m_iHeight2 = ph;
                task->m_pTarget = exposure->m_pPreviewImage;
                // All tasks share this one bitmap and merely borrow it; reference has to outlive
                // RunAll.
                task->m_pWork = reference.get();
                task->m_pMap = exposure->m_pWeightMap;
                task->m_pMap2 = exposure->m_pPreviewWeightMap;
                task->m_fDeGhost1 = strength;
                task->m_fDeGhost2 = gradient;
                task->m_fDeGhost3 = gradientMinimum;
                task->m_iDeGhost4 = curveFlags;
                // The index ties a task back to its exposure. Task positions can't serve for that,
                // since skipped exposures get no task: with exposure 0 as reference, the first
                // task belongs to exposure 1.
                task->m_iIndex = (int)i;
            }
            pool->RunAll();
            // The results must be copied out here, because the tasks go away with the pool at the
            // end of this block.
            for (const CAlignmentThread *task : pool->m_vecThreads)
                results[(size_t)task->m_iIndex] = task->m_iResult;
        }
        std::printf("%11.4f ms CalcDeGhostWeights()\r\n", MP_TimerElapsedMs(start));
        // 7. and 8. One record for all tasks of a run; it changes only
        // between the runs.
        ProgressSendMessage(kDeGhostStep, DeGhostingText("CExposureSeries", "Glätte Geisterbildbereiche"), 0, 0.7f);
        MP_Params params{};
        params.p[1][0] = kSmoothingPasses;
        // Full size comes first, then preview. Each pass waits for its pool before the next one
        // changes the shared radius in params.
        for (const bool preview : {false, true}) {
            start = MP_TimerTicks();
            const int mw = preview ? pw : w, mh = preview ? ph : h;
            // Taking the radius from each map's own size keeps the blur at about the same share of
            // the picture. At strength 0.5 a side of 6000 gives 747.8 and a preview side of 1500
            // gives 186.2.
            params.p[0][0] = DeGhostBlurRadius(mw, mh, strength);
            LogThreadEstimate(mw, mh, 2);
            const auto pool = NewPool();
            for (size_t i = 0; i < m_vExposures.size(); ++i) {
                int16_t *map = preview ? m_vExposures[i]->m_pPreviewWeightMap : m_vExposures[i]->m_pWeightMap;
                // A result of 1 is what selects an exposure for smoothing; with any other value
                // its maps stay as the comparison left them.
                if (results[i] != 1 || !map)
                    continue;
                CAlignmentThread *task = pool->AddThread(kTaskBlurWeightMap);
                task->m_pMap = map;
                task->m_iWidth = mw;
                task->m_iHeight = mh;
                task->m_pParams = &params;
                task->m_iIndex = (int)i;
            }
            pool->RunAll();
            if (DeGhostingDiagnostics())
                std::printf(preview ? "%11.4f ms CalcDeGhostBlur()-Preview\r\n"
                                    : "%11.4f ms CalcDeGhostBlur()-Fullsize\r\n",
                            MP_TimerElapsedMs(start));
        }
    }
    // 9. The reference bitmap goes and the MTB size returns with the scopes.
    ProgressUpdate(kDeGhostStep, 1.0f);
}
