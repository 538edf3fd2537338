// The cost of the mask stages: MP_calcPixelMaskDeNoiseLumHD and
// MP_calcPixelMaskHDLumSharpen at their defaults against MP_calcPixelDeNoiseLumHD
// and MP_calcPixelHDLumSharpen with the same strength and quality, on a
// 24-megapixel RGB16 photo frame, in place as the pipeline runs them, at all
// threads. The difference is the luminance plane, the detail mask (measure,
// two stretches, a radius-5 blur) and the fixed-point blend. Baseline: a plain
// copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_Params.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bench_masked_hd_lum
{
namespace
{
enum
{
    kDeNoiseLumHD = 0,
    kMaskDeNoiseLumHD = 1,
    kHDLumSharpen = 2,
    kMaskHDLumSharpen = 3,
};

const char *const kNames[] = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelHDLumSharpen",
                              "MP_calcPixelMaskHDLumSharpen"};
const BenchDriver kDrivers[] = {MP_calcPixelDeNoiseLumHD, MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelHDLumSharpen,
                                MP_calcPixelMaskHDLumSharpen};

// The operators' defaults; the plain kernels have their curve, layer and
// geometry rows at 2, 3, 4, the masked ones at 7, 8, 9.
MP_Params Record(int which)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    const bool sharpen = which >= kHDLumSharpen;
    const bool masked = which == kMaskDeNoiseLumHD || which == kMaskHDLumSharpen;
    p.p[0][0] = sharpen ? 0.5f : 0.3f;
    p.p[1][0] = 0.223f;
    const int curveRow = masked ? 7 : 2;
    if (masked) {
        p.p[2][0] = 0.5f;                   // details
        p.p[3][0] = 0.1f;                   // smoothing 5 px
        p.p[4][0] = 0.5f;                   // no luminance addition
        p.p[5][0] = sharpen ? 0.0f : 1.0f;  // the denoise inverts by default
    }
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(spline, spline + 12, p.p[curveRow]);
    p.p[curveRow + 1][1] = 100.0f;
    return p;
}

// range(0): kernel.
void BM_Kernel(benchmark::State &state)
{
    BenchEnsureEngine();
    const int which = (int)state.range(0);
    std::vector<uint16_t> image(BenchPhotoRGB16());
    const MP_Params base = Record(which);
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base;
        state.ResumeTiming();
        if (kDrivers[which](kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6, &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)image.size() * 2);
    state.SetLabel(kNames[which]);
}
} // namespace

BENCHMARK(BM_Kernel)
    ->DenseRange(kDeNoiseLumHD, kMaskHDLumSharpen)
    ->ArgName("kernel")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_masked_hd_lum
