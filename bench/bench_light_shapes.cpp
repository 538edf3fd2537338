// The glow light shape on a 24-megapixel RGB16 image, in place as the
// pipeline calls it, at one thread and at all threads, against a plain copy of
// the same buffer: a 1000 x 1000 light texture (a soft disc) at the
// operator's defaults, so both composite passes, the placement, the rotation
// and the strong halo blur are all in the figure.
#include "bench/BenchSupport.h"
#include "engine/kernels/light/LightKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace bench_light_shapes
{
namespace
{
constexpr int kGlowSlot = 600;
constexpr int kTextureSize = 1000;

void installGlowTexture()
{
    if (MP_GetTextureData(kGlowSlot) != nullptr)
        return;
    MP_UI_AllocTexture(kGlowSlot, kTextureSize, kTextureSize, 3, 0);
    uint8_t *t = MP_GetTextureData(kGlowSlot);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            const float dx = (float)(x - kTextureSize / 2) / (kTextureSize / 2);
            const float dy = (float)(y - kTextureSize / 2) / (kTextureSize / 2);
            const float d = 1.0f - (dx * dx + dy * dy);
            const uint8_t v = d > 0.0f ? (uint8_t)(255.0f * d) : 0;
            uint8_t *texel = t + ((size_t)y * kTextureSize + x) * 3;
            texel[0] = v;
            texel[1] = (uint8_t)(v * 0.9f);
            texel[2] = (uint8_t)(v * 0.7f);
        }
}

// The definition's defaults: Typ 0, Größe 25 %, Winkel 0°, Intensität 75 %,
// hue and saturation in the middle, centred, flat mask, opacity 100 %.
MP_Params glowRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = p.p[5][0] = 0.5f;
    p.p[6][0] = p.p[6][1] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p.p[7][2 * i] = 0.2f * (float)i;
        p.p[7][2 * i + 1] = 1.0f;
    }
    p.p[8][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_StructureGlow(benchmark::State &state)
{
    BenchEnsureEngine();
    installGlowTexture();
    RunDriverInPlace(state, MP_calcPixelStructureGlow, glowRecord(), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_StructureGlow)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_light_shapes
