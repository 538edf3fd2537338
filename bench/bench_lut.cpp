// LUT looks: applying a 64-point table to a 24-megapixel image, plain and
// through a layer method (screen), against a plain copy of the same buffer;
// and computing a 64-point look with every adjustment step switched on.
// Each application restores the noise image first (outside the timing), so
// every run looks up spread colours rather than a run's own output.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/view/MP_Lut3D.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstring>
#include <vector>

namespace bench_lut
{
namespace
{
constexpr int64_t kPixels = (int64_t)kBenchWidth * kBenchHeight;
constexpr int kGrid = 64;
constexpr int kLayerScreen = 9;

// A smooth look with cross-talk between the channels, nominally 0..1.
const std::vector<float> &lookTable()
{
    static const std::vector<float> table = [] {
        std::vector<float> t((size_t)kGrid * kGrid * kGrid * 3);
        const float last = (float)(kGrid - 1);
        size_t i = 0;
        for (int b = 0; b < kGrid; ++b)
            for (int g = 0; g < kGrid; ++g)
                for (int r = 0; r < kGrid; ++r, i += 3) {
                    const float R = r / last, G = g / last, B = b / last;
                    t[i] = 0.8f * R + 0.15f * G + 0.05f * B * B;
                    t[i + 1] = 0.1f * R + 0.85f * G * G + 0.05f * B;
                    t[i + 2] = 0.05f * R * G + 0.15f * G + 0.8f * B;
                }
        return t;
    }();
    return table;
}

void applyLut(benchmark::State &state, int layerMethod)
{
    const std::vector<uint16_t> &noise = BenchNoiseRGB16();
    std::vector<uint16_t> image(noise);
    const float *lut = lookTable().data();
    const CBenchThreads threads((int)state.range(0));
    MP_UI_SetDebugLevel(0); // no timing line per run
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), noise.data(), kBenchValues * sizeof(uint16_t));
        state.ResumeTiming();
        MP_calcLUTtoImage(kBenchWidth, kBenchHeight, kGrid, lut, layerMethod, image.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void BM_LUTtoImagePlain(benchmark::State &state)
{
    applyLut(state, 0);
}

void BM_LUTtoImageScreen(benchmark::State &state)
{
    applyLut(state, kLayerScreen);
}

void BM_LUTtoLUTCalcEveryStep(benchmark::State &state)
{
    const std::vector<float> &in = lookTable();
    std::vector<float> out(in.size());
    const CBenchThreads threads((int)state.range(0));
    MP_UI_SetDebugLevel(0);
    for (auto _ : state) {
        MP_calcLUTtoLUTCalc(kGrid, in.data(), out.data(), 0.8f, 0.65f, 0.4f, 0.7f, 0.3f, 0.9f, 0.1f, 0.6f, 0.35f,
                            0.55f, 0.45f, 0.52f, 0.3f, 0.6f, 0.4f, 0.55f, 0.48f, 0.2f, 0.45f, 0.6f, 0.47f, 0.53f, 0.5f,
                            0.55f, 1, 0.6f, 0.4f, 0.55f, 0.7f, 0.45f, 0.6f, 0.4f, 0.3f, 0.55f, 0.45f, 0.6f, 0.6f,
                            0.4f, 0.55f, 0.45f, 0.35f, 0.6f, 0.4f, 0.55f, 0.65f, 0.45f, 0.6f, 0.4f, 0.7f, 0.2f, 0.3f,
                            0.2f, 0.1f, 0.4f, 0.5f, 0.3f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kGrid * kGrid * kGrid);
}
} // namespace

BENCHMARK(BM_LUTtoImagePlain)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LUTtoImageScreen)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LUTtoLUTCalcEveryStep)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_lut
