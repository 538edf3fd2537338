// The photo mosaic on a 24-megapixel RGB16 frame at "Ausschnitte" 1 (2000
// tiles), in place as the pipeline runs it, at one thread and at all
// threads; its tile matching alone with the early rejection the driver uses
// and with every distance summed in full (the same tiles, found the slow
// way); against a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_Mosaic.h"
#include "engine/kernels/common/MP_OpFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace bench_mosaic
{
namespace
{
// The default fineness 0.75 (tiles of 81 x 54), 100 cells, half toning.
MP_Params record()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.75f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.5f;
    p.p[3][1] = 100.0f;
    return p;
}

// The store of the photo frame as the driver builds it, once.
struct SStore
{
    int tw = 0, th = 0, count = 0;
    size_t values = 0;
    std::vector<uint16_t> tiles;
};
const SStore &store()
{
    static const SStore s = [] {
        BenchEnsureEngine();
        SStore r;
        const float f = (1.0f - 0.75f) * 0.022f + 0.008f;
        r.tw = std::max(5, (int)((float)kBenchWidth * f));
        r.th = std::max(5, (int)((float)kBenchHeight * f));
        r.values = (size_t)r.tw * r.th * 3;
        r.tiles.resize(2000 * r.values);
        std::vector<uint16_t> scratch(r.values);
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                r.count = MP_MosaicAddCell(r.count, r.tw, r.th, kBenchWidth, kBenchHeight, j / 10.0f, i / 10.0f,
                                           (j + 1) / 10.0f, (i + 1) / 10.0f, r.values, BenchPhotoRGB16().data(),
                                           scratch.data(), r.tiles.data(), true);
        return r;
    }();
    return s;
}

// Job j of J takes the tile rows j, j + J, j + 2J, ...
void tileRows(MP_Job job)
{
    const SMosaicBlock &b = job.blockAs<SMosaicBlock>();
    for (int y0 = job.band * b.tileHeight; y0 < b.height; y0 += job.band_count * b.tileHeight) {
        MP_Job row = job;
        row.y_begin = y0;
        MP_JobMosaicTileRow(row);
    }
}

// range(0): threads.
void BM_FotoMosaik(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelFotoMosaik, record(), (int)state.range(0));
}

// range(0): threads; range(1): 1 early rejection, 0 full distance sums.
void BM_MosaicMatching(benchmark::State &state)
{
    const SStore &s = store();
    const CBenchThreads threads((int)state.range(0));
    std::vector<uint16_t> mosaic(kBenchValues);
    SMosaicBlock b;
    b.width = kBenchWidth;
    b.height = kBenchHeight;
    b.source = BenchPhotoRGB16().data();
    b.effect = mosaic.data();
    b.tiles = s.tiles.data();
    b.tileWidth = s.tw;
    b.tileHeight = s.th;
    b.tileValues = s.values;
    b.tileCount = s.count;
    b.toning = 0.5f;
    b.earlyRejection = state.range(1) != 0;
    MP_Job job;
    job.block = &b;
    const int tileRowCount = (kBenchHeight + s.th - 1) / s.th;
    for (auto _ : state)
        MP_OpRunIndexJobs(tileRows, job, tileRowCount, std::min((int)state.range(0), tileRowCount));
    state.SetLabel(b.earlyRejection ? "early rejection" : "full distance sums");
}
} // namespace

BENCHMARK(BM_FotoMosaik)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MosaicMatching)
    ->Apply([](benchmark::internal::Benchmark *b) {
        for (int threads : {1, (int)std::thread::hardware_concurrency()})
            for (int early : {1, 0})
                b->Args({threads, early});
        b->ArgNames({"threads", "early"});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace bench_mosaic
