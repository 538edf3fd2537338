// Erosion at its defaults (two passes, the second of strength 0) and the
// Floyd-Steinberg dither on a 24-megapixel RGB16 frame, in place as the
// pipeline calls them, against a plain copy of the same buffer. Erosion runs
// at one thread and at all threads; the dither is sequential by nature. Where
// OpenCV was found at configure time, two 3 x 3 erode passes of the same
// 16-bit RGB image give a cost reference (a plain minimum, cheaper than the
// weighted mean of the darker neighbours the kernel takes).
#include "bench/BenchSupport.h"
#include "engine/kernels/morphology/MorphologyKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_morphology
{
namespace
{
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

MP_Params erodeRecord()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = 0.1f;  // radius: one full pass and one of strength 0
    p.p[1][0] = 0.75f; // sharpness
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[MP_MORPH_SPLINE_ROW]);
    p.p[3][1] = 100.0f;
    return p;
}

MP_Params ditherRecord()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 0.5f; // about 77 levels, the default
    p.p[1][1] = 100.0f;
    return p;
}

void BM_Erode(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelErode, erodeRecord(), (int)state.range(0));
}

void BM_DitherFS(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelDitherFS, ditherRecord(), 1);
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads.
void BM_OpenCVErode3x3TwoPasses(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat a(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    cv::Mat b(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    for (auto _ : state) {
        cv::erode(src, a, element);
        cv::erode(a, b, element);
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

BENCHMARK(BM_Erode)->Apply(threadArgs);
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVErode3x3TwoPasses)->Apply(threadArgs);
#endif
BENCHMARK(BM_DitherFS)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_morphology
