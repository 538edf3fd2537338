// The painter's mask container on 24-megapixel masks (48 MB each):
// - one undo step (the selected mask copied into a store buffer) against a
//   plain copy of one mask;
// - the selected mask's picture redrawn around a 100-pixel brush against the
//   whole-mask redraw;
// - creating all 52 masks and the undo store, with the resident memory it
//   costs (counter "resident_MB"; the masks are zeroed only at first use).
#include "bench/BenchSupport.h"
#include "bench/PainterBenchWindow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace bench_painter_masks
{
namespace
{
const QSize kSize(kBenchWidth, kBenchHeight);
const CSePa_MaskDescription kSelected(0, 1);

// Current resident memory of the process, in MB.
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / double(1 << 20);
}

// Masks created, display ready, one mask selected, active and painted with
// the photo's red channel.
void Open(CSePa_MaskContainer &masks)
{
    masks.tCreateMasks(kSize);
    masks.PrepareDisplay();
    masks.GetMaskParam(kSelected).bActive = true;
    masks.OnSelectMask(kSelected);
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    uint16_t *mask = masks.GetMaskBuffer(kSelected).GetData();
    for (size_t i = 0; i < size_t(kSize.width()) * kSize.height(); ++i)
        mask[i] = photo[i * 3];
}

void BM_PlainCopyOfOneMask(benchmark::State &state)
{
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    RunPlainCopy(state, photo.data(), size_t(kSize.width()) * kSize.height() * 2);
}

void BM_BeginUndoStep(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CPainterBenchWindow window;
    CSePa_MaskContainer &masks = window.m_Masks;
    Open(masks);
    // Every store buffer touched once before timing.
    for (int i = 0; i < 6; ++i)
        masks.BeginUndoStep(true);
    for (auto _ : state) {
        masks.BeginUndoStep(true);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kSize.width()) * kSize.height() * 2);
}

// range(0): 1 the brush area, 0 the whole mask.
void BM_SelectedPictureUpdate(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CPainterBenchWindow window;
    CSePa_MaskContainer &masks = window.m_Masks;
    Open(masks);
    SSePa_BrushArea area;
    if (state.range(0) == 1) {
        area.iBrushSize = 100;
        area.fBrushSizeRel = 100.0f / 1414.0f;
        area.pntViewPos = area.pntImagePos = QPoint(kSize.width() / 2, kSize.height() / 2);
        area.imgPreview = QImage(100, 100, QImage::Format_ARGB32);
        area.bValid = true;
    }
    masks.UpdateSelectedMaskPicture(SSePa_BrushArea());
    for (auto _ : state) {
        masks.UpdateSelectedMaskPicture(area);
        benchmark::ClobberMemory();
    }
}

void BM_CreateMasks(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CPainterBenchWindow window;
    CSePa_MaskContainer &masks = window.m_Masks;
    double resident = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        masks.DestroyMasks();
        const double before = ResidentMB();
        state.ResumeTiming();
        masks.tCreateMasks(kSize);
        state.PauseTiming();
        resident = ResidentMB() - before;
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
    state.counters["reserved_MB"] = 59.0 * kSize.width() * kSize.height() * 2 / double(1 << 20);
}

BENCHMARK(BM_PlainCopyOfOneMask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BeginUndoStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelectedPictureUpdate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CreateMasks)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

} // namespace bench_painter_masks
