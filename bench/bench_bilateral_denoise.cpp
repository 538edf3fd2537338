// Variance denoise at k 10 and sky smoothing at its default radius (slider
// 0.25, k0 125 on the loop-step grid) on a 24-megapixel photo-like RGB16
// frame, run through OpenCLManager::runKernel as the pipeline runs them: on
// the processor at all threads and, for the sky smoothing, on the OpenCL
// device (PoCL where there is no graphics device); against a plain copy of
// the same buffer and, where OpenCV is found, its bilateral filter on float
// RGB with a 21-pixel diameter.
#include "bench/BenchSupport.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QThread>

#if defined(VORNEL_BENCH_OPENCV)
#include <opencv2/imgproc.hpp>
#endif

#include <cstring>
#include <memory>
#include <vector>

namespace
{
struct SBench
{
    bool deviceReady = false;
    std::vector<uint16_t> destination = std::vector<uint16_t>(kBenchValues);
};

SBench &Bench()
{
    static SBench bench = [] {
        SBench b;
        BenchEnsureEngine();
        MP_UI_SetDebugLevel(0);
        b.deviceReady = BenchOpenProcessorDevice();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetQuality(1.0f);
        return b;
    }();
    return bench;
}

// Variance: radius 0.2 (k 10), "Schärfe" 0.25, curve flat at 1. Sky: radius
// 0.25, "Schärfe" 0.5, the sky-blue default colour. Layer method 0 at 100 %.
std::unique_ptr<MP_Params> Record(bool sky)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->p[0][0] = sky ? 0.25f : 0.2f;
    p->p[1][0] = sky ? 0.5f : 0.25f;
    if (sky) {
        p->p[2][2] = 0.39f;
        p->p[2][3] = 0.5f;
        p->p[2][4] = 0.74f;
    } else {
        for (int i = 0; i < 6; ++i) {
            p->p[2][2 * i] = 0.2f * (float)i;
            p->p[2][2 * i + 1] = 1.0f;
        }
    }
    p->p[3][1] = 100.0f;
    return p;
}

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, BenchPhotoRGB16().data(), kBenchValues * sizeof(uint16_t));
}

// range(0): 0 variance, 1 sky smoothing; range(1): 1 processor, 0 device.
void BM_Bilateral(benchmark::State &state)
{
    SBench &b = Bench();
    const bool device = state.range(1) == 0;
    if (device && !b.deviceReady) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    const bool sky = state.range(0) == 1;
    const char *kernel = sky ? "MP_calcPixelSkySmooth" : "MP_calcPixelDeNoiseVariance";
    auto *source = const_cast<uint16_t *>(BenchPhotoRGB16().data());
    const CBenchThreads threads(QThread::idealThreadCount());
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    const auto base = Record(sky);
    for (auto _ : state) {
        state.PauseTiming();
        auto params = std::make_unique<MP_Params>(*base);
        state.ResumeTiming();
        if (OpenCLManager::instance()->runKernel(kernel, kBenchWidth, kBenchHeight, source, b.destination.data(), 6,
                                                 6, params.get(), -1, 0.0f, 1.0f, true, true) != 0)
            state.SkipWithError("the kernel run failed");
        benchmark::ClobberMemory();
    }
    state.SetLabel(device ? "device" : "processor");
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 4);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

#if defined(VORNEL_BENCH_OPENCV)
void BM_OpenCVBilateral(benchmark::State &state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src16(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat src, dst;
    src16.convertTo(src, CV_32FC3, 1.0 / 65535.0);
    for (auto _ : state) {
        cv::bilateralFilter(src, dst, 21, 0.1, 10.0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 4);
}
BENCHMARK(BM_OpenCVBilateral)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
#endif
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bilateral)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0}) // the variance denoise has no device twin
    ->ArgNames({"sky", "processor"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_MAIN();
