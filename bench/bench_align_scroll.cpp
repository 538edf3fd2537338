// The alignment passes on 24-megapixel RGB16 pairs at preset 1: translation
// (content moved by a known offset), rotation (turned by 1 degree), zoom
// (scaled by 1 %) and detail (one region shifted), against a plain copy of the
// same image (the least any pass does: it rewrites the image once) and the
// map build every pass repeats.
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
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench_align_scroll
{
namespace
{
constexpr int kMoveX = 7; // the image is the master moved 7 right, 5 up
constexpr int kMoveY = -5;

// Value noise on a 40-pixel grid, interpolated: structure at the scale an
// alignment map resolves, without a repeating pattern.
uint16_t latticeValue(int gx, int gy, int channel)
{
    // The coordinates are made unsigned before multiplying, so overflow wraps in a defined way.
    // The same grid point and channel give the same value each time, which lets neighbouring cells
    // meet without a seam.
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
            // The position within the cell, from 0 to 0.975. For x = 50 the cell is 1 and fx is
            // 0.25, so the upper edge takes 0.75 of grid point 1 and 0.25 of grid point 2.
            const float fx = (float)(x % cell) / cell, fy = (float)(y % cell) / cell;
            for (int c = 0; c < 3; ++c) {
                const float top = latticeValue(gx, gy, c) * (1 - fx) + latticeValue(gx + 1, gy, c) * fx;
                const float bottom = latticeValue(gx, gy + 1, c) * (1 - fx) + latticeValue(gx + 1, gy + 1, c) * fx;
                // A weighted mean of four 16-bit values, so it stays in the 16-bit range without a
                // clamp.
                image[((size_t)y * kBenchWidth + x) * 3 + c] = (uint16_t)(top * (1 - fy) + bottom * fy);
            }
        }
    return image;
}

// The inputs the passes share: the master, its moved copy and the master's reduced map. The master
// is filled by its member initialiser, before the constructor body reads it.
struct Pair
{
    std::vector<uint16_t> master = makeMaster();
    std::vector<uint16_t> moved;
    std::vector<uint8_t> reference;

    Pair()
    {
        // The reset comes first, since it would otherwise undo the alignment settings made below.
        MP_ResetEngineSettings();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetAlignQuality(1);
        // moved(x, y) = master(x - kMoveX, y - kMoveY), edges repeated.
        moved.resize(master.size());
        for (int y = 0; y < kBenchHeight; ++y) {
            // Row 0 reads master row 5, so the content moves up; the last 5 rows would read past
            // the end and repeat row 3999. In the same way the first 7 columns repeat column 0.
            const int sy = std::clamp(y - kMoveY, 0, kBenchHeight - 1);
            for (int x = 0; x < kBenchWidth; ++x) {
                const int sx = std::clamp(x - kMoveX, 0, kBenchWidth - 1);
                // 6 bytes are the three 16-bit samples of one pixel.
                std::memcpy(&moved[((size_t)y * kBenchWidth + x) * 3], &master[((size_t)sy * kBenchWidth + sx) * 3], 6);
            }
        }
        const size_t pixels = (size_t)kBenchWidth * kBenchHeight;
        reference.resize(pixels);
        std::vector<uint8_t> scratch(pixels);
        // The map is built at full size and then reduced in place, with the scratch buffer needed
        // for that step only. Each pass receives the finished map, so the master's map is not part
        // of what is set up per iteration.
        MP_CreateMTB(-1, master.data(), reference.data(), kBenchWidth, kBenchHeight, nullptr, nullptr, nullptr);
        MP_ReduceMTB(-1, 2, kBenchWidth, kBenchHeight, reference.data(), scratch.data());
    }
};

// Built on the first call and kept until the program ends. The passes get the master through a
// non-const pointer, and a pass that changed it would change the input of all later runs.
Pair &pair()
{
    static Pair p;
    return p;
}

// image(x, y) = master(where(x, y)), nearest pixel, edges repeated.
template <class Where> std::vector<uint16_t> remapped(Where where)
{
    const std::vector<uint16_t> &master = pair().master;
    std::vector<uint16_t> image(master.size());
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x) {
            float sx, sy;
            where((float)x, (float)y, sx, sy);
            // The cast drops the fraction, so 10.9 reads column 10. The clamp then repeats the
            // border for positions outside the frame.
            const int ix = std::clamp((int)sx, 0, kBenchWidth - 1), iy = std::clamp((int)sy, 0, kBenchHeight - 1);
            std::memcpy(&image[((size_t)y * kBenchWidth + x) * 3], &master[((size_t)iy * kBenchWidth + ix) * 3], 6);
        }
    return image;
}

enum Warped { kTurned, kScaled, kRegion };

