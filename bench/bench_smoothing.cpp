// MP_calcPixelGaussSmooth on a 24-megapixel RGB16 image at the radius
// slider's default (10 %, blur size 96) and at 100 % (blur size 1920): the
// running-sum box blur costs the same at any radius. Run in place as the
// pipeline calls it, at one thread and at all threads, against a plain copy
// of the same buffer and, where OpenCV was found at configure time, four
// cv::blur passes of the same per-pass radius on CV_16UC3 (the same
// approximation of a Gaussian). The colour variant, neon light and vignette
// reduction run at their defaults at all threads. The grain kernels run at
// one and at all threads: add grain at its defaults, fractal grain at its
// default 25 octaves, analog grain at the largest grain size on a synthetic
// 64 x 64 texture.
#include "bench/BenchSupport.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_smoothing
{
namespace
{
// Sliders in percent (range arguments are integers).
MP_Params gaussRecord(int percent)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.p[0][0] = (float)percent * 0.01f;
    p.p[1][1] = 100.0f; // layer opacity: the plain worker
    return p;
}

// range(0): radius slider in percent, range(1): threads.
void BM_GaussSmooth(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelGaussSmooth, gaussRecord((int)state.range(0)), (int)state.range(1));
    state.counters["blur_size"] = MP_OpBlurSize(kBenchWidth, kBenchHeight, (float)state.range(0) * 0.01f);
}

void BM_GaussSaturationSmooth(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelGaussSaturationSmooth, gaussRecord(25), QThread::idealThreadCount());
}

void BM_NeonLight(benchmark::State &state)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.1f;
    p.p[3][2] = 1.0f;
    p.p[3][3] = 0.2f;
    p.p[3][4] = 0.2f;
    p.p[4][1] = 100.0f;
    RunDriverInPlace(state, MP_calcPixelNeonLight, p, QThread::idealThreadCount());
}

void BM_ReduceVignette(benchmark::State &state)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.251f; // six iterations
    p.p[2][1] = 100.0f;
    RunDriverInPlace(state, MP_calcPixelReduceVignette, p, QThread::idealThreadCount());
}

// A grain record: luminance weights, a flat masking curve in `curveRow` and
// the layer opacity 100 % in `comboRow` (the plain worker).
MP_Params grainRecord(int curveRow, int comboRow)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    for (int i = 0; i < 6; ++i) {
        p.p[curveRow][2 * i] = 0.2f * (float)i;
        p.p[curveRow][2 * i + 1] = 1.0f;
    }
    p.p[comboRow][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_AddGrain(benchmark::State &state)
{
    MP_Params p = grainRecord(2, 3);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.1f;
    RunDriverInPlace(state, MP_calcPixelAddGrain, p, (int)state.range(0));
}

void BM_FractalGrain(benchmark::State &state)
{
    MP_Params p = grainRecord(3, 4);
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5125f; // N = 25
    RunDriverInPlace(state, MP_calcPixelFractalGrain, p, (int)state.range(0));
}

void BM_AnalogGrain(benchmark::State &state)
{
    if (MP_GetTextureData(900) == nullptr) {
        BenchEnsureEngine();
        MP_UI_AllocTexture(900, 64, 64, 6, 0);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(900));
        for (int i = 0; i < 64 * 64 * 3; ++i)
            t[i] = (uint16_t)((i * 7919) & 0xFFFF);
    }
    MP_Params p = grainRecord(4, 6);
    p.p[1][0] = 0.125f;
    p.p[2][0] = 1.0f; // the largest grain
    p.p[3][0] = 0.5f;
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
    RunDriverInPlace(state, MP_calcPixelAnalogGrain, p, (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): radius slider in percent, range(1): threads. Four passes of the
// per-pass radius b / 4, edges repeated as the engine's blur does.
void BM_OpenCVFourBoxPasses(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(1));
    const int r = MP_OpBlurSize(kBenchWidth, kBenchHeight, (float)state.range(0) * 0.01f) / 4;
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat a(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    cv::Mat b(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    const cv::Size window(2 * r + 1, 2 * r + 1);
    for (auto _ : state) {
        cv::blur(src, a, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(a, b, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(b, a, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(a, b, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
#endif

void sliderAndThreads(benchmark::internal::Benchmark *b)
{
    for (int percent : {10, 100})
        for (int threads : {1, QThread::idealThreadCount()})
            b->Args({percent, threads});
    b->ArgNames({"slider_percent", "threads"});
}
} // namespace

BENCHMARK(BM_GaussSmooth)->Apply(sliderAndThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVFourBoxPasses)->Apply(sliderAndThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_GaussSaturationSmooth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NeonLight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReduceVignette)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddGrain)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FractalGrain)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AnalogGrain)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_smoothing
