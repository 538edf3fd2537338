// Data-buffer files of four 150 MB buffers, saved and loaded one worker per
// file, compression off and on, against writing and reading the same bytes
// with QFile on one thread.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "model/DataBufferFiles.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_data_buffer
{
namespace
{

constexpr int kFiles = 4;
constexpr int kWidth = 5000;
constexpr int kHeight = 5000;
constexpr int kBytesPerPixel = 6; // 150 MB each

// One batch shared by the four benchmarks. The arrays run parallel by file index, the form in
// which the save and load calls take them, and the temporary folder goes away together with the
// batch.
struct SBatch
{
    QTemporaryDir folder;
    std::vector<std::vector<uint8_t>> data;
    QString paths[kFiles];
    void *buffers[kFiles];
    int widths[kFiles], heights[kFiles], bytes[kFiles];

    SBatch()
    {
        for (int i = 0; i < kFiles; ++i) {
            // A photo-like mix: smooth ramps with some noise, so compression
            // has work to do but is not trivial.
            data.emplace_back(size_t(kWidth) * kHeight * kBytesPerPixel);
            // A different start value per file gives each buffer its own noise, yet the same one
            // in every run.
            uint32_t seed = 12345u + i;
            for (size_t j = 0; j < data.back().size(); ++j) {
                seed = seed * 1664525u + 1013904223u;
                // The ramp rises by one every 4096 bytes and wraps at 256, so it repeats about
                // every 1 MB; two bits of the seed add 0 to 3. At j = 8192 the byte lies between 2
                // and 5.
                data.back()[j] = uint8_t((j / 4096) + ((seed >> 28) & 3));
            }
            paths[i] = folder.filePath(QString("buffer%1").arg(i));
            // Stays valid while `data` grows: moving a vector hands over its heap block, so the
            // bytes keep their address.
            buffers[i] = data.back().data();
            widths[i] = kWidth;
            heights[i] = kHeight;
            bytes[i] = kBytesPerPixel;
        }
    }
};

// Built on the first call and kept until exit. Callers fetch it before their timing loop, so
// filling 600 MB is not timed.
SBatch &Batch()
{
    static SBatch batch;
    return batch;
}

void BM_SaveDataBuffers(benchmark::State &state)
{
    BenchEnsureEngine();
    // The compression setting outlives this benchmark, so it is put back at the end.
    const int compress = MP_UI_GetCompressData();
    MP_UI_SetCompressData(static_cast<int>(state.range(0)));
    SBatch &b = Batch();
    for (auto _ : state)
        benchmark::DoNotOptimize(MT_SaveDataBuffer(kFiles, b.paths, b.buffers, b.widths, b.heights, b.bytes));
    // Counts raw bytes, 600 MB per pass, so the rates with and without compression compare
    // directly.
    state.SetBytesProcessed(state.iterations() * int64_t{kFiles} * kWidth * kHeight * kBytesPerPixel);
    MP_UI_SetCompressData(compress);
}

void BM_LoadDataBuffers(benchmark::State &state)
{
    BenchEnsureEngine();
    const int compress = MP_UI_GetCompressData();
    MP_UI_SetCompressData(static_cast<int>(state.range(0)));
    SBatch &b = Batch();
    // Untimed save under the same setting, so the load does not depend on the save benchmark
    // having run.
    MT_SaveDataBuffer(kFiles, b.paths, b.buffers, b.widths, b.heights, b.bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(MT_LoadDataBuffer(kFiles, b.paths, b.buffers, b.widths, b.heights, b.bytes));
    state.SetBytesProcessed(state.iterations() * int64_t{kFiles} * kWidth * kHeight * kBytesPerPixel);
    MP_UI_SetCompressData(compress);
}

void BM_PlainQFileWrite(benchmark::State &state)
{
    SBatch &b = Batch();
    for (auto _ : state)
        for (int i = 0; i < kFiles; ++i) {
            // The file closes at the end of each turn, so flushing and closing are timed too.
            QFile file(b.paths[i] + ".plain");
            file.open(QIODevice::WriteOnly);
            file.write(reinterpret_cast<const char *>(b.data[i].data()), qint64(b.data[i].size()));
        }
    state.SetBytesProcessed(state.iterations() * int64_t{kFiles} * kWidth * kHeight * kBytesPerPixel);
}

void BM_PlainQFileRead(benchmark::State &state)
{
    SBatch &b = Batch();
    for (auto _ : state)
        for (int i = 0; i < kFiles; ++i) {
            QFile file(b.paths[i] + ".plain");
            file.open(QIODevice::ReadOnly);
            file.read(reinterpret_cast<char *>(b.data[i].data()), qint64(b.data[i].size()));
        }
    state.SetBytesProcessed(state.iterations() * int64_t{kFiles} * kWidth * kHeight * kBytesPerPixel);
}

// Registered before the read, which opens the ".plain" files left here.
BENCHMARK(BM_PlainQFileWrite)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PlainQFileRead)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_SaveDataBuffers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_LoadDataBuffers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

} // namespace bench_data_buffer
