// OpenCLManager::runKernel on a 24-megapixel RGB16 image: a point kernel and
// a neighbourhood kernel (a cross of reach 5) on the OpenCL device (PoCL
// where there is no graphics device) against the processor path (a banded
// C++ twin in place of the dispatcher), and a chain of three device kernels
// with and without the read-back between them. Baseline: a plain copy of the
// same buffer. The label names the path the runner took.
#include "bench/BenchSupport.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "tests/engine/pipeline/TestKernelProgram.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bench_opencl_run
{
namespace
{
constexpr int kReach = 5;

// The processor twins as band jobs over rows [y_begin, y_end).
struct STwinBlock : KernelJobBlock
{
    const uint16_t *in = nullptr;
    uint16_t *out = nullptr;
    int width = 0;
    int height = 0;
    int reach = 0;
};

void PointBand(MP_Job job)
{
    const STwinBlock &b = job.blockAs<STwinBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = size_t(y) * b.width * 3;
        for (int x = 0; x < b.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = row + size_t(x) * 3 + c;
                b.out[i] = uint16_t((b.in[i] * 3 + y * 7 + x + c) & 0xFFFF);
            }
    }
}

void CrossBand(MP_Job job)
{
    const STwinBlock &b = job.blockAs<STwinBlock>();
    const uint32_t divisor = uint32_t(4 * b.reach + 2);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            for (int d = -b.reach; d <= b.reach; ++d) {
                const size_t vertical = (size_t(std::clamp(y + d, 0, b.height - 1)) * b.width + x) * 3;
                const size_t horizontal = (size_t(y) * b.width + std::clamp(x + d, 0, b.width - 1)) * 3;
                for (int c = 0; c < 3; ++c)
                    sum[c] += b.in[vertical + c] + b.in[horizontal + c];
            }
            for (int c = 0; c < 3; ++c)
                b.out[(size_t(y) * b.width + x) * 3 + c] = uint16_t((sum[c] / divisor + y) & 0xFFFF);
        }
    }
}

// Source and destination differ in every processor run of this benchmark.
int ProcessorTwin(const char *name, int width, int height, uint16_t *source, uint16_t *destination, int, int,
                  MP_Params *params, int, float, float)
{
    STwinBlock block;
    block.in = source;
    block.out = destination;
    block.width = width;
    block.height = height;
    block.reach = int(params->p[0][1]);
    MP_Job job;
    job.x_end = width;
    job.params = params;
    job.block = &block;
    MP_RunBandsDefault(std::strcmp(name, kCrossKernel) == 0 ? &CrossBand : &PointBand, job, height);
    return 0;
}

struct SBench
{
    bool ready = false;
    // runKernel takes a non-const source but only reads it when the
    // destination is another buffer; the in-place chain works on a copy.
    uint16_t *source = const_cast<uint16_t *>(BenchNoiseRGB16().data());
    std::vector<uint16_t> destination = std::vector<uint16_t>(kBenchValues);
};

SBench &Bench()
{
    static SBench bench = [] {
        SBench b;
        MP_ResetEngineSettings();
        MP_UI_SetDebugLevel(0);
        OpenCLManager *manager = OpenCLManager::instance();
        manager->setProcessorServesGraphics(true);
        manager->setProgramAppendix(QString::fromLatin1(kTestKernels));
        manager->setProcessorRun(&ProcessorTwin);
        b.ready = manager->loadLibrary() && manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0 &&
                  MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0 &&
                  manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetQuality(1.0f);
        return b;
    }();
    return bench;
}

std::unique_ptr<MP_Params> Record(const char *kernel)
{
    auto params = std::make_unique<MP_Params>();
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    const bool cross = std::strcmp(kernel, kCrossKernel) == 0;
    params->p[0][0] = cross ? float(kReach) / 50.0f : 0.0f; // radius = margin = reach
    params->p[0][1] = cross ? float(kReach) : 0.0f;
    return params;
}

const char *PathOf()
{
    return MP_UI_GetCalcMode() == MP_CALCMODE_CPU ? "processor" : "device";
}

// range(0): 0 point kernel, 1 cross kernel; range(1): 0 device, 1 processor.
void BM_RunKernel(benchmark::State &state)
{
    SBench &b = Bench();
    if (!b.ready) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    const char *kernel = state.range(0) == 0 ? kPointKernel : kCrossKernel;
    MP_UI_SetCalcForceMode(state.range(1) == 0 ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    auto params = Record(kernel);
    for (auto _ : state) {
        OpenCLManager::instance()->runKernel(kernel, kBenchWidth, kBenchHeight, b.source, b.destination.data(), 6, 6,
                                             params.get(), -1, 0.0f, 1.0f, true, true);
        benchmark::ClobberMemory();
    }
    state.SetLabel(PathOf());
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues) * 2);
}

// Point, cross, point in place on the device; range(0): 1 reads back and
// uploads between the kernels, 0 keeps the image on the device.
void BM_Chain(benchmark::State &state)
{
    SBench &b = Bench();
    if (!b.ready) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    const bool transfers = state.range(0) != 0;
    std::vector<uint16_t> image(b.source, b.source + kBenchValues); // the chain runs in place
    const char *const chain[] = {kPointKernel, kCrossKernel, kPointKernel};
    std::unique_ptr<MP_Params> records[3] = {Record(chain[0]), Record(chain[1]), Record(chain[2])};
    for (auto _ : state) {
        for (int step = 0; step < 3; ++step) {
            const bool first = step == 0, last = step == 2;
            OpenCLManager::instance()->runKernel(chain[step], kBenchWidth, kBenchHeight, image.data(), image.data(), 6,
                                                 6, records[step].get(), -1, 0.0f, 1.0f, transfers || first,
                                                 transfers || last);
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(PathOf());
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues) * 2 * 3);
}

} // namespace

BENCHMARK(BM_RunKernel)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_opencl_run
