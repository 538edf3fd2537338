// The translation alignment pass on a 24-megapixel RGB16 pair whose content is
// moved by a known offset, against a plain copy of the same image (the least
// any pass does: it rewrites the image once) and the map build it repeats.
#include "bench/BenchSupport.h"
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr int kMoveX = 7; // the image is the master moved 7 right, 5 up
constexpr int kMoveY = -5;

// Value noise on a 40-pixel grid, interpolated: structure at the scale an
// alignment map resolves, without a repeating pattern.
uint16_t latticeValue(int gx, int gy, int channel)
{
    uint32_t h = (uint32_t)gx * 73856093u ^ (uint32_t)gy * 19349663u ^ (uint32_t)channel * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (uint16_t)(h >> 16);
}

std::vector<uint16_t> makeMaster()
{
    constexpr int cell = 40;
    std::vector<uint16_t> image((size_t)kBenchWidth * kBenchHeight * 3);
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x) {
            const int gx = x / cell, gy = y / cell;
            const float fx = (float)(x % cell) / cell, fy = (float)(y % cell) / cell;
            for (int c = 0; c < 3; ++c) {
                const float top = latticeValue(gx, gy, c) * (1 - fx) + latticeValue(gx + 1, gy, c) * fx;
                const float bottom = latticeValue(gx, gy + 1, c) * (1 - fx) + latticeValue(gx + 1, gy + 1, c) * fx;
                image[((size_t)y * kBenchWidth + x) * 3 + c] = (uint16_t)(top * (1 - fy) + bottom * fy);
            }
        }
    return image;
}

struct Pair
{
    std::vector<uint16_t> master = makeMaster();
    std::vector<uint16_t> moved;
    std::vector<uint8_t> reference;

    Pair()
    {
        MP_ResetEngineSettings();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetAlignQuality(1);
        // moved(x, y) = master(x - kMoveX, y - kMoveY), edges repeated.
        moved.resize(master.size());
        for (int y = 0; y < kBenchHeight; ++y) {
            const int sy = std::clamp(y - kMoveY, 0, kBenchHeight - 1);
            for (int x = 0; x < kBenchWidth; ++x) {
                const int sx = std::clamp(x - kMoveX, 0, kBenchWidth - 1);
                std::memcpy(&moved[((size_t)y * kBenchWidth + x) * 3], &master[((size_t)sy * kBenchWidth + sx) * 3], 6);
            }
        }
        const size_t pixels = (size_t)kBenchWidth * kBenchHeight;
        reference.resize(pixels);
        std::vector<uint8_t> scratch(pixels);
        MP_CreateMTB(-1, master.data(), reference.data(), kBenchWidth, kBenchHeight, nullptr, nullptr, nullptr);
        MP_ReduceMTB(-1, 2, kBenchWidth, kBenchHeight, reference.data(), scratch.data());
    }
};

Pair &pair()
{
    static Pair p;
    return p;
}

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, pair().moved.data(), pair().moved.size() * sizeof(uint16_t));
}

void BM_CreateMTB4(benchmark::State &state)
{
    const CBenchThreads threads((int)state.range(0));
    std::vector<uint8_t> map((size_t)kBenchWidth * kBenchHeight);
    for (auto _ : state) {
        MP_CreateMTB4(0, pair().moved.data(), map.data(), kBenchWidth, kBenchHeight, nullptr, nullptr, nullptr);
        benchmark::ClobberMemory();
    }
}

void BM_AlignScroll(benchmark::State &state)
{
    const CBenchThreads threads((int)state.range(0));
    std::vector<uint8_t> work((size_t)kBenchWidth * kBenchHeight * MP_ALIGN_WORK_BYTES_PER_PIXEL);
    std::vector<uint16_t> image(pair().moved.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), pair().moved.data(), image.size() * sizeof(uint16_t));
        state.ResumeTiming();
        float before = 0, after = 0;
        int left, top, right, bottom;
        const int code = MP_AlignScroll(0, work.data(), pair().master.data(), image.data(), kBenchWidth, kBenchHeight,
                                        1.0f, 1.0f, &before, &after, &left, &top, &right, &bottom,
                                        pair().reference.data());
        if (code != MP_SUCCESS || left != -kMoveX || top != -kMoveY)
            state.SkipWithError("the known move was not found");
        benchmark::DoNotOptimize(after);
    }
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreateMTB4)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignScroll)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
