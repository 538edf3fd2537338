// Geometry kernels on a 24-megapixel RGB16 image, run in place as the
// pipeline calls them, at one thread and at all threads, against a plain copy
// of the same buffer and, where OpenCV was found at configure time, OpenCV's
// bilinear warps on CV_16UC3 (black outside):
// - MP_calcPixelRotate turning by 10 degrees about the centre, against
//   cv::warpAffine with the same turn and 1 / 0.9995 enlargement;
// - MP_calcPixelLensCorrection (pincushion at half strength) and
//   MP_calcPixelPerspective (converging verticals), against cv::remap with
//   the same mapping precomputed into float maps;
// - MP_calcPixelDissolve at its default 25 passes.
#include "bench/BenchSupport.h"
#include "engine/kernels/geometry/GeometryKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstring>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_geometry
{
namespace
{
constexpr float kDegrees = 10.0f;
constexpr float kLensStrength = 0.75f;   // pincushion, half way
constexpr float kPerspectiveTilt = 0.3f; // vertical slider

MP_Params BaseRecord(int comboRow)
{
    MP_Params base;
    std::memset(&base, 0, sizeof base);
    base.loopstep = 1;
    base.previewscalingfactor = 1.0f;
    base.p[comboRow][1] = 100.0f; // layer opacity: the plain worker
    return base;
}

MP_Params LensRecord()
{
    MP_Params base = BaseRecord(2);
    base.p[0][0] = kLensStrength;
    base.p[1][0] = base.p[1][1] = 0.5f;
    return base;
}

MP_Params PerspectiveRecord()
{
    MP_Params base = BaseRecord(4);
    base.p[0][0] = kPerspectiveTilt;
    base.p[1][0] = 0.5f;
    base.p[3][0] = base.p[3][1] = 0.5f;
    return base;
}

// range(0): threads.
void BM_Rotate(benchmark::State &state)
{
    MP_Params base = BaseRecord(4);
    base.p[0][0] = 0.5f + kDegrees / 360.0f; // the angle slider spans 360 degrees
    base.p[1][0] = 0.5f;                     // no twist
    base.p[3][0] = base.p[3][1] = 0.5f;
    RunDriverInPlace(state, MP_calcPixelRotate, base, (int)state.range(0));
}

// range(0): threads.
void BM_LensCorrection(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelLensCorrection, LensRecord(), (int)state.range(0));
}

void BM_Perspective(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelPerspective, PerspectiveRecord(), (int)state.range(0));
}

void BM_Dissolve(benchmark::State &state)
{
    MP_Params base = BaseRecord(3);
    base.p[0][0] = 0.505f; // 25 passes
    base.p[1][0] = 0.5f;
    base.p[2][0] = 0.25f;
    RunDriverInPlace(state, MP_calcPixelDissolve, base, (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads.
void BM_OpenCVWarpAffine(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(0.5f * kBenchWidth, 0.5f * kBenchHeight), kDegrees,
                                                 1.0 / 0.9995);
    for (auto _ : state) {
        cv::warpAffine(src, dst, turn, dst.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}

// The kernels' source positions in double precision (BenchSupport).
void LensPosition(int x, int y, float &sx, float &sy)
{
    BenchLensPosition(kLensStrength, x, y, sx, sy);
}

void PerspectivePosition(int x, int y, float &sx, float &sy)
{
    BenchPerspectivePosition(kPerspectiveTilt, x, y, sx, sy);
}

void BM_OpenCVRemap(benchmark::State &state, void (*position)(int, int, float &, float &))
{
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    cv::Mat mapX(kBenchHeight, kBenchWidth, CV_32FC1), mapY(kBenchHeight, kBenchWidth, CV_32FC1);
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x)
            position(x, y, mapX.at<float>(y, x), mapY.at<float>(y, x));
    for (auto _ : state) {
        cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}

void BM_OpenCVRemapLens(benchmark::State &state)
{
    BM_OpenCVRemap(state, LensPosition);
}

void BM_OpenCVRemapPerspective(benchmark::State &state)
{
    BM_OpenCVRemap(state, PerspectivePosition);
}
#endif

void threads(benchmark::internal::Benchmark *b)
{
    for (int t : {1, QThread::idealThreadCount()})
        b->Arg(t);
    b->ArgName("threads");
}
} // namespace

BENCHMARK(BM_Rotate)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LensCorrection)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Perspective)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dissolve)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVWarpAffine)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVRemapLens)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVRemapPerspective)->Apply(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace bench_geometry
