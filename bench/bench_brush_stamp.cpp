// The largest brush (radius 705) on the 24-megapixel photo: the stamp by ray
// casting and by region growing at edge detection 0.5 and softness 0.5, and
// one Add paint step through it, against a plain copy of the stamp's image
// window (1414 x 1414 RGB16), at one thread and at all threads.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_BrushStamp.h"
#include "engine/masks/MP_MaskPainting.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace bench_brush_stamp
{
namespace
{
constexpr int kX = 3000, kY = 2000; // the brush in the middle of the frame

// The image window the stamp copies, as a packed buffer of its own.
const std::vector<uint16_t> &benchWindow()
{
    static const std::vector<uint16_t> window = [] {
        const std::vector<uint16_t> &photo = BenchPhotoRGB16();
        std::vector<uint16_t> w((size_t)MP_BRUSH_WINDOW * MP_BRUSH_WINDOW * 3);
        for (int r = 0; r < MP_BRUSH_WINDOW; ++r) {
            const uint16_t *row = photo.data() + ((size_t)(kY + r - MP_BRUSH_CENTRE) * kBenchWidth +
                                                  (kX - MP_BRUSH_CENTRE)) * 3;
            std::copy(row, row + MP_BRUSH_WINDOW * 3, w.begin() + (size_t)r * MP_BRUSH_WINDOW * 3);
        }
        return w;
    }();
    return window;
}

void BM_PlainWindowCopy(benchmark::State &state)
{
    RunPlainCopy(state, benchWindow().data(), benchWindow().size() * sizeof(uint16_t));
}

// range(0): stamp type (1 rays, 2 region), range(1): threads.
void BM_CreateBrushStamp(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(1));
    const int type = (int)state.range(0);
    const uint16_t *image = BenchPhotoRGB16().data();
    MP_UI_CreateBrushStamp(type, kX, kY, kBenchWidth, kBenchHeight, image, 1.0f, 1.0f, 0.5f, 0.5f);
    int shift = 0;
    for (auto _ : state) {
        // A brush stroke: the position moves a little every step.
        shift = (shift + 7) % 64;
        MP_UI_CreateBrushStamp(type, kX + shift, kY, kBenchWidth, kBenchHeight, image, 1.0f, 1.0f, 0.5f, 0.5f);
        benchmark::ClobberMemory();
    }
    state.SetLabel(type == 1 ? "ray casting" : "region growing");
}

void BM_AddMaskAtPos(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(0));
    MP_UI_CreateBrushStamp(1, kX, kY, kBenchWidth, kBenchHeight, BenchPhotoRGB16().data(), 1.0f, 1.0f, 0.5f, 0.5f);
    std::vector<uint16_t> mask((size_t)kBenchWidth * kBenchHeight, 0);
    for (auto _ : state) {
        MP_UI_AddMaskAtPos(kX, kY, kBenchWidth, kBenchHeight, mask.data());
        benchmark::ClobberMemory();
    }
}

void stampArgs(benchmark::internal::Benchmark *b)
{
    for (int type : {1, 2})
        for (int threads : {1, QThread::idealThreadCount()})
            b->Args({type, threads});
    b->ArgNames({"type", "threads"});
}
} // namespace

BENCHMARK(BM_PlainWindowCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreateBrushStamp)->Apply(stampArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddMaskAtPos)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_brush_stamp
