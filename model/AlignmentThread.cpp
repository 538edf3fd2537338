// The alignment worker thread's tasks and the pool that runs them in rounds.
#include "model/AlignmentThread.h"

#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_DeGhost.h"
#include "engine/hdr/MP_ExposureMatch.h"
#include "engine/hdr/MP_WeightMaps.h"
#include "engine/runtime/blur/MP_BoxBlurByParams.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/image/MP_Resize.h"
#include "model/Exposure.h"
#include "model/ExposureDataFiles.h"
#include "model/imagefiles/ImageFileLoad.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace
{
std::atomic<AlignmentStepFunction> s_alignmentStep{nullptr};
} // namespace

void SetAlignmentStepFunction(AlignmentStepFunction step) { s_alignmentStep.store(step); }

CAlignmentThread::CAlignmentThread()
{
}

CAlignmentThread::~CAlignmentThread() = default;

void CAlignmentThread::UnknownTask()
{
    std::printf("CAlignmentThread::run(): unknown task %d\r\n", m_iTask);
    m_iResult = -1;
}

int CAlignmentThread::AlignScroll()
{
    MP_AlignUnmovedCorners(m_iWidth, m_iHeight, m_fWarp);
    return MP_AlignScroll(m_iSlot, m_pWork, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_fParam1, m_fParam2,
                          &m_fSimilarity, &m_fNewSimilarity, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                          m_pReferenceMap, m_fWarp, m_pGuard);
}

int CAlignmentThread::AlignRotateOrZoom(bool zoom)
{
    MP_AlignUnmovedCorners(m_iWidth, m_iHeight, m_fWarp);
    auto pass = zoom ? MP_AlignZoom : MP_AlignRotate;
    return pass(m_iPass, m_iSlot, m_pWork, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_iParam5, m_fParam1,
                0.1f, m_fParam4, &m_fSimilarity, &m_fNewSimilarity, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                m_pReferenceMap, m_fWarp, m_pGuard);
}

int CAlignmentThread::RunEngineAlignmentStep()
{
    switch (m_iTask) {
    case kTaskAlignScroll:
        return AlignScroll();
    case kTaskAlignRotate:
        return AlignRotateOrZoom(false);
    case kTaskAlignZoom:
        return AlignRotateOrZoom(true);
    case kTaskAlignDetail:
        return MP_AlignDetail(m_iSlot, m_pWork, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_iParam5, m_fParam1,
                              m_fParam2, m_iParam3, m_fParam4, &m_fSimilarity, &m_fNewSimilarity, m_pReferenceMap);
    case kTaskAlignMicroDetail:
        return MP_AlignMicroDetail(m_iSlot, m_pWork, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_iParam5,
                                   &m_fSimilarity, &m_fNewSimilarity, m_pReferenceMap);
    default:
        return MP_ZEROPOINTER;
    }
}

void CAlignmentThread::SetWholeRegion()
{
    m_iLeft = 0;
    m_iTop = 0;
    m_iRight = m_iWidth;
    m_iBottom = m_iHeight;
}

int CAlignmentThread::CombinedStep(int task)
{
    SetWholeRegion();
    MP_AlignUnmovedCorners(m_iWidth, m_iHeight, m_fWarp);
    const AlignmentStepFunction step = s_alignmentStep.load();
    if (!step)
        return task == kTaskAlignScroll ? AlignScroll() : AlignRotateOrZoom(task == kTaskAlignZoom);
    const int combined = m_iTask;
    m_iTask = task;
    const int code = step(*this);
    m_iTask = combined;
    return code;
}

