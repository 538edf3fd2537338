// The selective painter's Details and Sharpen over a full mask on a 24 MP
// photo, through the effect frame (their luminance maps and, for Details,
// its blur included), against the engine's banded RGB16 copy of the image
// (BM_BandedCopy, the program's shared baseline).
#include "bench/BenchSupport.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPStandardEffects.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_sp_standard
{
namespace
{

void RunSlot(benchmark::State &state, int slot)
{
    BenchEnsureEngine();
    MP_RegisterSPStandardEffects();
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    std::vector<uint16_t> destination(photo.size());
    std::vector<uint16_t> mask(size_t(kBenchWidth) * kBenchHeight, 65535);
    SSePa_CalcParams p;
    p.iWidth = kBenchWidth;
    p.iHeight = kBenchHeight;
    p.iMaskWidth = kBenchWidth;
    p.iMaskHeight = kBenchHeight;
    p.pSeriesImage = photo.data();
    p.pSource = photo.data();
    p.pDestination = destination.data();
    p.pSTD_Mask[slot] = mask.data();
    p.iSTD_Active[slot] = 1;
    p.fSTD_Intensity[slot] = 0.7f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CalcSPEffectsFrame(&p, MP_SP_FAMILY_STANDARD));
}

void BM_Details(benchmark::State &state) { RunSlot(state, 8); }
void BM_Sharpen(benchmark::State &state) { RunSlot(state, 6); }

BENCHMARK(BM_Details)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Sharpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

} // namespace bench_sp_standard
