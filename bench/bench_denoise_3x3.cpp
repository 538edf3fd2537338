// The 3 x 3 denoise and sharpen kernels on a 24-megapixel RGB16 image (slider
// defaults, flat mask curve, no layer method, in place as the pipeline calls
// them) at one thread and at all threads, against a plain copy of the same
// buffer. The median also runs against OpenCV's 3 x 3 median of the same
// 16-bit RGB image where OpenCV was found at configure time (the same
// operation: share 1 of the kernel is the exact window median).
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

namespace bench_denoise_3x3
{
namespace
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Sliders in row 0 (and 1, 2 where given), the flat curve in `curveRow` and
// the layer row (0, 100 %) after it.
MP_Params record(int curveRow, float slider0, float slider1 = 0.0f, float slider2 = 0.0f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = slider0;
    p.p[1][0] = slider1;
    p.p[2][0] = slider2;
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[curveRow]);
    p.p[curveRow + 1][1] = 100.0f;
    return p;
}

// range(0): threads. The photograph-like frame, so that the kernels whose
// work depends on local contrast (min-max, sharpen, gap fill) see edges and
// flat areas alike.
void runKernel(benchmark::State &state, Driver driver, const MP_Params &base)
{
    BenchEnsureEngine();
    std::vector<uint16_t> image(BenchPhotoRGB16());
    const CBenchThreads threads((int)state.range(0));
    {
        // One run before timing: the engine's scratch buffer and work memory
        // are grown once and then reused, as in the program.
        MP_Params params = base;
        driver(kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6, &params);
    }
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), image.begin());
        state.ResumeTiming();
        if (driver(kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6, &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)image.size() * 2);
}

void BM_DeNoiseMedian(benchmark::State &state)
{
    runKernel(state, MP_calcPixelDeNoiseMedian, record(MP_DENOISE_MEDIAN_CURVE_ROW, 1.0f));
}
void BM_DeNoiseMinMax(benchmark::State &state)
{
    runKernel(state, MP_calcPixelDeNoiseMinMax, record(MP_DENOISE_MINMAX_CURVE_ROW, 0.5f));
}
void BM_Sharpen(benchmark::State &state)
{
    runKernel(state, MP_calcPixelSharpen, record(MP_SHARPEN_CURVE_ROW, 0.5f));
}
// Threshold 0.25, three iterations (slider 0.3), smoothing 0: the defaults.
void BM_DeNoiseGapfill(benchmark::State &state)
{
    runKernel(state, MP_calcPixelDeNoiseGapfill, record(MP_DENOISE_GAPFILL_CURVE_ROW, 0.25f, 0.3f, 0.0f));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads.
void BM_OpenCVMedian3x3(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    for (auto _ : state) {
        cv::medianBlur(src, dst, 3);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
#endif

void threadArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_DeNoiseMedian)->Apply(threadArgs);
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVMedian3x3)->Apply(threadArgs);
#endif
BENCHMARK(BM_DeNoiseMinMax)->Apply(threadArgs);
BENCHMARK(BM_Sharpen)->Apply(threadArgs);
BENCHMARK(BM_DeNoiseGapfill)->Apply(threadArgs);

} // namespace bench_denoise_3x3