void CAlignmentThread::AlignCombined()
{
    // The frame as it came: a frame the steps leave agreeing no better with
    // the master is put back as it was. Without memory for the copy it is
    // aligned unguarded.
    MP_AlignFrameGuard guard;
    guard.keep(m_iSlot, m_pTarget, m_iWidth, m_iHeight);
    m_pGuard = &guard;
    // What the steps moved the frame by, chained, and the region every one
    // of them still covers.
    float chained[8];
    MP_AlignUnmovedCorners(m_iWidth, m_iHeight, chained);
    int covered[4] = {0, 0, m_iWidth, m_iHeight};
    bool moved = false;
    int code = MP_NOIMPROVEMENT;
    const auto step = [&](int task) {
        code = CombinedStep(task);
        if (code == MP_SUCCESS) {
            moved = true;
            guard.moved(m_fWarp);
            MP_AlignComposeWarps(chained, m_fWarp, m_iWidth, m_iHeight, chained);
            covered[0] = std::max(covered[0], m_iLeft);
            covered[1] = std::max(covered[1], m_iTop);
            covered[2] = std::min(covered[2], m_iRight);
            covered[3] = std::min(covered[3], m_iBottom);
        }
        return code;
    };
    // A second translation only when the first one moved the image.
    if (step(kTaskAlignScroll) == MP_SUCCESS)
        step(kTaskAlignScroll);
    step(kTaskAlignRotate);
    step(kTaskAlignZoom);
    MP_AlignChange change;
    const bool putBack = guard.putBackIfNoBetter(m_iSlot, m_pSource, m_pTarget, m_pReferenceMap, &change);
    m_pGuard = nullptr;
    if (putBack && guard.axisKept()) {
        // The frame as it came, shifted along the one axis its shift set
        // right: that shift is what it was moved by, and what it covers.
        const int dx = guard.keptDx(), dy = guard.keptDy();
        MP_AlignShiftCorners(dx, dy, m_iWidth, m_iHeight, chained);
        covered[0] = std::max(0, -dx);
        covered[1] = std::max(0, -dy);
        covered[2] = std::min(m_iWidth, m_iWidth - dx);
        covered[3] = std::min(m_iHeight, m_iHeight - dy);
        code = MP_SUCCESS;
        if (MP_UI_GetDebugLevel() != 0)
            std::printf("Alignment kept the frame's shift along one axis only (%d, %d): it sets %lld samples right, "
                        "%lld wrong\r\n",
                        dx, dy, (long long)change.right, (long long)change.wrong);
    } else if (putBack) {
        MP_AlignUnmovedCorners(m_iWidth, m_iHeight, chained);
        covered[0] = covered[1] = 0;
        covered[2] = m_iWidth;
        covered[3] = m_iHeight;
        code = MP_NOIMPROVEMENT;
        if (MP_UI_GetDebugLevel() != 0)
            std::printf("Alignment left the frame as it was: its moves set %lld samples right, %lld wrong\r\n",
                        (long long)change.right, (long long)change.wrong);
    } else if (moved) {
        code = MP_SUCCESS;
    }
    // A step that moved nothing leaves its code (the last one's, when no
    // step moved the frame).
    std::copy(chained, chained + 8, m_fWarp);
    m_iLeft = covered[0];
    m_iTop = covered[1];
    m_iRight = covered[2];
    m_iBottom = covered[3];
    m_iResult = code;
}

void CAlignmentThread::RebuildPreviews()
{
    CExposure *e = m_pExposure;
    if (!e)
        return;
    const int w = (int)e->m_iWidth, h = (int)e->m_iHeight;
    const int pw = (int)e->m_iPreviewWidth, ph = (int)e->m_iPreviewHeight;
    if (ExposurePixelCount(e->m_iWidth, e->m_iHeight) == 0 ||
        ExposurePixelCount(e->m_iPreviewWidth, e->m_iPreviewHeight) == 0)
        return;
    if (e->m_pImage && e->m_pPreviewImage)
        MP_Resize(pw, ph, pw, w, h, 0.0f, 0.0f, (float)w, (float)h, e->m_pImage, e->m_pPreviewImage);
    if (e->m_pWeightMap && e->m_pPreviewWeightMap)
        MP_ScalePreviewRegion((float)pw, (float)ph, (float)pw, (float)w, (float)h, 0.0f, 0.0f, (float)w, (float)h,
                              e->m_pWeightMap, e->m_pPreviewWeightMap);
}

