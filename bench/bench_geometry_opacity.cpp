// Geometry-set opacity of every pixel of a 24-megapixel image with all 32
// sets active, in row bands, against a plain copy of a float plane of the same
// size; the preparation of the 32 sets is timed on its own.
#include "bench/BenchSupport.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <memory>
#include <vector>

namespace bench_geometry_opacity
{
namespace
{
constexpr int kRow = 7;

struct OpacityBlock : KernelJobBlock
{
    float *out = nullptr;
};
OpacityBlock g_block;

void opacityRows(MP_Job job)
{
    float *out = job.blockAs<OpacityBlock>().out;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < kBenchWidth; ++x)
            out[(size_t)y * kBenchWidth + x] =
                MP_calcGeometryMethodOpacity(x, y, kBenchWidth, kBenchHeight, kRow, job.params);
}

// 32 overlapping sets spread over the image, alternately additive and subtractive.
std::unique_ptr<MP_Params> makeSets()
{
    auto params = std::make_unique<MP_Params>();
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) {
        float *s = &params->p[kRow][8 * i];
        s[0] = i % 3 == 2 ? 2.0f : 1.0f;
        s[1] = 0.15f + 0.01f * (i % 5);
        s[2] = 0.2f + 0.01f * (i % 7);
        s[3] = 0.3f;
        s[4] = 0.05f * (i % 8);
        s[5] = 0.8f;
        s[6] = 0.1f + 0.8f * (float)(i % 8) / 7.0f;
        s[7] = 0.1f + 0.8f * (float)(i / 8) / 3.0f;
    }
    return params;
}

void BM_PlainCopyFloatPlane(benchmark::State &state)
{
    const std::vector<float> plane((size_t)kBenchWidth * kBenchHeight, 0.5f);
    RunPlainCopy(state, plane.data(), plane.size() * sizeof(float));
}

void BM_GeometryOpacity32Sets(benchmark::State &state)
{
    const CBenchThreads threads(QThread::idealThreadCount());
    std::unique_ptr<MP_Params> params = makeSets();
    MP_prepareGeometrySets(kBenchWidth, kBenchHeight, kRow, params.get());
    std::vector<float> out((size_t)kBenchWidth * kBenchHeight);
    g_block.out = out.data();
    MP_Job job;
    job.block = &g_block;
    job.params = params.get();
    for (auto _ : state) {
        MP_RunBandsDefault(opacityRows, job, kBenchHeight);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)out.size() * 4);
}

void BM_PrepareGeometry32Sets(benchmark::State &state)
{
    const CBenchThreads threads(QThread::idealThreadCount());
    const std::unique_ptr<MP_Params> pristine = makeSets();
    auto params = std::make_unique<MP_Params>();
    for (auto _ : state) {
        state.PauseTiming();
        *params = *pristine; // a record is prepared once
        state.ResumeTiming();
        MP_prepareGeometrySets(kBenchWidth, kBenchHeight, kRow, params.get());
    }
}
} // namespace

BENCHMARK(BM_PlainCopyFloatPlane)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GeometryOpacity32Sets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrepareGeometry32Sets)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_geometry_opacity
