// What the benchmark programs share: the 24-megapixel test image, the plain
// copy every operation is compared against, and a thread-count scope.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace benchmark
{
class State;
namespace internal
{
class Benchmark;
}
} // namespace benchmark
struct MP_Params;

// A 24-megapixel camera frame (6000 x 4000), the size every benchmark runs at.
constexpr int kBenchWidth = 6000;
constexpr int kBenchHeight = 4000;
constexpr size_t kBenchValues = size_t(kBenchWidth) * kBenchHeight * 3; // RGB16 samples

// RGB16 samples from a fixed-seed LCG: every byte of every channel varies, so
// no operation can profit from flat input. Built once on first use, so call it
// before the timed loop.
const std::vector<uint16_t> &BenchNoiseRGB16();

// A photograph-like 24-megapixel RGB16 frame: smooth gradients with bright
// and dark blocks and a little noise, so that range weights and edge guards
// see real local contrast. Built once on first use.
const std::vector<uint16_t> &BenchPhotoRGB16();

// A zeroed record with the luminance weights 0.299 / 0.587 / 0.114 and a
// full-size preview scale: the start of every benchmark's record.
MP_Params BenchPlainRecord();

// The tone-mapping record as the kernel runner completes it for the mean
// kernels at slider 0.4 (R0 = 200, loop step 21, R = 189).
MP_Params BenchTonemapRecord();

// Starts the engine once (its tables) at the ideal thread count, quietly.
void BenchEnsureEngine();

// Opens the OpenCL manager on the processor's device (PoCL here) in the
// graphics mode, so device kernels can be timed; false when no device is
// usable. Device benchmarks then skip themselves.
bool BenchOpenProcessorDevice();

// The engine started and the OpenCL manager opened on the processor's device
// once per program, with full quality and a processor allocation limit of
// 1 GiB, as the pipeline runs kernels; whether the device is usable.
bool BenchManagerDeviceReady();

// Runs `kernel` through OpenCLManager::runKernel on the photo frame as the
// pipeline runs it, into a destination of its own: on the OpenCL device
// (device true; skipped without one) or forced onto the processor at
// `threads` threads, with a fresh copy of `base` per iteration. Labels the
// run "device" or "processor" and reports the bytes read and written.
void RunManagerKernel(benchmark::State &state, const char *kernel, const MP_Params &base, bool device, int threads);

// Source positions, in double precision, of the lens correction at
// `strength` (centre in the middle) and of the perspective correction at the
// vertical slider `tilt` (centre in the middle) for destination pixel (x, y)
// of the benchmark frame: the maps OpenCV's remap runs the same warps with.
void BenchLensPosition(double strength, int x, int y, float &sx, float &sy);
void BenchPerspectivePosition(double tilt, int x, int y, float &sx, float &sy);

// Peak resident memory of this process so far, in MB.
double BenchPeakResidentMB();

// Processor time of this process so far (user and system, all threads), ms:
// on a machine shared with other work it shows what a run cost where the
// wall time also counts the time slices it waited for.
double BenchProcessCpuMs();

// The baseline: copies `bytes` from `src` into a buffer of its own (allocated
// and touched before timing) in every iteration and reports the bytes copied.
void RunPlainCopy(benchmark::State &state, const void *src, size_t bytes);

// A kernel driver as the registry holds it.
using BenchDriver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// Runs `driver` in place on a copy of the photo frame at `threads` threads, as
// the pipeline calls it, with a fresh copy of `base` and of the photo per
// iteration (drivers prepare their geometry row in place). One untimed run comes first, so the
// work memory has its pages mapped as in a session that has run an operator
// before. Reports the bytes read and written.
void RunDriverInPlace(benchmark::State &state, BenchDriver driver, const MP_Params &base, int threads);

// Arguments of a benchmark that runs at one thread and at all threads (the
// ideal thread count), named "threads".
void BenchOneAndAllThreads(benchmark::internal::Benchmark *b);

// Sets the engine's thread count for one benchmark and restores the previous
// count when it ends, so that one benchmark's setting does not leak into the next.
class CBenchThreads
{
public:
    explicit CBenchThreads(int count);
    ~CBenchThreads();
    CBenchThreads(const CBenchThreads &) = delete;
    CBenchThreads &operator=(const CBenchThreads &) = delete;

private:
    int m_iSaved;
};

// Sends standard output to /dev/null while it lives, so that the timing and
// log lines of the code under measurement stay out of the report.
class CQuietStdout
{
public:
    CQuietStdout();
    ~CQuietStdout();
    CQuietStdout(const CQuietStdout &) = delete;
    CQuietStdout &operator=(const CQuietStdout &) = delete;

private:
    int m_iSaved = -1;
};
