/*
 * Removes the visible seams of a square texture tile by blending or patching its borders, and
 * evens out its brightness. P holds the picture and Q is scratch: the methods pass pixels between
 * the two, and the result ends up in P. BlendTextureSeams picks the method; half shifts bring P's
 * borders to the centre lines of Q, where the stencil method covers them. Row work is cut into
 * bands by MP_RunBandsDefault, and each step needs the finished output of the one before.
 */
#include "mainwindow/TextureSeams.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kSide = kTextureSide;
constexpr int kHalf = kSide / 2;
constexpr int kRowSamples = kSide * 3;
constexpr int kOne = 16384; // 1.0 in the 14-bit blends
// The texture creation reports everything on the loading step.
constexpr int kProgressStep = 1;

// weight must lie in 0..16384, as a larger one would wrap the unsigned kOne - weight. The sum is
// at most 65535 * 16384, which fits 32 bits. With a = 1000, b = 3000 and weight = 8192 it is
// 32768000, and the shift gives 2000.
inline uint16_t Blend(uint32_t a, uint32_t b, uint32_t weight)
{
    return (uint16_t)((a * weight + b * (kOne - weight)) >> 14);
}

struct SShiftBlock : KernelJobBlock
{
    const uint16_t *src;
    uint16_t *dst;
    int rowShift;
    int columnShift;
};

void ShiftRowsJob(MP_Job job)
{
    const auto &b = job.blockAs<SShiftBlock>();
    const size_t half = kHalf * 3 * sizeof(uint16_t);
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        // The modulo wraps the source row: with a shift of 512, output row 600 reads row (600 +
        // 512) % 1024 = 88.
        const uint16_t *in = b.src + (size_t)((y + b.rowShift) % kSide) * kRowSamples;
        uint16_t *out = b.dst + (size_t)y * kRowSamples;
        if (b.columnShift == 0)
            std::memcpy(out, in, 2 * half);
        else
        {
            std::memcpy(out, in + kHalf * 3, half);
            std::memcpy(out + kHalf * 3, in, half);
        }
    }
}

// The weights of the symmetric blend, one per position along a row or column.
struct SSymmetricWeights
{
    int w[kSide];
    SSymmetricWeights()
    {
        for (int k = 0; k < kSide; ++k)
            w[k] = SymmetricTextureWeight(k);
    }
};
const SSymmetricWeights &Weights()
{
    // Computed on the first call and kept until the program ends, so a block can hold a plain
    // pointer to the table.
    static const SSymmetricWeights weights;
    return weights;
}

struct SMirrorBlock : KernelJobBlock
{
    const uint16_t *src;
    uint16_t *dst;
    const int *weights;
};

// dst[y][x] = src[y][x] over src[y][1023 - x], weighted by x.
void MirrorRowsJob(MP_Job job)
{
    const auto &b = job.blockAs<SMirrorBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        const uint16_t *in = b.src + (size_t)y * kRowSamples;
        uint16_t *out = b.dst + (size_t)y * kRowSamples;
        for (int x = 0; x < kSide; ++x)
        {
            const uint16_t *a = in + x * 3;
            const uint16_t *m = in + (kSide - 1 - x) * 3;
            const uint32_t w = (uint32_t)b.weights[x];
            out[x * 3] = Blend(a[0], m[0], w);
            out[x * 3 + 1] = Blend(a[1], m[1], w);
            out[x * 3 + 2] = Blend(a[2], m[2], w);
        }
    }
}

// dst[y][x] = src[y][x] over src[1023 - y][x], weighted by y.
void MirrorColumnsJob(MP_Job job)
{
    const auto &b = job.blockAs<SMirrorBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        const uint16_t *in = b.src + (size_t)y * kRowSamples;
        // The mirror row can belong to another band, so src has to stay unwritten while the bands
        // run.
        const uint16_t *mirror = b.src + (size_t)(kSide - 1 - y) * kRowSamples;
        uint16_t *out = b.dst + (size_t)y * kRowSamples;
        const uint32_t w = (uint32_t)b.weights[y];
        for (int i = 0; i < kRowSamples; ++i)
            out[i] = Blend(in[i], mirror[i], w);
    }
}

// block and job live on this stack frame, so the bands must be done with them when
// MP_RunBandsDefault returns.
void RunMirror(MP_JobWorker worker, const uint16_t *src, uint16_t *dst)
{
    SMirrorBlock block;
    block.src = src;
    block.dst = dst;
    block.weights = Weights().w;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(worker, job, kSide);
}

// The single-precision constants the radial weights are defined with.
constexpr float kQuarterPi = 0.7853982f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

