// The stacking run's frame pipeline on two 24-megapixel 48-bit light frames,
// the second one darker: loading, conversion, the first frame's bitmaps, the
// second frame's brightness matching by one gain, its bitmaps and
// 180-degree test, and adding both to the sum. The alignment tasks are left
// out (they have benchmarks of their own) and the save dialog is cancelled.
// The baseline loads and converts the same two files and adds them to a sum,
// so the difference is what matching, bitmaps and the turn test cost.
// Each side runs once: a run's frames are 144 MB each and the run's own
// timing table (printed at debug level 1) splits the figure by step. The
// brightness matching alone is measured in memory at 2 and 6 threads, the
// re-exposure curve the run used before beside the one gain it uses now.
#include "bench/BenchSupport.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/image/MP_Stacking.h"
#include "extras/stacking/StackBrightness.h"
#include "extras/stacking/StackingOptions.h"
#include "extras/stacking/StackingRun.h"
#include "gui/toolkit/DialogRunner.h"
#include "model/AlignmentThread.h"
#include "model/imagefiles/ConvertToRGB48.h"

#include <FreeImage.h>
#include <QDialog>
#include <QThread>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace bench_stacking_frames
{
namespace
{
// Cancels every dialog: the save dialog and the "save again?" question.
class CCancelDialogs : public IDialogRunner
{
public:
    int Run(QDialog &) override { return QDialog::Rejected; }
};

// Load tasks run as in the program; alignment tasks do nothing.
class CNoAlignThread : public CAlignmentThread
{
protected:
    void RunTask() override
    {
        if (m_iTask != kTaskAlignCombined)
            CAlignmentThread::RunTask();
    }
};

class CNoAlignPool : public CAlignmentThreadPool
{
protected:
    CAlignmentThread *NewThread() override { return new CNoAlignThread; }
};

class CBenchStackingRun : public CStackingRun
{
public:
    CBenchStackingRun() : CStackingRun(nullptr, 0) {}

protected:
    std::unique_ptr<CAlignmentThreadPool> NewPool() override { return std::make_unique<CNoAlignPool>(); }
};

// The bench photo as a 48-bit TIFF, scaled by `gain` (the second frame is
// darker, so the matching has brightness to find).
QString WriteStackFrame(const QString &folder, const char *name, float gain)
{
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kBenchWidth, kBenchHeight);
    for (int y = 0; y < kBenchHeight; ++y)
    {
        // FreeImage keeps its rows bottom-up.
        const uint16_t *src = photo.data() + size_t(kBenchHeight - 1 - y) * kBenchWidth * 3;
        auto *row = reinterpret_cast<uint16_t *>(FreeImage_GetScanLine(bitmap, y));
        for (size_t i = 0; i < size_t(kBenchWidth) * 3; ++i)
            row[i] = uint16_t(std::min(65535.0f, float(src[i]) * gain));
    }
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    FreeImage_Save(FIF_TIFF, bitmap, path.toLocal8Bit().constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return path;
}

struct SStackBenchFrames
{
    QTemporaryDir folder;
    QStringList paths;
};

const SStackBenchFrames &StackBenchFrames()
{
    static SStackBenchFrames frames = [] {
        SStackBenchFrames f;
        f.paths << WriteStackFrame(f.folder.path(), "IMG_0001.tif", 1.0f)
                << WriteStackFrame(f.folder.path(), "IMG_0002.tif", 0.6f);
        return f;
    }();
    return frames;
}

void BM_LoadConvertAdd(benchmark::State &state)
{
    BenchEnsureEngine();
    const SStackBenchFrames &frames = StackBenchFrames();
    std::vector<uint16_t> frame(kBenchValues);
    std::vector<uint32_t> sums(kBenchValues);
    for (auto _ : state)
    {
        std::fill(sums.begin(), sums.end(), 0u);
        for (const QString &path : frames.paths)
        {
            FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
            ConvertToRGB48(bitmap, frame.data(), true);
            FreeImage_Unload(bitmap);
            MP_MT_AddToStack(kBenchWidth, kBenchHeight, frame.data(), sums.data());
        }
        benchmark::ClobberMemory();
    }
}

void BM_StackingRunFramePipeline(benchmark::State &state)
{
    BenchEnsureEngine();
    const SStackBenchFrames &frames = StackBenchFrames();
    CCancelDialogs dialogs;
    IDialogRunner::Install(&dialogs);
    for (auto _ : state)
    {
        CBenchStackingRun run;
        run.Run(frames.paths, eLIGHT, SRAWLoadSettings());
        if (run.m_iFramesAdded != 2)
            state.SkipWithError("the run did not add both frames");
    }
    IDialogRunner::Install(nullptr);
}

// The second frame's brightness matched to the first's and added to a sum
// that holds the first, in memory: the matching the run did before, a
// re-exposure curve searched on a quarter-size copy (ten steps at most) and
// applied to the frame, against one gain found from both frames'
// distributions and applied as the frame is added, burnt-out and black
// pixels from the sum.
struct SMatchFrames
{
    std::vector<uint16_t> first, second;
    std::vector<uint32_t> sums;
};

SMatchFrames &MatchFrames()
{
    static SMatchFrames frames = [] {
        SMatchFrames f;
        f.first = BenchPhotoRGB16();
        f.second.resize(kBenchValues);
        for (size_t i = 0; i < kBenchValues; ++i)
            f.second[i] = uint16_t(std::min(65535.0f, float(f.first[i]) * 0.6f));
        f.sums.resize(kBenchValues);
        return f;
    }();
    return frames;
}

void ReExposeOnProcessor(uint16_t *image, int width, int height, float x, float y)
{
    static const SKernelRecord *record = MP_FindKernel("MP_calcPixelReExposePicture");
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = x;
    params.p[1][0] = y;
    record->m_pfnDriver(width, height, image, image, 6, 6, &params);
}

void BM_MatchByReExposureCurve(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads(int(state.range(0)));
    SMatchFrames &f = MatchFrames();
    const int qw = kBenchWidth / 4, qh = kBenchHeight / 4;
    std::vector<uint16_t> frame(kBenchValues), small(size_t(qw) * qh * 3), scratch(small.size());
    const float target = MP_MT_GetAverageLuminance(float(kBenchWidth), float(kBenchHeight), f.first.data());
    for (auto _ : state)
    {
        state.PauseTiming();
        frame = f.second;
        std::copy(f.first.begin(), f.first.end(), f.sums.begin());
        state.ResumeTiming();
        MP_MT_Resize(qw, qh, qw, kBenchWidth, kBenchHeight, 0.0f, 0.0f, float(kBenchWidth), float(kBenchHeight),
                     frame.data(), small.data());
        float y = 0.5f, step = 0.25f;
        for (int iteration = 0; iteration < 10; ++iteration)
        {
            scratch = small;
            ReExposeOnProcessor(scratch.data(), qw, qh, 0.5f, y);
            const float mean = MP_MT_GetAverageLuminance(float(qw), float(qh), scratch.data());
            if (std::fabs(mean - target) < 0.001f)
                break;
            y = mean > target ? y - step : y + step;
            step /= 2.0f;
        }
        ReExposeOnProcessor(frame.data(), kBenchWidth, kBenchHeight, 0.5f, y);
        MP_MT_AddToStack(kBenchWidth, kBenchHeight, frame.data(), f.sums.data());
        benchmark::ClobberMemory();
    }
}

void BM_MatchByOneGain(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads(int(state.range(0)));
    SMatchFrames &f = MatchFrames();
    std::vector<uint32_t> reference(3 * kStackLevelBins), levels(3 * kStackLevelBins);
    StackLevels(f.first.data(), kBenchWidth, kBenchHeight, reference.data());
    for (auto _ : state)
    {
        state.PauseTiming();
        std::copy(f.first.begin(), f.first.end(), f.sums.begin());
        state.ResumeTiming();
        StackLevels(f.second.data(), kBenchWidth, kBenchHeight, levels.data());
        const SStackGain gain = EstimateStackGain(reference.data(), levels.data(), MP_UI_GetGamma());
        StackAddMatched(f.second.data(), f.sums.data(), kBenchWidth, kBenchHeight, gain.scale, MP_UI_GetGamma(), 1);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(BM_LoadConvertAdd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_StackingRunFramePipeline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_MatchByReExposureCurve)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatchByOneGain)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_stacking_frames