void CAlignmentThread::BlurWeightMap()
{
    // Panoramas wrap around at the edges, so their weights blur across them.
    if (MP_UI_GetDeGhostPanorama() == 1)
        MP_BlurGrey16Seemless(m_iWidth, m_iHeight, reinterpret_cast<const uint16_t *>(m_pMap),
                              reinterpret_cast<uint16_t *>(m_pMap), 2, 2, m_pParams);
    else
        MP_BoxBlurByParams(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
}

void CAlignmentThread::RunTask()
{
    // A geometry change the exposure refused is a failure the series must
    // see, or it would change its other exposures and leave this one.
    auto geometry = [this](auto change) {
        if (!m_pExposure || !change(*m_pExposure))
            m_iResult |= 1;
    };
    switch (m_iTask) {
    case kTaskAlignScroll:
    case kTaskAlignRotate:
    case kTaskAlignZoom:
        // The steps that move the whole image report the region still
        // covered and what they moved it by; one that moves nothing leaves
        // the whole image, unmoved.
        SetWholeRegion();
        MP_AlignUnmovedCorners(m_iWidth, m_iHeight, m_fWarp);
        [[fallthrough]];
    case kTaskAlignDetail:
    case kTaskAlignMicroDetail: {
        const AlignmentStepFunction step = s_alignmentStep.load();
        m_iResult = step ? step(*this) : RunEngineAlignmentStep();
        break;
    }
    case kTaskAlignCombined:
        AlignCombined();
        break;
    case kTaskCrop:
    case kTaskCropWithPreviews: {
        const bool previews = m_iTask == kTaskCropWithPreviews;
        geometry([&](CExposure &e) { return e.Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, previews); });
        break;
    }
    case kTaskRotateLeft:
        geometry([](CExposure &e) { return e.RotateLeft(); });
        break;
    case kTaskRotateRight:
        geometry([](CExposure &e) { return e.RotateRight(); });
        break;
    case kTaskMirror:
        geometry([](CExposure &e) { return e.Mirror(); });
        break;
    case kTaskFlip:
        geometry([](CExposure &e) { return e.Flip(); });
        break;
    case kTaskRebuildPreviews:
    case kTaskRebuildPreviews2:
        RebuildPreviews();
        break;
    case kTaskBlurWeightMap:
        BlurWeightMap();
        break;
    case kTaskDeGhost:
        m_iResult = MP_DeGhost(m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, m_pTarget, m_pWork, m_pMap2, m_pMap,
                               m_fDeGhost1, m_fDeGhost2, m_fDeGhost3, m_iDeGhost4);
        break;
    case kTaskMatchExposure:
        m_iResult = MP_MatchExposureGamma(m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_fMatch1, m_fMatch2, m_pTarget,
                                          m_pSource2, m_pTarget2);
        break;
    case kTaskWriteExposureFiles:
        if (m_pExposure)
            m_iResult |= WriteExposureDataFiles(*m_pExposure, m_strPath, m_strPath2);
        else
            m_iResult |= 1;
        break;
    case kTaskReadExposureFiles:
        if (m_pExposure)
            ReadExposureDataFiles(*m_pExposure, m_strPath, m_strPath2);
        break;
    case kTaskWriteChunk:
        m_iResult |= WriteDataChunk(m_pData, m_iOffset, m_iLength, m_strFile);
        break;
    case kTaskWriteDataBlock:
        m_iResult |= WriteDataBlock(m_pData, (int64_t)m_iBytesPerPixel * m_iWidth * m_iHeight, m_strFile);
        break;
    case kTaskReadDataBlock:
        // A file that is missing, short or damaged is a failed read.
        if (!ReadDataBlock(m_pData, (int64_t)m_iBytesPerPixel * m_iWidth * m_iHeight, m_strFile))
            m_iResult |= 1;
        break;
    case kTaskLoadImage:
        m_pBitmap = LoadImageToFiBitmap(m_strFile, &m_fPreviewLuminance, m_RAWLoadSettings);
        if (!m_pBitmap)
            m_iResult = -1;
        break;
    default:
        UnknownTask();
        break;
    }
}

CAlignmentThreadPool::~CAlignmentThreadPool()
{
    Clear();
}

void CAlignmentThreadPool::Init(int count)
{
    Clear();
    m_iMaxRunning = MP_UI_GetParallelThreads() ? std::max(count, 1) : 1;
}

CAlignmentThread *CAlignmentThreadPool::NewThread()
{
    return new CAlignmentThread();
}

CAlignmentThread *CAlignmentThreadPool::AddThread(int kind)
{
    CAlignmentThread *thread = NewThread();
    thread->m_iTask = kind;
    m_vecThreads.append(thread);
    return thread;
}

void CAlignmentThreadPool::RunAll()
{
    // Rounds of at most m_iMaxRunning threads in list order; a round is
    // waited for as a whole before the next one starts.
    for (;;) {
        // 2.
        const bool allFinished = std::all_of(m_vecThreads.begin(), m_vecThreads.end(),
                                             [](const CAlignmentThread *t) { return t->isFinished(); });
        if (allFinished)
            return;
        // 3.
        int started = 0;
        for (CAlignmentThread *thread : m_vecThreads) {
            if (started >= m_iMaxRunning)
                break;
            if (!thread->isRunning() && !thread->isFinished()) {
                thread->start();
                ++started;
            }
        }
        // A thread that the system would not start would keep the loop
        // going for ever: it counts as failed instead.
        if (started == 0) {
            for (CAlignmentThread *thread : m_vecThreads)
                if (!thread->isFinished())
                    thread->m_iResult = -1;
            return;
        }
        // 4.
        for (CAlignmentThread *thread : m_vecThreads)
            thread->Join();
    }
}

void CAlignmentThreadPool::Clear()
{
    for (CAlignmentThread *thread : m_vecThreads) {
        thread->Join();
        delete thread;
    }
    m_vecThreads.clear();
}
