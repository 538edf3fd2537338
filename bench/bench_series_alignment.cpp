// The series' alignment (displacement, rotation and zoom, one pass, no crop)
// of a 24-megapixel batch series of three exposures, the master and two
// moved copies, on 2 and 6 engine threads, against the same engine passes
// called directly on the same images with the same parallelism (one thread
// per exposure and step). The
// difference is what the orchestration costs: the re-exposures of the
// master, the reference bitmap, the worker pool and the preview rebuild.
// Each iteration starts from fresh copies of the images (not timed).
#include "bench/BenchFullSizeMode.h"
#include "bench/BenchSupport.h"
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace bench_series_alignment
{
namespace
{
constexpr int64_t kImagePixels = int64_t(kBenchWidth) * kBenchHeight;
constexpr float kPreviewMegapixels = 2.0f;
constexpr float kRadius = 0.5f;
constexpr float kQuality = 0.5f;
constexpr float kMinimumMatch = 0.9f;
// The two copies are the master moved by these offsets (edges repeated).
constexpr std::array<std::array<int, 2>, 2> kMoves = {{{6, -4}, {-5, 3}}};

std::vector<uint16_t> Moved(const std::vector<uint16_t> &source, int dx, int dy)
{
    std::vector<uint16_t> image(source.size());
    for (int y = 0; y < kBenchHeight; ++y) {
        const int sy = std::clamp(y - dy, 0, kBenchHeight - 1);
        for (int x = 0; x < kBenchWidth; ++x) {
            const int sx = std::clamp(x - dx, 0, kBenchWidth - 1);
            std::memcpy(&image[((size_t)y * kBenchWidth + x) * 3], &source[((size_t)sy * kBenchWidth + sx) * 3], 6);
        }
    }
    return image;
}

// The master turned by `degrees` about its centre (nearest pixel, edges
// repeated): a frame shot from a tilted hand.
std::vector<uint16_t> Turned(const std::vector<uint16_t> &source, double degrees)
{
    const double theta = degrees * 3.14159265358979 / 180.0, c = std::cos(theta), s = std::sin(theta);
    const double cx = kBenchWidth * 0.5, cy = kBenchHeight * 0.5;
    std::vector<uint16_t> image(source.size());
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            const int sx = std::clamp(int(std::floor(cx + c * px + s * py)), 0, kBenchWidth - 1);
            const int sy = std::clamp(int(std::floor(cy - s * px + c * py)), 0, kBenchHeight - 1);
            std::memcpy(&image[((size_t)y * kBenchWidth + x) * 3], &source[((size_t)sy * kBenchWidth + sx) * 3], 6);
        }
    return image;
}

// The master and two copies turned by these angles (degrees).
constexpr std::array<double, 2> kTurns = {0.5, -1.0};

const std::vector<std::vector<uint16_t>> &TurnedPictures()
{
    static const std::vector<std::vector<uint16_t>> pictures = [] {
        std::vector<std::vector<uint16_t>> p{BenchPhotoRGB16()};
        for (const double degrees : kTurns)
            p.push_back(Turned(BenchPhotoRGB16(), degrees));
        return p;
    }();
    return pictures;
}

// The three pictures every iteration starts from: master first.
const std::vector<std::vector<uint16_t>> &Pictures()
{
    static const std::vector<std::vector<uint16_t>> pictures = [] {
        std::vector<std::vector<uint16_t>> p{BenchPhotoRGB16()};
        for (const auto &move : kMoves)
            p.push_back(Moved(BenchPhotoRGB16(), move[0], move[1]));
        return p;
    }();
    return pictures;
}

struct SBatchSeries
{
    std::unique_ptr<CExposureSeries> series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
    std::vector<CExposure *> exposures; // owned by the series
    bool ready = true;

    SBatchSeries()
    {
        float pw = 0.0f, ph = 0.0f;
        MP_FitToMegapixels(float(kBenchWidth), float(kBenchHeight), kPreviewMegapixels, &pw, &ph);
        for (size_t i = 0; i < Pictures().size(); ++i) {
            auto *exposure = new CExposure();
            exposure->m_iWidth = kBenchWidth;
            exposure->m_iHeight = kBenchHeight;
            exposure->m_iPreviewWidth = unsigned(pw);
            exposure->m_iPreviewHeight = unsigned(ph);
            ready = exposure->Allocate() && ready;
            exposure->m_fAvgLuminance = 0.5f;
            exposure->m_bMaster = i == 0;
            exposures.push_back(exposure);
            series->AddBatchExposure(exposure);
        }
        series->m_pMaster = exposures[0];
    }

    void Reset(const std::vector<std::vector<uint16_t>> &pictures)
    {
        for (size_t i = 0; i < exposures.size(); ++i)
            std::copy(pictures[i].begin(), pictures[i].end(), exposures[i]->m_pImage);
    }
};

void AlignSeries(benchmark::State &state, const std::vector<std::vector<uint16_t>> &pictures)
{
    const CBenchThreads threads(int(state.range(0)));
    const CBenchFullSizeMode fullSize(kPreviewMegapixels);
    SBatchSeries batch;
    if (!batch.ready) {
        state.SkipWithError("out of memory");
        return;
    }
    // Once untimed: the work buffers are mapped on the first call and kept
    // by the work memory, as in a program that aligns series one by one.
    batch.Reset(pictures);
    batch.series->CalcAlignment(2, true, true, true, false, false, kRadius, kQuality, false, 0, false, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        batch.Reset(pictures);
        state.ResumeTiming();
        batch.series->CalcAlignment(2, true, true, true, false, false, kRadius, kQuality, false, 0, false, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kImagePixels * 2);
}

void BM_SeriesAlignment(benchmark::State &state) { AlignSeries(state, Pictures()); }
// The same with the two copies turned instead of moved: the rotation step
// finds and refines their turns and the rest of their moves.
void BM_SeriesAlignmentTurned(benchmark::State &state) { AlignSeries(state, TurnedPictures()); }

// The passes as the series calls them, without the series around them.
void BM_EnginePassesDirect(benchmark::State &state)
{
    const CBenchThreads engineThreads(int(state.range(0)));
    const CBenchFullSizeMode fullSize(kPreviewMegapixels);
    const size_t pixels = size_t(kImagePixels);
    std::vector<std::vector<uint16_t>> images(Pictures().size());
    std::vector<MP_WorkBlock> work(kMoves.size());
    MP_WorkBlock reference(pixels), scratch(pixels);
    for (MP_WorkBlock &block : work)
        block.acquire(pixels * MP_ALIGN_WORK_BYTES_PER_PIXEL);
    MP_UI_SetAlignQuality(1); // the preset the series applies by default
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < images.size(); ++i)
            images[i] = Pictures()[i];
        state.ResumeTiming();
        uint16_t *master = images[0].data();
        uint8_t *map = reference.as<uint8_t>();
        MP_CreateMTB(0, master, map, kBenchWidth, kBenchHeight, nullptr, nullptr, nullptr);
        MP_ReduceMTB(0, 2, kBenchWidth, kBenchHeight, map, scratch.as<uint8_t>());
        // The steps in the series' order: displacement, rotation, zoom.
        for (const int step : {0, 1, 2}) {
            std::vector<std::thread> threads;
            for (size_t i = 1; i < images.size(); ++i)
                threads.emplace_back([&, i, step] {
                    float before = 0.0f, after = 0.0f;
                    int left = 0, top = 0, right = kBenchWidth, bottom = kBenchHeight;
                    uint8_t *buffer = work[i - 1].as<uint8_t>();
                    if (step == 0)
                        MP_AlignScroll(int(i), buffer, master, images[i].data(), kBenchWidth, kBenchHeight, kQuality,
                                       kRadius, &before, &after, &left, &top, &right, &bottom, map);
                    else
                        (step == 1 ? MP_AlignRotate : MP_AlignZoom)(
                            1, int(i), buffer, master, images[i].data(), kBenchWidth, kBenchHeight, 0, kQuality, 0.1f,
                            kMinimumMatch, &before, &after, &left, &top, &right, &bottom, map, nullptr, nullptr);
                });
            for (std::thread &t : threads)
                t.join();
        }
        benchmark::DoNotOptimize(images[1].data());
    }
    state.SetItemsProcessed(state.iterations() * kImagePixels * 2);
}
} // namespace

BENCHMARK(BM_SeriesAlignment)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SeriesAlignmentTurned)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_EnginePassesDirect)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace bench_series_alignment
