// Making the texture sets: the four corner sets as the only anchors and the
// 60 other cells blended and written as set files, on the band pool against
// a single-thread loop of the same formula. The two runs must write the same
// files; the second one checks that and fails the run otherwise.
#include "bench/BenchSupport.h"
#include "mainwindow/TextureSetBlend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_texture_set
{
namespace
{
struct SAnchors
{
    std::vector<uint8_t> textures[4];
    STextureSource sources[kTextureCells];
    bool present[kTextureCells] = {};
    std::vector<uint16_t> work = std::vector<uint16_t>(size_t(kTextureCellValues));

    SAnchors()
    {
        const int corners[] = {0, 7, 56, 63};
        for (int a = 0; a < 4; ++a)
        {
            std::vector<uint8_t> &t = textures[a];
            t.resize(size_t(kTextureCellValues));
            uint32_t seed = 12345u + uint32_t(a);
            for (size_t i = 0; i < t.size(); ++i)
            {
                seed = seed * 1664525u + 1013904223u;
                t[i] = uint8_t((i / 3 % kTextureCellSide) / 4 + (seed >> 28));
            }
            sources[corners[a]].data = t.data();
            present[corners[a]] = true;
        }
    }
};

SAnchors &Anchors()
{
    static SAnchors anchors;
    return anchors;
}

QTemporaryDir &Folder(bool bandPool)
{
    static QTemporaryDir pool, single;
    return bandPool ? pool : single;
}

void RunSet(benchmark::State &state, bool bandPool)
{
    BenchEnsureEngine();
    SAnchors &a = Anchors();
    const QString folder = Folder(bandPool).path() + QStringLiteral("/");
    const TextureCellBlender blender = bandPool ? &BlendTextureCell : &BlendTextureCellSingleThread;
    for (auto _ : state)
    {
        const QStringList failed = CreateTextureSetFiles(folder, a.present, a.sources, a.work.data(), blender);
        if (!failed.isEmpty())
        {
            state.SkipWithError("a set file could not be written");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * int64_t(60) * kTextureCellBytes);
}

void BM_TextureSetBandPool(benchmark::State &state) { RunSet(state, true); }

void BM_TextureSetSingleThread(benchmark::State &state)
{
    RunSet(state, false);
    for (const QString &name : QDir(Folder(false).path()).entryList(QDir::Files))
    {
        QFile pool(Folder(true).path() + QStringLiteral("/") + name), single(Folder(false).path() + "/" + name);
        if (!pool.open(QIODevice::ReadOnly) || !single.open(QIODevice::ReadOnly) || pool.readAll() != single.readAll())
        {
            state.SkipWithError("the band pool wrote other files than the single thread");
            return;
        }
    }
}
} // namespace

BENCHMARK(BM_TextureSetBandPool)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TextureSetSingleThread)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace bench_texture_set
