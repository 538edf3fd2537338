// The tone overlay and the firework on a 24-megapixel RGB16 image, in place as
// the pipeline calls it, at one thread and at all threads, against a plain
// copy of the same buffer, at the operators' defaults: a 1024 x 1024 tone
// texture (turned and sampled per pixel) and a 1024 x 1024 firework texture
// (turn, displaced placement, three composite passes and two blurs).
#include "bench/BenchSupport.h"
#include "engine/kernels/light/LightKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

namespace bench_texture_overlays
{
namespace
{
constexpr int kToneSlot = 140;
constexpr int kFireworkSlot = 720;
constexpr int kTextureSize = 1024;

void installTextures()
{
    if (MP_GetTextureData(kToneSlot) == nullptr) {
        MP_UI_AllocTexture(kToneSlot, kTextureSize, kTextureSize, 6, 0);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(kToneSlot));
        for (int y = 0; y < kTextureSize; ++y)
            for (int x = 0; x < kTextureSize; ++x) {
                uint16_t *texel = t + ((size_t)y * kTextureSize + x) * 3;
                texel[0] = (uint16_t)(x * 64);
                texel[1] = (uint16_t)(y * 64);
                texel[2] = (uint16_t)(32768 + (x ^ y) * 16);
            }
    }
    if (MP_GetTextureData(kFireworkSlot) == nullptr) {
        MP_UI_AllocTexture(kFireworkSlot, kTextureSize, kTextureSize, 3, 0);
        uint8_t *t = MP_GetTextureData(kFireworkSlot);
        for (int y = 0; y < kTextureSize; ++y)
            for (int x = 0; x < kTextureSize; ++x) {
                const bool spark = ((x * 7 + y * 13) % 29) == 0;
                uint8_t *texel = t + ((size_t)y * kTextureSize + x) * 3;
                texel[0] = spark ? 250 : 0;
                texel[1] = spark ? 200 : 0;
                texel[2] = spark ? 120 : 0;
            }
    }
}

MP_Params toneRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = p.p[4][0] = 0.5f;
    p.p[5][0] = p.p[6][0] = 0.1f;
    for (int i = 0; i < 6; ++i) {
        p.p[7][2 * i] = 0.2f * (float)i;
        p.p[7][2 * i + 1] = 1.0f;
    }
    p.p[8][1] = 100.0f;
    return p;
}

MP_Params fireworkRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = p.p[5][0] = 0.5f;
    p.p[6][0] = 0.5f;
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.25f;
    p.p[8][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_StructureTone(benchmark::State &state)
{
    BenchEnsureEngine();
    installTextures();
    RunDriverInPlace(state, MP_calcPixelStructureTone, toneRecord(), (int)state.range(0));
}

void BM_StructureFirework(benchmark::State &state)
{
    BenchEnsureEngine();
    installTextures();
    RunDriverInPlace(state, MP_calcPixelStructureFirework, fireworkRecord(), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_StructureTone)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureFirework)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_texture_overlays
