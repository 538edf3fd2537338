// Crop, mirror, flip and quarter turns of the whole series: one worker task
// per exposure, then the series' own sizes and buffers.
#include "model/ExposureSeriesGeometry.h"

#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "model/AlignmentThread.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace
{
// The pool's parallel limit; the thread estimate is only printed.
constexpr int kPoolLimit = 64;
// Work buffers per task that the estimate assumes.
constexpr int kBuffersPerTask = 6;

void LogGeometryThreadEstimate(int width, int height)
{
    const int threads = MP_EstimateMaxThreadBuffers(width, height, kBuffersPerTask);
    if (MP_UI_GetDebugLevel() != 0) {
        std::printf("Using up to %d threads at 32BIT\r\n", threads);
        std::fflush(stdout);
    }
}

// One row per kind of turn, holding all that TurnSeries needs to run it, take it back and report
// it.
struct STurnKind
{
    int task;
    int undo; // the task that turns it back
    // A printf format that must take exactly one double, the elapsed milliseconds.
    const char *log;
    bool swapsSizes;
};

const STurnKind &TurnKind(ESeriesTurn turn)
{
    // Indexed by the value of ESeriesTurn, so the rows must keep the order of that enum. Mirror
    // and flip undo themselves, while the quarter turns undo each other.
    static const STurnKind kinds[] = {
        {kTaskMirror, kTaskMirror, "%11.4f ms Mirror\r\n", false},
        {kTaskFlip, kTaskFlip, "%11.4f ms Flip\r\n", false},
        {kTaskRotateLeft, kTaskRotateRight, "%11.4f ms RotateLeft\r\n", true},
        {kTaskRotateRight, kTaskRotateLeft, "%11.4f ms RotateRight\r\n", true},
    };
    return kinds[int(turn)];
}

// One task of `kind` per exposure of `exposures`, run to the end.
void RunPerExposure(CAlignmentThreadPool &pool, const std::vector<CExposure *> &exposures, int kind)
{
    // Drops the tasks of an earlier run, which lets TurnSeries use the same pool for the turn and
    // for taking it back. Anything still needed from the old tasks must be saved before.
    pool.Clear();
    for (size_t i = 0; i < exposures.size(); ++i) {
        CAlignmentThread *thread = pool.AddThread(kind);
        thread->m_pExposure = exposures[i];
        thread->m_iIndex = int(i);
    }
    pool.RunAll();
}

// Right and bottom are exclusive: in an image of 100 x 80 the box 0, 0, 100, 80 fits and a right
// edge of 101 does not.
bool BoxInside(int left, int top, int right, int bottom, unsigned width, unsigned height)
{
    if (ExposurePixelCount(width, height) == 0)
        return false;
    // The order of the tests matters: left >= 0 and right > left make right positive before it is
    // cast to unsigned, where a negative value would turn into a huge one.
    return left >= 0 && top >= 0 && right > left && bottom > top && unsigned(right) <= width &&
           unsigned(bottom) <= height;
}
} // namespace

