// The virtual-detail micro-structure on a 24-megapixel RGB16 frame, in place
// as the pipeline's detail step calls it, at one thread and at all threads.
// Baselines: a plain copy of the same buffer and, where OpenCV was found, its
// float RGB -> HSV -> RGB round trip of the same image (the colour conversion
// every pixel of the micro-structure goes through, without the roughness
// window and the texture samples).
#include "bench/BenchSupport.h"
#include "engine/kernels/structure/StructureKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <vector>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_micro_structure
{
namespace
{
constexpr int kFirstSlot = 1000; // category 0
constexpr int kTextureSize = 512;

// Seven busy 8-bit patterns, one per hue band, as loaded detail textures are.
void installTextures()
{
    for (int band = 0; band < 7; ++band) {
        const int slot = kFirstSlot + band;
        if (MP_GetTextureData(slot) != nullptr)
            continue;
        MP_UI_AllocTexture(slot, kTextureSize, kTextureSize, 3, 0);
        uint8_t *t = MP_GetTextureData(slot);
        for (int y = 0; y < kTextureSize; ++y)
            for (int x = 0; x < kTextureSize; ++x)
                for (int c = 0; c < 3; ++c)
                    t[((size_t)y * kTextureSize + x) * 3 + c] = (uint8_t)((x * (13 + band) + y * 29 + x * y) >> 2);
    }
}

// Category 0, strength and every band weight at half, as the dock's
// defaults leave them, full opacity.
MP_Params microRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[1][0] = 0.5f;
    for (int k = 2; k <= 8; ++k)
        p.p[k][0] = 0.5f;
    p.p[9][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_AddMicroStructure(benchmark::State &state)
{
    BenchEnsureEngine();
    installTextures();
    RunDriverInPlace(state, MP_calcPixelAddMicroStructure, microRecord(), (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// range(0): threads. The frame as floats 0..1, converted to HSV and back.
void BM_OpenCVHsvRoundTrip(benchmark::State &state)
{
    cv::setNumThreads((int)state.range(0));
    std::vector<uint16_t> image = BenchPhotoRGB16();
    cv::Mat src16(kBenchHeight, kBenchWidth, CV_16UC3, image.data());
    cv::Mat rgb, hsv, back;
    src16.convertTo(rgb, CV_32FC3, 1.0 / 65535.0);
    for (auto _ : state) {
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
        cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * (int64_t)sizeof(float) * 4);
}
#endif
} // namespace

BENCHMARK(BM_AddMicroStructure)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVHsvRoundTrip)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace bench_micro_structure
