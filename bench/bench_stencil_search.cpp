// The stencil source search as its callers run it: the texture creator's
// preset 100 on a 1024 x 1024 texture and the stencil painter's preset 1 on
// the 24-megapixel photo, each at quality 1 and 0.25, at one thread and at
// six, against the same search with the early abandon switched off (the
// baseline: every candidate scored in full) and a plain copy of the photo in
// the same run. Every run must choose the same source as the first run of
// its image and quality; one that differs reports an error. An untimed search
// before each run maps the work memory's pages, as a session's first search
// does once.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/masks/MP_Stencils.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace bench_stencil_search
{
namespace
{
constexpr int kTextureSide = 1024;

// The photo's middle as a texture.
const std::vector<uint16_t> &benchTexture()
{
    static const std::vector<uint16_t> texture = [] {
        const std::vector<uint16_t> &photo = BenchPhotoRGB16();
        std::vector<uint16_t> t((size_t)kTextureSide * kTextureSide * 3);
        const int x0 = (kBenchWidth - kTextureSide) / 2, y0 = (kBenchHeight - kTextureSide) / 2;
        for (int r = 0; r < kTextureSide; ++r) {
            const uint16_t *row = photo.data() + ((size_t)(y0 + r) * kBenchWidth + x0) * 3;
            std::copy(row, row + kTextureSide * 3, t.begin() + (size_t)r * kTextureSide * 3);
        }
        return t;
    }();
    return texture;
}

// The source each (texture?, quality in %) chose with the abandon on.
std::map<std::pair<bool, int>, std::pair<float, float>> &chosen()
{
    static std::map<std::pair<bool, int>, std::pair<float, float>> m;
    return m;
}

// range(0): 1 texture (preset 100, radius 0.05, the creator's finest
// structure), 0 photo (preset 1, radius 0.005, a dust spot); range(1):
// quality in percent; range(2): early abandon on; range(3): threads.
void BM_StencilFindBestMatch(benchmark::State &state)
{
    BenchEnsureEngine();
    const bool texture = state.range(0) != 0;
    const int percent = (int)state.range(1);
    const bool abandon = state.range(2) != 0;
    const CBenchThreads threads((int)state.range(3));
    const std::vector<uint16_t> &image = texture ? benchTexture() : BenchPhotoRGB16();
    const int w = texture ? kTextureSide : kBenchWidth;
    const int h = texture ? kTextureSide : kBenchHeight;
    const float x[1] = {0.3f}, y[1] = {0.4f}, r[1] = {texture ? 0.05f : 0.005f};
    MP_UI_SetStencilPreset(texture ? 100 : 1);
    MP_SetStencilSearchEarlyAbandon(abandon);
    float sx = -1.0f, sy = -1.0f;
    // One untimed search maps the work memory's pages for the planes and the
    // exclusion map, as in a session that has searched before.
    MP_StencilFindBestMatchEngine((float)percent / 100.0f, 1, 0, x, y, r, w, h, image.data(), &sx, &sy);
    for (auto _ : state) {
        if (MP_StencilFindBestMatchEngine((float)percent / 100.0f, 1, 0, x, y, r, w, h, image.data(), &sx, &sy) !=
            0) {
            state.SkipWithError("no source found");
            break;
        }
    }
    MP_SetStencilSearchEarlyAbandon(true);
    MP_UI_SetStencilPreset(1);
    const auto key = std::make_pair(texture, percent);
    if (!chosen().count(key))
        chosen()[key] = {sx, sy};
    else if (chosen()[key] != std::make_pair(sx, sy))
        state.SkipWithError("this run chose another source than the first of its image and quality");
    state.counters["sourceX"] = sx;
    state.counters["sourceY"] = sy;
    state.SetLabel(std::string(texture ? "preset 100, 1024 x 1024" : "preset 1, 24 MP") +
                   (abandon ? ", early abandon" : ", no abandon (baseline)"));
}

// The baseline without abandoning takes minutes on the photo at quality 1:
// it runs at six threads only.
void searchArgs(benchmark::internal::Benchmark *b)
{
    for (const int texture : {1, 0})
        for (const int quality : {100, 25}) {
            for (const int threads : {1, 6})
                b->Args({texture, quality, 1, threads});
            b->Args({texture, quality, 0, 6});
        }
    b->ArgNames({"texture", "quality", "abandon", "threads"});
}
} // namespace

BENCHMARK(BM_StencilFindBestMatch)
    ->Apply(searchArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace bench_stencil_search
