// The adaptive sharpness and the local kernel sharpen on a 24-megapixel RGB16
// frame (in place, as the pipeline calls them). Baselines: a plain copy of
// the same buffer and, where OpenCV was found, an unsharp mask in OpenCV
// (Gaussian blur and weighted add on the 16-bit RGB image), the textbook
// sharpener the adaptive one is an alternative to. The local kernel runs
// once per radius: t = 1 (the smallest, 3 x 3 kernels and patches) and t = 4.
#include "bench/BenchSupport.h"
#include "engine/kernels/denoise/DenoiseKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_adaptive_sharpen
{
namespace
{
// The operator's defaults.
MP_Params gradientRecord()
{
    MP_Params p = BenchPlainRecord();
    const float sliders[6] = {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f};
    for (int i = 0; i < 6; ++i)
        p.p[i][0] = sliders[i];
    p.p[6][1] = 100.0f;
    return p;
}

// Radius slider 0 gives t = 1, 0.2 gives t = 4; strength 0.5, guard 0.75,
// noise reduction 0.5.
MP_Params localRecord(float radius)
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    p.p[3][0] = 0.5f;
    p.p[4][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_GradientSharpen(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelGradientSharpen, gradientRecord(), (int)state.range(0));
}

// range(0): the radius t.
void BM_LocalKernelSharpen(benchmark::State &state)
{
    const float slider = state.range(0) == 1 ? 0.0f : 0.2f;
    RunDriverInPlace(state, MP_calcPixelLocalKernelSharpen, localRecord(slider), QThread::idealThreadCount());
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads. Gaussian blur (sigma 2, 13 x 13) and 1.5 I - 0.5 blur,
// 16-bit in and out.
void BM_OpenCVUnsharpMask(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    std::vector<uint16_t> image = BenchPhotoRGB16();
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, image.data());
    cv::Mat blurred(kBenchHeight, kBenchWidth, CV_16UC3);
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3);
    for (auto _ : state) {
        cv::GaussianBlur(src, blurred, cv::Size(13, 13), 2.0, 2.0, cv::BORDER_REPLICATE);
        cv::addWeighted(src, 1.5, blurred, -0.5, 0.0, dst);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2 * 2);
}
#endif

void threadArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_GradientSharpen)->Apply(threadArgs);
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVUnsharpMask)->Apply(threadArgs);
#endif
BENCHMARK(BM_LocalKernelSharpen)->Arg(1)->Arg(4)->ArgName("t")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_adaptive_sharpen
