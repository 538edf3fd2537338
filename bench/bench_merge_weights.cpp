// Merge weight kernels on a 24-megapixel exposure, against a plain copy of the
// same RGB16 buffer: the point entropy method (one table read per pixel), the
// two bilateral methods, the three-scale focus-stack map and the sampled
// colour-difference map, all at the largest radius (50), with the record
// completed as the kernel runner completes it (loop step, window widths).
#include "bench/BenchSupport.h"
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_merge_weights
{
namespace
{

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

void RunMergeWeights(benchmark::State &state, const char *name, Driver driver)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &src = BenchPhotoRGB16();
    std::vector<uint16_t> map((size_t)kBenchWidth * kBenchHeight);
    MP_Params params{};
    params.p[0][0] = 1.0f; // radius 50
    params.p[1][0] = 0.5f;
    params.p[2][0] = 0.5f;
    params.p[3][0] = 0.5f;
    params.p[5][0] = 1.0f;
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 2.0f;
    params.loopstep = 1;
    MP_CompleteKernelParams(*MP_FindKernel(name), kBenchWidth, kBenchHeight, params);
    state.counters["step"] = MP_calcLoopstep(params.loopstep, 50, &params);
    // One untimed run first, so the work memory has its pages mapped as in a
    // session that has run an operator before.
    driver(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(src.data()), map.data(), 6, 2, &params);
    for (auto _ : state) {
        if (driver(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(src.data()), map.data(), 6, 2, &params) !=
            MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)(kBenchValues * sizeof(uint16_t)));
}

void BM_FastHDRentropy(benchmark::State &state)
{
    RunMergeWeights(state, "MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy);
}
void BM_HDRquadriclinear(benchmark::State &state)
{
    RunMergeWeights(state, "MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear);
}
void BM_HDRlumentropy(benchmark::State &state)
{
    RunMergeWeights(state, "MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy);
}
void BM_HDRfocusstackpyramidmce(benchmark::State &state)
{
    RunMergeWeights(state, "MP_calcPixelHDRfocusstackpyramidmce", MP_calcPixelHDRfocusstackpyramidmce);
}
void BM_HDRfocusstackpsfrgb(benchmark::State &state)
{
    RunMergeWeights(state, "MP_calcPixelHDRfocusstackpsfrgb", MP_calcPixelHDRfocusstackpsfrgb);
}
} // namespace

BENCHMARK(BM_FastHDRentropy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HDRquadriclinear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HDRlumentropy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HDRfocusstackpyramidmce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HDRfocusstackpsfrgb)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_merge_weights
