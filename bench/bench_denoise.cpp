// MP_calcPixelDeNoiseAverage on a 24-megapixel RGB16 image (default strength,
// flat mask curve, in place as the pipeline calls it) at one thread and at all
// threads, against a plain copy of the same buffer and, where OpenCV was
// found at configure time, its 3 x 3 box blur of the same 16-bit RGB image
// (the nearest established operation: a plain 3 x 3 mean without the edge
// weights).
#include "bench/BenchSupport.h"
#include "engine/kernels/denoise/DenoiseKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_denoise
{
namespace
{
MP_Params record()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = 0.1f; // the slider's default
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(spline, spline + 12, p.p[1]);
    p.p[2][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_DeNoiseAverage(benchmark::State &state)
{
    BenchEnsureEngine();
    std::vector<uint16_t> image(BenchNoiseRGB16()); // filtered in place, as the pipeline does
    const CBenchThreads threads((int)state.range(0));
    const MP_Params base = record();
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        state.ResumeTiming();
        if (MP_calcPixelDeNoiseAverage(kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6, &params) !=
            MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)image.size() * 2);
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads.
void BM_OpenCVBoxBlur3x3(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchNoiseRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    for (auto _ : state) {
        cv::blur(src, dst, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
#endif
} // namespace

BENCHMARK(BM_DeNoiseAverage)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVBoxBlur3x3)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

} // namespace bench_denoise
