// MP_calcPixelReExposePicture on a 24-megapixel RGB16 image (the exposure
// model runs it per exposure and during alignment, image stacking per frame):
// the processor driver in place at one thread and at all threads, its device
// kernel on the OpenCL device (PoCL where there is no graphics device) with
// the upload and read-back and without them, and a plain copy of the same
// buffer in the same run. The re-exposure is one table stage and one table
// read per sample, so the copy is the floor it is measured against.
#include "bench/BenchSupport.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace bench_exposure
{
namespace
{
constexpr int kMode = MP_CALCMODE_OPENCL_GPU;

// Old exposure 0.5, new 0.7: a brightening, as for a derived exposure.
MP_Params record()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.7f;
    return p;
}

// range(0): threads.
void BM_ReExposeProcessor(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelReExposePicture, record(), (int)state.range(0));
}

// The device kernel with its buffers made once; the record and the sizes
// stay bound as kernel arguments.
struct SDevice
{
    bool ready = false;
    cl_kernel kernel = nullptr;
    cl_mem source = nullptr;
    cl_mem destination = nullptr;
    cl_mem params = nullptr;
    std::vector<uint16_t> result = std::vector<uint16_t>(kBenchValues);
};

SDevice &Device()
{
    static SDevice device = [] {
        SDevice d;
        MP_UI_SetDebugLevel(0);
        if (!BenchOpenProcessorDevice())
            return d;
        OpenCLManager *manager = OpenCLManager::instance();
        const SOpenCLEntryPoints &api = manager->entryPoints();
        cl_int err = CL_SUCCESS;
        d.kernel = api.clCreateKernel(manager->program(kMode), "MP_calcPixelReExposePicture", &err);
        const size_t bytes = kBenchValues * sizeof(uint16_t);
        const MP_Params p = record();
        cl_int errors[3] = {};
        d.source = api.clCreateBuffer(manager->context(kMode), CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, bytes,
                                      const_cast<uint16_t *>(BenchPhotoRGB16().data()), &errors[0]);
        d.destination = api.clCreateBuffer(manager->context(kMode), CL_MEM_WRITE_ONLY, bytes, nullptr, &errors[1]);
        d.params = api.clCreateBuffer(manager->context(kMode), CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR,
                                      sizeof(MP_Params), const_cast<MP_Params *>(&p), &errors[2]);
        for (cl_int e : errors)
            err = err != CL_SUCCESS ? err : e;
        const cl_uint width = kBenchWidth, height = kBenchHeight;
        if (err == CL_SUCCESS) {
            api.clSetKernelArg(d.kernel, 0, sizeof(cl_uint), &width);
            api.clSetKernelArg(d.kernel, 1, sizeof(cl_uint), &height);
            api.clSetKernelArg(d.kernel, 2, sizeof(cl_mem), &d.source);
            api.clSetKernelArg(d.kernel, 3, sizeof(cl_mem), &d.destination);
            err = api.clSetKernelArg(d.kernel, 4, sizeof(cl_mem), &d.params);
        }
        d.ready = err == CL_SUCCESS;
        return d;
    }();
    return device;
}

// range(0): 1 uploads the image and reads the result back in every run, 0
// keeps both on the device (the kernel alone).
void BM_ReExposeDevice(benchmark::State &state)
{
    SDevice &d = Device();
    if (!d.ready) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    const SOpenCLEntryPoints &api = OpenCLManager::instance()->entryPoints();
    cl_command_queue queue = OpenCLManager::instance()->commandQueue(kMode);
    const bool transfers = state.range(0) != 0;
    const size_t bytes = kBenchValues * sizeof(uint16_t);
    const size_t global[2] = {(size_t)kBenchWidth, (size_t)kBenchHeight};
    // Groups of one row, as the kernel runner launches them: 250 columns
    // divide the width and stay within the 256 the runner uses at most.
    const size_t local[2] = {250, 1};
    // One untimed launch: the run time compiles the kernel for its group
    // size on the first one.
    api.clEnqueueNDRangeKernel(queue, d.kernel, 2, nullptr, global, local, 0, nullptr, nullptr);
    api.clFinish(queue);
    for (auto _ : state) {
        if (transfers)
            api.clEnqueueWriteBuffer(queue, d.source, CL_FALSE, 0, bytes, BenchPhotoRGB16().data(), 0, nullptr,
                                     nullptr);
        api.clEnqueueNDRangeKernel(queue, d.kernel, 2, nullptr, global, local, 0, nullptr, nullptr);
        if (transfers)
            api.clEnqueueReadBuffer(queue, d.destination, CL_FALSE, 0, bytes, d.result.data(), 0, nullptr, nullptr);
        api.clFinish(queue);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)bytes * 2);
}
} // namespace

BENCHMARK(BM_ReExposeProcessor)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReExposeDevice)->Arg(1)->Arg(0)->ArgName("transfers")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_exposure
