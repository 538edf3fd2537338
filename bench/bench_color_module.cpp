// The colour module's layers on a 24-megapixel RGB16 frame, source into a
// separate destination as the colour window calls them, with 1 and 3 active
// layers, against a plain copy of the same buffer and against building one
// layer's selection table alone (value fall-off and 128^3 weights), which
// every layer pays once whatever the image size.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_ColorModuleLayers.h"
#include "engine/masks/MP_ColorModuleTables.h"
#include "engine/masks/MP_MaskEngineEntries.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace bench_color_module
{
namespace
{
// Soft selections covering reds, greens and a band of blues, each moved a
// little in hue, saturation, value and contrast.
void setLayer(SColorModuleCalcParams &p, int i)
{
    static const float hue[3][2] = {{0.9f, 0.1f}, {0.2f, 0.45f}, {0.55f, 0.7f}};
    p.iActive[i] = 1;
    p.fSrcHueMin[i] = hue[i][0];
    p.fSrcHueMax[i] = hue[i][1];
    p.fSrcSatMin[i] = 0.1f;
    p.fSrcSatMax[i] = 0.9f;
    p.fSrcVal[i] = 0.2f;
    p.fSrcSoftness[i] = 0.5f;
    p.fDstHue[i] = hue[i][0] + 0.05f;
    p.fDstSat[i] = 0.6f;
    p.fDstVal[i] = 0.25f;
    p.fDstSatContrast[i] = 0.6f;
    p.fDstValContrast[i] = 0.55f;
}

// range(0): threads.
void BM_CreateRGBTable(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchThreads threads((int)state.range(0));
    for (auto _ : state) {
        MP_CM_CreateValueLut(0.2f);
        MP_CM_CreateRGBTable(0.9f, 0.1f, 0.1f, 0.9f, 0.2f, 0.5f, 0);
        benchmark::ClobberMemory();
    }
}

// range(0): threads, range(1): active layers.
void BM_CalcCMEffects(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchThreads threads((int)state.range(0));
    const std::vector<uint16_t> &source = BenchPhotoRGB16();
    std::vector<uint16_t> destination(kBenchValues, 0);
    SColorModuleCalcParams p;
    p.iWidth = kBenchWidth;
    p.iHeight = kBenchHeight;
    p.pSource = source.data();
    p.pDestination = destination.data();
    for (int i = 0; i < (int)state.range(1); ++i)
        setLayer(p, i);
    for (auto _ : state) {
        MP_CM_CalcCMEffects(&p);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2 * 2);
}

void tableArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
}

void layerArgs(benchmark::internal::Benchmark *b)
{
    for (int threads : {1, QThread::idealThreadCount()})
        for (int layers : {1, 3})
            b->Args({threads, layers});
    b->ArgNames({"threads", "layers"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_CreateRGBTable)->Apply(tableArgs);
BENCHMARK(BM_CalcCMEffects)->Apply(layerArgs);

} // namespace bench_color_module
