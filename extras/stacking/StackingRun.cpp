// The stacking run's steps in order: preparation, the memory estimate, the
// batches with their frame pipeline, averaging, the timing summary, the
// save loop and the restore.
#include "extras/stacking/StackingRun.h"

#include "extras/stacking/StackBrightness.h"
#include "extras/stacking/StackingOptions.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Flip.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Stacking.h"
#include "engine/runtime/start/MP_Engine.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/ResultSaveDialogs.h"
#include "model/AlignmentThread.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/imagefiles/ExifOrientation.h"
#include "model/imagefiles/FreeImagePaths.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace
{
// The progress steps of the run and of the save.
constexpr int kStackRunStep = 1;
constexpr int kStackSaveStep = 4;
constexpr const char *kStackHyphens52 = "----------------------------------------------------";

QString TrStack(const char *text) { return QCoreApplication::translate("CImageStacker", text); }

// The rows of the timing summary, in print order.
enum EStackTiming
{
    eStackTimeLoad, eStackTimeExif, eStackTimeConvert, eStackTimePrvLum, eStackTimeLuminance, eStackTimeBias, eStackTimeDark, eStackTimeFlat, eStackTimeRotation, eStackTimeErosion, eStackTimeAlign, eStackTimeDrizzle,
    eStackTimeSigma, eStackTimeTempFiles, eStackTimeMemory, eStackTimingRows
};
const char *const kStackTimingLabels[eStackTimingRows] = {
    "Load Images",        "Exif Rotation",         "Convert to 16-Bit",     "PrvLum Correction",
    "Luminance Correction", "Biasframe Calibration", "Darkframe Calibration", "Flatframe Calibration",
    "180° Rotation",      "CA + Erosion",          "Alignment",             "Drizzling",
    "Sigma-Clipping",     "Temp-File handling",    "Memory handling"};

// A frame is turned by 180 degrees only on clear evidence: turned, its map
// agrees with the first frame's at least as well as an alignment pass asks of
// a result, and misses at most half the samples it misses upright. Two
// low figures (a frame that matches neither way, as a badly exposed one)
// leave it upright, however they compare, and so do two equal ones: a star
// field or a flat frame, whose maps agree fully either way, was turned
// upside down when halving no misses counted as clear.
bool TurnedFitsClearlyBetter(float same, float turned)
{
    return turned > same && turned >= MP_def_pic_min_equality && 1.0f - turned <= 0.5f * (1.0f - same);
}

// A relative slider value below the middle is drawn towards it.
float SoftenLowSlider(float x) { return x < 0.5f ? 0.6f * x + 0.2f : x; }

// An image-sized buffer of the run, from the engine's work memory, so the
// frames of a batch reuse the blocks of the batch before; empty when there
// is no memory for it.
template <class T> class CStackBuffer
{
public:
    CStackBuffer() = default;
    explicit operator bool() const { return m_Block.data() != nullptr; }
    T *get() const { return m_Block.as<T>(); }
    void reset() { m_Block.release(); }
    bool acquire(size_t count) { return m_Block.acquire(count * sizeof(T)); }

private:
    MP_WorkBlock m_Block;
};

template <class T> CStackBuffer<T> TryAllocateStack(size_t count)
{
    CStackBuffer<T> buffer;
    buffer.acquire(count);
    return buffer;
}

template <class T> std::unique_ptr<T[]> TryAllocateResult(size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// Puts the engine settings the run changes back on every way out.
class CStackEngineGuard
{
public:
    CStackEngineGuard(std::function<void(float, float, float)> setWeights, int quality)
        : m_fnSetWeights(std::move(setWeights)), m_iQuality(quality), m_iDebugLevel(MP_UI_GetDebugLevel())
    {
        MP_UI_GetLuminanceWeights(&m_fWeights[0], &m_fWeights[1], &m_fWeights[2]);
    }
    ~CStackEngineGuard()
    {
        MP_UI_SetAlignQuality(m_iQuality);
        m_fnSetWeights(m_fWeights[0], m_fWeights[1], m_fWeights[2]);
        MP_UI_SetDebugLevel(m_iDebugLevel);
    }
    CStackEngineGuard(const CStackEngineGuard &) = delete;
    CStackEngineGuard &operator=(const CStackEngineGuard &) = delete;

private:
    std::function<void(float, float, float)> m_fnSetWeights;
    int m_iQuality;
    int m_iDebugLevel;
    float m_fWeights[3] = {};
};

} // namespace

// --- Pure parts --------------------------------------------------------------------

SStackMemoryEstimate EstimateStackMemory(int w0, int h0, int threads, int frames, float availableMB, float totalMB,
                                         double diskTotalMB, double diskFreeMB)
{
    SStackMemoryEstimate estimate{threads, {}};
    // Every figure of the report is in MiB, the unit the memory status
    // gives, though the report's lines call them MB.
    const QSize size(w0, h0);
    const double mb = StackFrameMiB(size);
    QStringList &lines = estimate.lines;
    lines << QLatin1String(kStackHyphens52);
    lines << QString::asprintf("Threads: %d ", threads);
    lines << QString::asprintf("ImageSize: %d/%d - %8.2f MB ", w0, h0, mb);
    lines << QString::asprintf("Needed RAM: %8.2f MB ", mb * double(std::min(threads, frames)) * 2.0);
    lines << QString::asprintf("Needed HD:  %8.2f MB ", mb * double(frames));
    lines << QString::asprintf("RAM Available %8.2f MB of %8.2f MB ", double(availableMB), double(totalMB));
    const int images = mb > 0.0 ? StackFramesInMemory(size, availableMB) : threads;
    lines << QString::asprintf("Enough RAM for %d images ", images);
    if (images < threads)
    {
        estimate.threads = std::max(1, images);
        lines << QString::asprintf("Reduced to %d threads ", estimate.threads);
    }
    lines << QLatin1String(kStackHyphens52);
    if (diskTotalMB > 0.0 && diskFreeMB > 0.0)
    {
        lines << QString::asprintf("Total HD:  %8.2f GB ", diskTotalMB / 1024.0);
        lines << QString::asprintf("Free HD:   %8.2f GB ", diskFreeMB / 1024.0);
    }
    lines << QLatin1String(kStackHyphens52);
    return estimate;
}

QSize StackFrameHeaderSize(const QString &path)
{
    FREE_IMAGE_FORMAT format = FiGetFileTypeU(path, 0);
    if (format == FIF_UNKNOWN)
        format = FiGetFIFFromFilenameU(path);
    // A format that cannot load its header alone would load it whole.
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format) || !FreeImage_FIFSupportsNoPixels(format))
        return QSize();
    FIBITMAP *header = FiLoadU(format, path, FIF_LOAD_NOPIXELS);
    if (!header)
        return QSize();
    const QSize size(int(FreeImage_GetWidth(header)), int(FreeImage_GetHeight(header)));
    FreeImage_Unload(header);
    return size.isEmpty() ? QSize() : size;
}

