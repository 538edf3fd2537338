// The kaleidoscope and the abstract painting on a 24-megapixel RGB16 frame,
// in place as the pipeline runs them, at one thread and at all threads.
// Baselines: a plain copy of the same buffer and, where OpenCV was found, the
// textbook operations each one resembles: a mirror pass as cv::remap (the
// same sample map, bilinear, wrapped) followed by cv::max with the image,
// and 50 painting steps as 50 cv::dilate passes with a 3 x 3 square.
// The kaleidoscope runs at 3 and 4 corners (2 and 3 mirror passes, each time
// with the contrast stretch): the difference is the cost of one pass.
#include "bench/BenchSupport.h"
#include "engine/kernels/artistic/ArtisticKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstring>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_kaleidoscope_painting
{
namespace
{
// range(0) corners 3 or 4; no twist, no zoom, the default contrast, centred.
MP_Params kaleidoskopRecord(int corners)
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = (float)(corners - 3) / 13.0f;
    p.p[1][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[4][1] = 0.5f;
    p.p[5][1] = 100.0f;
    return p;
}

// The finest brush at full size: 50 steps, no smoothing.
MP_Params pointilizeRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 1.0f;
    p.p[2][1] = 100.0f;
    return p;
}

// range(0): corners; range(1): threads.
void BM_Kaleidoskop(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelKaleidoskop, kaleidoskopRecord((int)state.range(0)), (int)state.range(1));
}

// range(0): threads.
void BM_Pointilize50(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelPointilize, pointilizeRecord(), (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads. The mirror pass's sample map at 6 corners (one sector
// back), built once outside the timing.
void BM_OpenCVRemapMax(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    std::vector<uint16_t> image = BenchPhotoRGB16();
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, image.data());
    cv::Mat mapX(kBenchHeight, kBenchWidth, CV_32FC1), mapY(kBenchHeight, kBenchWidth, CV_32FC1);
    const float cx = kBenchWidth * 0.5f, cy = kBenchHeight * 0.5f;
    const float rotation = -2.0f * 3.1415927f / 6.0f - 3.1415927f / 2.0f;
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x) {
            const float dx = x - cx, dy = y - cy;
            const float d = std::sqrt(dx * dx + dy * dy) * 0.9995f;
            const float a = std::atan2(dy, dx) + rotation;
            mapX.at<float>(y, x) = cx - d * std::sin(a);
            mapY.at<float>(y, x) = d * std::cos(a) + cy;
        }
    cv::Mat sampled(kBenchHeight, kBenchWidth, CV_16UC3), dst(kBenchHeight, kBenchWidth, CV_16UC3);
    for (auto _ : state) {
        cv::remap(src, sampled, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_WRAP);
        cv::max(src, sampled, dst);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2 * 2);
}

// range(0): threads. 50 dilations of 3 x 3, alternating two images.
void BM_OpenCVDilate50(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    std::vector<uint16_t> image = BenchPhotoRGB16();
    cv::Mat a(kBenchHeight, kBenchWidth, CV_16UC3, image.data());
    cv::Mat b(kBenchHeight, kBenchWidth, CV_16UC3);
    const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            if (i % 2 == 0)
                cv::dilate(a, b, square);
            else
                cv::dilate(b, a, square);
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2 * 2);
}
#endif

} // namespace

BENCHMARK(BM_Kaleidoskop)
    ->ArgsProduct({{3, 4}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"corners", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Pointilize50)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVRemapMax)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVDilate50)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace bench_kaleidoscope_painting
