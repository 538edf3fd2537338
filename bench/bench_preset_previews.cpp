// The presets dock's previews of every shipped preset against developing one
// preset on the full 24-megapixel photo, in one run. A preview develops the
// series' small preview image at the tile picture's size (270 x 205 on a
// desktop below 2560 pixels), so all of them together must cost about what
// one full development costs, and each single one a few milliseconds: the
// dock computes them one or two per 20 ms timer event, so the tiles fill in
// while the photo is already shown.
#include "bench/BenchSupport.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bench_preset_previews
{
namespace
{
constexpr int kTileWidth = 270;
constexpr int kTileHeight = 205;

std::vector<CPostProcessing> &ShippedPresets()
{
    static std::vector<CPostProcessing> presets = [] {
        std::vector<CPostProcessing> loaded;
        const QDir folder(QStringLiteral(VORNEL_SHIPPED_SETTINGS));
        for (const QString &name : folder.entryList({QStringLiteral("vornelpp_v3_*.ini")}, QDir::Files, QDir::Name))
        {
            CPostProcessing preset;
            preset.SetFilePath(folder.filePath(name));
            if (preset.LoadPreset())
                loaded.push_back(preset);
        }
        return loaded;
    }();
    return presets;
}

// The series' preview image scaled to the tile picture, made once as the
// series makes it once when the photo is opened.
const std::vector<uint16_t> &TilePicture()
{
    static const std::vector<uint16_t> picture = [] {
        // Nearest rows and columns: the scaling is outside the timing.
        std::vector<uint16_t> scaled(size_t(kTileWidth) * kTileHeight * 3);
        const uint16_t *source = BenchPhotoRGB16().data();
        for (int y = 0; y < kTileHeight; ++y)
            for (int x = 0; x < kTileWidth; ++x)
            {
                const size_t from = (size_t(y) * kBenchHeight / kTileHeight * kBenchWidth +
                                     size_t(x) * kBenchWidth / kTileWidth) * 3;
                for (int c = 0; c < 3; ++c)
                    scaled[(size_t(y) * kTileWidth + x) * 3 + c] = source[from + c];
            }
        return scaled;
    }();
    return picture;
}

void Develop(CPostProcessing &preset, int width, int height, bool preview)
{
    SPostProcessingSettings settings;
    settings.engine = SPostProcessingEngineValues::FromEngine();
    SPostProcessingResult result;
    COpenCLKernelRunner runner;
    preset.Process(settings, runner, width, height, preview, result);
}

void BM_AllPresetPreviews(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_UI_SetDebugLevel(0);
    std::vector<CPostProcessing> &presets = ShippedPresets();
    if (presets.empty() ||
        !SetPostProcessingImage(TilePicture().data(), QSize(kTileWidth, kTileHeight), QSize(), true))
    {
        state.SkipWithError("no shipped presets or no preview slot");
        return;
    }
    // The slowest single preview is the longest the dock holds the GUI
    // thread in one timer event.
    qint64 slowest = 0;
    for (auto _ : state)
    {
        for (CPostProcessing &preset : presets)
        {
            QElapsedTimer clock;
            clock.start();
            Develop(preset, kTileWidth, kTileHeight, true);
            slowest = std::max(slowest, clock.nsecsElapsed());
        }
        benchmark::ClobberMemory();
    }
    state.counters["slowest_preview_ms"] = double(slowest) / 1e6;
    state.counters["presets"] = double(presets.size());
    state.counters["ms_per_preview"] =
        benchmark::Counter(double(presets.size()) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    FreePostProcessingImages();
}

void BM_OnePresetFullPhoto(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_UI_SetDebugLevel(0);
    std::vector<CPostProcessing> &presets = ShippedPresets();
    if (presets.empty() ||
        !SetPostProcessingImage(BenchPhotoRGB16().data(), QSize(kBenchWidth, kBenchHeight), QSize(), false))
    {
        state.SkipWithError("no shipped presets or no memory for the image slot");
        return;
    }
    // The first shipped preset, the one the dock applies first.
    Develop(presets.front(), kBenchWidth, kBenchHeight, false);
    for (auto _ : state)
    {
        Develop(presets.front(), kBenchWidth, kBenchHeight, false);
        benchmark::ClobberMemory();
    }
    FreePostProcessingImages();
}
} // namespace

BENCHMARK(BM_AllPresetPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OnePresetFullPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_preset_previews
