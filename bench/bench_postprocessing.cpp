// CPostProcessing::Process on a 24-megapixel full-size image through the
// program's kernel runner, against a plain copy of the same buffer: with an
// empty stack (what the fixed stages cost when none of them is switched on),
// and with the intensity slider away from its middle plus one operator that
// reads the unprocessed image (the original blend at half strength): the
// second figure adds the pipeline's work around an operator, the copy of the
// unprocessed image, the copy before the operators and the intensity blend,
// to the blend itself.
#include "bench/BenchSupport.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>

namespace bench_postprocessing
{
namespace
{
constexpr int64_t kPixels = (int64_t)kBenchWidth * kBenchHeight;

void runProcess(benchmark::State &state, const CPostProcessing &stack, float intensity)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(0));
    MP_UI_SetDebugLevel(0);
    if (!SetPostProcessingImage(BenchPhotoRGB16().data(), QSize(kBenchWidth, kBenchHeight), QSize(), false)) {
        state.SkipWithError("no memory for the image slot");
        return;
    }
    CPostProcessing record = stack;
    SPostProcessingSettings settings;
    settings.engine = SPostProcessingEngineValues::FromEngine();
    settings.dock.fIntensity = intensity;
    COpenCLKernelRunner runner;
    // One run before timing: the work memory's blocks get their pages then,
    // as they have in a session where every later run reuses them.
    SPostProcessingResult warmUp;
    record.Process(settings, runner, kBenchWidth, kBenchHeight, false, warmUp);
    for (auto _ : state) {
        SPostProcessingResult result;
        record.Process(settings, runner, kBenchWidth, kBenchHeight, false, result);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
    FreePostProcessingImages();
}

void BM_ProcessEmptyStack(benchmark::State &state)
{
    runProcess(state, CPostProcessing(), 0.5f);
}

void BM_ProcessIntensityAndUnprocessedImage(benchmark::State &state)
{
    CPostProcessing stack;
    SPPOperator op;
    op.strKernel = QStringLiteral("MP_calcPixelOriginalBlend");
    op.vecParameters.resize(4);
    op.vecParameters[0].pfValues[0] = 0.5f;
    stack.m_vecOperators = {op};
    runProcess(state, stack, 0.7f);
}
} // namespace

BENCHMARK(BM_ProcessEmptyStack)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessIntensityAndUnprocessedImage)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_postprocessing
