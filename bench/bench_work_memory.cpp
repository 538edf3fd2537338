// Repeated 24-megapixel calls of operations that take large work buffers, in
// one run: MP_MT_BlurRGB16 at radius 5 and 200, the mean-difference tone
// mapping of bench_tonemap and the pre-smoothing with edge guard. Each runs
// with its buffers from the work memory ("cached": every call after the
// first finds its blocks kept; "fresh": budget 0, so every call maps and
// pre-faults new pages), against the same call with caller-provided buffers
// where the operation has that form, and a plain copy of the image.
//
// Counters: "copies" is the time of one call as a multiple of the plain copy
// measured in this process; "peakRssMB" the peak resident memory of the
// process so far.
#include "bench/BenchSupport.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench_work_memory
{
namespace
{
enum Memory
{
    Cached = 0,
    Fresh = 1,
};

// Best of five copies of the test image, in seconds.
double copySeconds()
{
    static const double seconds = [] {
        std::vector<uint16_t> dst(kBenchValues);
        double best = 1e30;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            std::memcpy(dst.data(), BenchNoiseRGB16().data(), dst.size() * sizeof(uint16_t));
            benchmark::ClobberMemory();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return best;
    }();
    return seconds;
}

// The budget of one benchmark: as set for "cached", 0 for "fresh"; starts
// with an empty cache and puts the budget back at the end.
class CBudgetScope
{
public:
    explicit CBudgetScope(int memory) : m_saved(MP_UI_GetWorkMemoryBudget())
    {
        MP_UI_SetWorkMemoryBudget(memory == Fresh ? 0 : m_saved);
        MP_FreeWorkMemory();
    }
    ~CBudgetScope()
    {
        MP_UI_SetWorkMemoryBudget(m_saved);
        MP_FreeWorkMemory();
    }
    CBudgetScope(const CBudgetScope &) = delete;
    CBudgetScope &operator=(const CBudgetScope &) = delete;

private:
    size_t m_saved;
};

// Runs `call` once untimed (the first call maps its blocks), then in the
// timed loop, and sets the counters.
template <class Call> void runRepeated(benchmark::State &state, Call call)
{
    const double copy = copySeconds();
    if (!call()) {
        state.SkipWithError("call failed");
        return;
    }
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!call())
            state.SkipWithError("call failed");
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Wall time: the bands run on other threads, so this thread's processor
    // time says nothing.
    state.counters["copies"] = total / (double)state.iterations() / copy;
    state.counters["peakRssMB"] = BenchPeakResidentMB();
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}

// range(0) radius, range(1) threads, range(2) memory.
void BM_BlurRGB16(benchmark::State &state)
{
    const uint16_t *src = BenchNoiseRGB16().data();
    std::vector<uint16_t> dst(kBenchValues);
    const CBenchThreads threads((int)state.range(1));
    const CBudgetScope budget((int)state.range(2));
    runRepeated(state, [&] {
        return MP_MT_BlurRGB16((int)state.range(0), 1, kBenchWidth, kBenchHeight, src, dst.data(), 6, 6) ==
               MP_SUCCESS;
    });
}

// The caller-buffer form: the caller's temporary, allocated and touched once.
void BM_BlurRGB16Temp(benchmark::State &state)
{
    const uint16_t *src = BenchNoiseRGB16().data();
    std::vector<uint16_t> dst(kBenchValues), temp(kBenchValues);
    const CBenchThreads threads((int)state.range(1));
    runRepeated(state, [&] {
        return MP_MT_BlurRGB16Temp((int)state.range(0), 1, kBenchWidth, kBenchHeight, src, dst.data(), 6, 6,
                                   temp.data()) == MP_SUCCESS;
    });
}

// range(0) memory. The kernel has no caller-buffer form: "cached" is
// compared with "fresh".
void BM_TMmeandiffWorkMemory(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_UI_SetLuminancePerPixel(0);
    std::vector<uint16_t> dst(kBenchValues);
    const CBenchThreads threads(QThread::idealThreadCount());
    const CBudgetScope budget((int)state.range(0));
    const MP_Params base = BenchTonemapRecord();
    uint16_t *src = const_cast<uint16_t *>(BenchPhotoRGB16().data());
    runRepeated(state, [&] {
        MP_Params params = base; // the driver prepares its geometry row in place
        return MP_calcPixelTMmeandiff(kBenchWidth, kBenchHeight, src, dst.data(), 6, 6, &params) == MP_SUCCESS;
    });
}

// Pre-smoothing with edge guard (option 0x22221, strength 0.5). range(0):
// 0 the buffers stay with the pre-smoothing between calls (its own reuse,
// the caller-buffer form), 1 they go back to the work memory after every
// call and come from its cache, 2 they go back with budget 0, so every call
// maps fresh pages.
void BM_PreSmoothing(benchmark::State &state)
{
    const int mode = (int)state.range(0);
    std::vector<uint16_t> weights(kBenchValues);
    const CBenchThreads threads(QThread::idealThreadCount());
    const CBudgetScope budget(mode == 2 ? Fresh : Cached);
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    MP_UI_SetLuminancePerPixel(0x22221);
    const uint16_t *src = BenchPhotoRGB16().data();
    runRepeated(state, [&] {
        const int code = MP_calcPreSmoothing(0.5f, src, weights.data(), kBenchWidth, kBenchHeight, 6, 6);
        if (mode != 0)
            MP_releasePreSmoothing();
        return code == MP_SUCCESS;
    });
    MP_releasePreSmoothing();
    MP_UI_SetLuminancePerPixel(0);
}
} // namespace

BENCHMARK(BM_BlurRGB16)
    ->ArgsProduct({{5, 200}, {1, QThread::idealThreadCount()}, {Cached, Fresh}})
    ->ArgNames({"radius", "threads", "fresh"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BlurRGB16Temp)
    ->ArgsProduct({{5, 200}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TMmeandiffWorkMemory)->Arg(Cached)->Arg(Fresh)->ArgName("fresh")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreSmoothing)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("released")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_work_memory
