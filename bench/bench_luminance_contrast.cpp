// MP_calcPixelLuminanceContrast on a 24-megapixel RGB16 image, in place as
// the pipeline runs it, at "Details" 0.5 and 1 (kernel sizes 750 and 1500 in
// 3 blur passes), at one thread and at all threads, against a plain copy of
// the same buffer and, where OpenCV is available, its box blur of a 16-bit
// plane of the same size with the same 3 pass windows.
#include "bench/BenchSupport.h"
#include "engine/kernels/colour/ColourKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

#if VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_luminance_contrast
{
namespace
{
constexpr size_t kPlaneValues = size_t(kBenchWidth) * kBenchHeight;

// Strength and brightness at their defaults, a mask rising over the shadows.
MP_Params record(float details)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = 0.5f;
    p.p[1][0] = details;
    p.p[2][0] = 0.5f;
    const float mask[12] = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(p.p[3], mask, sizeof mask);
    p.p[4][1] = 100.0f;
    return p;
}

// The kernel size the driver derives from "Details" (the slider position).
int kernelSize(float details)
{
    return 2 * (int)((float)kBenchWidth * (details + 0.001f) * 0.25f * 0.5f);
}

// range(0): threads; range(1): "Details" in percent.
void BM_LuminanceContrast(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &source = BenchPhotoRGB16();
    std::vector<uint16_t> image(source.size());
    const CBenchThreads threads((int)state.range(0));
    const MP_Params base = record((float)state.range(1) * 0.01f);
    for (auto _ : state) {
        state.PauseTiming();
        // In place: every run starts from the same picture.
        std::memcpy(image.data(), source.data(), source.size() * sizeof(uint16_t));
        MP_Params params = base;
        state.ResumeTiming();
        if (MP_calcPixelLuminanceContrast(kBenchWidth, kBenchHeight, nullptr, image.data(), 6, 6, &params) != 0)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)image.size() * 2);
}

#if VORNEL_BENCH_OPENCV
// range(0): threads; range(1): "Details" in percent. Three box blurs of a
// signed 16-bit plane with the kernel's pass window, replicated edges.
void BM_OpenCVBlur3(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    const std::vector<uint16_t> &noise = BenchPhotoRGB16();
    cv::Mat plane(kBenchHeight, kBenchWidth, CV_16S);
    for (size_t i = 0; i < kPlaneValues; ++i)
        plane.ptr<int16_t>()[i] = (int16_t)(noise[3 * i] >> 1);
    cv::Mat a, b;
    const int window = 2 * (kernelSize((float)state.range(1) * 0.01f) / 3) + 1;
    for (auto _ : state) {
        cv::blur(plane, a, cv::Size(window, window), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(a, b, cv::Size(window, window), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(b, a, cv::Size(window, window), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)(kPlaneValues * sizeof(int16_t)));
}
BENCHMARK(BM_OpenCVBlur3)
    ->ArgsProduct({{1, QThread::idealThreadCount()}, {50, 100}})
    ->ArgNames({"threads", "details"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif
} // namespace

BENCHMARK(BM_LuminanceContrast)
    ->ArgsProduct({{1, QThread::idealThreadCount()}, {50, 100}})
    ->ArgNames({"threads", "details"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_luminance_contrast
