// The cloth and metal relief structures on a 24-megapixel RGB16 image, in
// place as the pipeline calls them, at one thread and at all threads, against
// a plain copy of the same buffer and, where OpenCV was found, cv::remap with
// the same per-pixel shift map (bilinear, clamped edges): the relief's
// sampling without its texture lookup and emboss. Both operators at their
// defaults on a 512 x 512 texture of soft ripples.
#include "bench/BenchSupport.h"
#include "engine/kernels/structure/StructureKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <benchmark/benchmark.h>

#include <cmath>

#ifdef VORNEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace bench_relief_structures
{
namespace
{
constexpr int kClothSlot = 4;
constexpr int kMetalSlot = 25;
constexpr int kTextureSize = 512;

void installTexture(int slot)
{
    if (MP_GetTextureData(slot) != nullptr)
        return;
    MP_UI_AllocTexture(slot, kTextureSize, kTextureSize, 3, 0);
    uint8_t *t = MP_GetTextureData(slot);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            const float a = (float)x * 0.0491f, b = (float)y * 0.0368f;
            uint8_t *texel = t + ((size_t)y * kTextureSize + x) * 3;
            texel[0] = (uint8_t)(128.0f + 100.0f * std::sin(a + 0.5f * b));
            texel[1] = (uint8_t)(128.0f + 110.0f * std::sin(a * 0.7f) * std::cos(b));
            texel[2] = (uint8_t)(128.0f + 100.0f * std::cos(b + 0.3f * a));
        }
}

// Defaults: Typ 0, Feinheit 10 %, Prägung 50 %, Unschärfe 25 %, opacity 100 %;
// the metal's light at (0.75, 0.25).
MP_Params clothRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.25f;
    p.p[4][1] = 100.0f;
    return p;
}

MP_Params metalRecord()
{
    MP_Params p = clothRecord();
    p.p[4][0] = 0.75f;
    p.p[4][1] = 0.25f;
    p.p[5][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_StructureCloth(benchmark::State &state)
{
    BenchEnsureEngine();
    installTexture(kClothSlot);
    RunDriverInPlace(state, MP_calcPixelStructureCloth, clothRecord(), (int)state.range(0));
}

void BM_StructureMetal(benchmark::State &state)
{
    BenchEnsureEngine();
    installTexture(kMetalSlot);
    RunDriverInPlace(state, MP_calcPixelStructureMetal, metalRecord(), (int)state.range(0));
}

#ifdef VORNEL_BENCH_OPENCV
// The cloth's sampling points at its defaults: s = 1.5 tiles across the
// shorter side, D = 5 pixels along the diagonal.
void clothPosition(int x, int y, const uint8_t *texture, float &sx, float &sy)
{
    const float m = (float)(kBenchWidth < kBenchHeight ? kBenchWidth : kBenchHeight);
    const float k = (float)kTextureSize * 1.5f / m;
    const float g = MP_tex2D8intBilinearGSeemless((float)x * k - kBenchWidth * 0.5f * k,
                                                  (float)y * k - kBenchHeight * 0.5f * k, kTextureSize,
                                                  kTextureSize, texture);
    const float d = (2.0f * g - 1.0f) * 5.0f;
    sx = (float)x - d;
    sy = (float)y + d;
}

// range(0): threads.
void BM_OpenCVRemapClothShift(benchmark::State &state)
{
    BenchEnsureEngine();
    installTexture(kClothSlot);
    cv::setNumThreads((int)state.range(0));
    cv::Mat src(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
    cv::Mat dst(kBenchHeight, kBenchWidth, CV_16UC3, cv::Scalar::all(0));
    cv::Mat mapX(kBenchHeight, kBenchWidth, CV_32FC1), mapY(kBenchHeight, kBenchWidth, CV_32FC1);
    const uint8_t *texture = MP_GetTextureData(kClothSlot);
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x)
            clothPosition(x, y, texture, mapX.at<float>(y, x), mapY.at<float>(y, x));
    for (auto _ : state) {
        cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2 * 2);
}
#endif
} // namespace

BENCHMARK(BM_StructureCloth)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureMetal)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef VORNEL_BENCH_OPENCV
BENCHMARK(BM_OpenCVRemapClothShift)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace bench_relief_structures
