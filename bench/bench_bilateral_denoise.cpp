// The bilateral smoothers on a 24-megapixel photo-like RGB16 frame: variance
// denoise at k 10, sky smoothing at its default radius (slider 0.25, k0 125
// on the loop-step grid) and the edge-preserving smoothing at k 10 (slider
// 0.02) with the default "Schärfe", run through OpenCLManager::runKernel as
// the pipeline runs them: on the processor at all threads (the smoothing also
// at one) and, for the kernels with a device twin, on the OpenCL device (PoCL
// where there is no graphics device); against a plain copy of the same buffer
// and, where OpenCV is found, its bilateral filter on float RGB with a
// 21-pixel diameter.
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

namespace bench_bilateral_denoise
{
namespace
{
enum Kernel
{
    Variance,
    Sky,
    ImageSmooth,
};

// Variance: radius 0.2 (k 10), "Schärfe" 0.25, curve flat at 1. Sky: radius
// 0.25, "Schärfe" 0.5, the sky-blue default colour. Edge-preserving
// smoothing: radius 0.02 (k 10), "Schärfe" 0.25, curve flat at 1 (the
// variance's rows). Layer method 0 at 100 %.
std::unique_ptr<MP_Params> Record(int kernel)
{
    const bool sky = kernel == Sky;
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->p[0][0] = sky ? 0.25f : (kernel == ImageSmooth ? 0.02f : 0.2f);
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

// range(0): the Kernel; range(1): 0 device, 1 processor at all threads, 2
// processor at one thread.
void BM_Bilateral(benchmark::State &state)
{
    const char *const names[] = {"MP_calcPixelDeNoiseVariance", "MP_calcPixelSkySmooth", "MP_calcPixelImageSmooth"};
    const int kernel = (int)state.range(0);
    RunManagerKernel(state, names[kernel], *Record(kernel), state.range(1) == 0,
                     state.range(1) == 2 ? 1 : QThread::idealThreadCount());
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

BENCHMARK(BM_Bilateral)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0}) // the variance denoise has no device twin
    ->Args({2, 2})
    ->Args({2, 1})
    ->Args({2, 0})
    ->ArgNames({"kernel", "processor"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace bench_bilateral_denoise
