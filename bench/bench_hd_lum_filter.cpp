// The HD non-local-means filters on a 24-megapixel RGB16 photo frame, in
// place as the pipeline runs them: MP_calcPixelDeNoiseLumHD at its defaults
// (patch radius 2, search radius 3) and at quality 9 (search radius 10),
// MP_calcPixelHDLumSharpen at its defaults, and the per-channel
// MP_calcPixelDeNoiseHD and MP_calcPixelHDSharpen at theirs, each on the processor at
// one thread and at all threads and through the OpenCL manager on the device
// (PoCL where there is no graphics device). Baselines: a plain copy of the
// same buffer and, where OpenCV's photo module was found at configure time,
// its non-local means of a 16-bit single-channel plane and of the 16-bit
// three-channel frame (L1 norm, template 5, search 7). The per-channel
// kernels have no device path.
#include "bench/BenchSupport.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV_PHOTO
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#endif

namespace bench_hd_lum_filter
{
namespace
{
// range values of the kernel argument.
enum
{
    kDenoiseDefault = 0,
    kDenoiseQuality9 = 1,
    kSharpenDefault = 2,
    kChromaDenoiseDefault = 3,
    kChromaSharpenDefault = 4,
};

bool IsSharpen(int which)
{
    return which == kSharpenDefault || which == kChromaSharpenDefault;
}

MP_Params Record(int which)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = IsSharpen(which) ? 0.5f : 0.3f;
    p.p[1][0] = which == kDenoiseQuality9 ? 1.0f : 0.223f;
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(spline, spline + 12, p.p[2]);
    p.p[3][1] = 100.0f;
    return p;
}

const char *KernelName(int which)
{
    switch (which) {
    case kSharpenDefault:
        return "MP_calcPixelHDLumSharpen";
    case kChromaDenoiseDefault:
        return "MP_calcPixelDeNoiseHD";
    case kChromaSharpenDefault:
        return "MP_calcPixelHDSharpen";
    default:
        return "MP_calcPixelDeNoiseLumHD";
    }
}

// range(0): kernel; range(1): threads.
void BM_Processor(benchmark::State &state)
{
    // No untimed first run (a run takes seconds; its work memory is mapped
    // within the first iteration's first band).
    BenchEnsureEngine();
    const int which = (int)state.range(0);
    const BenchDriver drivers[] = {MP_calcPixelDeNoiseLumHD, MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen,
                                   MP_calcPixelDeNoiseHD, MP_calcPixelHDSharpen};
    const BenchDriver driver = drivers[which];
    std::vector<uint16_t> image(BenchPhotoRGB16());
    const CBenchThreads threads((int)state.range(1));
    const MP_Params base = Record(which);
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base;
        state.ResumeTiming();
        if (driver(kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6, &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)image.size() * 2);
    state.SetLabel(KernelName(which));
}

bool DeviceReady()
{
    static const bool ready = [] {
        BenchEnsureEngine();
        MP_UI_SetDebugLevel(0);
        const bool ok = BenchOpenProcessorDevice();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetQuality(1.0f);
        return ok;
    }();
    return ready;
}

// range(0): kernel. The label names the path the runner took.
void BM_Device(benchmark::State &state)
{
    if (!DeviceReady()) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    const int which = (int)state.range(0);
    std::vector<uint16_t> image(BenchPhotoRGB16());
    const MP_Params base = Record(which);
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base;
        state.ResumeTiming();
        if (OpenCLManager::instance()->runKernel(KernelName(which), kBenchWidth, kBenchHeight, image.data(),
                                                 image.data(), 6, 6, &params, -1, 0.0f, 1.0f, true, true) != 0)
            state.SkipWithError("the run failed");
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(KernelName(which)) +
                   (MP_UI_GetCalcMode() == MP_CALCMODE_CPU ? " on the processor" : " on the device"));
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}

#ifdef VORNEL_BENCH_OPENCV_PHOTO
// range(0): threads. The green channel of the frame as one 16-bit plane.
void BM_OpenCVNonLocalMeans16(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    const std::vector<uint16_t> &frame = BenchPhotoRGB16();
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC1);
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x)
            src.at<uint16_t>(y, x) = frame[((size_t)y * kBenchWidth + x) * 3 + 1];
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC1, cv::Scalar::all(0));
    const std::vector<float> h = {2000.0f};
    for (auto _ : state) {
        cv::fastNlMeansDenoising(src, dst, h, 5, 7, cv::NORM_L1);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.total() * 2);
}

// range(0): threads. The whole frame, three 16-bit channels.
void BM_OpenCVNonLocalMeans16x3(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    std::vector<uint16_t> frame(BenchPhotoRGB16());
    const cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, frame.data());
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    const std::vector<float> h = {2000.0f};
    for (auto _ : state) {
        cv::fastNlMeansDenoising(src, dst, h, 5, 7, cv::NORM_L1);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.total() * 6);
}
#endif
} // namespace

BENCHMARK(BM_Processor)
    ->ArgsProduct({{kDenoiseDefault, kDenoiseQuality9, kSharpenDefault, kChromaDenoiseDefault, kChromaSharpenDefault},
                   {1, QThread::idealThreadCount()}})
    ->ArgNames({"kernel", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Device)
    ->Arg(kDenoiseDefault)
    ->Arg(kDenoiseQuality9)
    ->Arg(kSharpenDefault)
    ->ArgName("kernel")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV_PHOTO
BENCHMARK(BM_OpenCVNonLocalMeans16)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OpenCVNonLocalMeans16x3)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

} // namespace bench_hd_lum_filter