double StackFrameMiB(const QSize &size)
{
    return double(std::max(0, size.width())) * double(std::max(0, size.height())) * 6.0 / (1024.0 * 1024.0);
}

int StackFramesInMemory(const QSize &size, float availableMiB)
{
    const double frame = StackFrameMiB(size);
    if (frame <= 0.0)
        return 0;
    // Clamped before the conversion: a frame of a few bytes in a large
    // memory must not overflow the count.
    return int(std::min(double(availableMiB) / (2.0 * frame), 1.0e9));
}

bool StackFrameFitsMemory(const QSize &size, float availableMB) { return StackFramesInMemory(size, availableMB) >= 1; }

QString ProposedStackName(const QString &firstFramePath, int framesAdded, int kind)
{
    QString name = firstFramePath;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    name += QString::asprintf("_plus_%d", framesAdded - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = TrStack("MyImage");
    const SStackFrameKind *row = StackFrameKindRow(kind);
    if (row && row->suffix && kind >= 1 && kind <= 4)
        name += QLatin1Char('_') + QCoreApplication::translate("CExposureSeries", row->suffix);
    return name;
}

QString StackFormatFilter(int index)
{
    // Any other stored number preselects none of the dialog's filters.
    if (index < 0 || index >= int(std::size(SavedFormats)))
        return QString();
    return SavedFormatFilter(unsigned(index), kLastSavedStackFormatDefault);
}

// --- The run -----------------------------------------------------------------------

// Where a frame stood in a pass.
constexpr char kNotInPass = 0, kInPass = 1, kAdded = 2;

// What one pass over the frames of one size left: the one kept is averaged.
struct SStackPass
{
    CStackBuffer<uint32_t> sum;
    int width = 0, height = 0, added = 0;
    QString first;
    QStringList why;
    std::vector<char> passFrames;
};

struct CStackingRun::SBatchSlot
{
    FIBITMAP *bitmap = nullptr;
    CStackBuffer<uint16_t> buffer;
    float previewBrightness = -1.0f;
    // The re-exposure a later light frame gets once it is aligned, to its RAW
    // preview's brightness (negative: none), and the factor on its values
    // that brings it to the first frame's brightness.
    float previewExposure = -1.0f;
    float scale = 1.0f;
    // A later light frame: added by its gain, its burnt-out and black pixels
    // taking the frames stacked before it.
    bool matched = false;
};
struct CStackingRun::SRunState
{
    QStringList frames;
    int kind = 0;
    int n = 0;
    int T = 1;
    bool light = false;
    SRAWLoadSettings settings;
    float accuracy = 0.0f;
    float searchRadius = 0.0f;
    int artefactType = 0;
    CStackBuffer<uint32_t> sum;
    // The frames in the sum so far, and the first frame's brightness
    // distribution and the one of the frame being matched.
    int framesInSum = 0;
    std::vector<uint32_t> referenceLevels, frameLevels;
    CStackBuffer<uint8_t> referenceBitmap, referenceBitmapRaw, frameBitmap, bitmapScratch;
    // The first frame as loaded: the alignment puts a later frame's level
    // borders where this frame's fall (null when it could not be kept).
    CStackBuffer<uint16_t> referenceFrame;
    bool bitmapsTried = false;
    CStackBuffer<uint16_t> scratch;
    bool scratchTried = false;
    int slot = 0;
    std::vector<SBatchSlot> batch;
    std::unique_ptr<CAlignmentThreadPool> alignPool;
    int batchStart = 0;
    // Each frame's size as its file's header gives it (empty: none to be
    // had), whether the header was refused (more than the memory holds),
    // and the sizes the headers give, the most frames first: the size a
    // pass stacks, `commonSize`.
    std::vector<QSize> headerSizes;
    std::vector<char> refused;
    std::vector<std::pair<QSize, int>> votes;
    QSize commonSize;
    float availableMB = 0.0f;
    // The frames of the pass running, in list order, and why each frame of
    // the list was left out by it (empty: added, or not part of the pass).
    std::vector<int> order;
    QStringList why;
    std::vector<char> passFrames; // kNotInPass, kInPass or kAdded
    // The frames a pass could not decode: no later pass tries them again.
    std::vector<char> unreadable;
    std::array<double, eStackTimingRows> timing{};
    QString progressTitle;
};

CStackingRun::CStackingRun(QWidget *mainWindow, int progressDelay)
    : m_fnMemoryStatus([](float *total, float *available) { MP_GetMemoryStatus(total, available); }),
      m_fnDiskSpace([](const char *path, double *total, double *free) { MP_GetDiskSpace(path, total, free); }),
      m_pMainWindow(mainWindow), m_iProgressDelay(progressDelay)
{
    // Through the options window, so its sliders show the run's weights;
    // without one (tests, a program without the window) the engine's own.
    auto *window = qobject_cast<HDRMainWindow *>(mainWindow);
    if (IOptionsWindow *options = window ? window->optionsWindow() : nullptr)
        m_fnSetLuminanceWeights = [options](float r, float g, float b) { options->setLuminanceWeights(r, g, b); };
    else
        m_fnSetLuminanceWeights = [](float r, float g, float b) { MP_UI_SetLuminanceWeights(r, g, b); };
}

CStackingRun::~CStackingRun() = default;

std::unique_ptr<CAlignmentThreadPool> CStackingRun::NewPool() { return std::make_unique<CAlignmentThreadPool>(); }

int CStackingRun::ReExpose(uint16_t *image, int width, int height, float x, float y, bool processorDriver)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = x;
    params.p[1][0] = y;
    constexpr const char *kKernel = "MP_calcPixelReExposePicture";
    if (processorDriver)
    {
        // The matching iterates on the GUI thread's own buffers: the
        // processor driver, without a device round trip.
        const SKernelRecord *record = MP_FindKernel(kKernel);
        if (!record || !record->m_pfnDriver)
            return -1;
        return record->m_pfnDriver(width, height, image, image, 6, 6, &params);
    }
    COpenCLKernelRunner manager;
    IKernelRunner &runner = m_pRunner ? *m_pRunner : manager;
    return runner.RunKernel(kKernel, width, height, image, image, 6, 6, &params, -1, 0.0f, 0.0f, true, true);
}

