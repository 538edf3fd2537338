// The gradient HD sharpen and soften on a 24-megapixel RGB16 image at their
// defaults, in place as the pipeline calls them, against a plain copy of the
// same buffer: the whole drivers, their own stages (gradient map and mix)
// timed apart from the local contrast they run, and the local contrast alone
// at its default radius.
#include "bench/BenchSupport.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/contrast/GradientHD.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace bench_gradient_hd
{
namespace
{
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// The record as the kernel runner completes it at full scale.
MP_Params baseRecord()
{
    MP_Params p = BenchPlainRecord();
    p.loopstep = 1;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 0.9f * 0.65f * 17.5f;
    return p;
}

// The pair's defaults: radius 0.125 (R = 6), "Konturen" 0.5, "Stärke" 0.75.
MP_Params gradientRecord()
{
    MP_Params p = baseRecord();
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    p.p[3][0] = 0.223f;
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[4]);
    p.p[5][1] = 100.0f;
    MP_calcKernelWidths(6, &p);
    return p;
}

// Local contrast at its defaults: radius 0.5 (k = 250 before the loop step),
// strength 0.5.
MP_Params contrastRecord()
{
    MP_Params p = baseRecord();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[2]);
    p.p[3][1] = 100.0f;
    MP_calcKernelWidths(250, &p);
    return p;
}

// range(0): threads.
void BM_GradientHDSharpen(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelGradientHDSharpen, gradientRecord(), (int)state.range(0));
}

void BM_GradientSoften(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelGradientSoften, gradientRecord(), (int)state.range(0));
}

void BM_GradientLocalContrast(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelLocalContrast, contrastRecord(), (int)state.range(0));
}

// The gradient map and the plain mix alone, with a ready local-contrast
// image. range(0): soften (0 or 1), range(1): threads.
void BM_GradientMapAndMix(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchThreads threads((int)state.range(1));
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    const size_t pixels = (size_t)kBenchWidth * kBenchHeight;
    std::vector<uint16_t> image(photo), effect(photo), map(pixels);
    std::vector<float> plane(pixels);
    for (uint16_t &v : effect)
        v = (uint16_t)(v / 2 + 1000);
    const MP_Params base = gradientRecord();
    auto params = std::make_unique<MP_Params>(base);
    auto block = std::make_unique<SGradientHDBlock>();
    block->width = kBenchWidth;
    block->height = kBenchHeight;
    block->source = photo.data();
    block->target = image.data();
    block->effect = effect.data();
    block->luminancePlane = plane.data();
    block->map = map.data();
    for (auto _ : state) {
        MP_runGradientMapStage(state.range(0) != 0, *block, params.get());
        MP_runGradientMixStage(*block, params.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)(pixels * 6 * 3));
}

void oneAndAllThreads(benchmark::internal::Benchmark *b)
{
    for (int threads : {1, QThread::idealThreadCount()})
        b->Arg(threads);
}

void bothAndThreads(benchmark::internal::Benchmark *b)
{
    for (int soften : {0, 1})
        for (int threads : {1, QThread::idealThreadCount()})
            b->Args({soften, threads});
}
} // namespace

BENCHMARK(BM_GradientHDSharpen)->Apply(oneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientSoften)->Apply(oneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientMapAndMix)->Apply(bothAndThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientLocalContrast)->Apply(oneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_gradient_hd
