// The samples the directional blur and sharpen take along the drawn line: a
// quarter of the line, centred on the pixel, at integer positions (truncated
// towards zero), clamped to the image or, in panorama mode, wrapped around its
// left and right edges. The offsets are the same for every pixel, so they are
// worked out once per call and the samples are summed as integers.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

// Most samples a pixel takes: 500 at full scale, and a record's preview
// scale is taken as at most 4.
constexpr int MP_DIRLINE_MAX_SAMPLES = 2000;
// Pixels per call of MP_DirLineChunkSums.
constexpr int MP_DIRLINE_CHUNK = 64;

struct SDirLine
{
    int count = 1;           // n samples
    float scale = 0.0f;      // step / (B * 65535): channel sum to mean 0..1
    int minX = 0, maxX = 0;  // range of floorX
    int minY = 0, maxY = 0;  // range of floorY
    // Offset of sample k from the pixel, rounded down and up.
    int floorX[MP_DIRLINE_MAX_SAMPLES];
    int ceilX[MP_DIRLINE_MAX_SAMPLES];
    int floorY[MP_DIRLINE_MAX_SAMPLES];
    int ceilY[MP_DIRLINE_MAX_SAMPLES];
};

// The samples of the line in parameter row `lineRow` (x1, y1, x2, y2 as
// fractions of width and height) for a width x height image. With D the line
// in pixels and q = D / 4: len = trunc(|q|), step = max(1, trunc(max(len -
// 1000, 0)^0.125)), B = max(1, min(trunc(500 * previewscalingfactor), len)),
// n = ceil(B / step) samples from -D / 8 in increments of q * step / B.
// Line ends beyond -16 .. 16 (a damaged record) are limited there, NaN reads
// as 0.
void MP_calcDirLine(SDirLine &line, const MP_Params &params, int lineRow, int width, int height);

// Channel sums of the samples of the pixels x0 .. x0 + count - 1 (count at
// most MP_DIRLINE_CHUNK) of row y into sums[3 * i + c]. Pixels whose samples
// all lie inside the image are summed without any test.
void MP_DirLineChunkSums(const SDirLine &line, const uint16_t *source, int width, int height, int y, int x0,
                         int count, bool panorama, uint32_t *sums);

// The row loop of the line kernels: for every pixel of the job's rows (the
// job's block is an MP_FrameBlock) calls pixel(job, x, y, sums) with the
// channel sums of its samples.
using MP_DirLinePixel = void (*)(const MP_Job &job, int x, int y, const uint32_t *sums);
void MP_DirLineRows(const MP_Job &job, const SDirLine &line, bool panorama, MP_DirLinePixel pixel);

// The block and driver steps of the line kernels (directional blur and
// sharpen), whose rows are the same: 0 amount, 1 line, 2 masking curve, 3
// layer method and opacity, 4 geometry sets. The driver works out the
// samples, reads the amount and the panorama mode and runs the kernel's
// table job and workers through MP_OpRunScratch.
struct SDirLineBlock : MP_OpBlock
{
    const SDirLine *line = nullptr;
    float amount = 0.0f; // glow L or strength f, p[0][0]
    bool panorama = false;
};
int MP_runDirLineKernel(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                        MP_JobWorker tableJob, int tableJobs, MP_JobWorker plain, MP_JobWorker blended);
