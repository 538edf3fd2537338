// The light operators on a 24-megapixel RGB16 frame at one thread and at all
// threads, in place as the pipeline runs them, against a plain copy of the
// same buffer in the same run: the lightning flash (a single-threaded walk,
// two add stages and a float blur), the night sky stars (single-threaded
// star drawing, then the sky rows), the moon (disc, glow, composite), the
// time of day (plain worker, default hour and mask) and the lens flare.
#include "bench/BenchSupport.h"
#include "engine/kernels/light/LightKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

namespace bench_light
{
namespace
{
// Each operator's defaults from its definition entry, opacity 100 %.
MP_Params flashRecord()
{
    MP_Params p = BenchPlainRecord();
    const float sliders[6] = {0.25f, 0.75f, 0.20f, 0.5f, 0.5f, 0.0f};
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = sliders[k];
    p.p[6][0] = 0.5f;
    p.p[6][1] = 0.1f;
    p.p[6][2] = 0.5f;
    p.p[6][3] = 0.8f;
    p.p[7][2] = 0.31f;
    p.p[7][3] = 0.31f;
    p.p[7][4] = 0.35f;
    p.p[8][1] = 100.0f;
    return p;
}

MP_Params starsRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.15f;
    p.p[1][0] = 0.35f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[3][1] = 0.5f;
    p.p[4][2] = 0.2f;
    p.p[4][3] = 0.3f;
    p.p[4][4] = 0.5f;
    p.p[5][1] = 100.0f;
    return p;
}

MP_Params moonRecord()
{
    MP_Params p = BenchPlainRecord();
    const float sliders[5] = {0.2f, 0.5f, 0.8f, 0.25f, 0.2f};
    for (int k = 0; k < 5; ++k)
        p.p[k][0] = sliders[k];
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.2f;
    p.p[6][1] = 100.0f;
    return p;
}

// A synthetic 8-bit surface in the moon's slot, as the texture loading would
// leave one there.
void installMoonTexture()
{
    if (MP_GetTextureData(MP_MOON_TEXTURE_SLOT) != nullptr)
        return;
    constexpr int kSize = 256;
    if (MP_UI_AllocTexture(MP_MOON_TEXTURE_SLOT, kSize, kSize, 3, 0) != 0)
        return;
    uint8_t *t = MP_GetTextureData(MP_MOON_TEXTURE_SLOT);
    for (int i = 0; i < kSize * kSize * 3; ++i)
        t[i] = (uint8_t)(140 + (i * 2654435761u >> 27));
}

MP_Params daytimeRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.65f;
    const float mask[12] = {-0.01f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.01f, 1.0f};
    for (int k = 0; k < 12; ++k)
        p.p[1][k] = mask[k];
    p.p[2][1] = 100.0f;
    return p;
}

MP_Params lensFlareRecord()
{
    MP_Params p = BenchPlainRecord();
    const float sliders[5] = {0.6f, 0.5f, 0.5f, 0.15f, 0.2f};
    for (int k = 0; k < 5; ++k)
        p.p[k][0] = sliders[k];
    p.p[5][0] = 0.75f;
    p.p[5][1] = 0.35f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    p.p[7][1] = 100.0f;
    return p;
}

void BM_Flash(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelFlash, flashRecord(), (int)state.range(0));
}

void BM_Stars(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelStars, starsRecord(), (int)state.range(0));
}

void BM_Moon(benchmark::State &state)
{
    BenchEnsureEngine();
    installMoonTexture();
    RunDriverInPlace(state, MP_calcPixelMoon, moonRecord(), (int)state.range(0));
}

void BM_Daytime(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelDaytime, daytimeRecord(), (int)state.range(0));
}

void BM_LensFlare(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelLensFlare, lensFlareRecord(), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_Flash)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Stars)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Moon)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_Daytime)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LensFlare)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_light
