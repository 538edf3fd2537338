// Retinex on a 24-megapixel RGB16 image against a plain copy of the same
// buffer: MP_calcPixelRetinex and MP_calcPixelLumRetinex with five scales
// (sigma 2 .. 127 at this size), at all threads. The recursive Gaussian's
// row pass over a 24-megapixel float plane at single scales shows that its
// cost does not grow with sigma; where OpenCV is found, its GaussianBlur of
// the same plane at the same sigma values is the yardstick (which grows).
#include "bench/BenchSupport.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapRetinex.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <benchmark/benchmark.h>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cstring>
#include <thread>
#include <vector>

namespace bench_retinex
{
namespace
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

void runRetinex(benchmark::State &state, Driver driver)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &src = BenchPhotoRGB16();
    std::vector<uint16_t> dst(src.size());
    MP_Params base;
    std::memset(&base, 0, sizeof(base));
    base.p[0][0] = 1.0f; // five scales
    base.p[1][0] = 0.8f;
    base.p[2][0] = 0.3f;
    for (int k = 0; k < 6; ++k) {
        base.p[5][2 * k] = 0.2f * (float)k;
        base.p[5][2 * k + 1] = 1.0f;
    }
    base.p[6][1] = 100.0f;
    base.lumr = 0.299f;
    base.lumg = 0.587f;
    base.lumb = 0.114f;
    for (auto _ : state) {
        MP_Params params = base;
        if (driver(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &params) !=
            MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

void BM_Retinex(benchmark::State &state)
{
    runRetinex(state, MP_calcPixelRetinex);
}

void BM_LumRetinex(benchmark::State &state)
{
    runRetinex(state, MP_calcPixelLumRetinex);
}

std::vector<float> &plane()
{
    static std::vector<float> p = [] {
        const std::vector<uint16_t> &src = BenchPhotoRGB16();
        std::vector<float> v((size_t)kBenchWidth * kBenchHeight);
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = (float)src[i * 3] / 256.0f + 1.0f;
        return v;
    }();
    return p;
}

// range(0): sigma. One thread, rows only: the per-sample cost.
void BM_RecursiveGaussRows(benchmark::State &state)
{
    const std::vector<float> &in = plane();
    std::vector<float> out(in.size()), forward(kBenchWidth + 3), backward(kBenchWidth + 3);
    SRecursiveGaussCoefs c;
    MP_calcRecursiveGaussCoefs(c, (float)state.range(0));
    for (auto _ : state) {
        for (int y = 0; y < kBenchHeight; ++y)
            MP_recursiveGaussLine(in.data() + (size_t)y * kBenchWidth, out.data() + (size_t)y * kBenchWidth,
                                  forward.data(), backward.data(), kBenchWidth, c);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)in.size());
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): sigma. One thread, the full 2-D blur (separable rows and columns).
void BM_OpenCVGaussianBlur(benchmark::State &state)
{
    cv::setNumThreads(1);
    cv::Mat src(kBenchHeight, kBenchWidth, CV_32F, plane().data());
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_32F);
    const double sigma = (double)state.range(0);
    for (auto _ : state) {
        cv::GaussianBlur(src, dst, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)src.total());
}
#endif
} // namespace

BENCHMARK(BM_Retinex)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LumRetinex)->Unit(benchmark::kMillisecond)->UseRealTime();
// The five scale sizes of a 24-megapixel image: 2 + 125 * (k / 4)^2.
BENCHMARK(BM_RecursiveGaussRows)->Arg(2)->Arg(9)->Arg(33)->Arg(72)->Arg(127)->Unit(benchmark::kMillisecond);
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVGaussianBlur)->Arg(2)->Arg(9)->Arg(33)->Arg(72)->Arg(127)->Unit(benchmark::kMillisecond);
#endif

} // namespace bench_retinex
