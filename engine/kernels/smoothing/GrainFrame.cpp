/*
 * Supplies the grain kernels with reproducible seeds, masking weights and per-pixel mixes. The
 * frame seed leaves the engine generator in a state from which the streams are then drawn, so
 * seeding has to come in that order. The masking curve goes into two shared tables, float and
 * 14-bit, which must be filled before pixels are mixed through them.
 */
#include "engine/kernels/smoothing/GrainFrame.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

namespace
{
constexpr int kFrameSeed = 0x12345678;
} // namespace

int MP_GrainFrameSeed(int discardedDraws)
{
    MP_SetRandomSeed(kFrameSeed);
    for (int i = 0; i < discardedDraws; ++i)
        (void)MP_Random();
    // The frame index, or one less where the single-precision product falls
    // just short of it; the same frame therefore always gets the same grain.
    const float frames = MP_UI_GetFramesPerSecond() * MP_GetAnimationTime();
    // The chain is replayed from the fixed seed, so a frame's grain does not depend on which
    // frames ran before; 25 fps at 2 s means 50 reseedings. A negative or NaN product counts as
    // frame 0.
    const int n = frames > 0.0f ? MP_TruncToInt(frames) : 0;
    for (int i = 0; i < n; ++i) {
        // Masking to 15 bits keeps (a << 16) + b within a positive 32-bit int.
        const int a = MP_Random() & 0x7FFF;
        const int b = MP_Random() & 0x7FFF;
        MP_SetRandomSeed((a << 16) + b);
    }
    return MP_GetRandomState();
}

void MP_GrainSeedStreams(uint32_t *states, int count, int repetitions)
{
    for (int k = 0; k < count; ++k) {
        const int a = MP_Random() & 0x7FFF;
        const int b = MP_Random() & 0x7FFF;
        int state = (a << 16) + b;
        MP_SetRandomSeedAt(k, state);
        for (int i = 0; i < repetitions; ++i) {
            const int c = MP_RandomAt(k) & 0x7FFF;
            const int d = MP_RandomAt(k) & 0x7FFF;
            state = (c << 16) + d;
            // The new state has to be stored before the next pair is drawn, since the next
            // repetition draws from it.
            MP_SetRandomSeedAt(k, state);
        }
        states[k] = (uint32_t)state;
    }
}

void MP_JobGrainMaskTables(MP_Job job)
{
    const float *m = job.params->p[job.blockAs<MP_GrainBlock>().splineRow];
    // The row holds six interleaved pairs; the even entries are passed first, then the odd ones.
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        // A curve read from a file may hold NaN, which the clamp lets through:
        // such a point gives no grain rather than an undefined weight.
        const float w = MP_SharedLut[i] >= 0.0f ? MP_SharedLut[i] : 0.0f;
        MP_SharedLut[i] = w;
        // A weight of 1 becomes 16384, so the 16384 - w share of the original pixel drops to
        // exactly 0.
        MP_SharedIntLut[i] = (int32_t)(w * 16384.0f);
    }
}

void MP_GrainFillMaskTables(MP_GrainBlock &block, MP_Job job, int splineRow)
{
    // The jobs read the row through the block pointer, so it is set before they start.
    block.splineRow = splineRow;
    job.block = &block;
    MP_OpRunLutJobs(MP_JobGrainMaskTables, job, MP_OpLutJobCount(false));
}

SGrainLum MP_GrainLumWeights(const MP_Params &params)
{
    SGrainLum k;
    // The factor is 16383, so weights summing to 1 index white at 65535 * 16383 >> 14 = 65531,
    // inside the table.
    k.r = MP_TruncToInt(params.lumr * 16383.0f);
    k.g = MP_TruncToInt(params.lumg * 16383.0f);
    k.b = MP_TruncToInt(params.lumb * 16383.0f);
    return k;
}

void MP_GrainToHue(MP_GrainSpace space, const uint16_t *pixel, SGrainHue &out)
{
    for (int k = 0; k < 3; ++k)
        out.o[k] = (float)pixel[k] * MP_FROM16;
    if (space == MP_GrainSpace::Hsv)
        MP_RGBtoHSV(out.o[0], out.o[1], out.o[2], &out.h, &out.s, &out.t);
    else
        MP_RGBtoHSL(out.o[0], out.o[1], out.o[2], &out.h, &out.s, &out.t);
}

void MP_GrainFromHue(MP_GrainSpace space, const SGrainHue &hue, float t2, float *rgb)
{
    if (space == MP_GrainSpace::Hsv)
        MP_HSVtoRGB(hue.h, hue.s, t2, &rgb[0], &rgb[1], &rgb[2]);
    else
        MP_HSLtoRGB(hue.h, hue.s, t2, &rgb[0], &rgb[1], &rgb[2]);
}

void MP_GrainWriteHueMix(const uint16_t *pixel, const float *c2, int32_t w, uint16_t *out)
{
    for (int k = 0; k < 3; ++k) {
        // The converted colour can leave 0..1 by a rounding step.
        const int g = MP_OpToSample(c2[k]);
        // The products stay below 2^31 for weights up to 16384. With w = 8192, a pixel of 1000 and
        // g = 3000 give 2000.
        out[k] = (uint16_t)(((16384 - w) * (int)pixel[k] + w * g) >> 14);
    }
}

void MP_GrainBlendPixel(const SGrainLum &lum, const uint16_t *pixel, const int *n, int x, int y, int geometryRow,
                        const MP_FrameBlock &block, const MP_Params &params, uint16_t *out)
{
    const float w = MP_SharedLut[MP_GrainLumIndex(lum, pixel)];
    float e[3];
    // The sum is clamped before weighting: 65000 + 2000 at w = 0.5 mixes 65535 with 65000, not
    // 67000.
    for (int k = 0; k < 3; ++k)
        e[k] = (float)MP_GrainClampAdd(pixel[k], n[k]) * w * MP_FROM16 + (1.0f - w) * ((float)pixel[k] * MP_FROM16);
    MP_OpBlendPixel(pixel, e, x, y, geometryRow, block, params, out);
}
