// The transfer window's refresh in mask mode: the thumbnails of the 52 masks
// of the five painting families, each 24 megapixels, made anew as after a
// paste. Against it, in one run, a plain copy of the same 52 masks: the least
// any refresh that reads every mask at full size must pay.
#include "bench/BenchSupport.h"
#include "bench/PainterBenchWindow.h"
#include "selectivepainter/SePa_Transfer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace bench_painter_transfer
{
namespace
{
using D = CSePa_MaskDescription;

// The masks the window lists: every enabled slot of the five families.
std::vector<TSePa_MaskBuffer *> TransferBenchMasks(CPainterBenchWindow &window)
{
    std::vector<TSePa_MaskBuffer *> masks;
    for (int family : {D::eSTANDARD, D::eCOMPOSITE, D::eTEXTURE, D::eCOLORFILTER, D::eCOLORIZE})
        for (int slot = 0; slot < D::sNumSlots(family); ++slot)
            if (D::sIsSlotEnabled(family, slot))
                masks.push_back(&window.m_Masks.GetMaskBuffer(D(family, D::sKeyOfSlot(family, slot))));
    return masks;
}

// Every mask holds a different ramp, so no thumbnail is flat.
void TransferBenchFill(const std::vector<TSePa_MaskBuffer *> &masks)
{
    const size_t count = size_t(kBenchWidth) * kBenchHeight;
    for (size_t m = 0; m < masks.size(); ++m)
    {
        uint16_t *data = masks[m]->GetData();
        for (size_t i = 0; i < count; ++i)
            data[i] = uint16_t((i + m * 977) * 13);
    }
}

struct STransferBench
{
    STransferBench()
    {
        BenchEnsureEngine();
        CQuietStdout quiet;
        window.m_Masks.tCreateMasks(QSize(kBenchWidth, kBenchHeight));
        masks = TransferBenchMasks(window);
        TransferBenchFill(masks);
    }
    CPainterBenchWindow window;
    std::vector<TSePa_MaskBuffer *> masks;
};

STransferBench &TransferBench()
{
    static STransferBench bench;
    return bench;
}

void BM_TransferRefreshMasks(benchmark::State &state)
{
    STransferBench &bench = TransferBench();
    CQuietStdout quiet;
    SelectivePainterTransfer::CTransfer transfer(&bench.window);
    const std::vector<uint16_t> incoming(size_t(kBenchWidth) * kBenchHeight, 30000);
    if (!transfer.Init(2, 31, incoming.data(), QSize(kBenchWidth, kBenchHeight), true))
    {
        state.SkipWithError("the transfer window could not be filled");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(transfer.MainControls()->Refresh());
    state.counters["masks"] = double(bench.masks.size());
}

void BM_PlainCopyOfTheMasks(benchmark::State &state)
{
    STransferBench &bench = TransferBench();
    const size_t bytes = size_t(kBenchWidth) * kBenchHeight * 2;
    std::vector<uint16_t> target(bytes / 2);
    for (auto _ : state)
    {
        for (TSePa_MaskBuffer *mask : bench.masks)
            std::memcpy(target.data(), mask->GetData(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["masks"] = double(bench.masks.size());
}
} // namespace

BENCHMARK(BM_TransferRefreshMasks)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainCopyOfTheMasks)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace bench_painter_transfer
