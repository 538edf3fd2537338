// MP_calcPixelTMmeandiff on a 24-megapixel RGB16 image at a large radius
// (slider 0.4: R0 = 200, loop step 21, R = 189, a footprint of exponent 4),
// at one thread and at all threads, against a plain copy of the same buffer.
// The counter "copies" gives each run as a multiple of that copy, measured in
// the same process just before the run.
#include "bench/BenchSupport.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Smooth gradients with bright and dark blocks and a little noise: a picture
// with real local contrast, so the range weights vary as in a photograph.
const std::vector<uint16_t> &source()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> img(kBenchValues);
        uint32_t seed = 12345;
        for (int y = 0; y < kBenchHeight; ++y)
            for (int x = 0; x < kBenchWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int noise = (int)(seed >> 24) - 128;
                const bool bright = ((x / 700) + (y / 500)) % 3 == 0;
                const int base = (bright ? 40000 : 6000) + x * 3 + y * 2 + noise * 8;
                uint16_t *p = &img[((size_t)y * kBenchWidth + x) * 3];
                p[0] = (uint16_t)std::clamp(base, 0, 65535);
                p[1] = (uint16_t)std::clamp(base * 9 / 10, 0, 65535);
                p[2] = (uint16_t)std::clamp(base * 7 / 10 + 3000, 0, 65535);
            }
        return img;
    }();
    return image;
}

// The record as the kernel runner completes it for this kernel.
MP_Params record()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 0.9f * 0.65f * 17.5f;
    p.tmedgeprotectmul = 0.3f;
    p.tmedgeprotectexp = 0.7f;
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.5f;
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(spline, spline + 12, p.p[5]);
    p.p[6][1] = 100.0f;
    MP_calcKernelWidths(200, &p);
    return p;
}

double copySeconds(std::vector<uint16_t> &dst)
{
    double best = 1e30;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(dst.data(), source().data(), dst.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, source().data(), kBenchValues * sizeof(uint16_t));
}

// range(0): threads.
void BM_TMmeandiff(benchmark::State &state)
{
    BenchStartEngine();
    std::vector<uint16_t> dst(source().size());
    const double copy = copySeconds(dst);
    const CBenchThreads threads((int)state.range(0));
    const MP_Params base = record();
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (MP_calcPixelTMmeandiff(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(source().data()), dst.data(), 6, 6,
                                   &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["copies"] = total / (double)state.iterations() / copy;
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TMmeandiff)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
