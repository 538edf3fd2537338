// MP_calcPixelRotate turning a 24-megapixel RGB16 image by 10 degrees about
// its centre, run in place as the pipeline calls it, at one thread and at all
// threads, against a plain copy of the same buffer and, where OpenCV was
// found at configure time, cv::warpAffine with bilinear interpolation on
// CV_16UC3 (the same turn and the same 1 / 0.9995 enlargement, black
// outside).
#include "bench/BenchSupport.h"
#include "engine/kernels/geometry/GeometryKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace
{
constexpr float kDegrees = 10.0f;

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, BenchPhotoRGB16().data(), kBenchValues * sizeof(uint16_t));
}

// range(0): threads.
void BM_Rotate(benchmark::State &state)
{
    MP_Params base;
    std::memset(&base, 0, sizeof base);
    base.loopstep = 1;
    base.previewscalingfactor = 1.0f;
    base.p[0][0] = 0.5f + kDegrees / 360.0f; // the angle slider spans 360 degrees
    base.p[1][0] = 0.5f;                     // no twist
    base.p[3][0] = base.p[3][1] = 0.5f;
    base.p[4][1] = 100.0f; // layer opacity: the plain worker
    RunDriverInPlace(state, MP_calcPixelRotate, base, (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads.
void BM_OpenCVWarpAffine(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(0.5f * kBenchWidth, 0.5f * kBenchHeight), kDegrees,
                                                 1.0 / 0.9995);
    for (auto _ : state) {
        cv::warpAffine(src, dst, turn, dst.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
#endif

void threads(benchmark::internal::Benchmark *b)
{
    for (int t : {1, QThread::idealThreadCount()})
        b->Arg(t);
    b->ArgName("threads");
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rotate)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVWarpAffine)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK_MAIN();
