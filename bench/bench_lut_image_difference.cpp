// Learning a LUT look from an image pair (ImageDifferenceLut: one full pass
// and 26 darkened passes over a 24-megapixel series image and its result,
// counted into a 64^3 grid) against one plain pass that reads both images
// and sums them, in bands at the same thread counts. The ratio is the price
// of the 27 grid passes over the bare memory traffic.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "postprocessing/dock/LutImageDifference.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace bench_lut_image_difference
{
namespace
{
// The result: the photo frame with its channels turned and darkened, so
// the learnt mapping is not the identity.
const std::vector<uint16_t> &ResultImage()
{
    static const std::vector<uint16_t> result = [] {
        const std::vector<uint16_t> &photo = BenchPhotoRGB16();
        std::vector<uint16_t> out(photo.size());
        for (size_t i = 0; i < photo.size(); i += 3)
        {
            out[i] = uint16_t(photo[i + 1] * 7 / 8);
            out[i + 1] = photo[i + 2];
            out[i + 2] = uint16_t(photo[i] / 2 + 8000);
        }
        return out;
    }();
    return result;
}

void BM_ImageDifferenceLut(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads(int(state.range(0)));
    const uint16_t *series = BenchPhotoRGB16().data();
    const uint16_t *result = ResultImage().data();
    std::vector<float> table(size_t(3) * kDifferenceLutSize * kDifferenceLutSize * kDifferenceLutSize);
    bool made = true;
    {
        CQuietStdout quiet;
        for (auto _ : state)
        {
            made = made && ImageDifferenceLut(series, result, kBenchWidth, kBenchHeight, table.data(), {});
            benchmark::DoNotOptimize(table.data());
        }
    }
    if (!made)
        state.SkipWithError("no look");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBenchValues) * 2 * 2);
}

struct SSumBlock : KernelJobBlock
{
    const uint16_t *a = nullptr;
    const uint16_t *b = nullptr;
    uint64_t *sums = nullptr;
};

void JobSumBoth(MP_Job job)
{
    const SSumBlock &block = job.blockAs<SSumBlock>();
    const size_t rowValues = size_t(kBenchWidth) * 3;
    uint64_t sum = 0;
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        const uint16_t *a = block.a + size_t(y) * rowValues;
        const uint16_t *b = block.b + size_t(y) * rowValues;
        for (size_t i = 0; i < rowValues; ++i)
            sum += uint32_t(a[i]) + b[i];
    }
    block.sums[job.band] = sum;
}

// Baseline: both images read once, in bands, each sample summed.
void BM_PlainPassBothImages(benchmark::State &state)
{
    BenchEnsureEngine();
    const int count = int(state.range(0));
    const CBenchThreads threads(count);
    std::vector<uint64_t> sums(size_t(count), 0);
    SSumBlock block;
    block.a = BenchPhotoRGB16().data();
    block.b = ResultImage().data();
    block.sums = sums.data();
    MP_Job job;
    job.block = &block;
    for (auto _ : state)
    {
        MP_RunBands(JobSumBoth, job, kBenchHeight, count);
        benchmark::DoNotOptimize(sums.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBenchValues) * 2 * 2);
}

BENCHMARK(BM_ImageDifferenceLut)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainPassBothImages)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

} // namespace bench_lut_image_difference
