// MP_BoxBlurByParams as the exposure series smooths a 24-megapixel weight map
// (two passes, a total radius of 12 % of the longer side), against a plain
// copy of a plane of the same size (BM_PlainPlaneCopy) and, where OpenCV is
// available, its boxFilter with the same window and replicated edges on one
// thread: the blur runs on one alignment thread per exposure.
#include "bench/BenchSupport.h"
#include "engine/runtime/blur/MP_BoxBlurByParams.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#if VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_weight_map_blur
{
namespace
{

constexpr float kTotalRadius = 0.12f * kBenchWidth; // 720
constexpr int kPasses = 2;
constexpr size_t kPlaneValues = size_t(kBenchWidth) * kBenchHeight;

const std::vector<int16_t> &WeightMap()
{
    // Signed values from the noise image: every sample varies.
    static const std::vector<int16_t> plane = [] {
        const std::vector<uint16_t> &noise = BenchNoiseRGB16();
        std::vector<int16_t> p(kPlaneValues);
        for (size_t i = 0; i < kPlaneValues; ++i)
            p[i] = (int16_t)(noise[i * 3] - 32768);
        return p;
    }();
    return plane;
}

void BM_BoxBlurByParams(benchmark::State &state)
{
    const std::vector<int16_t> &src = WeightMap();
    std::vector<int16_t> dst(kPlaneValues);
    MP_Params params{};
    params.p[0][0] = kTotalRadius;
    params.p[1][0] = (float)kPasses;
    for (auto _ : state) {
        if (MP_BoxBlurByParams(kBenchWidth, kBenchHeight, src.data(), dst.data(), 2, 2, &params) != MP_SUCCESS)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kPlaneValues * sizeof(int16_t)));
}

#if VORNEL_BENCH_OPENCV
void BM_OpenCVBoxFilter(benchmark::State &state)
{
    cv::setNumThreads(1);
    const cv::Mat src(kBenchHeight, kBenchWidth, CV_16S, const_cast<int16_t *>(WeightMap().data()));
    cv::Mat first(kBenchHeight, kBenchWidth, CV_16S), second(kBenchHeight, kBenchWidth, CV_16S);
    const int window = 2 * (int)(kTotalRadius / kPasses) + 1;
    for (auto _ : state) {
        cv::boxFilter(src, first, -1, cv::Size(window, window), cv::Point(-1, -1), true, cv::BORDER_REPLICATE);
        cv::boxFilter(first, second, -1, cv::Size(window, window), cv::Point(-1, -1), true, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kPlaneValues * sizeof(int16_t)));
}
BENCHMARK(BM_OpenCVBoxFilter)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

BENCHMARK(BM_BoxBlurByParams)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_weight_map_blur
