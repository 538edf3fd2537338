#include "engine/masks/MP_AmbientLight.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// From the work memory: a call releases them at its end, and the next call
// gets the same pages back without a page-fault toll.
MP_WorkBlock g_difference;
MP_WorkBlock g_blur;
int64_t g_capacity = 0;

void releaseBuffers()
{
    g_difference.release();
    g_blur.release();
    g_capacity = 0;
}

struct AdaptBlock : KernelJobBlock
{
    uint16_t *destination = nullptr;
    const uint16_t *source = nullptr; // destination for the difference
    uint16_t *difference = nullptr;
    size_t rowValues = 0;
    float k = 0.0f;
};

// The biased half change of one value (the shift floors a fall).
inline uint16_t changeOf(int after, int before) { return (uint16_t)(((after - before) >> 1) + 32768); }

// The change of values [first, end), in place over the image before.
void differenceRange(const uint16_t *__restrict destination, uint16_t *__restrict difference, size_t first,
                     size_t end)
{
    for (size_t i = first; i < end; ++i)
        difference[i] = changeOf(destination[i], difference[i]);
}

// The change of a row into a buffer of its own, in fixed blocks of 16 values,
// which the compiler turns into vector code without a cost model guess.
void changeBlock(const uint16_t *__restrict destination, const uint16_t *__restrict before,
                 uint16_t *__restrict change)
{
    for (size_t j = 0; j < 16; ++j)
        change[j] = changeOf(destination[j], before[j]);
}

void changeValues(const uint16_t *destination, const uint16_t *before, uint16_t *change, size_t count)
{
    size_t i = 0;
    for (; i + 16 <= count; i += 16)
        changeBlock(destination + i, before + i, change + i);
    for (; i < count; ++i)
        change[i] = changeOf(destination[i], before[i]);
}

void differenceRows(MP_Job job)
{
    const AdaptBlock &a = job.blockAs<AdaptBlock>();
    differenceRange(a.source, a.difference, (size_t)job.y_begin * a.rowValues, (size_t)job.y_end * a.rowValues);
}

// About 1 / 32767: the guard's e reaches 1 at the ends of the range.
constexpr float kGuardScale = (float)0x8001 / 1073741824.0f;

// One value x with its biased change. A change towards the end of the range
// the value lies in fades as either the value or the change approaches that
// end, so bright values are not pushed into clipping (nor dark ones into
// black). x + 2D t k equals (x + 2D) t k + (1 - t k) x in exact arithmetic,
// and is exactly x when D is 0.
inline uint16_t blendValue(int x, int difference, float k)
{
    const int d = difference - 32768;
    const bool towardsEnd = (x >= 32768 && d >= 0) || (x < 32768 && d <= 0);
    const float e = (float)std::max(std::abs(x - 32768), std::abs(d)) * kGuardScale;
    const float t = towardsEnd ? 1.0f - e * e : 1.0f;
    const int out = (int)((float)x + (float)(2 * d) * t * k);
    return (uint16_t)(out < 0 ? 0 : (out > 65535 ? 65535 : out));
}

// N values with the operations of blendValue lane by lane (GCC vector
// extensions; no fused multiply-add in this build), so every lane gives the
// bits blendValue gives.
// Lane widths the processor holds in one register: 128 bits for SSE2, 256 for AVX2.
struct SAmbientLanes4
{
    static constexpr int N = 4;
    typedef int32_t Int __attribute__((vector_size(16)));
    typedef float Float __attribute__((vector_size(16)));
    typedef uint16_t Word __attribute__((vector_size(8)));
};
struct SAmbientLanes8
{
    static constexpr int N = 8;
    typedef int32_t Int __attribute__((vector_size(32)));
    typedef float Float __attribute__((vector_size(32)));
    typedef uint16_t Word __attribute__((vector_size(16)));
};

