// The selective painter's colorize and composite over a full mask on a 24 MP
// photo, through the effect frame (curve fills included), plain and with a
// layer blend method, at one thread and at all threads, against the engine's
// banded RGB16 copy of the image (BM_BandedCopy, the program's shared
// baseline); and the composite and colorize on a brush square, where the
// per-call curve fills weigh more than the pixels.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPColourEffects.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace bench_sp_colour
{
namespace
{

struct Photo
{
    std::vector<uint16_t> destination, mask, picture;
    SSePa_CalcParams p;

    Photo()
    {
        BenchEnsureEngine();
        MP_RegisterSPColourEffects();
        const std::vector<uint16_t> &photo = BenchPhotoRGB16();
        destination.resize(photo.size());
        mask.assign(size_t(kBenchWidth) * kBenchHeight, 65535);
        // The photo upside down stands in for the composite picture.
        picture.assign(photo.rbegin(), photo.rend());
        p.iWidth = kBenchWidth;
        p.iHeight = kBenchHeight;
        p.iMaskWidth = kBenchWidth;
        p.iMaskHeight = kBenchHeight;
        p.pSeriesImage = photo.data();
        p.pSource = photo.data();
        p.pDestination = destination.data();
    }
};

// range(0): the layer method, range(1): threads.
void BM_Colorize(benchmark::State &state)
{
    const CBenchThreads threads((int)state.range(1));
    Photo photo;
    SSePa_CalcParams &p = photo.p;
    p.pCZ_Mask[0] = photo.mask.data();
    p.iCZ_Active[0] = 1;
    p.fCZ_Intensity[0] = 0.7f;
    p.iCZ_LayerFX[0] = static_cast<int>(state.range(0));
    p.fCZ_Red[0] = 0.9f;
    p.fCZ_Green[0] = 0.5f;
    p.fCZ_Blue[0] = 0.2f;
    p.fCZ_Luminance[0] = 0.7f;
    p.fCZ_Brightness[0] = 0.4f;
    p.fCZ_Contrast[0] = 0.6f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CalcSPEffectsFrame(&p, MP_SP_FAMILY_COLORIZE));
}

// range(0): the layer method, range(1): threads.
void BM_Composite(benchmark::State &state)
{
    const CBenchThreads threads((int)state.range(1));
    Photo photo;
    SSePa_CalcParams &p = photo.p;
    p.pCOM_Mask[0] = photo.mask.data();
    p.pCOM_Image[0] = photo.picture.data();
    p.iCOM_Active[0] = 1;
    p.fCOM_Intensity[0] = 0.7f;
    p.fCOM_Zoom[0] = 0.9f;
    p.fCOM_ScrollH[0] = 0.1f;
    p.iCOM_Tiling[0] = 1;
    p.fCOM_Luminance[0] = 1.2f;
    p.fCOM_Contrast[0] = 0.6f;
    p.fCOM_Saturation[0] = 0.6f;
    p.fCOM_Temperature[0] = 0.5f;
    p.fCOM_Aspect[0] = 1.0f;
    p.iCOM_LayerFX[0] = static_cast<int>(state.range(0));
    MP_CalcSPEffectsFrame(&p, MP_SP_FAMILY_COMPOSITE); // maps the work memory's pages
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CalcSPEffectsFrame(&p, MP_SP_FAMILY_COMPOSITE));
}

// range(0): 0 composite, 1 colorize; range(1): threads. The brush square of a
// stroke (size 0.1, about 140 x 140 pixels) in the middle of the photo.
void BM_BrushSquare(benchmark::State &state)
{
    const CBenchThreads threads((int)state.range(1));
    Photo photo;
    SSePa_CalcParams &p = photo.p;
    const bool composite = state.range(0) == 0;
    if (composite) {
        p.pCOM_Mask[0] = photo.mask.data();
        p.pCOM_Image[0] = photo.picture.data();
        p.iCOM_Active[0] = 1;
        p.fCOM_Intensity[0] = 0.7f;
        p.fCOM_Zoom[0] = 0.9f;
        p.iCOM_Tiling[0] = 1;
        p.fCOM_Luminance[0] = 1.2f;
        p.fCOM_Temperature[0] = 0.5f;
        p.fCOM_Aspect[0] = 1.0f;
    } else {
        p.pCZ_Mask[0] = photo.mask.data();
        p.iCZ_Active[0] = 1;
        p.fCZ_Intensity[0] = 0.7f;
        p.fCZ_Red[0] = 0.9f;
        p.fCZ_Green[0] = 0.5f;
        p.fCZ_Blue[0] = 0.2f;
        p.fCZ_Luminance[0] = 0.7f;
        p.fCZ_Brightness[0] = 0.4f;
        p.fCZ_Contrast[0] = 0.6f;
    }
    p.iPositionX = kBenchWidth / 2;
    p.iPositionY = kBenchHeight / 2;
    p.fBrushSize = 0.1f;
    const int family = composite ? MP_SP_FAMILY_COMPOSITE : MP_SP_FAMILY_COLORIZE;
    MP_CalcSPEffectsFrame(&p, family); // maps the work memory's pages
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CalcSPEffectsFrame(&p, family));
    state.SetLabel(composite ? "composite" : "colorize");
}

// The layer method (0 plain, 5 a blend method) at one and at all threads.
void layerArgs(benchmark::internal::Benchmark *b)
{
    for (int method : {0, 5})
        for (int threads : {1, QThread::idealThreadCount()})
            b->Args({method, threads});
    b->ArgNames({"method", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

// The composite also with hard light (13, blended in lanes like 0 and 5), HSV
// hue (50) and HSL hue (60), whose colour-model conversions run in lanes too,
// 30, which tests the whole pixel, 70, which takes an exponential per pixel,
// and 72, which takes one per channel.
void compositeArgs(benchmark::internal::Benchmark *b)
{
    for (int method : {0, 5, 13, 30, 50, 60, 70, 72})
        for (int threads : {1, QThread::idealThreadCount()})
            b->Args({method, threads});
    b->ArgNames({"method", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

BENCHMARK(BM_Colorize)->Apply(layerArgs);
BENCHMARK(BM_Composite)->Apply(compositeArgs);
BENCHMARK(BM_BrushSquare)
    ->ArgsProduct({{0, 1}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"family", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

} // namespace bench_sp_colour