// The weight of P's own pixel, from its distance d to the centre in half sides and its direction.
// Inside d = 0.5 it is 16384, beyond d = 1 it is 0, and between them base falls linearly before
// the power is applied. At d = 0.75 base is 0.5: along an axis e is 0.15 and the power about 0.90,
// on a diagonal e is 1.5 and the power about 0.35.
int RadialWeight(int x, int y)
{
    const int n = kHalf - y;
    const int m = kHalf - x;
    const float d = std::sqrt((float)(n * n + m * m)) / (float)kHalf;
    float a = std::atan2((float)std::abs(n) / (float)kHalf, (float)m / (float)kHalf);
    if (a < 0.0f)
        a = 0.0f;
    // Angles past 90 degrees are folded back, so the left and right halves are treated alike; the
    // absolute n does the same for top and bottom.
    if (a > kHalfPi)
        a = kPi - a;
    const float base = d < 0.5f ? 1.0f : (d > 1.0f ? 0.0f : 2.0f * (1.0f - d));
    // Steeper on the diagonals, so the corners take more of the shifted image.
    const float e = 1.5f - 1.35f * std::fabs(kQuarterPi - a) / kQuarterPi;
    return (int)(std::pow(base, e) * (float)kOne);
}

struct SRadialBlock : KernelJobBlock
{
    uint16_t *p;
    const uint16_t *q;
};

// Works in place on P, since each result needs only the pixel at the same position in P and in Q.
void RadialJob(MP_Job job)
{
    const auto &b = job.blockAs<SRadialBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        uint16_t *row = b.p + (size_t)y * kRowSamples;
        const uint16_t *shifted = b.q + (size_t)y * kRowSamples;
        for (int x = 0; x < kSide; ++x)
        {
            const uint32_t w = (uint32_t)RadialWeight(x, y);
            for (int c = x * 3; c < x * 3 + 3; ++c)
                row[c] = Blend(row[c], shifted[c], w);
        }
    }
}

// The search for stencil `index` of the list, with the default matching
// preset selected anew before it; its progress moves the bar from `from` to
// `to`. A failed search leaves the entry without a source; only a missing
// engine ends the method.
int SearchSource(STextureStencils &s, int index, const uint16_t *q, float from, float to)
{
    MP_SetProgressMapping(kProgressStep, from, to - from);
    MP_UI_SetStencilPreset(100);
    const int result = MP_StencilFindBestMatch(1.0f, s.count, index, s.x, s.y, s.r, kSide, kSide, q,
                                               &s.sourceX[index], &s.sourceY[index]);
    if (result == MP_NODRIVER)
        return result;
    if (result != MP_SUCCESS)
        s.sourceX[index] = s.sourceY[index] = -1.0f;
    return MP_SUCCESS;
}

int CopyStencils(const STextureStencils &s, uint16_t *q)
{
    return MP_StencilCopyList(s.count, s.x, s.y, s.r, s.sourceX, s.sourceY, kSide, kSide, q, q);
}

// One stencil at the centre of Q, searched and copied.
void CoverCentre(uint16_t *q, float t, float progress)
{
    STextureStencils single;
    single.count = 1;
    single.x[0] = 0.5f;
    single.y[0] = 0.5f;
    single.r[0] = t;
    // Both results are dropped: a failed search has already marked the entry with -1, and the
    // caller has checked that the engine entries exist.
    SearchSource(single, 0, q, progress - 0.01f, progress);
    ProgressUpdate(kProgressStep, progress);
    CopyStencils(single, q);
}
} // namespace

void HalfShiftTexture(const uint16_t *src, uint16_t *dst, bool rows, bool columns)
{
    SShiftBlock block;
    block.src = src;
    block.dst = dst;
    block.rowShift = rows ? kHalf : 0;
    block.columnShift = columns ? kHalf : 0;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(ShiftRowsJob, job, kSide);
}

int SymmetricTextureWeight(int k)
{
    constexpr float step = 0.001953125f; // 1 / 512
    // s rises from 0 at k = 0 to 1 at k = 512 and then falls; the scaling below keeps at least
    // half of the pixel itself. For k = 128 s is 0.5 and the weight 12288.
    const float s = k < kHalf ? std::sqrt((float)k * step) : std::sqrt(1.0f - (float)(k - kHalf) * step);
    return (int)((s * 0.5f + 0.5f) * (float)kOne);
}

void BlendTextureSymmetric(uint16_t *p, uint16_t *q)
{
    RunMirror(MirrorRowsJob, p, q);
    ProgressUpdate(kProgressStep, 0.6f);
    RunMirror(MirrorColumnsJob, q, p);
}

void BlendTextureRadial(uint16_t *p, uint16_t *q)
{
    HalfShiftTexture(p, q, true, true);
    SRadialBlock block;
    block.p = p;
    block.q = q;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(RadialJob, job, kSide);
}

