// Kernel sharpen at its defaults on a 24-megapixel RGB16 image (in place,
// as the pipeline calls it), with its two costly steps timed apart: the
// kernel estimate at the largest default radius (25, 51 x 51 shifts on the
// sample grid) and one apply level with the kernel that estimate gives.
// Baselines: a plain copy of the same buffer and, where OpenCV was found,
// its 16-bit filter2D of the luminance plane with a 51 x 51 kernel (the same
// convolution the apply does, without the sparse row spans).
#include "bench/BenchSupport.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/KernelSharpen.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_kernel_sharpen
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
    p.previewscalingfactor = 1.0f;
    const float sliders[7] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = sliders[i];
    p.p[7][1] = 100.0f;
    return p;
}

// The planes and kernel of the largest default level, built once: the
// luminance and detail planes of the photo frame and the shaped estimate.
struct SLevel
{
    std::vector<uint16_t> lum, detail, image;
    std::vector<uint8_t> arrays = std::vector<uint8_t>(MP_KernelSharpenArrayBytes());
    SKernelSharpenBlock b;
    MP_Params params = record();
    int kept = 0;

    SLevel()
        : lum((size_t)kBenchWidth * kBenchHeight), detail(lum.size()), image(BenchPhotoRGB16())
    {
        BenchEnsureEngine();
        MP_MT_CalcGrey16Luminance(image.data(), nullptr, lum.data(), kBenchWidth, kBenchHeight, &params);
        MP_MT_CalcGrey16Refine(0.5f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), kBenchWidth, kBenchHeight, lum.data(),
                               detail.data(), &params);
        b.width = kBenchWidth;
        b.height = kBenchHeight;
        b.target = image.data();
        b.lumplane = lum.data();
        b.detailplane = detail.data();
        MP_KernelSharpenPlaceArrays(b, arrays.data());
        b.radius = 25;
        b.strength = 1.5f;
        b.artefactprotect = 0.75f;
        b.noisereduction = 0.5f;
        b.channel = -1;
        estimate(MP_UI_GetThreadCount());
        kept = MP_KernelSharpenShape(b, 0.05f + 0.2f * 0.4975f * 0.4975f);
    }
    void estimate(int threads) { MP_runKernelEstimate(b, params, threads); }
};

SLevel &level()
{
    static SLevel l;
    return l;
}

// range(0): threads.
void BM_KernelSharpen(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelKernelSharpen, record(), (int)state.range(0));
}

void BM_KernelRGBSharpen(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelKernelRGBSharpen, record(), (int)state.range(0));
}

void BM_EstimateRadius25(benchmark::State &state)
{
    SLevel &l = level();
    const CBenchThreads threads((int)state.range(0));
    for (auto _ : state) {
        l.estimate((int)state.range(0));
        benchmark::ClobberMemory();
    }
}

// One apply level (all passes) with the shaped radius-25 kernel; the image
// is multiplied in place, so every iteration starts from a fresh copy.
void BM_ApplyRadius25(benchmark::State &state)
{
    SLevel &l = level();
    const CBenchThreads threads((int)state.range(0));
    {
        MP_Job job;
        job.block = &l.b;
        MP_OpRunLutJobs(MP_JobSharpenNoiseLut, job, MP_UI_GetThreadCount());
    }
    const int t = (int)state.range(0);
    l.b.phases = t;
    state.counters["kept"] = l.kept;
    state.counters["weight"] = (double)l.b.totalWeight;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), l.image.begin());
        state.ResumeTiming();
        MP_Job job;
        job.block = &l.b;
        job.params = &l.params;
        job.band_count = t;
        const int passes = std::max(1, 2 * (kBenchHeight / (t * 64)));
        for (int j = 0; j < passes; ++j) {
            job.y_begin = (int)((float)j / passes * kBenchHeight);
            job.y_end = j == passes - 1 ? kBenchHeight : (int)((float)(j + 1) / passes * kBenchHeight);
            for (int phase = 0; phase < t; ++phase) {
                job.band = phase;
                StartTask(MP_calcPixelKernelSharpen_Rows, job);
            }
            WaitForTasks();
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads. The luminance plane convolved with the same shaped
// kernel as floats (51 x 51), 16-bit in and out.
void BM_OpenCVFilter2D51(benchmark::State &state)
{
    SLevel &l = level();
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC1, l.lum.data());
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC1, cv::Scalar::all(0));
    cv::Mat kernel(51, 51, CV_32F);
    const float norm = l.b.totalWeight > 0 ? 1.0f / (float)l.b.totalWeight : 1.0f;
    for (int dy = -25; dy <= 25; ++dy)
        for (int dx = -25; dx <= 25; ++dx)
            kernel.at<float>(dy + 25, dx + 25) = (float)l.b.kernelints[(dy + 50) * MP_KERNEL_SHARPEN_SIDE + dx + 50] * norm;
    for (auto _ : state) {
        cv::filter2D(src, dst, -1, kernel, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchWidth * kBenchHeight * 2);
}
#endif

void threadArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_KernelSharpen)->Apply(threadArgs);
BENCHMARK(BM_KernelRGBSharpen)->Arg(QThread::idealThreadCount())->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EstimateRadius25)->Apply(threadArgs);
BENCHMARK(BM_ApplyRadius25)->Apply(threadArgs);
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVFilter2D51)->Apply(threadArgs);
#endif

} // namespace bench_kernel_sharpen
