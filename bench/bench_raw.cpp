// The camera-image kernels on a 24-megapixel frame: the combined pre-pass
// against a plain copy of the same buffer, and the RAW geometry correction
// with lens, rotation and keystone set against, where OpenCV is available,
// its remap with a precomputed map of the same size (the map built outside
// the timing, so remap does only the sampling).
#include "bench/BenchSupport.h"
#include "engine/kernels/raw/RawGeometry.h"
#include "engine/kernels/raw/RawKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#if VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_raw
{
namespace
{

// The braces zero the whole record, so every slot not set here reaches the kernel as 0.
MP_Params PrePassRecord()
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.9f;
    p.p[2][1] = 1.0f;
    p.p[2][2] = 1.1f;
    // The index 4 * i gives slots 0, 4 and 8, the diagonal of a 3 x 3 matrix stored row after row,
    // so rows 3 and 4 both start as an identity.
    for (int i = 0; i < 3; ++i) {
        p.p[3][4 * i] = 1.0f;
        p.p[4][4 * i] = 1.0f;
    }
    // One value off the diagonal, so that row 3 is no longer an identity.
    p.p[3][1] = 0.05f;
    return p;
}

// Both the kernel and the remap map are built from this record, which keeps the two timings
// comparable: a value changed here changes both.
MP_Params GeometryRecord()
{
    MP_Params p{};
    for (int row = 0; row < 10; ++row)
        for (int slot = 0; slot < 4; ++slot)
            p.p[row][slot] = 0.5f;
    p.p[0][0] = 0.7f; // lens
    p.p[3][0] = 0.6f; // rotation
    p.p[4][0] = 0.0f;
    p.p[8][0] = 0.0f;
    p.p[9][0] = 0.4f; // horizontal keystone
    return p;
}

void BM_CombinedPrePass(benchmark::State &state)
{
    BenchEnsureEngine();
    std::vector<uint16_t> src = BenchPhotoRGB16();
    std::vector<uint16_t> dst(kBenchValues);
    MP_Params params = PrePassRecord();
    for (auto _ : state) {
        if (MP_calcPixelCombinedPrePass(kBenchWidth, kBenchHeight, src.data(), dst.data(), 6, 6, &params) !=
            MP_SUCCESS)
            state.SkipWithError("pre-pass failed");
        // Nothing reads dst afterwards; the clobber makes the compiler treat its contents as
        // observed.
        benchmark::ClobberMemory();
    }
    // Counts one buffer per iteration, not read plus write: 24 million pixels at 6 bytes are about
    // 144 MB.
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues * sizeof(uint16_t)));
}

void BM_RAWGeometry(benchmark::State &state)
{
    BenchEnsureEngine();
    std::vector<uint16_t> src = BenchPhotoRGB16();
    std::vector<uint16_t> dst(kBenchValues);
    MP_Params params = GeometryRecord();
    for (auto _ : state) {
        if (MP_calcPixelRAWGeometry(kBenchWidth, kBenchHeight, src.data(), dst.data(), 6, 6, &params) != MP_SUCCESS)
            state.SkipWithError("geometry failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues * sizeof(uint16_t)));
}

#if VORNEL_BENCH_OPENCV
void BM_OpenCVRemap(benchmark::State &state)
{
    const MP_Params params = GeometryRecord();
    const SRawGeometry g = MP_rawGeometryFromParams(params, kBenchWidth, kBenchHeight);
    cv::Mat mapX(kBenchHeight, kBenchWidth, CV_32FC1), mapY(kBenchHeight, kBenchWidth, CV_32FC1);
    // Asks for the source position of each output pixel, the form remap expects. The factor passed
    // is p[4][0] + 1, here 0 + 1 = 1.
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x) {
            float xs, ys;
            // Without a source position both coordinates become -10. Bilinear sampling then reads
            // only columns and rows -10 and -9, all outside the picture, so the constant border
            // makes the pixel black.
            if (!MP_rawGeometryPosition(g, (float)x, (float)y, params.p[4][0] + 1.0f, xs, ys))
                xs = ys = -10.0f;
            mapX.at<float>(y, x) = xs;
            mapY.at<float>(y, x) = ys;
        }
    // This header wraps the shared photo without copying it. The cast is needed because the
    // constructor takes a non-const pointer; remap only reads from src.
    const cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3);
    for (auto _ : state) {
        // dst already has the right size and type, so remap reuses its memory and no allocation is
        // timed.
        cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues * sizeof(uint16_t)));
}
BENCHMARK(BM_OpenCVRemap)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

// Wall-clock time, because the default CPU time covers only the calling thread and would miss work
// done on others.
BENCHMARK(BM_CombinedPrePass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RAWGeometry)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_raw
