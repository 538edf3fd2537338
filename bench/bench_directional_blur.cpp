// MP_calcPixelDirBlur on a 24-megapixel RGB16 image at its default line
// ((0.4, 0.55) - (0.6, 0.45): 316 samples per pixel) and
// MP_calcPixelRadialBlur at its defaults (60 samples), run in place as the
// pipeline calls them at one thread and at all threads, against a plain copy
// of the same buffer and, where OpenCV was found at configure time,
// cv::filter2D with a 316-tap line kernel of the same direction on CV_16UC3.
#include "bench/BenchSupport.h"
#include "engine/kernels/blur/BlurKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstring>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_directional_blur
{
namespace
{
MP_Params baseRecord()
{
    MP_Params p = BenchPlainRecord();
    p.loopstep = 1;
    return p;
}

// Glow 0.8, the default line, the masking curve flat at 1, layer opacity 100 %.
MP_Params dirBlurRecord()
{
    MP_Params p = baseRecord();
    p.p[0][0] = 0.8f;
    p.p[1][0] = 0.4f;
    p.p[1][1] = 0.55f;
    p.p[1][2] = 0.6f;
    p.p[1][3] = 0.45f;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * (float)i;
        p.p[2][2 * i + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_DirBlur(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelDirBlur, dirBlurRecord(), (int)state.range(0));
}

void BM_RadialBlur(benchmark::State &state)
{
    MP_Params p = baseRecord();
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.55f;
    p.p[2][1] = 100.0f;
    RunDriverInPlace(state, MP_calcPixelRadialBlur, p, (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// The directional blur's samples as a kernel: 316 taps of weight 1/316 on the
// quarter-line (-150, 50) .. (150, -50) about the anchor.
void BM_OpenCVLineFilter2D(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    const double qx = 1200.0 / 4, qy = -400.0 / 4;
    const int taps = (int)std::sqrt(qx * qx + qy * qy);
    cv::Mat kernel(101, 301, CV_32F, cv::Scalar::all(0));
    for (int k = 0; k < taps; ++k) {
        const int x = (int)std::floor(-150.0 + k * qx / taps), y = (int)std::floor(50.0 + k * qy / taps);
        kernel.at<float>(y + 50, x + 150) += 1.0f / (float)taps;
    }
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    for (auto _ : state) {
        cv::filter2D(src, dst, -1, kernel, cv::Point(150, 50), 0.0, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2 * 2);
    state.counters["taps"] = taps;
}
#endif

void oneAndAllThreads(benchmark::internal::Benchmark *b)
{
    for (int threads : {1, QThread::idealThreadCount()})
        b->Args({threads});
    b->ArgNames({"threads"});
}
} // namespace

BENCHMARK(BM_DirBlur)->Apply(oneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVLineFilter2D)->Apply(oneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_RadialBlur)->Apply(oneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_directional_blur
