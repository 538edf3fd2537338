// Loading a 64 x 64 x 64 ".cube" look as the post-processing dock does
// (LoadLUTFromFile: one checked read into the look's table) against the
// plainest reading of the same file: QFile::readAll and std::from_chars over
// its bytes, three numbers per data line. Both in one run, so the price of
// the dock's line rules is visible.
#include "bench/BenchSupport.h"
#include "postprocessing/dock/CubeLutFile.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace bench_lut_load
{
namespace
{
constexpr int kSize = 64;
constexpr size_t kFloats = size_t(kSize) * kSize * kSize * 3;

// The look file, written once: a smooth ramp with six decimals per value.
const QString &LookFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("look.cube"));
        std::vector<float> table(kFloats);
        for (size_t i = 0; i < kFloats; ++i)
            table[i] = float(i % 4096) / 4095.0f;
        SaveCubeLutFile(file, kSize, QStringLiteral("Bench"), table.data());
        return file;
    }();
    return path;
}

void BM_LoadLUTFromFile(benchmark::State &state)
{
    const QString path = LookFile();
    bool loaded = false;
    {
        CQuietStdout quiet;
        auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        for (auto _ : state)
        {
            loaded = dock->LoadLUTFromFile(path, dock->lutData(), false);
            benchmark::DoNotOptimize(dock->lutData()[kFloats - 1]);
        }
    }
    if (!loaded)
        state.SkipWithError("the look did not load");
}

// Baseline: the bytes at once, every line whose first byte starts a number
// read as three floats.
void BM_ReadAllFromChars(benchmark::State &state)
{
    const QString path = LookFile();
    std::vector<float> table(kFloats);
    size_t entries = 0;
    for (auto _ : state)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const char *p = bytes.constData();
        const char *const end = p + bytes.size();
        entries = 0;
        while (p < end)
        {
            const char *lineEnd = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
            if (!lineEnd)
                lineEnd = end;
            const bool data = (*p >= '0' && *p <= '9') || *p == '-';
            if (data && entries < size_t(kSize) * kSize * kSize)
            {
                float *out = table.data() + 3 * entries;
                const char *q = p;
                for (int c = 0; c < 3 && q < lineEnd; ++c)
                {
                    while (q < lineEnd && *q == ' ')
                        ++q;
                    q = std::from_chars(q, lineEnd, out[c]).ptr;
                }
                ++entries;
            }
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(table.data());
    }
    if (entries != size_t(kSize) * kSize * kSize)
        state.SkipWithError("wrong number of entries");
}

BENCHMARK(BM_LoadLUTFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllFromChars)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_lut_load
