// Local contrast on a 24-megapixel RGB16 image, in place as the pipeline
// calls it, at its default radius slider (0.5), at local contour's default
// (0.2) and at k = 20, on one and on all threads, against a plain copy of the
// same buffer and (where OpenCV is found) its bilateral filter on floats with
// a 41-pixel window; local contour and colour contrast, which walk the same
// window on the source's own luminance, at their default radii; focus (a
// bilateral smoothing with colour sums) and image bloom (the soft window
// alone) at their defaults. Each run also reports the time per window
// sample, the unit the bilateral mean is paid in.
#include "bench/BenchSupport.h"
#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/lens/LensKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_local_contrast
{
namespace
{
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// The record as the kernel runner completes it at full scale (the engine
// fields of the benchmarks' common record, the local contrast's own rows),
// for the radius slider `radius`, with the window widths of its kernel size.
MP_Params contrastRecord(float radius)
{
    MP_Params p = BenchTonemapRecord();
    std::memset(p.p, 0, sizeof p.p);
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[2]);
    p.p[3][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, (int)(radius * 500.0f)), &p);
    return p;
}

// Samples the window of an interior pixel visits: the grid rows and columns.
double windowSamples(const MP_Params &p)
{
    const SWindowRadius r = MP_calcWindowRadius(p);
    std::vector<int> halfWidth(2 * MP_MAX_WINDOW_RADIUS + 1);
    MP_calcWindowHalfWidths(p, r.radius, halfWidth.data());
    double samples = 0.0;
    for (int dy = -r.radius; dy <= r.radius; dy += r.step)
        samples += 2 * (halfWidth[MP_MAX_WINDOW_RADIUS + dy] / r.step) + 1;
    return samples;
}

// range(0): radius slider in thousandths, range(1): threads. `rows` sets
// the kernel's own rows after the radius.
void runWindowKernel(benchmark::State &state, BenchDriver driver, void (*rows)(MP_Params &) = nullptr)
{
    MP_Params p = contrastRecord((float)state.range(0) / 1000.0f);
    if (rows)
        rows(p);
    RunDriverInPlace(state, driver, p, (int)state.range(1));
    const double samples = windowSamples(p) * (double)kBenchWidth * kBenchHeight;
    state.counters["k"] = MP_calcWindowRadius(p).radius;
    state.counters["step"] = MP_calcWindowRadius(p).step;
    state.counters["ns_per_sample"] =
        benchmark::Counter(samples * 1e-9 * (double)state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LocalContrast(benchmark::State &state)
{
    runWindowKernel(state, MP_calcPixelLocalContrast);
}

void BM_LocalContour(benchmark::State &state)
{
    runWindowKernel(state, MP_calcPixelLocalContour);
}

void BM_ColorContrast(benchmark::State &state)
{
    runWindowKernel(state, MP_calcPixelColorContrast);
}

// Focus at its defaults: the sharp zone half the slider, centred.
void BM_Focus(benchmark::State &state)
{
    runWindowKernel(state, MP_calcPixelFocus, [](MP_Params &p) {
        std::memset(p.p[1], 0, sizeof p.p[1] * 3);
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[2][1] = 0.5f;
        p.p[3][1] = 100.0f;
    });
}

// Image bloom at its defaults: half strength, 6000 K, the curve flat.
void BM_ImageBloom(benchmark::State &state)
{
    runWindowKernel(state, MP_calcPixelImageBloom, [](MP_Params &p) {
        std::memset(p.p[1], 0, sizeof p.p[1] * 4);
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.387097f;
        std::copy(kFlatCurve, kFlatCurve + 12, p.p[3]);
        p.p[4][1] = 100.0f;
    });
}

void radiiAndThreads(benchmark::internal::Benchmark *b)
{
    // The default slider 0.5, local contour's default 0.2 and the slider of
    // k = 20.
    for (int radius : {500, 200, 41})
        for (int threads : {1, QThread::idealThreadCount()})
            b->Args({radius, threads});
}

void radiusAndThreads(benchmark::internal::Benchmark *b, int radius)
{
    for (int threads : {1, QThread::idealThreadCount()})
        b->Args({radius, threads});
}

#ifdef VORNEL_BENCH_OPENCV
void BM_OpenCVBilateralWide(benchmark::State &state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src16(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat src, dst;
    src16.convertTo(src, CV_32FC3, 1.0 / 65535.0);
    for (auto _ : state) {
        cv::bilateralFilter(src, dst, 41, 0.1, 10.0);
        benchmark::ClobberMemory();
    }
    // A disc of diameter 41.
    int samples = 0;
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -20; dx <= 20; ++dx)
            samples += dx * dx + dy * dy <= 400;
    state.counters["ns_per_sample"] =
        benchmark::Counter((double)samples * kBenchWidth * kBenchHeight * 1e-9 * (double)state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenCVBilateralWide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
#endif
} // namespace

BENCHMARK(BM_LocalContrast)
    ->Apply(radiiAndThreads)
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_LocalContour)
    ->Apply([](benchmark::internal::Benchmark *b) { radiusAndThreads(b, 200); })
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_Focus)
    ->Apply([](benchmark::internal::Benchmark *b) { radiusAndThreads(b, 750); })
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_ImageBloom)
    ->Apply([](benchmark::internal::Benchmark *b) { radiusAndThreads(b, 500); })
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_ColorContrast)
    ->Apply([](benchmark::internal::Benchmark *b) { radiusAndThreads(b, 500); })
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace bench_local_contrast
