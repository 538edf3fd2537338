/*
 * Supplies benchmark programs with fixed test frames, parameter records, engine and device
 * start-up, and the timed loops that run an operation on them. Frames, engine start and device
 * start sit in function-local statics, so the first caller pays for them and later callers share
 * the result. The two loops that call engine code give it a fresh copy of the caller's record per
 * iteration, under a CBenchThreads scope that puts the old thread count back on return. The engine
 * has to be started before a thread count is set, because its start sets one of its own.
 */
#include "bench/BenchSupport.h"

#include "engine/pipeline/MP_EngineStart.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/start/MP_Engine.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

const std::vector<uint16_t> &BenchNoiseRGB16()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> v(kBenchValues);
        uint32_t s = 12345;
        for (uint16_t &x : v) {
            s = s * 1664525u + 1013904223u;
            x = uint16_t(s >> 16); // the high bits: the low bits of an LCG cycle quickly
        }
        return v;
    }();
    return image;
}

const std::vector<uint16_t> &BenchPhotoRGB16()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> img(kBenchValues);
        uint32_t seed = 12345;
        for (int y = 0; y < kBenchHeight; ++y)
            for (int x = 0; x < kBenchWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int noise = (int)(seed >> 24) - 128;
                // Blocks of 700 x 500 pixels; every third one along a row or column is bright.
                // Pixel (0, 0) gives 0 and is bright, pixel (700, 0) gives 1 and is dark.
                const bool bright = ((x / 700) + (y / 500)) % 3 == 0;
                // Noise adds -1024 to 1016. In the bright last block the sum can reach 40000 +
                // 17997 + 7998 + 1016 = 67011, so the clamp is needed: a bare cast would wrap that
                // to 1475, nearly black.
                const int base = (bright ? 40000 : 6000) + x * 3 + y * 2 + noise * 8;
                uint16_t *p = &img[((size_t)y * kBenchWidth + x) * 3];
                p[0] = (uint16_t)std::clamp(base, 0, 65535);
                p[1] = (uint16_t)std::clamp(base * 9 / 10, 0, 65535);
                p[2] = (uint16_t)std::clamp(base * 7 / 10 + 3000, 0, 65535);
            }
        return img;
    }();
    return image;
}

MP_Params BenchPlainRecord()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    return p;
}

MP_Params BenchTonemapRecord()
{
    MP_Params p = BenchPlainRecord();
    p.loopstep = 1;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 0.9f * 0.65f * 17.5f;
    p.tmedgeprotectmul = 0.3f;
    p.tmedgeprotectexp = 0.7f;
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.5f;
    // Six pairs of position and value, the value 1 at each position: a flat curve.
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(spline, spline + 12, p.p[5]);
    p.p[6][1] = 100.0f;
    // Called last, so that it gets the record with the sliders and multipliers already filled in.
    MP_calcKernelWidths(200, &p);
    return p;
}

void BenchEnsureEngine()
{
    static const bool started = [] {
        MP_RegisterEngineStartHooks();
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetDebugLevel(0);
        return true;
    }();
    (void)started;
}

double BenchPeakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double)usage.ru_maxrss / 1024.0; // kB on Linux
}

double BenchProcessCpuMs()
{
    // The counters run from process start, so the cost of one section is the difference of two
    // calls. 2 s and 500000 us give 2500 ms.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
}

void RunPlainCopy(benchmark::State &state, const void *src, size_t bytes)
{
    std::vector<unsigned char> dst(bytes); // zero-filled: first touch of the pages stays out of timing
    for (auto _ : state) {
        std::memcpy(dst.data(), src, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bytes));
}

void RunDriverInPlace(benchmark::State &state, BenchDriver driver, const MP_Params &base, int threads)
{
    BenchEnsureEngine();
    // A private copy: the driver writes its result over its input, and the shared photo must stay
    // as it is for other benchmarks.
    std::vector<uint16_t> image(BenchPhotoRGB16());
    const CBenchThreads scope(threads);
    // The untimed run gets a record of its own, so that nothing a driver writes into it reaches
    // `base` or the timed runs.
    MP_Params warm = base;
    driver(kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6, &warm);
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base;
        // The photo again: some drivers' cost depends on the picture (flames
        // start only where there is contrast), and their own result is not
        // the picture they are meant to be timed on.
        std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), image.begin());
        state.ResumeTiming();
        if (driver(kBenchWidth, kBenchHeight, image.data(), image.data(), 6, 6, &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)image.size() * 2);
}

// The engine is started first: its start sets the thread count to the
// processor's, which would otherwise overrule the count of the first
// benchmark to start it (one that asks for one thread would run on all).
CBenchThreads::CBenchThreads(int count)
{
    BenchEnsureEngine();
    // Read after the engine start, so the count restored later is one the engine has really set,
    // not a value from before its start.
    m_iSaved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(count);
}

CBenchThreads::~CBenchThreads()
{
    MP_UI_SetThreadCount(m_iSaved);
}