// Returns 0 when all crop tasks report 0, otherwise -1. The checks and allocations come before the
// pool is started, so a refusal there changes neither the exposures nor the series.
int ResizeSeries(CExposureSeries &series, int left, int top, int right, int bottom, bool rebuildPreviews,
                 CAlignmentThreadPool &pool)
{
    // 1.
    const double started = MP_TimerTicks();
    // A box outside the images or empty (aligned regions that do not meet)
    // would make every crop task refuse, or read outside the buffers.
    if (!BoxInside(left, top, right, bottom, series.m_iWidth, series.m_iHeight))
        return -1;
    // Each exposure is tested against its own size as well, since the crop reads its buffers and
    // not those of the series.
    for (const CExposure *exposure : series.m_vExposures)
        if (!BoxInside(left, top, right, bottom, exposure->m_iWidth, exposure->m_iHeight))
            return -1;
    // 3. (first) The new buffers are had before any exposure is cropped, so
    // that running out of memory leaves the whole series as it was.
    const unsigned width = unsigned(right - left), height = unsigned(bottom - top);
    // The preview size is fitted to the cropped size, not scaled from the old preview, and
    // fractions are cut off by the cast below.
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_FitToMegapixels((float)width, (float)height, MP_UI_GetPreviewMegapixels(), &previewWidth, &previewHeight);
    const unsigned pw = (unsigned)previewWidth, ph = (unsigned)previewHeight;
    const uint64_t pixels = ExposurePixelCount(width, height);
    std::unique_ptr<uint16_t[]> image, preview;
    // A buffer the series does not hold is not created here. Three 16-bit values are reserved per
    // pixel, so a crop to 100 x 80 needs 24000 of them.
    if (series.m_pImage) {
        image.reset(AllocateExposureArray<uint16_t>(pixels * 3));
        if (!image)
            return -1;
    }
    if (series.m_pPreviewImage) {
        preview.reset(AllocateExposureArray<uint16_t>(ExposurePixelCount(pw, ph) * 3));
        if (!preview)
            return -1;
    }
    // Needed whether or not the series has images of its own: one 32-bit value per pixel of the
    // cropped size.
    std::unique_ptr<uint32_t[]> display(AllocateExposureArray<uint32_t>(pixels));
    if (!display)
        return -1;
    MP_UI_FreeScratchBuffer();
    LogGeometryThreadEstimate((int)series.m_iWidth, (int)series.m_iHeight);
    pool.Init(kPoolLimit);
    // 2.
    pool.Clear();
    // Both kinds get the same box; the flag just selects the task that also handles the previews.
    const int kind = rebuildPreviews ? kTaskCropWithPreviews : kTaskCrop;
    for (size_t i = 0; i < series.m_vExposures.size(); ++i) {
        CAlignmentThread *thread = pool.AddThread(kind);
        thread->m_pExposure = series.m_vExposures[i];
        thread->m_iIndex = int(i);
        thread->m_iLeft = left;
        thread->m_iTop = top;
        thread->m_iRight = right;
        thread->m_iBottom = bottom;
    }
    // 3.
    pool.RunAll();
    bool failed = false;
    // Has to run before the pool is cleared below, as the results live in the tasks.
    for (const CAlignmentThread *thread : pool.m_vecThreads)
        failed = failed || thread->m_iResult != 0;
    series.m_iWidth = width;
    series.m_iHeight = height;
    if (image) {
        // The old array is freed before the new one is released into the member, so the series
        // owns exactly one image at the end.
        delete[] series.m_pImage;
        series.m_pImage = image.release();
    }
    // Ownership passes on with release(). The pixel count goes along and must match the allocation
    // above.
    IExposure::ReplaceDisplayBuffer(display.release(), pixels);
    series.m_iPreviewWidth = pw;
    series.m_iPreviewHeight = ph;
    if (preview) {
        delete[] series.m_pPreviewImage;
        series.m_pPreviewImage = preview.release();
    }
    // 4.
    pool.Clear();
    if (MP_UI_GetDebugLevel() != 0) {
        std::printf("CExposureSeries::Resize: %f ms\r\n", MP_TimerElapsedMs(started));
        std::fflush(stdout);
    }
    return failed ? -1 : 0;
}

// Either all exposures end up turned or the ones that were turned are sent back, with -1 returned.
// The series' sizes follow only after full success.
int TurnSeries(CExposureSeries &series, ESeriesTurn turn, CAlignmentThreadPool &pool)
{
    const STurnKind &kind = TurnKind(turn);
    // 1.
    const double started = MP_TimerTicks();
    MP_UI_FreeScratchBuffer();
    LogGeometryThreadEstimate((int)series.m_iWidth + 20, (int)series.m_iHeight + 20);
    pool.Init(kPoolLimit);
    // 2.
    RunPerExposure(pool, series.m_vExposures, kind.task);
    // Collected now because the undo run clears the pool and with it the tasks that know which
    // exposures succeeded.
    std::vector<CExposure *> turned;
    bool failed = false;
    for (const CAlignmentThread *thread : pool.m_vecThreads) {
        if (thread->m_iResult == 0)
            turned.push_back(thread->m_pExposure);
        else
            failed = true;
    }
    // An exposure left unturned would disagree with the series and the
    // others: the turned ones go back instead.
    if (failed && !turned.empty())
        RunPerExposure(pool, turned, kind.undo);
    pool.Clear();
    // 3.
    if (!failed && kind.swapsSizes) {
        // A quarter turn makes 6000 x 4000 into 4000 x 6000. The pixel count stays the same, so
        // unlike a crop no buffer has to be allocated again.
        std::swap(series.m_iWidth, series.m_iHeight);
        std::swap(series.m_iPreviewWidth, series.m_iPreviewHeight);
    }
    // 4.
    std::printf(kind.log, MP_TimerElapsedMs(started));
    std::fflush(stdout);
    return failed ? -1 : 0;
}

int CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuildPreviews)
{
    // The pool lives for this one call and is destroyed on return, so no task outlasts the
    // operation.
    CAlignmentThreadPool pool;
    return ResizeSeries(*this, left, top, right, bottom, rebuildPreviews, pool);
}

int CExposureSeries::Mirror()
{
    CAlignmentThreadPool pool;
    return TurnSeries(*this, ESeriesTurn::eMirror, pool);
}

int CExposureSeries::Flip()
{
    CAlignmentThreadPool pool;
    return TurnSeries(*this, ESeriesTurn::eFlip, pool);
}

// Swaps width and height of series and preview on success; if an exposure fails, the others are
// turned back to the right.
int CExposureSeries::RotateLeft()
{
    CAlignmentThreadPool pool;
    return TurnSeries(*this, ESeriesTurn::eLeft, pool);
}

int CExposureSeries::RotateRight()
{
    CAlignmentThreadPool pool;
    return TurnSeries(*this, ESeriesTurn::eRight, pool);
}
