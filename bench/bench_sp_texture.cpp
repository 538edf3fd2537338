// The selective painter's texture mask over a full mask on a 24 MP photo at
// the lowest and the highest supersampling quality, against building the
// maps it reads (luminance map, blur, gradient plane) and a plain RGB16 copy
// of the image, in one run, at one thread and at all threads; and the
// per-call curve fill on its own. "cpu_ms" is the processor time of one call
// (all threads), which waiting for a shared core does not inflate.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPTextureEffects.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <vector>

namespace bench_sp_texture
{
namespace
{
constexpr int kSlot = 1279;
constexpr int kTexture = 512;

struct Photo
{
    std::vector<uint16_t> destination, mask, scratch;
    std::vector<int> columns, rows;
    SSePa_CalcParams p;
    SSPEffectCall call;
    int margin = 0;

    Photo()
    {
        BenchEnsureEngine();
        const std::vector<uint16_t> &photo = BenchPhotoRGB16();
        destination = photo;
        mask.assign(size_t(kBenchWidth) * kBenchHeight, 65535);
        scratch.assign(size_t(kBenchWidth) * kBenchHeight * 3, 0);
        columns.resize(kBenchWidth);
        rows.resize(kBenchHeight);
        for (int i = 0; i < kBenchWidth; ++i)
            columns[i] = i;
        for (int i = 0; i < kBenchHeight; ++i)
            rows[i] = i;
        // A woven texture: crossing bands with a little grain.
        MP_UI_AllocTexture(kSlot, kTexture, kTexture, 3, 0);
        uint8_t *t = MP_GetTextureData(kSlot);
        for (int y = 0; y < kTexture; ++y)
            for (int x = 0; x < kTexture; ++x)
                for (int c = 0; c < 3; ++c)
                    t[(size_t(y) * kTexture + x) * 3 + c] =
                        uint8_t(((x / 16 + y / 16) % 2 ? 170 : 90) + ((x * 7 + y * 13 + c * 5) % 23) + c * 10);
        p.iWidth = p.iMaskWidth = kBenchWidth;
        p.iHeight = p.iMaskHeight = kBenchHeight;
        p.pSeriesImage = p.pSource = photo.data();
        p.pDestination = destination.data();
        p.pTXT_Mask[0] = mask.data();
        p.iTXT_Active[0] = 1;
        p.fTXT_Intensity[0] = 0.7f;
        p.iTXT_TextureIdx[0] = kSlot;
        p.fTXT_Scale[0] = 4.0f;
        p.fTXT_PerspectiveH[0] = 0.3f;
        p.fTXT_Luminance[0] = 1.0f;
        p.fTXT_Contrast[0] = 0.2f;
        p.fTXT_GammaR[0] = p.fTXT_GammaG[0] = p.fTXT_GammaB[0] = 0.5f;
        p.fTXT_ColorSource[0] = 0.3f;
        p.fTXT_Specularity[0] = 40.0f;
        p.fTXT_ImageStructure[0] = 0.8f;
        p.fTXT_DistortH[0] = 0.2f;
        call.params = &p;
        call.x1 = kBenchWidth;
        call.y1 = kBenchHeight;
        call.columnMap = columns.data();
        call.rowMap = rows.data();
        call.scratch = scratch.data();
        margin = int(float(std::max(kBenchWidth, kBenchHeight)) * 0.02f);
    }
    ~Photo() { MP_UI_FreeTexture(kSlot); }

    void BuildMaps()
    {
        SSPEffectCall c = call;
        c.margin = margin;
        MP_CalcSPLuminanceMap(c);
        MP_MT_BlurUnsignedShortBufferKernelSize(margin, 2, kBenchWidth, kBenchHeight, scratch.data(), scratch.data(), 2,
                                                2);
        MP_CalcGradientFromLuminanceMap(p, scratch.data(), 0, 0, kBenchWidth, kBenchHeight, 1, 1.0f);
    }
};

void BM_MapBuild(benchmark::State &state)
{
    Photo photo;
    for (auto _ : state)
        photo.BuildMaps();
}

// Arguments: the quality (0 one sample, 4 twenty-one) and the threads.
void BM_Texture(benchmark::State &state)
{
    Photo photo;
    photo.BuildMaps();
    photo.p.iTXT_Quality[0] = int(state.range(0));
    const CBenchThreads threads((int)state.range(1));
    MP_CalcSPPhongTable(photo.p, 0);
    photo.call.uvMap = MP_CalcSPUVMap(photo.p, 0);
    double cpu = 0.0;
    for (auto _ : state) {
        // Each round starts from the photo again.
        state.PauseTiming();
        std::copy(photo.p.pSource, photo.p.pSource + kBenchValues, photo.destination.begin());
        state.ResumeTiming();
        const double cpu0 = BenchProcessCpuMs();
        MP_CalcSPTexture(photo.call);
        cpu += BenchProcessCpuMs() - cpu0;
    }
    state.counters["cpu_ms"] = cpu / (double)state.iterations();
}

// The Phong and gamma curves that every call (a brush square too) fills
// before its pixels, at one and at all threads, the settings unchanged from
// call to call as during a stroke.
void BM_PhongTable(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(0));
    Photo photo;
    MP_CalcSPPhongTable(photo.p, 0);
    for (auto _ : state) {
        MP_CalcSPPhongTable(photo.p, 0);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_PhongTable)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Texture)
    ->ArgsProduct({{0, 4}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"quality", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

} // namespace bench_sp_texture
