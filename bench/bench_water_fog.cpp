// Water reflection (column bands over every row, into a scratch image) and
// tilted fog (row bands with a wrapped texture) on a 24-megapixel RGB16 frame
// at one thread and at all threads, in place as the pipeline runs them,
// against a plain copy of the same buffer in the same run.
#include "bench/BenchSupport.h"
#include "engine/kernels/light/LightKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

namespace bench_water_fog
{
namespace
{
// Each operator's defaults from its definition entry, opacity 100 %.
MP_Params reflectionRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.5f;
    p.p[3][1] = 0.5f;
    p.p[4][1] = 100.0f;
    return p;
}

MP_Params fogRecord()
{
    MP_Params p = BenchPlainRecord();
    const float sliders[4] = {0.0f, 0.5f, 0.8f, 0.5f};
    for (int k = 0; k < 4; ++k)
        p.p[k][0] = sliders[k];
    p.p[4][0] = 0.1f;
    p.p[4][1] = 0.85f;
    p.p[4][2] = 0.9f;
    p.p[4][3] = 0.85f;
    for (int c = 0; c < 3; ++c)
        p.p[5][2 + c] = 0.9f;
    p.p[6][1] = 100.0f;
    return p;
}

// A synthetic 8-bit fog texture in the first fog slot.
void installFogTexture()
{
    if (MP_GetTextureData(MP_TILT_FOG_FIRST_SLOT) != nullptr)
        return;
    constexpr int kSize = 512;
    if (MP_UI_AllocTexture(MP_TILT_FOG_FIRST_SLOT, kSize, kSize, 3, 0) != 0)
        return;
    uint8_t *t = MP_GetTextureData(MP_TILT_FOG_FIRST_SLOT);
    for (int i = 0; i < kSize * kSize * 3; ++i)
        t[i] = (uint8_t)(100 + (i * 2654435761u >> 26));
}

void BM_Reflection(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelReflection, reflectionRecord(), (int)state.range(0));
}

void BM_TiltFog(benchmark::State &state)
{
    BenchEnsureEngine();
    installFogTexture();
    RunDriverInPlace(state, MP_calcPixelTiltFog, fogRecord(), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_Reflection)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TiltFog)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_water_fog
