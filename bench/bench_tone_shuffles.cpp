// Posterize and solarize on a 24-megapixel RGB16 frame, in place as the
// pipeline runs them, against a plain copy of the same buffer; the adaptive
// black and white at radius 50 (the pipeline's loop step for it) against
// OpenCV's median filter of the 8-bit luminance with the same window, where
// OpenCV is found. One thread and all threads.
#include "bench/BenchSupport.h"
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_tone_shuffles
{
namespace
{
constexpr int kRadius = 50;
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

MP_Params sliderRecord(float value)
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = value;
    p.p[1][1] = 100.0f;
    return p;
}

// Radius 50 with the kernel runner's loop step and window widths, the white
// point at the median, the mask at 1.
MP_Params blackWhiteRecord()
{
    MP_Params p = BenchTonemapRecord();
    std::fill(&p.p[0][0], &p.p[0][0] + sizeof p.p / sizeof(float), 0.0f);
    p.p[0][0] = (float)kRadius / 500.0f;
    p.p[1][0] = 0.5f;
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[MP_BLACKWHITE_MASK_ROW]);
    p.p[3][1] = 100.0f;
    MP_calcKernelWidths(kRadius, &p);
    return p;
}

// range(0): threads.
void BM_Posterize(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelPosterize, sliderRecord(0.48f), (int)state.range(0));
}

// range(0): threads.
void BM_ColorSolarize(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelColorSolarize, sliderRecord(0.2f), (int)state.range(0));
}

// range(0): threads.
void BM_BlackWhiteRadius50(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelBlackWhite, blackWhiteRecord(), (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads. The median of the 8-bit luminance over a 101 x 101
// window: the closest established filter to a local quantile threshold.
void BM_OpenCVMedianBlurLuminance101(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    cv::Mat luminance(kBenchHeight, kBenchWidth, CV_8UC1);
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x) {
            const uint16_t *px = &photo[((size_t)y * kBenchWidth + x) * 3];
            luminance.at<uint8_t>(y, x) = (uint8_t)((4898 * px[0] + 9617 * px[1] + 1867 * px[2]) >> 22);
        }
    cv::Mat median(kBenchHeight, kBenchWidth, CV_8UC1);
    for (auto _ : state) {
        cv::medianBlur(luminance, median, 2 * kRadius + 1);
        benchmark::ClobberMemory();
    }
}
#endif
} // namespace

BENCHMARK(BM_Posterize)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorSolarize)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlackWhiteRadius50)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVMedianBlurLuminance101)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace bench_tone_shuffles
