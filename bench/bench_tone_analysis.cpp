// The white and black correction (all four curve steps), the tone calibration
// and the automatic RGB transform (8 and 11 bisection steps) on the
// 24-megapixel frame at one thread and at all threads, against a plain copy
// of the same buffer. Each is a chain of curve or transform passes, so the
// copy times their pass count is the yardstick.
#include "bench/BenchSupport.h"
#include "engine/kernels/analysis/AnalysisKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>

namespace bench_tone_analysis
{
namespace
{
const int kAllThreads = (int)std::thread::hardware_concurrency();

MP_Params record(int comboRow)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[comboRow][1] = 100.0f;
    return p;
}

// Every slider moved, so all four curve operators run.
void BM_BWcorrection(benchmark::State &state)
{
    MP_Params p = record(8);
    const float sliders[8] = {0.7f, 0.4f, 0.6f, 0.55f, 0.3f, 0.6f, 0.45f, 0.4f};
    for (int row = 0; row < 8; ++row)
        p.p[row][0] = sliders[row];
    RunDriverInPlace(state, MP_calcPixelBWcorrection, p, (int)state.range(0));
}

// range(1): the diagram off or on.
void BM_ToneCalibrate(benchmark::State &state)
{
    MP_Params p = record(7);
    const float sliders[5] = {0.7f, 0.45f, 0.4f, 0.6f, 0.5f};
    for (int row = 0; row < 5; ++row)
        p.p[row][0] = sliders[row];
    p.p[5][0] = (float)state.range(1);
    p.p[6][2] = 0.6f;
    p.p[6][3] = 0.4f;
    p.p[6][4] = 0.3f;
    RunDriverInPlace(state, MP_calcPixelToneCalibrate, p, (int)state.range(0));
}

// range(1): the "Iterationen" slider in percent (50: 8 steps, 100: 11).
void BM_AutoRGBTransform(benchmark::State &state)
{
    MP_Params p = record(2);
    p.p[0][0] = 0.15f;
    p.p[1][0] = (float)state.range(1) * 0.01f;
    RunDriverInPlace(state, MP_calcPixelAutoRGBTransform, p, (int)state.range(0));
}
} // namespace

BENCHMARK(BM_BWcorrection)->Arg(1)->Arg(kAllThreads)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToneCalibrate)
    ->ArgsProduct({{1, kAllThreads}, {0, 1}})
    ->ArgNames({"threads", "diagram"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AutoRGBTransform)
    ->ArgsProduct({{1, kAllThreads}, {50, 100}})
    ->ArgNames({"threads", "iterations"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_tone_analysis