QString CStackingRun::Run(const QStringList &frames, int kind, const SRAWLoadSettings &settings)
{
    SRunState state;
    state.frames = frames;
    state.kind = kind;
    state.light = IsLightFrameKind(kind);
    state.settings = settings;
    // 1. Preparation: equal luminance weights for the means and bitmaps.
    const int quality = std::clamp(settings.alignmentQuality, 0, 4);
    const CStackEngineGuard guard(m_fnSetLuminanceWeights, quality);
    m_fnSetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    state.accuracy = SoftenLowSlider(settings.m_pAlignmentAccuracySlider);
    state.searchRadius = SoftenLowSlider(settings.m_pAlignmentSearchRadiusSlider);
    state.artefactType = settings.m_pAlignmentReduceArtifactsComboBox;
    MP_UI_SetAlignQuality(quality);
    MP_UI_CalcZoomTable(state.artefactType);
    MP_UI_SetDebugLevel(1);
    const double totalStart = MP_TimerTicks();
    state.n = std::min(kMaxStackFrames, int(frames.size()));
    state.T = std::clamp(MP_UI_GetThreadCount(), 1, 64);
    if (state.n == 0)
        return QString();

    // 2. Memory estimate from the first frame's header.
    const QString workFolder = QDir::tempPath() + QStringLiteral("/PlexariStacking/");
    // Only the header; a format that cannot read it alone is not decoded
    // whole for it.
    const QSize firstHeader = StackFrameHeaderSize(frames.first());
    if (!firstHeader.isEmpty())
    {
        float total = 0.0f, available = 0.0f;
        m_fnMemoryStatus(&total, &available);
        double diskTotal = 0.0, diskFree = 0.0;
        m_fnDiskSpace(QFile::encodeName(workFolder).constData(), &diskTotal, &diskFree);
        const SStackMemoryEstimate estimate = EstimateStackMemory(firstHeader.width(), firstHeader.height(), state.T,
                                                                  state.n, available, total, diskTotal, diskFree);
        for (const QString &line : estimate.lines)
            std::printf("%s\r\n", qPrintable(line));
        state.T = estimate.threads;
    }
    m_iThreads = state.T;

    // 3.-5. The batches, of the frames of the size most headers give. A
    // header that cannot be decoded has no vote: when a size's frames add
    // fewer than the next size's headers promise, that size is stacked too
    // and the pass that added more is kept.
    SurveyFrameSizes(state);
    const int threads = state.T;
    SStackPass best;
    state.unreadable.assign(size_t(state.n), 0);
    for (size_t candidate = 0; candidate < std::max<size_t>(1, state.votes.size()); ++candidate)
    {
        // The most the next size could add: its headers and the frames
        // whose size only decoding tells (and that did decode).
        int headerless = 0;
        for (int i = 0; i < state.n; ++i)
            headerless += state.headerSizes[size_t(i)].isEmpty() && !state.unreadable[size_t(i)] ? 1 : 0;
        if (candidate > 0 && best.added >= state.votes[candidate].second + headerless)
            break;
        state.commonSize = candidate < state.votes.size() ? state.votes[candidate].first : QSize();
        state.T = threads;
        if (state.commonSize.isValid())
        {
            // Each load of the pass holds its frame twice at most.
            state.T = std::clamp(StackFramesInMemory(state.commonSize, state.availableMB), 1, threads);
        }
        RunPass(state);
        if (candidate == 0 || m_iFramesAdded > best.added)
        {
            best.sum = std::move(state.sum);
            best.width = m_iWidth;
            best.height = m_iHeight;
            best.added = m_iFramesAdded;
            best.first = m_strFirstFrame;
            best.why = state.why;
            best.passFrames = state.passFrames;
        }
        state.sum.reset();
    }
    state.sum = std::move(best.sum);
    m_iWidth = best.width;
    m_iHeight = best.height;
    m_iFramesAdded = best.added;
    m_strFirstFrame = best.first;
    // Every frame the kept pass did not add, with its reason: its own, or
    // one no pass found (a header refused, a file none could read, another
    // size).
    for (int i = 0; i < state.n; ++i)
    {
        QString why = best.why[i];
        if (why.isEmpty() && state.refused[size_t(i)])
            why = TrStack("%1 × %2 Pixel brauchen mehr Speicher als frei ist")
                      .arg(state.headerSizes[size_t(i)].width())
                      .arg(state.headerSizes[size_t(i)].height());
        else if (why.isEmpty() && state.unreadable[size_t(i)])
            why = TrStack("kann nicht gelesen werden");
        else if (why.isEmpty() && best.passFrames[size_t(i)] == kNotInPass)
            why = TrStack("%1 × %2 Pixel statt %3 × %4")
                      .arg(state.headerSizes[size_t(i)].width())
                      .arg(state.headerSizes[size_t(i)].height())
                      .arg(m_iWidth)
                      .arg(m_iHeight);
        if (!why.isEmpty())
            LeaveOut(state.frames[i], why);
    }
    MP_UI_FreeScratchBuffer();

    // 6. Averaging.
    bool averaged = false;
    if (state.sum)
    {
        const size_t samples = size_t(m_iWidth) * m_iHeight * 3;
        m_pResult16 = TryAllocateResult<uint16_t>(samples);
        m_pResult32 = TryAllocateResult<float>(samples);
        if (m_pResult16 && m_pResult32)
        {
            MP_MT_AverageStack(state.sum.get(), samples, m_iFramesAdded, m_pResult16.get(), m_pResult32.get());
            averaged = true;
        }
    }

    // 7. Timing summary.
    std::printf("-------------------------------------\n");
    for (int row = 0; row < eStackTimingRows; ++row)
        std::printf("%10.3f sec - %s\n", state.timing[row] / 1000.0, kStackTimingLabels[row]);
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - %s\n", MP_TimerElapsedMs(totalStart) / 1000.0, "Full Stacking Time");
    std::fflush(stdout);

    // 8. Save loop; a run that added no frame has nothing worth saving.
    // The frames left out are named first, so nobody saves a stack of
    // fewer frames than chosen unawares (or wonders why nothing came).
    ReportLeftOutFrames(state.n);
    QString saved;
    if (averaged && m_iFramesAdded > 0)
        saved = SaveLoop(kind);

    // 9. Restore (the guard) and result.
    state.sum.reset();
    if (!m_bKeepResult)
    {
        m_pResult16.reset();
        m_pResult32.reset();
    }
    if (saved.endsWith(QLatin1String(".tif32"), Qt::CaseInsensitive))
        saved.chop(2);
    return saved;
}