template <class Lanes> inline void ambientBlendValues(uint16_t *destination, const uint16_t *difference, float k)
{
    using Int = typename Lanes::Int;
    using Float = typename Lanes::Float;
    using Word = typename Lanes::Word;
    Word xWords, dWords;
    std::memcpy(&xWords, destination, sizeof xWords);
    std::memcpy(&dWords, difference, sizeof dWords);
    const Int x = __builtin_convertvector(xWords, Int);
    const Int d = __builtin_convertvector(dWords, Int) - 32768;
    const Int fromMid = x - 32768;
    const Int towardsEnd = ((fromMid >= 0) & (d >= 0)) | ((fromMid < 0) & (d <= 0));
    const Int absMid = fromMid < 0 ? -fromMid : fromMid;
    const Int absD = d < 0 ? -d : d;
    const Float e = __builtin_convertvector(absMid > absD ? absMid : absD, Float) * kGuardScale;
    const Float t = towardsEnd ? 1.0f - e * e : Float{} + 1.0f;
    Int out = __builtin_convertvector(
        __builtin_convertvector(x, Float) + __builtin_convertvector(2 * d, Float) * t * k, Int);
    out = out < 0 ? Int{} : out;
    out = out > 65535 ? Int{} + 65535 : out;
    const Word packed = __builtin_convertvector(out, Word);
    std::memcpy(destination, &packed, sizeof packed);
}

template <class Lanes>
inline void ambientBlendRange(uint16_t *destination, const uint16_t *difference, size_t i, size_t end, float k)
{
    for (; i + Lanes::N <= end; i += Lanes::N)
        ambientBlendValues<Lanes>(destination + i, difference + i, k);
    for (; i < end; ++i)
        destination[i] = blendValue(destination[i], difference[i], k);
}

#if defined(__x86_64__)
// Eight values at a time in 256-bit lanes: the same operations, so the same bytes.
__attribute__((target("avx2"))) void ambientBlendRangeAvx2(uint16_t *destination, const uint16_t *difference, size_t i,
                                                    size_t end, float k)
{
    ambientBlendRange<SAmbientLanes8>(destination, difference, i, end, k);
}
#endif

void blendValues(uint16_t *destination, const uint16_t *difference, size_t first, size_t end, float k)
{
#if defined(__x86_64__)
    if (MP_UseAvx2()) {
        ambientBlendRangeAvx2(destination, difference, first, end, k);
        return;
    }
#endif
    ambientBlendRange<SAmbientLanes4>(destination, difference, first, end, k);
}

void blendRows(MP_Job job)
{
    const AdaptBlock &a = job.blockAs<AdaptBlock>();
    blendValues(a.destination, a.difference, (size_t)job.y_begin * a.rowValues, (size_t)job.y_end * a.rowValues,
                a.k);
}

// The difference and the blends ride on the blur passes' rows: the first
// blurred pass works out each row's change just before its horizontal half
// reads it (into the half's own output row, so the image before stays as it
// is and is never written back), and each later pass first adds the row as
// the pass before left it to the destination (that pass's blend). Rows stay
// in order and in cache, and only the last blend takes a pass of its own:
// blending a pass's result as its vertical half hands over the column
// segments was slower than that pass, the destination read in short runs.
enum class EPending
{
    Difference, // the change is not worked out yet
    Blend,      // the change as it stands is still to be added to the destination
};

struct FusedPass
{
    uint16_t *destination = nullptr;
    uint16_t *difference = nullptr;
    size_t rowValues = 0;
    float k = 0.0f;
    EPending pending = EPending::Difference;
};

const uint16_t *fusedRow(const void *context, int y, uint16_t *spare)
{
    const FusedPass &f = *static_cast<const FusedPass *>(context);
    const size_t first = (size_t)y * f.rowValues;
    uint16_t *change = f.difference + first;
    if (f.pending == EPending::Difference) {
        changeValues(f.destination + first, change, spare, f.rowValues);
        return spare;
    }
    blendValues(f.destination, f.difference, first, first + f.rowValues, f.k);
    return change;
}

