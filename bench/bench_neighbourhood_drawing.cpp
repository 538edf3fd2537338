// The neighbourhood drawing operators on a 24-megapixel photograph-like RGB16
// frame, through the OpenCL manager as the pipeline runs them:
// - MP_calcPixelOilpaint at its default radius (slider 0.25: 125 pixels, on
//   the loop-step grid the runner sets) and MP_calcPixelPencilPaint (radius
//   25 at full size) on the processor at one thread and at all threads,
//   against a plain copy of the same buffer and, where OpenCV was found at
//   configure time, cv::boxFilter over the same window sizes on the 16-bit
//   RGB frame (a mean with none of the kernels' per-neighbour work);
// - MP_calcPixelPencilPaint and MP_calcPixelComicPaint on the device (PoCL's
//   processor device where there is no graphics device) against the
//   processor at all threads.
#include "bench/BenchSupport.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/core/MP_Params.h"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_neighbourhood_drawing
{
namespace
{
// range: 0 oil painting, 1 pencil drawing, 2 comic style.
MP_Params Record(int which)
{
    MP_Params p = BenchPlainRecord();
    switch (which) {
    case 0:
        p.p[0][0] = 0.25f; // radius 125
        p.p[MP_OILPAINT_COMBO_ROW][1] = 100.0f;
        break;
    case 1:
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f;
        for (int i = 0; i < 6; ++i) {
            p.p[MP_PENCIL_MASK_ROW][2 * i] = 0.2f * (float)i;
            p.p[MP_PENCIL_MASK_ROW][2 * i + 1] = 1.0f;
        }
        p.p[MP_PENCIL_COMBO_ROW][1] = 100.0f;
        break;
    default:
        p.p[0][0] = 0.5f; // radius 25
        p.p[1][0] = 0.2f;
        p.p[2][0] = 0.15f;
        p.p[3][0] = 0.48f;
        p.p[MP_COMIC_INK_ROW][2] = p.p[MP_COMIC_INK_ROW][3] = p.p[MP_COMIC_INK_ROW][4] = 0.01f;
        p.p[MP_COMIC_COMBO_ROW][1] = 100.0f;
        break;
    }
    return p;
}

const char *const kKernels[] = {"MP_calcPixelOilpaint", "MP_calcPixelPencilPaint", "MP_calcPixelComicPaint"};

// range(0): the operator; range(1): threads.
void BM_DrawingProcessor(benchmark::State &state)
{
    const int which = (int)state.range(0);
    RunManagerKernel(state, kKernels[which], Record(which), false, (int)state.range(1));
}

// range(0): the operator (1 or 2).
void BM_DrawingDevice(benchmark::State &state)
{
    const int which = (int)state.range(0);
    RunManagerKernel(state, kKernels[which], Record(which), true, (int)std::thread::hardware_concurrency());
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): window radius; range(1): threads.
void BM_OpenCVBoxFilter(benchmark::State &state)
{
    const int r = (int)state.range(0);
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst;
    cv::setNumThreads((int)state.range(1));
    for (auto _ : state) {
        cv::boxFilter(src, dst, -1, cv::Size(2 * r + 1, 2 * r + 1));
        benchmark::DoNotOptimize(dst.data);
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 4);
}

void OpenCVArgs(benchmark::internal::Benchmark *b)
{
    const int all = (int)std::thread::hardware_concurrency();
    for (const int r : {125, 25})
        for (const int t : {1, all})
            b->Args({r, t});
}
#endif

void ProcessorArgs(benchmark::internal::Benchmark *b)
{
    const int all = (int)std::thread::hardware_concurrency();
    for (const int which : {0, 1})
        for (const int t : {1, all})
            b->Args({which, t});
    b->Args({2, all});
}
} // namespace

BENCHMARK(BM_DrawingProcessor)->Apply(ProcessorArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVBoxFilter)->Apply(OpenCVArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_DrawingDevice)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace bench_neighbourhood_drawing