void CStackingRun::SurveyFrameSizes(SRunState &state)
{
    // Only the headers: FreeImage reads no pixels for them.
    state.headerSizes.assign(size_t(state.n), QSize());
    state.refused.assign(size_t(state.n), 0);
    state.votes.clear(); // in the order the sizes first appear
    float total = 0.0f;
    m_fnMemoryStatus(&total, &state.availableMB);
    for (int i = 0; i < state.n; ++i)
    {
        // Frames whose header cannot be read alone do not vote.
        const QSize size = StackFrameHeaderSize(state.frames[i]);
        if (size.isEmpty())
            continue;
        state.headerSizes[size_t(i)] = size;
        if (!StackFrameFitsMemory(size, state.availableMB))
        {
            state.refused[size_t(i)] = 1;
            continue;
        }
        const auto vote =
            std::find_if(state.votes.begin(), state.votes.end(), [&](const auto &v) { return v.first == size; });
        if (vote == state.votes.end())
            state.votes.emplace_back(size, 1);
        else
            ++vote->second;
    }
    // The most frames first; between equal counts the size that came first.
    std::stable_sort(state.votes.begin(), state.votes.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
}

void CStackingRun::RunPass(SRunState &state)
{
    // The frames of the pass's size and those whose size only decoding
    // tells; nothing of the last pass but the frames' reasons.
    state.order.clear();
    for (int i = 0; i < state.n; ++i)
    {
        const QSize header = state.headerSizes[size_t(i)];
        if (!state.refused[size_t(i)] && !state.unreadable[size_t(i)] &&
            (header.isEmpty() || !state.commonSize.isValid() || header == state.commonSize))
            state.order.push_back(i);
    }
    state.why.clear();
    for (int i = 0; i < state.n; ++i)
        state.why << QString();
    state.passFrames.assign(size_t(state.n), kNotInPass);
    for (const int i : state.order)
        state.passFrames[size_t(i)] = kInPass;
    m_iWidth = m_iHeight = m_iFramesAdded = 0;
    m_strFirstFrame.clear();
    state.framesInSum = 0;
    state.referenceLevels.clear();
    state.bitmapsTried = state.scratchTried = false;
    state.slot = 0;
    RunBatches(state);
    // The maps and scratch planes are the pass's own.
    state.scratch.reset();
    state.referenceBitmap.reset();
    state.referenceBitmapRaw.reset();
    state.frameBitmap.reset();
    state.bitmapScratch.reset();
    state.referenceFrame.reset();
}

void CStackingRun::LeaveOut(const QString &path, const QString &why)
{
    m_slLeftOut << QFileInfo(path).fileName() + QStringLiteral(": ") + why;
    std::printf("Left out: %s\n", qPrintable(m_slLeftOut.last()));
}

void CStackingRun::ReportLeftOutFrames(int frames)
{
    std::fflush(stdout);
    if (m_slLeftOut.isEmpty())
        return;
    HDRMessageBox box(m_pMainWindow, QMessageBox::Warning, TrStack("Nicht alle Bilder gestapelt"),
                      QCoreApplication::translate("CImageStacker", "%n von %1 Bildern wurden gestapelt. Nicht verwendet:",
                                                  nullptr, m_iFramesAdded)
                              .arg(frames) +
                          QStringLiteral("\n\n") + m_slLeftOut.join(QLatin1Char('\n')),
                      QString(), TrStack("OK"));
    RunDialog(box);
}

void CStackingRun::RunBatches(SRunState &state)
{
    const int n = int(state.order.size());
    state.progressTitle = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
    HDRProgressThread scope(1, m_iProgressDelay);
    ProgressRegisterStep(kStackRunStep, false);
    ProgressUpdate(kStackRunStep, 0.0f);
    for (int i = 0; i < n; ++i)
    {
        ProgressSetTitle(state.progressTitle + QString::asprintf(" - %d/%d", i, n));
        ProgressUpdate(kStackRunStep, float(i) / float(n));
        if (i % state.T == 0)
        {
            const int end = std::min(i + state.T, n);
            state.batchStart = i;
            // 1.
            MP_UI_FreeScratchBuffer();
            std::printf("\n");
            // 2. Only the files are read in parallel.
            double start = MP_TimerTicks();
            state.batch.clear();
            state.batch.resize(size_t(end - i));
            {
                std::unique_ptr<CAlignmentThreadPool> pool = NewPool();
                pool->Init(state.T);
                for (int j = i; j < end; ++j)
                {
                    CAlignmentThread *load = pool->AddThread(kTaskLoadImage);
                    load->m_strFile = state.frames[state.order[size_t(j)]];
                    load->m_RAWLoadSettings = state.settings;
                }
                pool->RunAll();
                for (int j = i; j < end; ++j)
                {
                    CAlignmentThread *load = pool->m_vecThreads[j - i];
                    state.batch[size_t(j - i)].bitmap = load->m_pBitmap;
                    state.batch[size_t(j - i)].previewBrightness = load->m_fPreviewLuminance;
                    load->m_pBitmap = nullptr;
                }
                pool->Clear();
            }
            state.timing[eStackTimeLoad] += MP_TimerElapsedMs(start);
            ProgressUpdate(kStackRunStep, float(i) / float(n));
            // 3.
            state.alignPool = NewPool();
            state.alignPool->Init(state.T);
            // 4.
            for (int j = i; j < end; ++j)
            {
                SBatchSlot &slot = state.batch[size_t(j - i)];
                if (!slot.bitmap)
                {
                    state.why[state.order[size_t(j)]] = TrStack("kann nicht gelesen werden");
                    state.unreadable[size_t(state.order[size_t(j)])] = 1;
                    continue;
                }
                RunFramePipeline(state, j);
                start = MP_TimerTicks();
                FreeImage_Unload(slot.bitmap);
                slot.bitmap = nullptr;
                state.timing[eStackTimeMemory] += MP_TimerElapsedMs(start);
            }
            // 5.
            start = MP_TimerTicks();
            state.alignPool->RunAll();
            state.timing[eStackTimeAlign] += MP_TimerElapsedMs(start);
            // 6. The colour-aberration and erosion stage does no image work.
            // 7.
            if (state.sum)
            {
                for (int j = i; j < end; ++j)
                {
                    SBatchSlot &slot = state.batch[size_t(j - i)];
                    if (slot.buffer)
                        AddFrame(state, slot);
                    ProgressSetTitle(state.progressTitle + QString::asprintf(" - %d/%d", j + 1, n));
                    ProgressUpdate(kStackRunStep, float(j + 1) / float(n));
                }
            }
            // 8. The folder is kept for the run's intermediate files.
            QDir().mkpath(QDir::tempPath() + QStringLiteral("/PlexariStacking/"));
            start = MP_TimerTicks();
            state.batch.clear();
            state.alignPool->Clear();
            state.alignPool.reset();
            state.timing[eStackTimeMemory] += MP_TimerElapsedMs(start);
        }
        ProgressUpdate(kStackRunStep, float(i + 1) / float(n));
    }
    std::fflush(stdout);
}

void CStackingRun::RunFramePipeline(SRunState &state, int index)
{
    SBatchSlot &slot = state.batch[size_t(index - state.batchStart)];
    const int frameIndex = state.order[size_t(index)];
    const QString &path = state.frames[frameIndex];
    // 1.
    double start = MP_TimerTicks();
    slot.bitmap = ApplyExifOrientation(slot.bitmap, state.settings);
    state.timing[eStackTimeExif] += MP_TimerElapsedMs(start);
    const int width = int(FreeImage_GetWidth(slot.bitmap)), height = int(FreeImage_GetHeight(slot.bitmap));
    // 2. The first frame of the common size that loads sets the size in
    // memory (turned upright, a RAW developed, it may differ from the
    // header's).
    const QSize header = state.headerSizes[size_t(frameIndex)];
    const bool common = header.isEmpty() || !state.commonSize.isValid() || header == state.commonSize;
    if (m_iWidth == 0 && m_iHeight == 0 && width > 0 && height > 0 && common)
    {
        start = MP_TimerTicks();
        m_iWidth = width;
        m_iHeight = height;
        m_strFirstFrame = path;
        if (!m_bFailSumAllocation)
            state.sum = TryAllocateStack<uint32_t>(size_t(width) * height * 3);
        if (state.sum)
            std::fill(state.sum.get(), state.sum.get() + size_t(width) * height * 3, 0u);
        else
            ProgressMessageText(kStackRunStep, TrStack("Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
        state.timing[eStackTimeMemory] += MP_TimerElapsedMs(start);
    }
    // 3. Frames of another size are left out, each named with its size.
    // Without the sum the run has failed as a whole and said so.
    const bool sized = width == m_iWidth && height == m_iHeight;
    if (common && sized && !state.sum)
        return;
    if (!common || !sized)
    {
        const QSize other = common ? QSize(width, height) : header;
        const QSize stacked = common ? QSize(m_iWidth, m_iHeight) : state.commonSize;
        state.why[frameIndex] = TrStack("%1 × %2 Pixel statt %3 × %4")
                                    .arg(other.width())
                                    .arg(other.height())
                                    .arg(stacked.width())
                                    .arg(stacked.height());
        return;
    }
    start = MP_TimerTicks();
    slot.buffer = TryAllocateStack<uint16_t>(size_t(width) * height * 3);
    state.timing[eStackTimeMemory] += MP_TimerElapsedMs(start);
    if (!slot.buffer)
    {
        ProgressMessageText(kStackRunStep, TrStack("Nicht genug Speicher für die Bildverrechnung"), 2);
        state.why[frameIndex] = TrStack("Nicht genug Speicher für die Bildverrechnung");
        return;
    }
    std::printf("---------------------------- convert to buffer \r\n");
    start = MP_TimerTicks();
    if (!ConvertToRGB48(slot.bitmap, slot.buffer.get(), true))
    {
        slot.buffer.reset();
        state.why[frameIndex] = TrStack("kann nicht gelesen werden");
        state.unreadable[size_t(frameIndex)] = 1;
        return;
    }
    state.timing[eStackTimeConvert] += MP_TimerElapsedMs(start);
    uint16_t *frame = slot.buffer.get();
    if (state.light)
    {
        // 4., 5. Brightness: to the RAW preview's and then to the first
        // frame's. A later frame is aligned as loaded and brought to the
        // first frame's brightness only as it is added (AddFrame): darkening
        // it first would pull its burnt-out pixels below the level the
        // alignment knows as clipped, and it would rank them by their
        // clipped channels and follow them. Both are point operations, so
        // aligning first moves the same pixels.
        start = MP_TimerTicks();
        if (state.settings.m_pRAWjpgprvlumCheckBox && slot.previewBrightness >= 0.0f)
        {
            const float a = MP_UI_GetAverageLuminance(float(width), float(height), frame);
            const float d = slot.previewBrightness - a;
            const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
            slot.previewExposure = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
            // The first frame is the reference: it is not moved.
            if (m_iFramesAdded == 0)
            {
                ReExpose(frame, width, height, 0.5f, slot.previewExposure, false);
                slot.previewExposure = -1.0f;
            }
        }
        state.timing[eStackTimePrvLum] += MP_TimerElapsedMs(start);
        start = MP_TimerTicks();
        slot.matched = m_iFramesAdded > 0;
        const bool kept = MatchBrightness(state, slot, frame, path, state.why[frameIndex]);
        state.timing[eStackTimeLuminance] += MP_TimerElapsedMs(start);
        if (!kept)
        {
            // Left out before its alignment: nothing of it is used.
            slot.buffer.reset();
            return;
        }
        // 6.
        start = MP_TimerTicks();
        MakeBitmaps(state, frame, path, slot.previewExposure, slot.scale);
        state.timing[eStackTimeRotation] += MP_TimerElapsedMs(start);
    }
    // 7.
    ++m_iFramesAdded;
    state.passFrames[size_t(frameIndex)] = kAdded;
}

void CStackingRun::AddFrame(SRunState &state, SBatchSlot &slot)
{
    uint16_t *frame = slot.buffer.get();
    double start = MP_TimerTicks();
    if (slot.previewExposure >= 0.0f)
        ReExpose(frame, m_iWidth, m_iHeight, 0.5f, slot.previewExposure, false);
    state.timing[eStackTimePrvLum] += MP_TimerElapsedMs(start);
    start = MP_TimerTicks();
    // Without memory for the matched addition's rows of weights (a few
    // hundred kilobytes) the frame is added brought to the first frame's
    // brightness as a whole, burnt-out parts and all.
    if (!slot.matched ||
        !StackAddMatched(frame, state.sum.get(), m_iWidth, m_iHeight, slot.scale, MP_UI_GetGamma(), state.framesInSum))
    {
        if (slot.matched)
            StackScale(frame, frame, m_iWidth, m_iHeight, slot.scale);
        MP_MT_AddToStack(m_iWidth, m_iHeight, frame, state.sum.get());
    }
    ++state.framesInSum;
    std::printf("Add to Stack: %d ms\n", int(MP_TimerElapsedMs(start)));
}

bool CStackingRun::MatchBrightness(SRunState &state, SBatchSlot &slot, const uint16_t *frame,
                                   const QString &path, QString &why)
{
    const int width = m_iWidth, height = m_iHeight;
    const size_t samples = size_t(width) * height * 3;
    const double start = MP_TimerTicks();
    if (m_iFramesAdded == 0)
    {
        // Without its distribution no later frame can be matched: each is
        // left out, told why.
        state.referenceLevels.assign(3 * kStackLevelBins, 0u);
        if (!StackLevels(frame, width, height, state.referenceLevels.data()))
            state.referenceLevels.clear();
        std::printf("%s - %f -> %f ms \r\n", qPrintable(path),
                    double(MP_GetAverageLuminanceFull(float(width), float(height), frame)), MP_TimerElapsedMs(start));
        return true;
    }
    if (!state.scratchTried)
    {
        state.scratchTried = true;
        state.scratch = TryAllocateStack<uint16_t>(samples);
    }
    // The frame as it will be added: at its preview's brightness first.
    const uint16_t *measured = frame;
    if (slot.previewExposure >= 0.0f && state.scratch)
    {
        std::copy(frame, frame + samples, state.scratch.get());
        ReExpose(state.scratch.get(), width, height, 0.5f, slot.previewExposure, true);
        measured = state.scratch.get();
    }
    state.frameLevels.assign(3 * kStackLevelBins, 0u);
    if (state.referenceLevels.empty() || !StackLevels(measured, width, height, state.frameLevels.data()))
    {
        std::printf("%s - no memory to match -> left out\r\n", qPrintable(path));
        why = TrStack("Nicht genug Speicher für die Bildverrechnung");
        return false;
    }
    const SStackGain gain = EstimateStackGain(state.referenceLevels.data(), state.frameLevels.data(), MP_UI_GetGamma());
    const bool kept = gain.verdict == EStackGain::eMatched;
    std::printf("%s - gain x%f (%+.2f EV) on %.0f %% of the picture, %.0f %% of that matched -> %s -> %f ms \r\n",
                qPrintable(path), double(gain.scale), double(gain.stops), 100.0 * gain.measured, 100.0 * gain.agreeing,
                kept ? "added" : "left out", MP_TimerElapsedMs(start));
    if (gain.verdict == EStackGain::eNotOneGain)
        why = TrStack("Helligkeit nicht mit einem Faktor an das erste Bild angleichbar (passt nur auf %1 % des Bildes)")
                  .arg(qRound(gain.agreeing * 100.0f));
    else if (gain.verdict == EStackGain::eTooLittleOverlap)
        why = TrStack("zu wenig des Bildes ist in beiden Bildern weder ausgebrannt noch schwarz");
    slot.scale = gain.scale;
    return kept;
}

void CStackingRun::MakeBitmaps(SRunState &state, uint16_t *frame, const QString &path, float previewExposure,
                               float scale)
{
    const int width = m_iWidth, height = m_iHeight;
    const size_t pixels = size_t(width) * height;
    const double start = MP_TimerTicks();
    float low = 0.0f, mid = 0.0f, high = 0.0f;
    if (m_iFramesAdded == 0)
    {
        if (!state.bitmapsTried)
        {
            state.bitmapsTried = true;
            state.referenceBitmap = TryAllocateStack<uint8_t>(pixels);
            state.referenceBitmapRaw = TryAllocateStack<uint8_t>(pixels);
            state.frameBitmap = TryAllocateStack<uint8_t>(pixels);
            state.bitmapScratch = TryAllocateStack<uint8_t>(pixels);
            state.referenceFrame = TryAllocateStack<uint16_t>(pixels * 3);
        }
        if (state.referenceBitmapRaw && state.bitmapScratch)
        {
            MP_CreateMTB(0, frame, state.referenceBitmapRaw.get(), width, height, &low, &mid, &high);
            MP_ReduceMTB(0, 2, width, height, state.referenceBitmapRaw.get(), state.bitmapScratch.get());
        }
        // The alignment reference is the first frame at middle brightness,
        // the frame the series alignment hands as its master: the reference
        // map and the frame whose level borders a later frame's map follows
        // are one picture. The second re-exposure returns the frame to its
        // own brightness.
        const float a = MP_UI_GetAverageLuminance(float(width), float(height), frame);
        ReExpose(frame, width, height, 0.5f, 1.0f - a, false);
        if (state.referenceFrame)
            std::copy(frame, frame + pixels * 3, state.referenceFrame.get());
        if (state.referenceBitmap && state.bitmapScratch)
        {
            MP_CreateMTB(0, frame, state.referenceBitmap.get(), width, height, &low, &mid, &high);
            MP_ReduceMTB(0, 2, width, height, state.referenceBitmap.get(), state.bitmapScratch.get());
        }
        ReExpose(frame, width, height, 1.0f - a, 0.5f, false);
        return;
    }
    if (!state.referenceBitmap)
        return;
    if (state.frameBitmap && state.bitmapScratch && state.referenceBitmapRaw)
    {
        // Both maps at the first frame's brightness: the reference map is the
        // first frame's as converted, this one is built from a copy of the
        // frame brought to that brightness. A bracket's map as loaded ranks
        // its pixels by another exposure's clipping and quantisation and
        // agrees with the first frame neither way round.
        const uint16_t *matched = frame;
        if (state.scratch && (previewExposure >= 0.0f || scale != 1.0f))
        {
            const uint16_t *source = frame;
            if (previewExposure >= 0.0f)
            {
                std::copy(frame, frame + pixels * 3, state.scratch.get());
                ReExpose(state.scratch.get(), width, height, 0.5f, previewExposure, true);
                source = state.scratch.get();
            }
            StackScale(source, state.scratch.get(), width, height, scale);
            matched = state.scratch.get();
        }
        MP_CreateMTB(0, matched, state.frameBitmap.get(), width, height, &low, &mid, &high);
        MP_ReduceMTB(0, 2, width, height, state.frameBitmap.get(), state.bitmapScratch.get());
        float same = 0.0f, turned = 0.0f;
        MP_MT_CompareMTB(state.referenceBitmapRaw.get(), state.frameBitmap.get(), width, height, &same, &turned);
        const bool flip = TurnedFitsClearlyBetter(same, turned);
        if (flip)
        {
            MP_MT_FlipHorizontal(frame, width, height);
            MP_MT_FlipVertical(frame, width, height);
        }
        std::printf("%s: 180 Congruence: %f - %f%s", qPrintable(path), double(same), double(turned),
                    flip ? " - flipped" : " - not flipped");
    }
    std::printf(" -> %f ms \r\n", MP_TimerElapsedMs(start));
    // The alignment task; slots cycle across batches so concurrent tasks
    // keep apart in the engine's work areas.
    CAlignmentThread *align = state.alignPool->AddThread(kTaskAlignCombined);
    // A bracket's 8-bit steps lie elsewhere than the first frame's: given the
    // first frame, the passes put the bracket's level borders where the
    // reference's fall, and an unmoved bracket reads as unmoved.
    align->m_pSource = state.referenceFrame ? state.referenceFrame.get() : frame;
    align->m_pTarget = frame;
    align->m_iWidth = width;
    align->m_iHeight = height;
    align->m_fParam1 = state.accuracy;
    align->m_fParam2 = state.searchRadius;
    align->m_pReferenceMap = state.referenceBitmap.get();
    align->m_iSlot = state.slot;
    align->m_iParam3 = state.artefactType;
    // The warps of the turn and the scale sample as the artefact setting
    // says, as the series' alignment does with its interpolation choice:
    // without it every stacked frame was turned with its nearest pixels.
    align->m_iParam5 = state.artefactType;
    align->m_iPass = 1;
    align->m_fParam4 = 0.9f;
    align->m_pWork = nullptr;
    ++m_iAlignTasks;
    state.slot = (state.slot + 1) % state.T;
}

QString CStackingRun::SaveLoop(int kind)
{
    QString lastSaved;
    const QString buttonStyle = MP_UI_GetScreenWidth() < 3840
                                    ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                    : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}");
    for (;;)
    {
        // 1.
        const QString settingsFile = MainWindowServices::Get().settingsFolder() + QStringLiteral("lastsaveformat.ini");
        QString filter;
        if (QFileInfo::exists(settingsFile))
            filter = StackFormatFilter(int(LoadLastSavedFormat(kLastSavedStackFormatKey, kLastSavedStackFormatDefault)));
        else
            filter = StackFormatFilter(int(kLastSavedStackFormatDefault));
        // 2.
        QString folder = LoadLastDialogSetting(QLatin1String(kLastDialogPathKey));
        const QString results = IOptions::Get().resultsPath();
        if (!results.isEmpty())
            folder = results;
        std::printf("%s\n", qPrintable(folder));
        // 3., 4. The formats and the ending rule of the result save: the
        // proposal carries the preselected format's ending, and a name typed
        // without one gets the ending of the format chosen last, since the
        // writer goes by the ending.
        QString proposed = folder + QLatin1Char('/') + ProposedStackName(m_strFirstFrame, m_iFramesAdded, kind);
        const QString suffix = GUI::FilterDefaultSuffix(filter);
        if (!suffix.isEmpty())
            proposed += QLatin1Char('.') + suffix;
        QString chosenFilter = filter;
        const QString name = GUI::GetSaveFileName(m_pMainWindow, TrStack("gestapeltes Bild speichern"), proposed,
                                                  ResultSaveFilterList(), &chosenFilter, true);
        if (!name.isEmpty())
        {
            // 5.
            if (results.isEmpty())
                StoreLastDialogSetting(name, QLatin1String(kLastDialogPathKey), true);
            // 6. Only a file the writer reports written counts as saved.
            bool written = false;
            {
                HDRProgressThread scope(1, 0);
                ProgressRegisterStep(kStackSaveStep, false);
                ProgressSetTitle(
                    QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
                written = HDRMainWindow::WriteResultImage(name, m_pResult16.get(), 100, true, m_pResult32.get(),
                                                          m_iWidth, m_iHeight, m_strFirstFrame, nullptr);
            }
            if (written)
            {
                lastSaved = name;
                // 7. Other endings leave the stored format as it was.
                StoreLastSavedFormat(kLastSavedStackFormatKey, name);
            }
        }
        // 8. Another format, once a file holds the result. Until then the
        // result exists only here: a cancelled dialog or a failed write
        // asks once more whether to save it, and it is dropped only when
        // the user says so and is told.
        // The accepting button is the default: Enter saves, the result of
        // a long run is not lost by a key.
        const auto ask = [&](const char *title, const char *text, const char *yes, const char *no) {
            HDRMessageBox box(m_pMainWindow, QMessageBox::Question, TrStack(title), TrStack(text), TrStack(yes),
                              TrStack(no));
            box.setStyleSheet(buttonStyle);
            box.setDefaultButton();
            RunDialog(box);
            return box.acceptClicked();
        };
        if (!lastSaved.isEmpty())
        {
            if (!ask(QT_TRANSLATE_NOOP("CImageStacker", "Erneut speichern?"),
                     QT_TRANSLATE_NOOP("CImageStacker",
                                       "Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?"),
                     QT_TRANSLATE_NOOP("CImageStacker", "Ja"), QT_TRANSLATE_NOOP("CImageStacker", "Nein")))
                break;
            continue;
        }
        if (ask(QT_TRANSLATE_NOOP("CImageStacker", "Gestapeltes Bild nicht gespeichert"),
                QT_TRANSLATE_NOOP("CImageStacker",
                                  "Das gestapelte Ergebnis wurde nicht gespeichert. Möchten Sie es speichern?"),
                QT_TRANSLATE_NOOP("CImageStacker", "Speichern"), QT_TRANSLATE_NOOP("CImageStacker", "Verwerfen")))
            continue;
        HDRMessageBox discarded(m_pMainWindow, QMessageBox::Information, TrStack("Gestapeltes Bild nicht gespeichert"),
                                TrStack("Das gestapelte Ergebnis wird verworfen."), QString(), TrStack("OK"));
        RunDialog(discarded);
        break;
    }
    return lastSaved;
}