void BuildTextureStencils(float t, STextureStencils &s)
{
    // The cap of 100 steps keeps the list within kMaxTextureStencils. With t = 0.1 there are
    // (int)7.5 = 7 steps whose centres run from 0.08 to 0.92, 0.14 apart, so circles of radius 0.1
    // overlap.
    const int count = std::min(100, (int)((1.5f / t) * 0.5f));
    const float h = (float)count * 0.5f;
    for (int k = 0; k < count; ++k)
    {
        // The sideways offset alternates in sign and grows from 0 at the first step to at most
        // 0.15 * t near the middle.
        float d = 0.15f * t * (1.0f - std::fabs(h - (float)k) / h);
        if (k % 2 == 0)
            d = -d;
        const float along = (1.0f - 1.6f * t) * (float)k / (float)(count - 1) + 0.8f * t;
        s.x[2 * k] = 0.5f + d;
        s.y[2 * k] = along;
        s.r[2 * k] = t;
        s.x[2 * k + 1] = along;
        s.y[2 * k + 1] = 0.5f - d;
        s.r[2 * k + 1] = t;
    }
    s.count = 2 * count;
}

int BlendTextureStencilCopy(uint16_t *p, uint16_t *q, float t)
{
    const SMaskEngineEntries engine = MP_GetMaskEngineEntries();
    if (!engine.stencilFindBestMatch || !engine.stencilCopyList)
        return MP_NODRIVER;
    // 1. P's former borders become the centre cross of Q.
    ProgressUpdate(kProgressStep, 0.5f);
    HalfShiftTexture(p, q, true, true);
    // 2.
    STextureStencils stencils;
    BuildTextureStencils(t, stencils);
    // 3.
    for (int i = 0; i < stencils.count; ++i)
    {
        // The searches all run before the first copy, so they compare against the shifted image
        // without patches.
        if (SearchSource(stencils, i, q, 0.5f + 0.28f * (float)i / (float)stencils.count,
                         0.5f + 0.28f * (float)(i + 1) / (float)stencils.count) != MP_SUCCESS)
            return MP_NODRIVER;
        ProgressUpdate(kProgressStep, 0.5f + 0.28f * (float)(i + 1) / (float)stencils.count);
    }
    // 4.
    if (CopyStencils(stencils, q) == MP_NODRIVER)
        return MP_NODRIVER;
    // 5. From here on P is written; the centre searches below cannot meet a
    // missing engine any more, since both entries answered above.
    HalfShiftTexture(q, p, true, true);
    // 6. The middle of the former top and bottom border.
    HalfShiftTexture(p, q, true, false);
    // Only rows were shifted, so P's pixel (512, 0) lies at Q's centre; in the full shift it sat
    // at the left end of the horizontal seam, on Q's border.
    CoverCentre(q, t, 0.79f);
    HalfShiftTexture(q, p, true, false);
    // 7. The middle of the former left and right border.
    HalfShiftTexture(p, q, false, true);
    // The column shift alone brings P's pixel (0, 512) to the centre; in the full shift it was the
    // upper end of the vertical seam.
    CoverCentre(q, t, 0.8f);
    HalfShiftTexture(q, p, false, true);
    return MP_SUCCESS;
}

int BlendTextureSeams(ETextureSeamMode mode, uint16_t *p, uint16_t *q, float t)
{
    switch (mode)
    {
    case eSEAM_SYMMETRY: BlendTextureSymmetric(p, q); return MP_SUCCESS;
    case eSEAM_RADIAL: BlendTextureRadial(p, q); return MP_SUCCESS;
    case eSEAM_STENCILCOPY: return BlendTextureStencilCopy(p, q, t);
    case eSEAM_NONE: break;
    }
    return MP_SUCCESS;
}

void EqualiseTextureBrightness(IKernelRunner &runner, uint16_t *p)
{
    // The operator's neighbourhoods wrap from the right border to the left.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    MP_Params params{};
    params.loopstep = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    // Each run works on the result of the one before; the strength in p[0][0] goes 1.0, 0.8, 0.6,
    // 0.4, 0.2 while the other parameters stay the same.
    for (int i = 0; i < 5; ++i)
    {
        params.p[0][0] = 1.0f - (float)i / 5.0f;
        params.p[1][0] = 0.46f;
        // A flat curve of six points (x, 1).
        for (int k = 0; k < 6; ++k)
        {
            params.p[2][2 * k] = (float)k / 5.0f;
            params.p[2][2 * k + 1] = 1.0f;
        }
        params.p[3][0] = 0.0f;
        params.p[3][1] = 100.0f;
        std::fill(std::begin(params.p[4]), std::end(params.p[4]), 0.0f);
        runner.RunKernel("MP_calcPixelSoftContrast", kSide, kSide, p, p, 6, 6, &params, -1, 0.0f, 0.0f, true, true);
    }
    // The panorama mode outlives this call, so the value read at the start is put back.
    MP_UI_SetPanoramaMode(panorama);
}
