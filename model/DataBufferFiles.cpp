#include "model/DataBufferFiles.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Timer.h"
#include "model/AlignmentThread.h"

#include <QString>

#include <iostream>

namespace
{

// The workers' most at once: one per file up to this many.
constexpr int kMaxWorkers = 64;

int Transfer(const char *name, int task, int count, const QString *paths, void *const *buffers, const int *widths,
             const int *heights, const int *bytesPerPixel)
{
    // 1. One log line: the name now, the outcome when done.
    const double start = MP_TimerTicks();
    std::cout << name;
    int result = MP_ZEROPOINTER;
    if (paths && buffers && widths && heights && bytesPerPixel) {
        // 3., 4.
        CAlignmentThreadPool pool;
        pool.Init(kMaxWorkers);
        for (int i = 0; i < count; ++i) {
            if (buffers[i] == nullptr)
                continue;
            CAlignmentThread *thread = pool.AddThread(task);
            thread->m_pData = static_cast<uint8_t *>(buffers[i]);
            thread->m_strFile = paths[i];
            thread->m_iWidth = widths[i];
            thread->m_iHeight = heights[i];
            thread->m_iBytesPerPixel = bytesPerPixel[i];
        }
        pool.RunAll();
        // 5. A missing or short file on loading is a failure as much as a
        // failed write: the caller must not take a half-filled buffer.
        result = 0;
        for (const CAlignmentThread *thread : pool.m_vecThreads)
            if (thread->m_iResult != 0)
                result = 1;
    }
    // 6.
    std::cout << " - Error:" << result << " - Time: " << MP_TimerElapsedMs(start) << " ms" << std::endl;
    return result;
}

} // namespace

int MT_SaveDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel)
{
    return Transfer("MT_SaveDataBuffer", kTaskWriteDataBlock, count, paths, buffers, widths, heights, bytesPerPixel);
}

int MT_LoadDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel)
{
    return Transfer("MT_LoadDataBuffer", kTaskReadDataBlock, count, paths, buffers, widths, heights, bytesPerPixel);
}
