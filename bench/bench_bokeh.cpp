// MP_calcPixelBokehBlur on a 24-megapixel RGB16 image at its defaults
// (working scale 0.4, a 64-pixel aperture from a 64 x 64 disc texture), in
// place as the pipeline calls it, at one and at all threads; the bokeh light
// at its defaults at all threads. Baselines: a plain copy of the same buffer
// and, where OpenCV was found at configure time, the same three steps with
// OpenCV: an area resize to 0.4, cv::filter2D with a 64 x 64 disc kernel and
// a bilinear resize back (CV_16UC3).
#include "bench/BenchSupport.h"
#include "engine/kernels/lens/LensKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_bokeh
{
namespace
{
constexpr int kDisc = 64;

// A 64 x 64 disc in the first texture slot of each operator.
void installDisc()
{
    BenchEnsureEngine();
    for (int slot : {MP_BOKEH_BLUR_FIRST_SLOT, MP_BOKEH_LIGHT_FIRST_SLOT}) {
        if (MP_GetTextureData(slot) != nullptr)
            continue;
        MP_UI_AllocTexture(slot, kDisc, kDisc, 6, 0);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
        for (int y = 0; y < kDisc; ++y)
            for (int x = 0; x < kDisc; ++x) {
                const float dx = (float)x - 31.5f, dy = (float)y - 31.5f;
                const uint16_t v = dx * dx + dy * dy <= 32.0f * 32.0f ? 65535 : 0;
                t[(y * kDisc + x) * 3] = t[(y * kDisc + x) * 3 + 1] = t[(y * kDisc + x) * 3 + 2] = v;
            }
    }
}

MP_Params bokehRecord(float light)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = light;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[6][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_BokehBlur(benchmark::State &state)
{
    installDisc();
    RunDriverInPlace(state, MP_calcPixelBokehBlur, bokehRecord(0.25f), (int)state.range(0));
}

void BM_BokehLight(benchmark::State &state)
{
    installDisc();
    RunDriverInPlace(state, MP_calcPixelBokehLight, bokehRecord(0.625f), QThread::idealThreadCount());
}

#ifdef VORNEL_BENCH_OPENCV
void BM_OpenCVResizeDiscFilterResize(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    const int w = (int)(kBenchWidth * 0.4f), h = (int)(kBenchHeight * 0.4f);
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat small(h, w, CV_16UC3), blurred(h, w, CV_16UC3), out(kBenchHeight, kBenchWidth, CV_16UC3);
    cv::Mat disc(kDisc, kDisc, CV_32F, cv::Scalar::all(0));
    cv::circle(disc, cv::Point(kDisc / 2, kDisc / 2), kDisc / 2, cv::Scalar::all(1), cv::FILLED);
    disc /= cv::sum(disc)[0];
    for (auto _ : state) {
        cv::resize(src, small, small.size(), 0.0, 0.0, cv::INTER_AREA);
        cv::filter2D(small, blurred, -1, disc, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE);
        cv::resize(blurred, out, out.size(), 0.0, 0.0, cv::INTER_LINEAR);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
#endif
} // namespace

BENCHMARK(BM_BokehBlur)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVResizeDiscFilterResize)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_BokehLight)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_bokeh
