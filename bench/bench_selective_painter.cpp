// The selective painter on a 24-megapixel RGB16 frame, against a plain copy:
// the effect frame for a brush square (size 0.1) and for the whole image,
// with one mask of full size (its effect not counted: the frame's own cost
// of maps, region copy and scratch image), and the six-pass ("Konturiert")
// ambient light at softness 0.25, buffers prepared and released as a painter
// call does, against its six blurs alone (the same kernels on the same
// buffer).
#include "bench/BenchSupport.h"
#include "engine/masks/MP_AmbientLight.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/runtime/blur/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace bench_selective_painter
{
namespace
{
constexpr int kPasses = 6;
constexpr int kSoftness100 = 25;

// range(0): threads.
void BM_AmbientSixPasses(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchThreads threads((int)state.range(0));
    const std::vector<uint16_t> &before = BenchPhotoRGB16();
    std::vector<uint16_t> result(before.size());
    // One untimed call maps the work memory's pages, as in a session that
    // has painted before.
    MP_UpdateAutoAdaptBuffer(before.data(), kBenchWidth, kBenchHeight);
    MP_CalcAutoAdaptToImage(result.data(), MP_GetAutoAdaptDifferenceBuffer(), MP_GetAutoAdaptBlurBuffer(),
                            kBenchWidth, kBenchHeight, 0.5f, kPasses, kSoftness100);
    for (auto _ : state) {
        state.PauseTiming();
        // The effects' result: the frame darkened by a quarter.
        for (size_t i = 0; i < before.size(); ++i)
            result[i] = (uint16_t)(before[i] - before[i] / 4);
        state.ResumeTiming();
        MP_UpdateAutoAdaptBuffer(before.data(), kBenchWidth, kBenchHeight);
        MP_CalcAutoAdaptToImage(result.data(), MP_GetAutoAdaptDifferenceBuffer(), MP_GetAutoAdaptBlurBuffer(),
                                kBenchWidth, kBenchHeight, 0.5f, kPasses, kSoftness100);
        benchmark::ClobberMemory();
    }
}

// range(0): threads.
void BM_SixBlursAlone(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchThreads threads((int)state.range(0));
    std::vector<uint16_t> image = BenchPhotoRGB16();
    std::vector<uint16_t> temp(image.size(), 0);
    const int step = kSoftness100 * kBenchHeight;
    for (auto _ : state) {
        for (int i = 1; i <= kPasses; ++i)
            MP_MT_BlurRGB16Temp(step * i / kPasses / 100, 1, kBenchWidth, kBenchHeight, image.data(), image.data(), 6,
                                6, temp.data());
        benchmark::ClobberMemory();
    }
}

// range(0): threads, range(1): 1 for a brush square, 0 for the whole image.
void BM_EffectFrame(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchThreads threads((int)state.range(0));
    const std::vector<uint16_t> &source = BenchPhotoRGB16();
    std::vector<uint16_t> destination(source.size(), 0);
    std::vector<uint16_t> mask((size_t)kBenchWidth * kBenchHeight, 65535);
    SSePa_CalcParams p;
    p.iWidth = p.iMaskWidth = kBenchWidth;
    p.iHeight = p.iMaskHeight = kBenchHeight;
    p.pSeriesImage = p.pSource = source.data();
    p.pDestination = destination.data();
    p.pSTD_Mask[2] = mask.data();
    p.iSTD_Active[2] = 1;
    p.fSTD_Intensity[2] = 0.5f;
    if (state.range(1)) {
        p.iPositionX = kBenchWidth / 2;
        p.iPositionY = kBenchHeight / 2;
        p.fBrushSize = 0.1f;
    }
    MP_CalcSPEffectsFrame(&p, 31); // maps the work memory's pages
    for (auto _ : state) {
        MP_CalcSPEffectsFrame(&p, 31);
        benchmark::ClobberMemory();
    }
}

void frameArgs(benchmark::internal::Benchmark *b)
{
    for (int threads : {1, QThread::idealThreadCount()})
        for (int square : {1, 0})
            b->Args({threads, square});
    b->ArgNames({"threads", "square"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

void threadArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_EffectFrame)->Apply(frameArgs);
BENCHMARK(BM_AmbientSixPasses)->Apply(threadArgs);
BENCHMARK(BM_SixBlursAlone)->Apply(threadArgs);

} // namespace bench_selective_painter
