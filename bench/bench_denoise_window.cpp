// Colour clouds and banding on a 24-megapixel photo-like RGB16 frame at their
// default radius (clouds: slider 0.5, k0 250; banding: slider 1.0, k0 500),
// run through OpenCLManager::runKernel as the pipeline runs them: on the
// processor at one thread and at all threads, and on the OpenCL device (PoCL
// where there is no graphics device), against a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <memory>
#include <vector>

namespace bench_denoise_window
{
namespace
{
// The operator's defaults: radius, strength 0.5, mask curve flat at 1, layer
// method 0 at 100 %.
std::unique_ptr<MP_Params> Record(float radius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p->p[MP_DENOISE_WINDOW_CURVE_ROW][2 * i] = 0.2f * (float)i;
        p->p[MP_DENOISE_WINDOW_CURVE_ROW][2 * i + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    return p;
}

// range(0): 0 colour clouds, 1 banding; range(1): threads on the processor,
// 0 for the OpenCL device.
void BM_DenoiseWindow(benchmark::State &state)
{
    const bool clouds = state.range(0) == 0;
    const bool device = state.range(1) == 0;
    RunManagerKernel(state, clouds ? "MP_calcPixelColorClouds" : "MP_calcPixelDeNoiseBanding",
                     *Record(clouds ? 0.5f : 1.0f), device, device ? QThread::idealThreadCount() : (int)state.range(1));
}
} // namespace

BENCHMARK(BM_DenoiseWindow)
    ->ArgsProduct({{0, 1}, {1, QThread::idealThreadCount(), 0}})
    ->ArgNames({"banding", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace bench_denoise_window