// The passes stream whole rows: handed out in small chunks on demand, so a
// thread that loses its core does not hold up the wait.
void ambientRun(MP_JobWorker worker, const MP_Job &job, int rows)
{
    const int threads = MP_UI_GetThreadCount();
    MP_RunRowChunks(worker, job, rows, MP_RowChunkSize(rows, threads), threads);
}
} // namespace

void MP_UpdateAutoAdaptBuffer(const uint16_t *source, int width, int height)
{
    const int64_t needed = (int64_t)std::max(width, 0) * std::max(height, 0) * 6;
    if (needed > g_capacity) {
        releaseBuffers();
        if (needed > 0) {
            if (g_difference.acquire((size_t)needed) && g_blur.acquire((size_t)needed))
                g_capacity = needed;
            else
                releaseBuffers();
        }
    }
    if (g_difference && source && needed > 0)
        MP_MT_CopyRGB16(source, g_difference.as<uint16_t>(), width, height);
}

uint16_t *MP_GetAutoAdaptDifferenceBuffer() { return g_difference.as<uint16_t>(); }
uint16_t *MP_GetAutoAdaptBlurBuffer() { return g_blur.as<uint16_t>(); }
int64_t MP_GetAutoAdaptCapacity() { return g_capacity; }

void MP_CalcAutoAdaptDifference(const uint16_t *destination, uint16_t *difference, int width, int height)
{
    AdaptBlock block;
    block.source = destination;
    block.difference = difference;
    block.rowValues = (size_t)width * 3;
    MP_Job job;
    job.block = &block;
    ambientRun(differenceRows, job, height);
}

void MP_CalcAutoAdaptBlend(uint16_t *destination, const uint16_t *difference, int width, int height, float k)
{
    AdaptBlock block;
    block.destination = destination;
    block.difference = const_cast<uint16_t *>(difference);
    block.rowValues = (size_t)width * 3;
    block.k = k;
    MP_Job job;
    job.block = &block;
    ambientRun(blendRows, job, height);
}

void MP_CalcAutoAdaptToImage(uint16_t *destination, uint16_t *difference, uint16_t *blur, int width, int height,
                             float intensity, int passes, int softness100)
{
    // 1. Without both buffers the effects stand alone.
    if (destination && difference && blur && width > 0 && height > 0 && passes > 0) {
        // 2-4. The biased half change, then growing blurs of it, each added
        // with an equal share; the change and all blends but the last are
        // worked out in the blur passes' rows (FusedPass).
        const int step = softness100 * std::min(width, height);
        FusedPass fused;
        fused.destination = destination;
        fused.difference = difference;
        fused.rowValues = (size_t)width * 3;
        fused.k = intensity / (float)passes;
        MP_BoxRowStep rowStep;
        rowStep.context = &fused;
        rowStep.beforeRow = fusedRow;
        // What is pending, over the whole image.
        const auto settle = [&] {
            if (fused.pending == EPending::Difference)
                MP_CalcAutoAdaptDifference(destination, difference, width, height);
            else
                MP_CalcAutoAdaptBlend(destination, difference, width, height, fused.k);
        };
        for (int i = 1; i <= passes; ++i) {
            const int kernel = step * i / passes / 100;
            // A kernel of 0 blurs nothing, and a blur without its work
            // buffers leaves the change as it is (and calls no row step).
            if (kernel <= 0 ||
                MP_MT_BlurRGB16PassWithRowStep(kernel, width, height, difference, blur, rowStep) != MP_SUCCESS)
                settle();
            fused.pending = EPending::Blend;
        }
        settle();
    }
    // 5. Released also after a failed allocation, so a later call of the
    // same size takes them anew.
    if (!MP_UI_GetKeepBuffers())
        releaseBuffers();
}

void MP_UI_FreeAutoAdaptBuffers()
{
    if (!MP_UI_GetKeepBuffers())
        releaseBuffers();
}