// The first call builds all three pictures, whichever is asked for, and keeps them: 144,000,000
// bytes each. runPass calls it ahead of its timed loop for that reason.
const std::vector<uint16_t> &warped(Warped kind)
{
    const float cx = kBenchWidth * 0.5f, cy = kBenchHeight * 0.5f;
    static const std::vector<uint16_t> turned = remapped([&](float x, float y, float &sx, float &sy) {
        // Minus 1 degree in radians. A point 3000 pixels right of the centre reads from about 0.5
        // pixels further left and 52 pixels higher in the master.
        const float t = -1.0f * 3.14159265f / 180.0f;
        sx = cx + (x - cx) * std::cos(t) - (y - cy) * std::sin(t);
        sy = cy + (x - cx) * std::sin(t) + (y - cy) * std::cos(t);
    });
    static const std::vector<uint16_t> scaled = remapped([&](float x, float y, float &sx, float &sy) {
        // Dividing the distance from the centre enlarges the content by 1 %: column 0 reads from
        // 29.7, which is column 29 after the cast.
        sx = (x - cx) / 1.01f + cx;
        sy = (y - cy) / 1.01f + cy;
    });
    static const std::vector<uint16_t> region = remapped([&](float x, float y, float &sx, float &sy) {
        const bool inside = x >= 1500 && x < 4500 && y >= 1000 && y < 3000;
        // Inside the rectangle the content sits 3 pixels further right. Column 1500 reads 1497, so
        // columns 1497 to 1499 appear twice at the left edge, and 4497 to 4499 are lost at the
        // right one.
        sx = inside ? x - 3 : x;
        sy = y;
    });
    return kind == kTurned ? turned : (kind == kScaled ? scaled : region);
}

using PassCall = int (*)(uint8_t *work, uint16_t *image, float *before, float *after);

// Times one pass on one warped picture. The thread scope comes first because it starts the engine,
// which building the pictures relies on through pair(). `pass` is a plain function pointer, so the
// lambdas given to it capture nothing and fetch the master and its map from pair().
void runPass(benchmark::State &state, Warped kind, PassCall pass)
{
    const CBenchThreads threads((int)state.range(0));
    const std::vector<uint16_t> &source = warped(kind);
    std::vector<uint8_t> work((size_t)kBenchWidth * kBenchHeight * MP_ALIGN_WORK_BYTES_PER_PIXEL);
    std::vector<uint16_t> image(source.size());
    for (auto _ : state) {
        state.PauseTiming();
        // A pass rewrites the image, so without a fresh copy the second iteration would start from
        // an already aligned picture and measure a different case. The copy stays outside the
        // timing.
        std::memcpy(image.data(), source.data(), image.size() * sizeof(uint16_t));
        state.ResumeTiming();
        float before = 0, after = 0;
        if (pass(work.data(), image.data(), &before, &after) != MP_SUCCESS)
            state.SkipWithError("the pass did not move the image");
        benchmark::DoNotOptimize(after);
    }
}

void BM_AlignRotate(benchmark::State &state)
{
    runPass(state, kTurned, [](uint8_t *work, uint16_t *image, float *before, float *after) {
        // The four border values are required by the call but not checked here; only the return
        // code decides whether the run counts.
        int l, t, r, b;
        return MP_AlignRotate(1, 0, work, pair().master.data(), image, kBenchWidth, kBenchHeight, 1, 1.0f, 0.1f,
                              0.5f, before, after, &l, &t, &r, &b, pair().reference.data());
    });
}

void BM_AlignZoom(benchmark::State &state)
{
    runPass(state, kScaled, [](uint8_t *work, uint16_t *image, float *before, float *after) {
        int l, t, r, b;
        return MP_AlignZoom(1, 0, work, pair().master.data(), image, kBenchWidth, kBenchHeight, 1, 1.0f, 0.1f,
                            0.5f, before, after, &l, &t, &r, &b, pair().reference.data());
    });
}

void BM_AlignDetail(benchmark::State &state)
{
    runPass(state, kRegion, [](uint8_t *work, uint16_t *image, float *before, float *after) {
        return MP_AlignDetail(0, work, pair().master.data(), image, kBenchWidth, kBenchHeight, 1, 1.0f, 1.0f, 64,
                              0.9f, before, after, pair().reference.data());
    });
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
        // The pass has to report the opposite of the known move, left -7 and top 5, so a fast run
        // that found a wrong offset is not accepted as a result.
        if (code != MP_SUCCESS || left != -kMoveX || top != -kMoveY)
            state.SkipWithError("the known move was not found");
        benchmark::DoNotOptimize(after);
    }
}
} // namespace

// Wall time is reported, because the work is spread over other threads and the calling thread's
// processor time would miss their share.
BENCHMARK(BM_CreateMTB4)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignScroll)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
// Rotation, zoom and detail run at the ideal thread count only; the map build and the translation
// also run at one thread.
BENCHMARK(BM_AlignRotate)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignZoom)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignDetail)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_align_scroll
