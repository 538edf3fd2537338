// The colour space conversion (a wide-gamut space to a narrower one, two
// fixed-point matrices) on a 24-megapixel photo-like RGB16 frame, run through
// OpenCLManager::runKernel as the RAW import runs it: on the processor at one
// and at all threads and on the OpenCL device (PoCL where there is no
// graphics device); against a plain copy of the same buffer and, where
// OpenCV is found, cv::transform with the product matrix on the 16-bit image.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_Params.h"

#include <benchmark/benchmark.h>

#include <QThread>

#if defined(VORNEL_BENCH_OPENCV)
#include <opencv2/core.hpp>
#endif

#include <algorithm>

namespace bench_color_space_conversion
{
namespace
{
const float kWideToXYZ[9] = {0.7977f, 0.1352f, 0.0313f, 0.2880f, 0.7119f, 0.0001f, 0.0f, 0.0f, 0.8249f};
const float kXYZToNarrow[9] = {3.1339f, -1.6169f, -0.4906f, -0.9788f, 1.9161f, 0.0335f, 0.0719f, -0.2290f, 1.4052f};

// range(0): threads on the processor, 0 the device.
void BM_Conversion(benchmark::State &state)
{
    MP_Params record = BenchPlainRecord();
    std::copy(kWideToXYZ, kWideToXYZ + 9, record.p[3]);
    std::copy(kXYZToNarrow, kXYZToNarrow + 9, record.p[4]);
    const bool device = state.range(0) == 0;
    RunManagerKernel(state, "MP_calcPixelColorSpaceConversion", record, device,
                     device ? QThread::idealThreadCount() : (int)state.range(0));
}

#if defined(VORNEL_BENCH_OPENCV)
void BM_OpenCVTransform(benchmark::State &state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    const cv::Mat first(3, 3, CV_32F, const_cast<float *>(kWideToXYZ));
    const cv::Mat second(3, 3, CV_32F, const_cast<float *>(kXYZToNarrow));
    const cv::Mat combined = second * first;
    cv::Mat dst;
    for (auto _ : state) {
        cv::transform(src, dst, combined);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 4);
}
BENCHMARK(BM_OpenCVTransform)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
} // namespace

BENCHMARK(BM_Conversion)
    ->Apply([](benchmark::internal::Benchmark *b) {
        BenchOneAndAllThreads(b);
        b->Arg(0); // the device
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_color_space_conversion
