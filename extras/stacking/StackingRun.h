// The stacking run after the frame list is final: the frames are loaded in
// batches (only those of the size most decodable frames share), converted to
// 16-bit RGB, light frames turned by 180 degrees where that clearly fits the
// first frame better, aligned to it as loaded and then brought to its
// brightness by one gain each (StackBrightness.h), and every frame added to
// a 32-bit sum; a light frame no one gain brings to the first frame's
// brightness is left out, named with its reason like a frame of another
// size. The sum divided by the number of frames added is offered for
// saving, in as many formats as the user asks for; it is dropped only when
// the user discards it. The engine settings the run changes are put back on
// every way out.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/imagefiles/RAWLoadSettings.h"

class CAlignmentThreadPool;
class IKernelRunner;
class QWidget;

// The number of alignment tasks the memory allows and the report lines of
// the estimate, for a header of w0 x h0 pixels.
struct SStackMemoryEstimate
{
    int threads;
    QStringList lines; // without their "\r\n"
};
// `availableMB` and `totalMB` as the memory status gives them (MiB);
// `diskTotalMB`/`diskFreeMB` of the work folder's drive (0 when unknown).
SStackMemoryEstimate EstimateStackMemory(int w0, int h0, int threads, int frames, float availableMB, float totalMB,
                                         double diskTotalMB, double diskFreeMB);
// The run's buffer of one frame of `size` (16-bit RGB) in MiB, the unit the
// memory status gives.
double StackFrameMiB(const QSize &size);
// How many frames of `size` fit into `availableMiB`, each held twice while
// it is loaded (the decoded picture and its 16-bit buffer): the one memory
// rule of the run's estimate, its batches and its refusals.
int StackFramesInMemory(const QSize &size, float availableMiB);

// The size a frame file's header announces, read without its pixels; empty
// when the file's header cannot be read alone.
QSize StackFrameHeaderSize(const QString &path);
// Whether a frame of `size` fits into `availableMB` (MiB) as
// `StackFramesInMemory` counts. A frame that does not is never decoded: a
// header of a few bytes may announce gigabytes.
bool StackFrameFitsMemory(const QSize &size, float availableMB);

// The name the save dialog proposes: the first frame's base name, "_plus_"
// and the number of frames added after it, the kind's master suffix for the
// kinds that have one.
QString ProposedStackName(const QString &firstFramePath, int framesAdded, int kind);
// The filter the save dialog preselects for a stored index; empty for an
// index outside the table.
QString StackFormatFilter(int index);


class CStackingRun
{
public:
    // `mainWindow` parents the save dialog and the question.
    CStackingRun(QWidget *mainWindow, int progressDelay);
    virtual ~CStackingRun();

    // Runs the sorted `frames` of `kind` with the RAW settings in `settings`
    // and returns the last saved path (".tif32" read as ".tif"), or empty.
    QString Run(const QStringList &frames, int kind, const SRAWLoadSettings &settings);

    // Replaceable for tests: the kernel runner (not owned; null: the OpenCL
    // manager's), the memory and disk status, the luminance weights' setter
    // (the options window's in the program).
    void SetKernelRunner(IKernelRunner *runner) { m_pRunner = runner; }
    std::function<void(float *totalMB, float *availableMB)> m_fnMemoryStatus;
    std::function<void(const char *path, double *totalMB, double *freeMB)> m_fnDiskSpace;
    std::function<void(float red, float green, float blue)> m_fnSetLuminanceWeights;

    // What the run did, for its report and for tests.
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iFramesAdded = 0;
    int m_iThreads = 0;
    int m_iAlignTasks = 0;
    QString m_strFirstFrame;
    // Each frame the run left out, as "<file>: <why>", in frame order.
    QStringList m_slLeftOut;
    // The averaged result (kept after the run only when `m_bKeepResult`).
    bool m_bKeepResult = false;
    std::unique_ptr<uint16_t[]> m_pResult16;
    std::unique_ptr<float[]> m_pResult32;
    // Tests: makes the sum's allocation fail.
    bool m_bFailSumAllocation = false;

protected:
    // The pools the run makes (tests record their tasks).
    virtual std::unique_ptr<CAlignmentThreadPool> NewPool();

private:
    struct SRunState;
    struct SBatchSlot;
    void SurveyFrameSizes(SRunState &state);
    // One pass over the frames of `commonSize` (and those without a header).
    void RunPass(SRunState &state);
    void LeaveOut(const QString &path, const QString &why);
    void ReportLeftOutFrames(int frames);
    void RunBatches(SRunState &state);
    void RunFramePipeline(SRunState &state, int index);
    // The first frame's brightness distribution for the first frame; for a
    // later one the gain that brings it to the first frame's brightness
    // (into `slot`), after `slot`'s preview exposure. False, with the reason
    // in `why`, for a frame no one gain brings there: it is left out.
    bool MatchBrightness(SRunState &state, SBatchSlot &slot, const uint16_t *frame, const QString &path,
                         QString &why);
    // Adds the aligned frame of `slot` to the sum: brought to its preview's
    // and then to the first frame's brightness.
    void AddFrame(SRunState &state, SBatchSlot &slot);
    // The first frame's maps; for a later frame the 180-degree test at the
    // first frame's brightness (its preview's re-exposure, negative: none,
    // and its gain's `scale`) and its alignment task.
    void MakeBitmaps(SRunState &state, uint16_t *frame, const QString &path, float previewExposure, float scale);
    int ReExpose(uint16_t *image, int width, int height, float x, float y, bool processorDriver);
    QString SaveLoop(int kind);

    QWidget *m_pMainWindow;
    int m_iProgressDelay;
    IKernelRunner *m_pRunner = nullptr;
};
