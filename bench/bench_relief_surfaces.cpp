// The relief and warp surfaces on a 24-megapixel photograph-like RGB16 frame,
// in place as the pipeline runs them:
// - MP_calcPixelWaxPaint at radius 50 (sliders 1 and 0.5, light at 0.4, 0.4)
//   at one thread and at all threads, against a plain copy of the same buffer
//   and, where OpenCV was found at configure time, cv::filter2D of the float
//   luminance plane with the two 101 x 101 slope kernels (the brute-force
//   slope estimate; the driver adds the light curve and the shading);
// - MP_calcPixelPlastics (radius 5) and MP_calcPixelWarp (length 0.1) through
//   the OpenCL manager, forced onto the processor and on the device (PoCL's
//   processor device where there is no graphics device).
#include "bench/BenchSupport.h"
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_relief_surfaces
{
namespace
{
MP_Params WaxRecord()
{
    MP_Params p = BenchPlainRecord();
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = 1.0f; // R 50
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.4f;
    p.p[2][1] = 0.4f;
    p.p[3][1] = 100.0f;
    MP_calcKernelWidths(50, &p); // as the dispatcher fills it
    return p;
}

// range(0): threads.
void BM_WaxPaint(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelWaxPaint, WaxRecord(), (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads. The two slope estimates over the footprint of radius 50.
void BM_OpenCVSlopeFilters(benchmark::State &state)
{
    const std::vector<uint16_t> &src = BenchPhotoRGB16();
    cv::Mat plane(kBenchHeight, kBenchWidth, CV_32F);
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x) {
            const uint16_t *px = &src[((size_t)y * kBenchWidth + x) * 3];
            plane.at<float>(y, x) = (float)((px[0] * 4898 + px[1] * 9617 + px[2] * 1867) >> 14) / 65535.0f;
        }
    const MP_Params p = WaxRecord();
    constexpr int R = 50;
    cv::Mat kx = cv::Mat::zeros(2 * R + 1, 2 * R + 1, CV_32F), ky = kx.clone();
    for (int j = -R; j <= R; ++j)
        for (int k = -p.lx[500 + j]; k <= p.lx[500 + j]; ++k) {
            if (k < -R || k > R)
                continue;
            kx.at<float>(j + R, k + R) = (k > 0 ? 1.0f : (k < 0 ? -1.0f : 0.0f)) * R / (float)(std::abs(k) + 1);
            ky.at<float>(j + R, k + R) = (j > 0 ? 1.0f : (j < 0 ? -1.0f : 0.0f)) * R / (float)(std::abs(j) + 1);
        }
    cv::setNumThreads((int)state.range(0));
    cv::Mat gx, gy;
    for (auto _ : state) {
        cv::filter2D(plane, gx, CV_32F, kx);
        cv::filter2D(plane, gy, CV_32F, ky);
        benchmark::DoNotOptimize(gx.data);
        benchmark::DoNotOptimize(gy.data);
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
#endif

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

// range(0): 0 the foil, 1 the warp; range(1): 1 on the device, 0 forced
// onto the processor. The label names the path the runner took.
void BM_RunKernel(benchmark::State &state)
{
    if (!DeviceReady()) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    const bool warp = state.range(0) == 1;
    const char *kernel = warp ? "MP_calcPixelWarp" : "MP_calcPixelPlastics";
    MP_Params base = BenchPlainRecord();
    base.kernel_exponent = 2.0f;
    if (warp) {
        base.p[0][0] = 0.1f;
        base.p[1][0] = 0.8f;
        base.p[2][0] = 0.5f;
        base.p[2][1] = 0.5f;
        for (int i = 0; i < 6; ++i) {
            base.p[MP_WARP_MASK_ROW][2 * i] = 0.2f * (float)i;
            base.p[MP_WARP_MASK_ROW][2 * i + 1] = 1.0f;
        }
        base.p[4][1] = 100.0f;
    } else {
        base.p[0][0] = 0.11f; // R 5
        base.p[1][0] = 0.6f;
        base.p[2][0] = 0.75f;
        base.p[2][1] = 0.25f;
        base.p[3][1] = 100.0f;
    }
    MP_UI_SetCalcForceMode(state.range(1) == 1 ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    std::vector<uint16_t> image(BenchPhotoRGB16());
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base;
        state.ResumeTiming();
        if (OpenCLManager::instance()->runKernel(kernel, kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6,
                                                 &params, -1, 0.0f, 1.0f, true, true) != 0)
            state.SkipWithError("the run failed");
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(kernel) +
                   (MP_UI_GetCalcMode() == MP_CALCMODE_CPU ? " on the processor" : " on the device"));
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
} // namespace

BENCHMARK(BM_WaxPaint)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVSlopeFilters)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_RunKernel)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_relief_surfaces
