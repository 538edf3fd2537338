/*
 * Fills shared lookup tables, and one float luminance plane, in bands that jobs can split among
 * themselves. Most entry points only pick a parameter row and a target table, and the shared row
 * routines compute the entries. The job's y_begin and y_end count table entries, except in the
 * luminance job, where they are image rows. Jobs aimed at the same table replace each other's
 * curve, so a kernel must read it before the next such job runs.
 */
#include "engine/kernels/common/MP_TableJobs.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <cmath>
#include <cstdint>

void MP_PowerLutRows(const MP_Job &job, float *table)
{
    const float exponent = job.blockAs<MP_FrameBlock>().powerExponent;
    // 1.5259022e-05 is 1/65535 in single precision; i * it reaches exactly 1
    // at i = 65535, so the top entry is 1 for every exponent.
    for (int i = job.y_begin; i < job.y_end; ++i)
        table[i] = std::pow((float)i * 1.5259022e-05f, exponent);
}

void MP_JobPowerLut(MP_Job job)
{
    MP_PowerLutRows(job, MP_SharedLut);
}

void MP_JobPowerCurveLut(MP_Job job)
{
    MP_PowerLutRows(job, MP_CurveLut);
}

void MP_SplineLutRows(const MP_Job &job, int row, float *table)
{
    const float *m = job.params->p[row];
    // The row stores x, y pairs, but the call takes six x values and then six y values: the third
    // point, m[4] and m[5], lands third and ninth.
    MP_calcSplineTable(job.y_begin, job.y_end, table, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7],
                       m[9], m[11]);
}

void MP_JobSplineLutRow1(MP_Job job)
{
    MP_SplineLutRows(job, 1, MP_CurveLut);
}

void MP_JobSplineLutRow2(MP_Job job)
{
    MP_SplineLutRows(job, 2, MP_CurveLut);
}

void MP_JobSplineSharedLutRow2(MP_Job job)
{
    MP_SplineLutRows(job, 2, MP_SharedLut);
}

void MP_JobSplineLutRow3(MP_Job job)
{
    MP_SplineLutRows(job, 3, MP_CurveLut);
}

void MP_JobSharedSplineLutRow3(MP_Job job)
{
    MP_SplineLutRows(job, 3, MP_SharedLut);
}

void MP_JobSplineLutRow5(MP_Job job)
{
    MP_SplineLutRows(job, 5, MP_CurveLut);
}

void MP_JobSplineLutRow7(MP_Job job)
{
    MP_SplineLutRows(job, 7, MP_CurveLut);
}

void MP_FillSignedPowerRange(int begin, int end, float exponent)
{
    // Index of difference 0, so a signed d is looked up at 65536 + d; i up to 65535 touches
    // entries 1 to 131071.
    constexpr int centre = 65536;
    for (int i = begin; i < end; ++i) {
        const float x = (float)i * 1.5259022e-05f;
        const float power = std::pow(x, exponent);
        const float range = 1.0f / (x + 0.05f);
        // Disjoint ranges of i stay disjoint after mirroring, so parallel jobs never share an
        // entry; i = 0 writes the centre twice with one value.
        MP_SignedPowerLut[centre + i] = power;
        MP_SignedPowerLut[centre - i] = power;
        MP_SignedRangeWeightLut[centre + i] = range;
        MP_SignedRangeWeightLut[centre - i] = range;
    }
}

void MP_FillSignedRangeWeights(float *table, int begin, int end)
{
    constexpr int centre = 65536;
    for (int i = begin; i < end; ++i) {
        const float range = 1.0f / ((float)i * 1.5259022e-05f + 0.05f);
        table[centre + i] = range;
        table[centre - i] = range;
    }
}

void MP_JobSplinePowerLut(MP_Job job)
{
    MP_JobSplineLutRow2(job);
    MP_FillSignedPowerRange(job.y_begin, job.y_end, job.blockAs<MP_FrameBlock>().powerExponent);
}

void MP_JobPowerLutScaled(MP_Job job)
{
    const float exponent = job.blockAs<MP_FrameBlock>().powerExponent;
    // Entries can exceed 1: exponent 2 gives scale 2, so the top entry is 2.
    const float scale = 1.0f + exponent * 0.5f;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = std::pow((float)i * 1.5259022e-05f, exponent) * scale;
}

void MP_JobLuminancePlaneFloat(MP_Job job)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    const MP_Params &p = *job.params;
    const int lr = MP_OpFixedWeight(p.lumr, 16384.0f), lg = MP_OpFixedWeight(p.lumg, 16384.0f),
              lb = MP_OpFixedWeight(p.lumb, 16384.0f);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        float *out = b.luminancePlane + (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            // 64-bit sums: weights from a record may add up to more than 1.
            const int64_t v = ((int64_t)in[3 * x] * lr + (int64_t)in[3 * x + 1] * lg + (int64_t)in[3 * x + 2] * lb) >> 14;
            // Truncated weights can sum below 16384: 0.3, 0.59, 0.11 become 4915, 9666, 1802, so
            // white gives v = 65531, slightly under 1.
            out[x] = (float)v * (1.0f / 65535.0f);
        }
    }
}
