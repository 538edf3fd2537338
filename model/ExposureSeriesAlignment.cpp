// Alignment of the loaded exposures to the master: up to five steps
// (displacement, rotation, zoom, detail, micro-detail) in one or several
// passes, each step of each exposure a worker task; exposures that cannot be
// improved drop out, the series is cropped to what every aligned image still
// covers, and the temporary brightening or darkening used for the comparison
// is undone before the previews are rebuilt.
#include "model/ExposureSeries.h"

#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "gui/toolkit/ProgressService.h"
#include "model/AlignmentThread.h"
#include "model/Exposure.h"
#include "model/SeriesAlignment.h"
#include "model/SeriesPreviewRebuild.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr int kAlignStep = 6;
constexpr int kPoolTasks = 64;
constexpr int kMostWorkBuffers = 64;
// The master's own exposure value in the re-exposure kernel.
constexpr float kMasterExposure = 0.5f;
// Exposures this dark or bright give bitmaps with too little structure:
// they are brought towards the middle for the comparison.
constexpr float kDarkLimit = 0.02f;
constexpr float kBrightLimit = 0.98f;
// Buffers per worker that the printed thread estimate assumes.
constexpr int kEstimateBuffers = 8;
// The bitmap smoothing radius of the master's reference bitmap; the steps
// smooth the exposures' bitmaps alike.
constexpr int kReduceRadius = 2;
// The global task group: the master's bitmap is built while no step runs.
constexpr int kGlobalGroup = 0;

const char *const kContext = "CExposureSeries";

// The steps in the order they run within a pass.
struct SStepRow
{
    int kind;
    const char *text;
    bool detail;       // waits for the first detail pass and has a latch
    bool region;       // moves the whole image: its regions narrow the crop
    bool qualityRadius; // takes the accuracy and search radius
    int cellSize;      // 0: not passed
    float matchFraction; // 0: not passed
    const char *timing;
};

// The displacement runs first: a frame shot from a moved hand is mostly
// shifted, and a small turn about a far centre imitates a shift, so a turn
// searched before the shift is known takes the shift's place, and the
// displacement then finds only part of it. Once the shift is gone, the
// rotation and zoom steps see only what is left of a turn or a scale.
const SStepRow kSteps[] = {
    {kTaskAlignScroll, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"), false, true,
     true, 0, 0.0f, "%11.4f ms AlignScroll Gesamt\r\n"},
    {kTaskAlignRotate, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"), false, true, true, 0,
     0.9f, "%11.4f ms AlignRotate Gesamt\r\n"},
    {kTaskAlignZoom, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"), false, true, true, 0, 0.9f,
     "%11.4f ms AlignZoom Gesamt\r\n"},
    {kTaskAlignDetail, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"), true, false, true, 64,
     0.9f, "%11.4f ms AlignDetail Gesamt\r\n"},
    {kTaskAlignMicroDetail, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"), true, false,
     false, 0, 0.0f, "%11.4f ms AlignMikro Gesamt\r\n"},
};
constexpr int kStepCount = int(sizeof(kSteps) / sizeof(kSteps[0]));
enum EStep
{
    eDisplacement,
    eRotation,
    eZoom,
    eDetail,
    eMicroDetail
};

// What a task's result code tells the user and what it changes.
struct SResultRow
{
    int code;
    const char *text;
    int level; // 0 information, 1 warning, 2 error
    bool exclude; // the exposure takes no further part
};

