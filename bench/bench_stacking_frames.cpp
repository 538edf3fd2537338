// The stacking run's frame pipeline on two 24-megapixel 48-bit light frames,
// the second one darker: loading, conversion, the first frame's bitmaps, the
// second frame's brightness matching on the quarter copy, its bitmaps and
// 180-degree test, and adding both to the sum. The alignment tasks are left
// out (they have benchmarks of their own) and the save dialog is cancelled.
// The baseline loads and converts the same two files and adds them to a sum,
// so the difference is what matching, bitmaps and the turn test cost.
// Each side runs once: a run's frames are 144 MB each and the run's own
// timing table (printed at debug level 1) splits the figure by step.
#include "bench/BenchSupport.h"
#include "engine/runtime/image/MP_Stacking.h"
#include "extras/stacking/StackingOptions.h"
#include "extras/stacking/StackingRun.h"
#include "gui/toolkit/DialogRunner.h"
#include "model/AlignmentThread.h"
#include "model/imagefiles/ConvertToRGB48.h"

#include <FreeImage.h>
#include <QDialog>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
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
} // namespace

BENCHMARK(BM_LoadConvertAdd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_StackingRunFramePipeline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace bench_stacking_frames
