// An exposure's data file on a 24-megapixel RGB16 image (144 MB): the data
// block written compressed as one chunk and as eight chunks on worker threads,
// the storage transform encoded and decoded (mode 3: row differences and
// byte planes; mode 8: planar cosine transform with zigzag regrouping) on one
// thread and in row bands on eight, and a plain write of the same bytes to a
// file as the floor, all into a private temporary folder.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/Options.h"
#include "model/ExposureDataFiles.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace bench_data_files
{
namespace
{
class CChunkOptions : public IOptions
{
public:
    bool m_bMultithreaded = true;
    QVariant Value(const QString &key) const override
    {
        return key == QLatin1String("compression/multithreadcompression") ? QVariant(m_bMultithreaded)
                                                                           : OptionsDefault(key);
    }
};

constexpr int64_t kBytes = int64_t(kBenchValues * sizeof(uint16_t));

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void BM_PlainWrite(benchmark::State &state)
{
    const auto *bytes = reinterpret_cast<const char *>(BenchPhotoRGB16().data());
    const QString path = Folder().filePath("plain.dat");
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes, kBytes) != kBytes)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

// range(0): chunks, 1 (one after another) or 8 (on worker threads).
void BM_WriteDataBlockCompressed(benchmark::State &state)
{
    BenchEnsureEngine();
    const auto *bytes = reinterpret_cast<const uint8_t *>(BenchPhotoRGB16().data());
    CChunkOptions options;
    options.m_bMultithreaded = state.range(0) > 1;
    IOptions &previous = IOptions::Get();
    IOptions::Install(&options);
    const int threads = MP_UI_GetThreadCount();
    const int compress = MP_UI_GetCompressData();
    MP_UI_SetThreadCount(8);
    MP_UI_SetCompressData(1);
    const QString path = Folder().filePath("block.dat");
    for (auto _ : state)
        if (WriteDataBlock(bytes, kBytes, path) != 0)
            state.SkipWithError("write failed");
    state.SetBytesProcessed(state.iterations() * kBytes);
    MP_UI_SetCompressData(compress);
    MP_UI_SetThreadCount(threads);
    IOptions::Install(&previous);
}

// range(0): save mode; range(1): engine threads (1 runs the row bands as one
// band, the way the transform ran before it was banded).
void BM_EncodeDecode(benchmark::State &state)
{
    BenchEnsureEngine();
    const int threads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(int(state.range(1)));
    std::vector<uint16_t> image = BenchPhotoRGB16();
    for (auto _ : state) {
        EncodeExposureImage(image.data(), kBenchWidth, kBenchHeight, int(state.range(0)));
        DecodeExposureImage(image.data(), kBenchWidth, kBenchHeight, int(state.range(0)));
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
    MP_UI_SetThreadCount(threads);
}

BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteDataBlockCompressed)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeDecode)
    ->ArgsProduct({{3, 8}, {1, 8}})
    ->ArgNames({"mode", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace

} // namespace bench_data_files
