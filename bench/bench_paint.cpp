// The chalk drawing and the hatching on a 24-megapixel RGB16 frame at their
// defaults, in place as the pipeline calls them, against a plain copy of the
// same buffer, at one thread and at all threads. The chalk drawing's disc
// step, which dominates it, also runs alone on the frame's edge map (disc
// radius a = 90 at the default fineness); where OpenCV was found at configure
// time, a grey dilation of the same map with a disc of that radius gives a
// cost reference (a plain maximum of the map, without the falling profile
// and the per-pixel radius of the chalk discs).
#include "bench/BenchSupport.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_paint
{
namespace
{
constexpr float kDiscScale = 90.0f; // max(7, 6000 * 0.02) * ((1 - 0.5) * 0.5 + 0.5)

// The chalk operator's edge map of the photo frame at the default details:
// the mean absolute difference of the channel sum to the eight neighbours
// through max(0, x^e - 0.2) / 0.8 (on the unsmoothed frame).
const std::vector<uint16_t> &edgeMap()
{
    static const std::vector<uint16_t> map = [] {
        const std::vector<uint16_t> &photo = BenchPhotoRGB16();
        const int w = kBenchWidth, h = kBenchHeight;
        const float e = (1.0f - std::sqrt(0.75f)) * 0.65f + 0.25f;
        std::vector<uint16_t> g((size_t)w * h);
        auto sum = [&](int x, int y) {
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
            const uint16_t *p = photo.data() + ((size_t)y * w + x) * 3;
            return (int)p[0] + p[1] + p[2];
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int total = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        total += std::abs(sum(x, y) - sum(x + dx, y + dy));
                const float v = powf((float)((total >> 3) / 3) / 65535.0f, e) - 0.2f;
                g[(size_t)y * w + x] = (uint16_t)(std::max(0.0f, v) / 0.8f * 65535.0f);
            }
        return g;
    }();
    return map;
}

struct DiscBlock : KernelJobBlock
{
    const uint16_t *edges = nullptr;
    uint16_t *chalk = nullptr;
};

void discRows(MP_Job job)
{
    const DiscBlock &b = job.blockAs<DiscBlock>();
    MP_ChalkPaintStampDiscRows(b.edges, b.chalk, kBenchWidth, kBenchHeight, kDiscScale, job.y_begin, job.y_end);
}

// A 512 x 512 chalk texture in every chalk slot, as loaded.
void installChalkTextures()
{
    for (int slot = MP_CHALKPAINT_FIRST_SLOT; slot <= MP_CHALKPAINT_LAST_SLOT; ++slot) {
        if (MP_GetTextureData(slot) != nullptr)
            continue;
        MP_UI_AllocTexture(slot, 512, 512, 3, 0);
        uint8_t *t = MP_GetTextureData(slot);
        for (int i = 0; i < 512 * 512 * 3; ++i)
            t[i] = (uint8_t)(128 + ((unsigned(i) * 7919u) >> 5) % 128);
    }
}

MP_Params chalkRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[1][0] = 0.75f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 1.0f;
    p.p[5][2] = 0.05f;
    p.p[5][3] = 0.25f;
    p.p[5][4] = 0.2f;
    p.p[6][1] = 100.0f;
    return p;
}

MP_Params hatchingRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.495f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.28f;
    p.p[3][0] = 0.5f;
    p.p[4][1] = 100.0f;
    return p;
}

void BM_ChalkPaint(benchmark::State &state)
{
    BenchEnsureEngine();
    installChalkTextures();
    RunDriverInPlace(state, MP_calcPixelChalkPaint, chalkRecord(), (int)state.range(0));
}

// range(0): threads; one band per thread, as the operator's passes cut it.
void BM_ChalkDiscStep(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(0));
    std::vector<uint16_t> chalk((size_t)kBenchWidth * kBenchHeight, 0);
    DiscBlock block;
    block.edges = edgeMap().data();
    block.chalk = chalk.data();
    MP_Job job;
    job.block = &block;
    for (auto _ : state) {
        MP_RunBands(discRows, job, kBenchHeight, (int)state.range(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)chalk.size() * 4);
}

void BM_Hatching(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelHatching, hatchingRecord(), (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
void BM_OpenCVDilateDisc(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    cv::Mat edges(kBenchHeight, kBenchWidth, CV_16UC1, const_cast<uint16_t *>(edgeMap().data()));
    cv::Mat out(kBenchHeight, kBenchWidth, CV_16UC1, cv::Scalar::all(0));
    const int r = (int)kDiscScale;
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * r + 1, 2 * r + 1));
    for (auto _ : state) {
        cv::dilate(edges, out, disc);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchWidth * kBenchHeight * 4);
}
#endif

void threadArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_ChalkPaint)->Apply(threadArgs);
BENCHMARK(BM_ChalkDiscStep)->Apply(threadArgs);
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVDilateDisc)->Apply(threadArgs);
#endif
BENCHMARK(BM_Hatching)->Apply(threadArgs);

} // namespace bench_paint
