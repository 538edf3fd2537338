// The spatial weight table of windowed kernels (tone mapping, enhance,
// denoise and others): one process-wide table of exp(-distance) weights for
// every window offset (kx, ky), filled by the running kernel just before its
// main pass so that no pixel evaluates an exponential. The table is shared and
// unguarded: the engine runs one operation at a time.
#pragma once

#include "engine/runtime/core/MP_Params.h"

// Largest offset the table holds on each side (the largest kernel radius of
// the tone-mapping and enhance kernels).
constexpr int MP_KERNEL_WEIGHT_RADIUS = 500;
constexpr int MP_KERNEL_WEIGHT_SIZE = 2 * MP_KERNEL_WEIGHT_RADIUS + 1;

// Entry [500 + ky][500 + kx] is the weight of offset (kx, ky). Rows and columns
// that the current kernel did not fill keep what an earlier kernel left there.
extern float MP_KernelWeightTable[MP_KERNEL_WEIGHT_SIZE][MP_KERNEL_WEIGHT_SIZE];
inline float (&MP_GaussWeightTable)[MP_KERNEL_WEIGHT_SIZE][MP_KERNEL_WEIGHT_SIZE] = MP_KernelWeightTable;

// Signed one-dimensional weights of the directional-gradient (slope) kernels,
// indexed by an offset k at [MP_SLOPE_WEIGHT_REACH + k], and their absolute
// values. The footprint's half widths are odd, so a kernel of radius 500
// reads offset 501 in its middle rows: the pair holds -501 .. 501. The
// running kernel fills every offset it reads; the rest keep what an earlier
// kernel left there.
constexpr int MP_SLOPE_WEIGHT_REACH = MP_KERNEL_WEIGHT_RADIUS + 1;
constexpr int MP_SLOPE_WEIGHT_SIZE = 2 * MP_SLOPE_WEIGHT_REACH + 1;
extern float MP_KernelWeights[MP_SLOPE_WEIGHT_SIZE];
extern float MP_KernelWeightsAbs[MP_SLOPE_WEIGHT_SIZE];
// The names the artistic operators know the pair by.
inline float (&MP_SharedKernelWeights)[MP_SLOPE_WEIGHT_SIZE] = MP_KernelWeights;
inline float (&MP_SharedKernelWeightsAbs)[MP_SLOPE_WEIGHT_SIZE] = MP_KernelWeightsAbs;

// What the row job reads from the calling family's block: a family whose
// kernels use the table derives its block from this one.
struct MP_KernelWeightBlock : KernelJobBlock
{
    int weightRadius = 0;     // r: the columns -r..r of each row are written
    float weightScale = 0.0f; // f, per squared pixel distance
};

// Band job: for rows ky = y_begin .. y_end, both inclusive (nothing when
// y_begin > y_end), and columns kx = -r .. r writes
// MP_ExpLut[min(65535, trunc((float)(kx^2 + ky^2) * f))], that is
// exp(-min((kx^2 + ky^2) * f, 65535) / 65535). f = 65535 / (2 r^2) gives the
// Gaussian exp(-(kx^2 + ky^2) / (2 r^2)); f = 1 / r^2 a flat window. Rows and
// columns beyond 500 are not written.
void MP_JobKernelWeights(MP_Job job);
// The same job under the names other kernel families know it by.
inline constexpr MP_JobWorker MP_calcKernelWeightRows = MP_JobKernelWeights;
inline constexpr MP_JobWorker MP_JobGaussWeightTable = MP_JobKernelWeights;
inline constexpr MP_JobWorker MP_JobKernelWeightTable = MP_JobKernelWeights;

// Fills the rows -rowRadius .. rowRadius with the job in `bandCount` bands on
// the band task pool and waits. `templateJob.block` points at the caller's
// block (an MP_KernelWeightBlock or a block derived from it).
void MP_RunKernelWeightRows(const MP_Job &templateJob, int rowRadius, int bandCount);