const SResultRow kResults[] = {
    {MP_SUCCESS, QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet"), 0, false},
    {MP_NOIMPROVEMENT, QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung"), 1, false},
    {MP_NOALIGNMENTNEEDED, QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung"), 1, false},
    {MP_NOINFORMATION, QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information"), 1, true},
    {MP_ZEROPOINTER, QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger"), 2, false},
    {MP_OUTOFMEMORY, QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar"), 2, false},
};

// An exposure the steps left agreeing with the master no better than it came
// is put back as it was.
const char *const kLeftAsItWas = QT_TRANSLATE_NOOP(
    "CExposureSeries", "wurde unverändert gelassen: ausgerichtet stimmte es nicht besser mit dem Masterbild überein");

// An exposure whose shift set it right along one axis only keeps that axis.
const char *const kOneAxisKept = QT_TRANSLATE_NOOP(
    "CExposureSeries", "behielt seine Verschiebung nur entlang einer Achse: die andere stimmte nicht besser überein");

// An exposure with nothing in it that shows where it lies (no edge, corner or
// texture, only a smooth gradient whose level borders move with brightness
// and grain) is left as it came.
const char *const kNothingPins = QT_TRANSLATE_NOOP(
    "CExposureSeries", "wurde unverändert gelassen: nichts im Bild (Kanten, Ecken, Struktur) zeigt, wo es liegt");

const SResultRow *ResultRow(int code)
{
    for (const SResultRow &row : kResults)
        if (row.code == code)
            return &row;
    return nullptr;
}

bool Diagnostics() { return MP_UI_GetDebugLevel() != 0; }

QString Translated(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// Sets the debug level for the alignment and gives the caller's back on
// every way out.
class CDebugLevelScope
{
public:
    explicit CDebugLevelScope(int level) : m_iSaved(MP_UI_GetDebugLevel()) { MP_UI_SetDebugLevel(level); }
    ~CDebugLevelScope() { MP_UI_SetDebugLevel(m_iSaved); }
    CDebugLevelScope(const CDebugLevelScope &) = delete;
    CDebugLevelScope &operator=(const CDebugLevelScope &) = delete;

private:
    int m_iSaved;
};

struct SAlignmentRequest
{
    int firstDetailPass;
    bool on[kStepCount]; // in the order of kSteps
    float radius, quality;
    bool autoCrop;
    int interpolation;
    bool severalPasses;
    CExposure *only;
};

// One call of CExposureSeries::CalcAlignment: the state it keeps from the
// set-up over the passes to the completion.
class CSeriesAligner
{
public:
    CSeriesAligner(CExposureSeries &series, const SAlignmentRequest &request) : m_Series(series), m_Request(request)
    {
    }
    // Set-up steps 5 to 9, the passes and the completion; the master is
    // known and the engine settings are made. False when the bitmaps could
    // not be had (nothing aligned, the master given back its brightness).
    bool Run(CExposure *master);

private:
    bool Eligible(const CExposure *exposure) const;
    // Re-exposes `image` (w x h, in place) from exposure value `from` to
    // `to`; false when the kernel failed and the image is unchanged.
    bool ReExpose(uint16_t *image, int width, int height, float from, float to);
    void ReExposeDarkAndBright();
    void RestoreReExposed();
    void RestoreMaster();
    void AllocateWorkBuffers();
    void RunPass();
    void RunStep(int step);
    // Keeps a copy of every exposure the pass may move as a whole.
    void KeepUnaligned();
    // Puts back every exposure the pass left agreeing with the master no
    // better than it came, and says so.
    void PutBackWorse();
    void Crop();
    void RebuildPreviews();
    int MaximumPasses() const { return m_iMaxPasses; }
    bool AnyStepOn() const
    {
        return std::any_of(std::begin(m_Request.on), std::end(m_Request.on), [](bool on) { return on; });
    }
    void Report() { ProgressUpdate(kAlignStep, m_fProgress); }

    CExposureSeries &m_Series;
    const SAlignmentRequest m_Request;
    MP_Params m_Params{}; // the record of every kernel run of the call
    CExposure *m_pMaster = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fMasterLuminance = 0.0f;
    bool m_bMasterReExposed = false;
    MP_WorkBlock m_Bitmap;
    MP_WorkBlock m_BitmapWork;
    std::vector<float> m_vReExposure; // -1: not re-exposed
    std::vector<char> m_vExcluded;
    std::vector<char> m_vAligned;
    std::vector<MP_WorkBlock> m_vWork;
    std::vector<MP_AlignFrameGuard> m_vGuards; // each exposure as the pass found it, and its moves
    std::vector<SAlignmentBox> m_vBox;        // what each exposure's moves still cover
    int m_iEligible = 0;
    float m_fAverage[kStepCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    bool m_bLatch[kStepCount] = {};
    SAlignmentBox m_Box;
    float m_fProgress = 0.0f;
    float m_fShare = 0.0f;
    int m_iPass = 0;
    int m_iMinPasses = 1;
    int m_iMaxPasses = 1;
    float m_fOverall = 0.0f;
};

bool CSeriesAligner::Eligible(const CExposure *exposure) const
{
    return !exposure->m_bMaster && !exposure->m_bSynthetic && (!m_Request.only || exposure == m_Request.only);
}

bool CSeriesAligner::ReExpose(uint16_t *image, int width, int height, float from, float to)
{
    m_Params.p[0][0] = from;
    m_Params.p[1][0] = to;
    return m_Series.KernelRunner().RunKernel("MP_calcPixelReExposePicture", width, height, image, image, 6, 6,
                                             &m_Params, -1, 0.0f, 0.0f, true, true) == MP_SUCCESS;
}

bool CSeriesAligner::Run(CExposure *master)
{
    m_pMaster = master;
    m_iWidth = (int)m_Series.m_iWidth;
    m_iHeight = (int)m_Series.m_iHeight;
    const std::vector<CExposure *> &list = m_Series.m_vExposures;
    int stepsOn = 0;
    for (bool on : m_Request.on)
        stepsOn += on ? 1 : 0;
    m_fShare = AlignmentStepShare(stepsOn, m_Request.on[eDisplacement]);
    // 5. Brought towards the middle, the master's bitmap has structure in
    // every band.
    ProgressMessageText(kAlignStep, Translated(kContext, "Masterbild wird temporär umbelichtet"), 0);
    m_fMasterLuminance = MP_UI_GetAverageLuminance((float)m_iWidth, (float)m_iHeight, m_pMaster->m_pImage);
    m_bMasterReExposed = ReExpose(m_pMaster->m_pImage, m_iWidth, m_iHeight, kMasterExposure,
                                  1.0f - m_fMasterLuminance);
    // 6.
    const size_t pixels = (size_t)ExposurePixelCount(m_Series.m_iWidth, m_Series.m_iHeight);
    if (!m_Bitmap.acquire(pixels) || !m_BitmapWork.acquire(pixels)) {
        m_Bitmap.release();
        m_BitmapWork.release();
        RestoreMaster();
        return false;
    }
    // 7.
    m_iEligible = (int)std::count_if(list.begin(), list.end(), [this](const CExposure *e) { return Eligible(e); });
    if (Diagnostics())
        std::printf("%d Pictures found for alignment\r\n", m_iEligible);
    // 8.
    m_vReExposure.assign(list.size(), -1.0f);
    if (AnyStepOn() && m_iEligible > 0)
        ReExposeDarkAndBright();
    // 9.
    MP_UI_SetAlignGenetic(m_Request.severalPasses ? 1 : 0);
    if (m_Request.severalPasses) {
        m_iMinPasses = 2;
        m_iMaxPasses = std::max(2, MP_align_max_passes);
    }
    m_vExcluded.assign(list.size(), 0);
    m_vAligned.assign(list.size(), 0);
    const double passesStart = MP_TimerTicks();
    if (Diagnostics())
        std::printf("Using up to %d threads at 32BIT\r\n",
                    MP_EstimateMaxThreadBuffers(m_iWidth, m_iHeight, kEstimateBuffers));
    AllocateWorkBuffers();
    // The passes.
    const auto total = [this] {
        float sum = 0.0f;
        for (float average : m_fAverage)
            sum += average;
        return sum;
    };
    while (m_iPass < m_iMinPasses || (m_iPass < m_iMaxPasses && total() > MP_align_pass_min_gain))
        RunPass();
    // Completion 1.
    if (Diagnostics())
        std::printf("Overall Improvement: %7.5f\r\n", m_fOverall);
    m_vWork.clear();
    m_vGuards.clear();
    // 2. and 3.
    if (AnyStepOn() && m_iEligible > 0)
        RestoreReExposed();
    if (Diagnostics())
        std::printf("%11.4f ms Alignment Full\r\n", MP_TimerElapsedMs(passesStart));
    // 4.
    RestoreMaster();
    // 5.
    RebuildPreviews();
    // 6. The bitmaps go with the aligner.
    return true;
}

void CSeriesAligner::ReExposeDarkAndBright()
{
    const double start = MP_TimerTicks();
    const std::vector<CExposure *> &list = m_Series.m_vExposures;
    for (size_t i = 0; i < list.size(); ++i) {
        CExposure *exposure = list[i];
        // An exposure without its full-size image has nothing to brighten.
        if (!Eligible(exposure) || !exposure->m_pImage)
            continue;
        const float luminance = MP_UI_GetAverageLuminance((float)m_iWidth, (float)m_iHeight, exposure->m_pImage);
        if (luminance > kDarkLimit && luminance < kBrightLimit)
            continue;
        const float value = (1.0f - luminance) * (1.0f - luminance);
        if (Diagnostics())
            std::printf("Umbelichtung von %f auf %f\r\n", luminance, value);
        ProgressMessageText(kAlignStep,
                            exposure->GetFileName() + " " + Translated(kContext, "wird temporär umbelichtet"), 0);
        // Only an image that was changed is changed back afterwards.
        if (ReExpose(exposure->m_pImage, m_iWidth, m_iHeight, kMasterExposure, value))
            m_vReExposure[i] = value;
    }
    if (Diagnostics())
        std::printf("%11.4f ms Umbelichtung\r\n", MP_TimerElapsedMs(start));
}

void CSeriesAligner::RestoreReExposed()
{
    const double start = MP_TimerTicks();
    const std::vector<CExposure *> &list = m_Series.m_vExposures;
    for (size_t i = 0; i < list.size(); ++i)
        if (m_vReExposure[i] >= 0.0f)
            ReExpose(list[i]->m_pImage, (int)list[i]->m_iWidth, (int)list[i]->m_iHeight, m_vReExposure[i],
                     kMasterExposure);
    if (Diagnostics())
        std::printf("%11.4f ms Zurückbelichtung\r\n", MP_TimerElapsedMs(start));
}

void CSeriesAligner::RestoreMaster()
{
    ProgressMessageText(kAlignStep, Translated(kContext, "Masterbild wird wieder hergestellt"), 0);
    if (m_bMasterReExposed)
        ReExpose(m_pMaster->m_pImage, (int)m_pMaster->m_iWidth, (int)m_pMaster->m_iHeight,
                 1.0f - m_fMasterLuminance, kMasterExposure);
}

void CSeriesAligner::AllocateWorkBuffers()
{
    int loaded = 0;
    for (const CExposure *exposure : m_Series.m_vExposures)
        loaded += (!exposure->m_bMaster && !exposure->m_bSynthetic) ? 1 : 0;
    const size_t bytes =
        (size_t)ExposurePixelCount(m_Series.m_iWidth, m_Series.m_iHeight) * MP_ALIGN_WORK_BYTES_PER_PIXEL;
    m_vWork.resize((size_t)std::min(kMostWorkBuffers, loaded));
    // A buffer that cannot be had stays empty: its steps then take memory
    // of their own.
    for (MP_WorkBlock &block : m_vWork)
        block.acquire(bytes);
}

void CSeriesAligner::KeepUnaligned()
{
    const std::vector<CExposure *> &list = m_Series.m_vExposures;
    m_vGuards.clear();
    m_vGuards.resize(list.size());
    // Only the displacement, rotation and zoom steps move a frame as a
    // whole; a pass of the detail steps alone has nothing to check.
    if (!m_Request.on[eDisplacement] && !m_Request.on[eRotation] && !m_Request.on[eZoom])
        return;
    for (size_t i = 0; i < list.size(); ++i) {
        CExposure *exposure = list[i];
        if (Eligible(exposure) && !m_vExcluded[i])
            m_vGuards[i].keep(kGlobalGroup, exposure->m_pImage, m_iWidth, m_iHeight);
    }
}

void CSeriesAligner::PutBackWorse()
{
    const std::vector<CExposure *> &list = m_Series.m_vExposures;
    for (size_t i = 0; i < list.size() && i < m_vGuards.size(); ++i) {
        CExposure *exposure = list[i];
        MP_AlignChange change;
        if (!m_vAligned[i] || !m_vGuards[i].putBackIfNoBetter(kGlobalGroup, m_pMaster->m_pImage, exposure->m_pImage,
                                                              m_Bitmap.as<uint8_t>(), &change))
            continue;
        const MP_AlignFrameGuard &guard = m_vGuards[i];
        if (Diagnostics())
            std::printf("%s: its moves set %lld samples right, %lld wrong\r\n", qPrintable(exposure->GetFileName()),
                        (long long)change.right, (long long)change.wrong);
        if (guard.axisKept()) {
            // The shift along one axis stays: the box is what it covers.
            const int dx = guard.keptDx(), dy = guard.keptDy();
            m_vBox[i] = {std::max(0, -dx), std::max(0, -dy), std::min(m_iWidth, m_iWidth - dx),
                         std::min(m_iHeight, m_iHeight - dy)};
            ProgressSendMessage(kAlignStep, exposure->GetFileName() + " " + Translated(kContext, kOneAxisKept), 1,
                                m_fProgress);
            continue;
        }
        m_vAligned[i] = 0;
        m_vBox[i] = {0, 0, m_iWidth, m_iHeight};
        ProgressSendMessage(kAlignStep, exposure->GetFileName() + " " + Translated(kContext, kLeftAsItWas), 1,
                            m_fProgress);
    }
    m_vGuards.clear();
}

void CSeriesAligner::RunPass()
{
    // 1. The master's bitmap is built once per pass and shared by every task.
    ++m_iPass;
    uint8_t *bitmap = m_Bitmap.as<uint8_t>();
    MP_CreateMTB(kGlobalGroup, m_pMaster->m_pImage, bitmap, m_iWidth, m_iHeight, nullptr, nullptr, nullptr);
    MP_ReduceMTB(kGlobalGroup, kReduceRadius, m_iWidth, m_iHeight, bitmap, m_BitmapWork.as<uint8_t>());
    KeepUnaligned();
    // 2.
    std::fill(m_vAligned.begin(), m_vAligned.end(), 0);
    m_vBox.assign(m_vAligned.size(), {0, 0, m_iWidth, m_iHeight});
    // 3.
    for (int step = 0; step < kStepCount; ++step)
        RunStep(step);
    // Nothing is left worse than it came: an exposure put back covers the
    // whole frame, and the crop follows the others.
    PutBackWorse();
    m_Box = {0, 0, m_iWidth, m_iHeight};
    for (const SAlignmentBox &box : m_vBox) {
        m_Box.left = std::max(m_Box.left, box.left);
        m_Box.top = std::max(m_Box.top, box.top);
        m_Box.right = std::min(m_Box.right, box.right);
        m_Box.bottom = std::min(m_Box.bottom, box.bottom);
    }
    // 4. An exposure that no step improved will not be improved later.
    if (MP_align_skip_on_no_change)
        for (size_t i = 0; i < m_vAligned.size(); ++i)
            if (!m_vAligned[i])
                m_vExcluded[i] = 1;
    // 5.
    const bool cropped = m_Box.left > 0 || m_Box.top > 0 || m_Box.right < m_iWidth || m_Box.bottom < m_iHeight;
    if (m_Request.autoCrop && cropped)
        Crop();
    // 6.
    const float sum = m_fAverage[0] + m_fAverage[1] + m_fAverage[2] + m_fAverage[3] + m_fAverage[4];
    if (Diagnostics())
        std::printf("Alignment Pass %d - avg.Improvement S:%8.6f R:%8.6f Z:%8.6f D:%8.6f M:%8.6f\r\n", m_iPass,
                    m_fAverage[eDisplacement], m_fAverage[eRotation], m_fAverage[eZoom], m_fAverage[eDetail],
                    m_fAverage[eMicroDetail]);
    m_fOverall += sum;
}

void CSeriesAligner::RunStep(int step)
{
    const SStepRow &row = kSteps[step];
    const bool runs = m_Request.on[step] &&
                      (!row.detail || (m_iPass >= m_Request.firstDetailPass && !m_bLatch[step]));
    if (!runs) {
        m_fAverage[step] = 0.0f;
        return;
    }
    // 1.
    CAlignmentThreadPool pool;
    pool.Init(kPoolTasks);
    ProgressMessageText(kAlignStep, Translated(kContext, row.text), 0);
    const double start = MP_TimerTicks();
    // 2.
    const std::vector<CExposure *> &list = m_Series.m_vExposures;
    int taskNumber = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        CExposure *exposure = list[i];
        if (!Eligible(exposure) || m_vExcluded[i])
            continue;
        CAlignmentThread *task = pool.AddThread(row.kind);
        task->m_pExposure = exposure;
        task->m_pSource = m_pMaster->m_pImage;
        task->m_pTarget = exposure->m_pImage;
        task->m_iWidth = m_iWidth;
        task->m_iHeight = m_iHeight;
        if (row.qualityRadius) {
            task->m_fParam1 = m_Request.quality;
            task->m_fParam2 = m_Request.radius;
        }
        task->m_iParam3 = row.cellSize;
        task->m_fParam4 = row.matchFraction;
        task->m_pReferenceMap = m_Bitmap.as<uint8_t>();
        task->m_iIndex = (int)i;
        task->m_iSlot = (int)i;
        task->m_iParam5 = m_Request.interpolation;
        task->m_iPass = m_iPass;
        // A step that moves the whole frame hands its guard the map it judged
        // the frame on as it came, which the check after the steps reads.
        task->m_pGuard = row.region && i < m_vGuards.size() ? &m_vGuards[i] : nullptr;
        // Tasks 64 apart share a buffer; the pool never runs them together.
        if (!m_vWork.empty())
            task->m_pWork = m_vWork[(size_t)taskNumber % m_vWork.size()].as<uint8_t>();
        ++taskNumber;
    }
    // 3.
    pool.RunAll();
    if (row.detail)
        m_bLatch[step] = true;
    // 4.
    float improvement = 0.0f;
    for (int t = 0; t < (int)pool.m_vecThreads.size(); ++t) {
        const CAlignmentThread *task = pool.m_vecThreads[t];
        if (row.region) {
            SAlignmentBox &box = m_vBox[(size_t)task->m_iIndex];
            box.left = std::max(box.left, task->m_iLeft);
            box.top = std::max(box.top, task->m_iTop);
            box.right = std::min(box.right, task->m_iRight);
            box.bottom = std::min(box.bottom, task->m_iBottom);
        }
        if (const SResultRow *result = ResultRow(task->m_iResult)) {
            const bool nothingPins = task->m_iResult == MP_NOINFORMATION && row.region &&
                                     (size_t)task->m_iIndex < m_vGuards.size() &&
                                     m_vGuards[(size_t)task->m_iIndex].pinsNothing();
            ProgressSendMessage(kAlignStep,
                                task->m_pExposure->GetFileName() + " " +
                                    Translated(kContext, nothingPins ? kNothingPins : result->text),
                                result->level, m_fProgress);
            if (result->exclude)
                m_vExcluded[(size_t)task->m_iIndex] = 1;
        }
        if (task->m_iResult == MP_SUCCESS) {
            MP_AlignFrameGuard &guard = m_vGuards[(size_t)task->m_iIndex];
            if (row.region)
                guard.moved(task->m_fWarp);
            else
                guard.warpedLocally();
            improvement += task->m_fNewSimilarity - task->m_fSimilarity;
            m_vAligned[(size_t)task->m_iIndex] = 1;
            m_bLatch[step] = false;
        }
        if (Diagnostics())
            std::printf("%d to Master - from %f to %f - Error:%d\r\n", t, task->m_fSimilarity,
                        task->m_fNewSimilarity, task->m_iResult);
    }
    // 5.
    m_fAverage[step] = m_iEligible > 0 ? improvement / (float)m_iEligible : 0.0f;
    if (Diagnostics())
        std::printf(row.timing, MP_TimerElapsedMs(start));
    m_fProgress += m_fShare / (float)MaximumPasses();
    Report();
}

void CSeriesAligner::Crop()
{
    // 1.
    MP_TimerStart();
    ProgressMessageText(kAlignStep, Translated(kContext, "Unnötige Bereiche werden entfernt"), 0);
    if (Diagnostics()) {
        std::printf("Cropping Images\r\n");
        std::printf("Old size: %d/%d - %d/%d\r\n", m_iWidth, m_iHeight, (int)m_Series.m_iPreviewWidth,
                    (int)m_Series.m_iPreviewHeight);
        std::printf("Planned Size: %d,%d - %d,%d\r\n", m_Box.left, m_Box.top, m_Box.right, m_Box.bottom);
    }
    // 2.
    const int steps = EnlargeAlignmentCrop(m_Box, m_iWidth, m_iHeight);
    if (Diagnostics())
        std::printf("Count: %d Cropped Size: %d,%d - %d,%d\r\n", steps, m_Box.left, m_Box.top, m_Box.right,
                    m_Box.bottom);
    // 3. The previews are rebuilt once at the end. A box the images do not
    // share is refused and changes nothing; the sizes are read back either
    // way.
    m_Series.Resize(m_Box.left, m_Box.top, m_Box.right, m_Box.bottom, false);
    m_iWidth = (int)m_Series.m_iWidth;
    m_iHeight = (int)m_Series.m_iHeight;
    if (Diagnostics())
        std::printf("New size: %d/%d - %d/%d\r\n", m_iWidth, m_iHeight, (int)m_Series.m_iPreviewWidth,
                    (int)m_Series.m_iPreviewHeight);
    // 4.
    m_fProgress += 0.1f / (float)MaximumPasses();
    Report();
    const double elapsed = MP_TimerStop();
    if (Diagnostics())
        std::printf("%11.4f ms Alignment Rescale\r\n", elapsed);
}

void CSeriesAligner::RebuildPreviews()
{
    ProgressMessageText(kAlignStep, Translated(kContext, "Erstelle Preview Belichtungsreihe"), 0);
    MP_TimerStart();
    RemakeSyntheticsAndPreviews(m_Series, m_pMaster);
    const double elapsed = MP_TimerStop();
    if (Diagnostics())
        std::printf("%11.4f ms build Preview exposure\r\n", elapsed);
}
} // namespace

int EnlargeAlignmentCrop(SAlignmentBox &box, int width, int height)
{
    int steps = 0;
    while (steps < kAlignmentCropMaximumSteps &&
           (box.right - box.left < kAlignmentCropMinimumSide || box.bottom - box.top < kAlignmentCropMinimumSide)) {
        if (box.right - box.left < kAlignmentCropMinimumSide) {
            --box.left;
            ++box.right;
        }
        if (box.bottom - box.top < kAlignmentCropMinimumSide) {
            --box.top;
            ++box.bottom;
        }
        box.left = std::max(box.left, 0);
        box.top = std::max(box.top, 0);
        box.right = std::min(box.right, width);
        box.bottom = std::min(box.bottom, height);
        ++steps;
    }
    return steps;
}

float AlignmentStepShare(int stepsOn, bool displacement)
{
    const float share = displacement ? 0.85f : 0.95f;
    return stepsOn > 0 ? share / (float)stepsOn : share;
}

void CExposureSeries::CalcAlignment(int firstDetailPass, bool displacement, bool rotation, bool zoom, bool detail,
                                    bool microDetail, float radius, float quality, bool autoCrop, int interpolation,
                                    bool severalPasses, CExposure *only)
{
    // 1.
    ProgressRegisterStep(kAlignStep, false);
    ProgressSetTitle(Translated("ProgressWindowTitle", "Bildausrichtung"));
    // 2.
    MP_UI_SetAlignQuality(m_RAWSettings.alignmentQuality);
    const CDebugLevelScope debugLevel(1);
    MP_UI_CalcZoomTable(interpolation);
    // 3.
    if (Diagnostics()) {
        std::printf("_____________________________________________________________\r\n");
        std::printf("Alignment -> Radius: %f Quality: %f\r\n", radius, quality);
    }
    ProgressSendMessage(kAlignStep, Translated(kContext, "Berechne Bildausrichtung"), 0, 0.0f);
    // 4.
    CExposure *master = nullptr;
    for (CExposure *exposure : m_vExposures)
        if (exposure->m_bMaster)
            master = exposure;
    MP_UI_FreeScratchBuffer();
    CreateLuminanceRGBFromMaster();
    // A master whose full-size image was given back has nothing to align to.
    if (!master || !master->m_pImage || ExposurePixelCount(m_iWidth, m_iHeight) == 0)
        return;
    const SAlignmentRequest request{firstDetailPass, {displacement, rotation, zoom, detail, microDetail},
                                    radius, quality, autoCrop, interpolation, severalPasses, only};
    CSeriesAligner aligner(*this, request);
    if (aligner.Run(master))
        ProgressUpdate(kAlignStep, 1.0f); // completion 6.
}
