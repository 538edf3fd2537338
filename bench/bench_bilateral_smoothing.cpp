// Edge-preserving smoothing at k 10 (radius slider 0.02) and the default
// "Schärfe" on a 24-megapixel photo-like RGB16 frame, run through
// OpenCLManager::runKernel as the pipeline runs it: on the processor at one
// and at all threads and on the OpenCL device (PoCL where there is no graphics
// device); against a plain copy of the same buffer and, where OpenCV is
// found, its bilateral filter on float RGB with a 21-pixel diameter. The
// colour space conversion (a wide-gamut space to a narrower one) against
// OpenCV's cv::transform on the 16-bit image.
#include "bench/BenchSupport.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QThread>

#if defined(VORNEL_BENCH_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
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

const float kWideToXYZ[9] = {0.7977f, 0.1352f, 0.0313f, 0.2880f, 0.7119f, 0.0001f, 0.0f, 0.0f, 0.8249f};
const float kXYZToNarrow[9] = {3.1339f, -1.6169f, -0.4906f, -0.9788f, 1.9161f, 0.0335f, 0.0719f, -0.2290f, 1.4052f};

// Smoothing: radius 0.02 (k 10), "Schärfe" 0.25, curve flat at 1, layer
// method 0 at 100 %. Conversion: the two matrices in rows 3 and 4.
std::unique_ptr<MP_Params> Record(bool conversion)
{
    auto p = std::make_unique<MP_Params>(BenchPlainRecord());
    p->loopstep = 1;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    if (conversion) {
        std::copy(kWideToXYZ, kWideToXYZ + 9, p->p[3]);
        std::copy(kXYZToNarrow, kXYZToNarrow + 9, p->p[4]);
        return p;
    }
    p->p[0][0] = 0.02f;
    p->p[1][0] = 0.25f;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * (float)i;
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    return p;
}

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, BenchPhotoRGB16().data(), kBenchValues * sizeof(uint16_t));
}

// range(0): 0 smoothing, 1 conversion; range(1): threads on the processor
// (1 or all), 0 the device.
void BM_Kernel(benchmark::State &state)
{
    SBench &b = Bench();
    const bool device = state.range(1) == 0;
    if (device && !b.deviceReady) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    const bool conversion = state.range(0) == 1;
    const char *kernel = conversion ? "MP_calcPixelColorSpaceConversion" : "MP_calcPixelImageSmooth";
    auto *source = const_cast<uint16_t *>(BenchPhotoRGB16().data());
    const CBenchThreads threads(device || state.range(1) > 1 ? QThread::idealThreadCount() : 1);
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    const auto base = Record(conversion);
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

void BM_OpenCVTransform(benchmark::State &state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat first(3, 3, CV_32F, const_cast<float *>(kWideToXYZ));
    cv::Mat second(3, 3, CV_32F, const_cast<float *>(kXYZToNarrow));
    const cv::Mat combined = second * first;
    cv::Mat dst;
    for (auto _ : state) {
        cv::transform(src, dst, combined);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 4);
}
BENCHMARK(BM_OpenCVTransform)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Kernel)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 0})
    ->ArgNames({"conversion", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_MAIN();