bool BenchOpenProcessorDevice()
{
    OpenCLManager *manager = OpenCLManager::instance();
    manager->setProcessorServesGraphics(true);
    // The chain stops at the first step that fails, so the device is initialised only once the
    // library is loaded and a positive allocation limit is known.
    return manager->loadLibrary() && manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0 &&
           MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0 && manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
}

bool BenchManagerDeviceReady()
{
    // The answer is kept for the whole program, a failure too: opening the device is not tried
    // again. The processor limit and the quality are set even when no device opens, because
    // processor runs need them as well.
    static const bool ready = [] {
        BenchEnsureEngine();
        MP_UI_SetDebugLevel(0);
        const bool device = BenchOpenProcessorDevice();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetQuality(1.0f);
        return device;
    }();
    return ready;
}

void RunManagerKernel(benchmark::State &state, const char *kernel, const MP_Params &base, bool device, int threads)
{
    // The call stands on the left of && so that it also happens for processor runs, which need the
    // engine and its settings; swapping the operands would skip it for them.
    if (!BenchManagerDeviceReady() && device) {
        state.SkipWithError("no usable OpenCL device");
        return;
    }
    static std::vector<uint16_t> destination(kBenchValues);
    // The cast only fits the parameter type. This is the shared photo, so a kernel run here must
    // leave its source unchanged.
    auto *source = const_cast<uint16_t *>(BenchPhotoRGB16().data());
    const CBenchThreads scope(threads);
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    for (auto _ : state) {
        state.PauseTiming();
        auto params = std::make_unique<MP_Params>(base);
        state.ResumeTiming();
        if (OpenCLManager::instance()->runKernel(kernel, kBenchWidth, kBenchHeight, source, destination.data(), 6, 6,
                                                 params.get(), -1, 0.0f, 1.0f, true, true) != 0)
            state.SkipWithError("the kernel run failed");
        benchmark::ClobberMemory();
    }
    state.SetLabel(device ? "device" : "processor");
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 4);
    // The force mode is a global engine setting; without this, a processor run would keep later
    // runs off the device.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

void BenchOneAndAllThreads(benchmark::internal::Benchmark *b)
{
    // On a machine with one processor thread both entries are 1, and the same run is registered
    // twice.
    for (int threads : {1, QThread::idealThreadCount()})
        b->Args({threads});
    b->ArgNames({"threads"});
}

void BenchLensPosition(double strength, int x, int y, float &sx, float &sy)
{
    // Both axes are measured in frame heights, so dx spans -0.75 to 0.75 and dy -0.5 to 0.5, and
    // the distortion is round rather than stretched.
    const double w = kBenchWidth, h = kBenchHeight, m = kBenchHeight;
    // `strength` must be at least 0.5: below that, pow gets a negative base with a fractional
    // exponent and returns NaN. At 0.5, c is 10 and e is 1, so a corner has f = 10 /
    // sqrt(100.8125), about 0.996. At 1, c is 0.5 and e is 1.4, so f falls from 1.4 at the centre
    // to about 0.68 in a corner.
    const double s = strength - 0.5, c = 10.0 - 9.5 * std::pow(2.0 * s, 0.125);
    const double e = 0.4 * std::pow(2.0 * s, 4.0) + 1.0;
    const double dx = (x / w - 0.5) * (w / m), dy = (y / h - 0.5) * (h / m);
    const double f = c / std::sqrt(dx * dx + dy * dy + c * c) * e;
    sx = (float)((x - w * 0.5) * f + w * 0.5);
    sy = (float)((y - h * 0.5) * f + h * 0.5);
}

void BenchPerspectivePosition(double tilt, int x, int y, float &sx, float &sy)
{
    const double cx = 0.5 * kBenchWidth, cy = 0.5 * kBenchHeight;
    // Tilt 0.5 gives log(1) = 0 and leaves positions unchanged. Tilt 1 gives log(1.25), about
    // 0.223, in row 0, where pixel (0, 0) reads from about (669, 446). For tilts from 0 to 1 the
    // argument stays between 0.75 and 1.25, so the logarithm is defined.
    const double ty = std::log((y - cy) * (-(tilt - 0.5) / kBenchHeight) + 1.0);
    sx = (float)(x - (x - cx) * ty);
    sy = (float)(y - (y - cy) * ty);
}

CQuietStdout::CQuietStdout()
{
    // Text still buffered from before belongs in the report, so it is written out while descriptor
    // 1 still points there.
    std::fflush(stdout);
    m_iSaved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Replaces the descriptor itself, so direct writes to descriptor 1 are silenced along with
    // stdio. The extra descriptor can then be closed, as 1 keeps /dev/null open.
    dup2(null, STDOUT_FILENO);
    close(null);
}

CQuietStdout::~CQuietStdout()
{
    // Flushed before the switch back; otherwise the buffered lines would appear in the report
    // after all. Nested objects must end in reverse order, as local scopes do.
    std::fflush(stdout);
    dup2(m_iSaved, STDOUT_FILENO);
    close(m_iSaved);
}
