// MP_calcPixelEnhance on a 24-megapixel RGB16 image at the default radius
// (slider 0.7: r0 = 350, loop step 32, r = 320) and a small one (slider 0.05:
// r0 = 25, loop step 3, r = 24), with the kernel runner's footprint of
// exponent 4 and its default loop-step multiplier, at one thread and at all
// threads, against a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/enhance/EnhanceKernels.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bench_enhance
{
namespace
{
// The record as the kernel runner completes it for the operator's defaults.
MP_Params record(float radiusSlider)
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
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 0.65f * 17.5f;
    p.p[0][0] = radiusSlider;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.1f;
    const float mask[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(mask, mask + 12, p.p[3]);
    p.p[4][1] = 100.0f;
    MP_calcKernelWidths((int)(radiusSlider * 500.0f), &p);
    return p;
}

// range(0): radius slider in thousandths; range(1): threads.
void BM_Enhance(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &src = BenchNoiseRGB16();
    std::vector<uint16_t> dst(src.size());
    const CBenchThreads threads((int)state.range(1));
    const MP_Params base = record((float)state.range(0) * 0.001f);
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        state.ResumeTiming();
        if (MP_calcPixelEnhance(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6,
                                &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_Enhance)
    ->ArgsProduct({{700, 50}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"radius_x1000", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_enhance
