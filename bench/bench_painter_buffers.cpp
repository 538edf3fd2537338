// The painter's buffer geometry on a 24-megapixel mask (48 MB) and composite
// image (144 MB): a quarter turn and a half-size crop into a prepared
// target, against a plain copy of the same buffer. range(0): channels (1
// mask, 3 image).
#include "bench/BenchSupport.h"
#include "selectivepainter/SePa_Buffer.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace bench_painter_buffers
{
namespace
{
const QSize kSize(kBenchWidth, kBenchHeight);

template <class T_BUFFER>
void Prepare(T_BUFFER &source)
{
    source.Create(kSize, Helper::eCP_ON_CREATE);
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    std::memcpy(source.GetData(), photo.data(), size_t(kSize.width()) * kSize.height() * T_BUFFER::kBytesPerPixel);
    source.m_pParam->bOccupied = true;
}

template <class T_BUFFER>
void RunPlainCopyOf(benchmark::State &state)
{
    T_BUFFER source;
    Prepare(source);
    RunPlainCopy(state, source.GetData(), size_t(kSize.width()) * kSize.height() * T_BUFFER::kBytesPerPixel);
}

// `turn` true: RotateLeftTo into a transposed target; false: CropTo of the
// middle half in each direction.
template <class T_BUFFER>
void RunTransform(benchmark::State &state, bool turn)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    T_BUFFER source, target;
    Prepare(source);
    const QRect half(kSize.width() / 4, kSize.height() / 4, kSize.width() / 2, kSize.height() / 2);
    target.Create(turn ? kSize.transposed() : half.size(), Helper::eCP_ON_CREATE);
    for (auto _ : state) {
        const bool done = turn ? source.RotateLeftTo(target) : source.CropTo(half, target);
        if (!done) {
            state.SkipWithError("the transform refused its target");
            break;
        }
        benchmark::ClobberMemory();
    }
    const QSize written = target.GetSize();
    state.SetBytesProcessed(state.iterations() * int64_t(written.width()) * written.height() *
                            T_BUFFER::kBytesPerPixel);
}

void BM_PlainBufferCopy(benchmark::State &state)
{
    if (state.range(0) == 1)
        RunPlainCopyOf<TSePa_MaskBuffer>(state);
    else
        RunPlainCopyOf<TSePa_ImageBuffer>(state);
}

void BM_RotateLeftTo(benchmark::State &state)
{
    if (state.range(0) == 1)
        RunTransform<TSePa_MaskBuffer>(state, true);
    else
        RunTransform<TSePa_ImageBuffer>(state, true);
}

void BM_CropToHalf(benchmark::State &state)
{
    if (state.range(0) == 1)
        RunTransform<TSePa_MaskBuffer>(state, false);
    else
        RunTransform<TSePa_ImageBuffer>(state, false);
}

BENCHMARK(BM_PlainBufferCopy)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotateLeftTo)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CropToHalf)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

} // namespace bench_painter_buffers
