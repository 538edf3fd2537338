// The worker-thread pattern of the exposure model: a CAlignmentThread carries
// one task on its own QThread (aligning, matching or de-ghosting one
// exposure, a geometry change, a preview rebuild, a data file or chunk, a
// row band); a CAlignmentThreadPool, kept on the creator's stack, runs its
// threads in rounds of at most m_iMaxRunning, in list order, and waits for
// all of them. The creator fills a thread's fields before RunAll and reads
// the result fields after it; thread start and wait order those accesses,
// so nothing is locked. Tasks of one pool work on disjoint data.
#pragma once

#include <QString>
#include "model/JoinableThread.h"
#include "model/imagefiles/RAWLoadSettings.h"
#include <QVector>

#include <cstdint>

class CExposure;
struct FIBITMAP;
struct MP_Params;
struct MP_ExposureStack;
class MP_AlignFrameGuard;

// Task kinds of CAlignmentThread::m_iTask.
enum EAlignmentTask : int
{
    kTaskAlignScroll = 1,
    kTaskAlignDetail = 2,
    kTaskAlignMicroDetail = 3,
    kTaskCrop = 4,
    kTaskRebuildPreviews = 5,
    kTaskBlurWeightMap = 9,
    kTaskDeGhost = 10,
    kTaskMatchExposure = 11,
    kTaskWriteExposureFiles = 16,
    kTaskReadExposureFiles = 17,
    kTaskWriteChunk = 18,
    kTaskRebuildPreviews2 = 19,
    kTaskRotateLeft = 20,
    kTaskRotateRight = 21,
    kTaskMirror = 22,
    kTaskFlip = 23,
    kTaskAlignRotate = 25,
    kTaskAlignZoom = 26,
    kTaskCropWithPreviews = 28,
    kTaskLoadImage = 29,
    kTaskAlignCombined = 31,
    kTaskWriteDataBlock = 32,
    kTaskReadDataBlock = 33,
};

class CAlignmentThread : public CJoinableThread
{
public:
    CAlignmentThread();
    ~CAlignmentThread() override;

    int m_iTask = 0;
    // An engine return code, or failure flags that file tasks OR into it
    // (0 success). Geometry tasks set 1 when the exposure refused the change.
    int m_iResult = 0;
    CExposure *m_pExposure = nullptr;
    uint16_t *m_pSource = nullptr;  // reference (alignment) or source image
    uint16_t *m_pTarget = nullptr;  // image aligned or changed in place
    uint16_t *m_pSource2 = nullptr; // preview source
    uint16_t *m_pTarget2 = nullptr; // preview target
    // Byte offset and length of a chunk: 64 bits, since a 400-megapixel
    // image is 2.4 GB and a 32-bit offset would wrap.
    int64_t m_iOffset = 0;
    int64_t m_iLength = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iWidth2 = 0; // preview size
    int m_iHeight2 = 0;
    float m_fParam1 = 0.0f;
    float m_fParam2 = 0.0f;
    int m_iParam3 = 0;
    float m_fParam4 = 0.0f;
    float m_fSimilarity = 0.0f;    // before an alignment step (in and out)
    float m_fNewSimilarity = 1.0f; // after it
    // Crop rectangle (in); the region still covered after alignment (out).
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    // What a translation, turn or scale that moved the image moved it by, as
    // the corners the frame's corners were taken from (MP_Align.h); the
    // unmoved frame's corners otherwise.
    float m_fWarp[8] = {};
    // The frame's guard, handed the map a step judged the frame on before
    // moving it (null: none).
    MP_AlignFrameGuard *m_pGuard = nullptr;
    // Alignment: the pass's own work buffer (null lets the pass allocate
    // one). De-ghosting: the master's reference bitmap.
    uint8_t *m_pWork = nullptr;
    int m_iIndex = -1; // the creator's index of the exposure
    int m_iSlot = -1;  // engine task group of the alignment passes
    MP_Params *m_pParams = nullptr;
    MP_ExposureStack *m_pStack = nullptr;
    int m_iFirstRow = 0;
    int m_iEndRow = 0;
    int16_t *m_pMap = nullptr;  // full-size weight map
    int16_t *m_pMap2 = nullptr; // preview weight map
    float m_fDeGhost1 = 0.5f;
    float m_fDeGhost2 = 0.5f;
    float m_fDeGhost3 = 0.0f;
    int m_iDeGhost4 = 0;
    float m_fMatch1 = 0.5f;
    float m_fMatch2 = 0.5f;
    QString m_strPath;  // image data file
    QString m_strPath2; // weight-map data file
    uint8_t *m_pData = nullptr;
    int m_iParam5 = 0;
    int m_iPass = 0; // the alignment pass the step belongs to (1 first)
    float m_fPreviewLuminance = -1.0f;
    // Image load (kind 29): m_strFile is read into m_pBitmap (null when it
    // does not load; the creator unloads it) with m_RAWLoadSettings, a copy
    // taken on the GUI thread; m_fPreviewLuminance gets the embedded
    // preview's brightness, -1 when there is none.
    FIBITMAP *m_pBitmap = nullptr;
    QString m_strFile;
    SRAWLoadSettings m_RAWLoadSettings;
    int m_iBytesPerPixel = 0;
    // The master's median threshold bitmap that the alignment passes compare
    // with (shared read-only by the passes of one pool).
    const uint8_t *m_pReferenceMap = nullptr;

    // The engine's pass for the alignment kinds 1, 2, 3, 25 and 26 on this
    // task's fields; what the step function calls unless tests replace it.
    int RunEngineAlignmentStep();

protected:
    // Performs the task of m_iTask once.
    void RunTask() override;

private:
    // One translation pass (kind 1), rotation (25) or zoom (26).
    int AlignScroll();
    int AlignRotateOrZoom(bool zoom);
    // One step of the combined task, run as a task of that kind (`task`:
    // 1, 25 or 26) runs it, through the installed step function if any.
    int CombinedStep(int task);
    // The combined task (31): translation (twice when the first moved the
    // frame), rotation and zoom, then the guard's check. It reports the
    // moves kept chained in m_fWarp, the region they all still cover, and
    // MP_SUCCESS when the frame stays moved, or MP_NOIMPROVEMENT when it was
    // put back as it came.
    void AlignCombined();
    // The region of a step that moves the whole image: all of it.
    void SetWholeRegion();
    void RebuildPreviews();
    void BlurWeightMap();
    // A kind no operation has: logged, the result -1.
    void UnknownTask();
};

// The step that the alignment kinds 1, 2, 3, 25 and 26 run, and the combined
// kind 31 for each of its steps (m_iTask then telling which): it returns the
// result code and may write the similarity fields and, for 1, 25 and 26, the
// region and the warp, which the task has set to the whole image and no move
// before the call. It runs
// on the worker threads, several at once. Tests install scripted steps; null
// brings back the engine's passes. Set it only while no pool runs.
using AlignmentStepFunction = int (*)(CAlignmentThread &task);
void SetAlignmentStepFunction(AlignmentStepFunction step);

class CAlignmentThreadPool
{
public:
    CAlignmentThreadPool() = default;
    virtual ~CAlignmentThreadPool();
    CAlignmentThreadPool(const CAlignmentThreadPool &) = delete;
    CAlignmentThreadPool &operator=(const CAlignmentThreadPool &) = delete;

    // Empties the list; the round limit is `count` (at least 1) when the
    // engine's parallel-threads setting is on, else 1.
    void Init(int count);
    // A new thread of task `kind`, appended; the caller fills its fields.
    CAlignmentThread *AddThread(int kind);
    // Runs every thread of the list to its end, in rounds of at most
    // m_iMaxRunning in list order, each round waited for as a whole.
    void RunAll();
    // Deletes every thread.
    void Clear();

    int m_iMaxRunning = 1;
    QVector<CAlignmentThread *> m_vecThreads; // owned

protected:
    // Makes the thread AddThread appends (tests observe the rounds here).
    virtual CAlignmentThread *NewThread();
};
