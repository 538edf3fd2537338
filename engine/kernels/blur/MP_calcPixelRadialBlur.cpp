// Radial blur: each pixel becomes the mean of the pixels that follow it on
// its circle about the image centre, a rotational blur whose arc grows with
// the length and turns by the sign of the angle. Samples that leave the image
// are dropped. Rows: 0 length (sample count), 1 angle, 2 layer method and
// opacity, 3 geometry sets.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_SineTable.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kLengthRow = 0;
constexpr int kAngleRow = 1;
constexpr int kRadialBlurComboRow = 2;
constexpr int kRadialBlurGeometryRow = MP_RADIALBLUR_GEOMETRY_ROW;
constexpr int kMaxSamples = 200; // MP_MAX_RB_KERNELSIZE at full scale
// Fixed-point angle: 256 steps per entry of the 65535-entry sine period.
constexpr double kAngleUnits = 2670136.0;

struct RadialBlurBlock : MP_OpBlock
{
    int samples = 0;    // c
    uint32_t turn = 0;  // J, the angular step (two's complement)
};

// The mean of pixel (x, y)'s samples as 0..1, or its own colour O when none
// lies inside the image.
void radialMean(const MP_Job &job, int x, int y, const float *o, float *out)
{
    const RadialBlurBlock &b = job.blockAs<RadialBlurBlock>();
    const float cx = (float)b.width * 0.5f, cy = (float)b.height * 0.5f;
    const float dx = (float)x - cx, dy = (float)y - cy;
    const float radius = std::sqrt(dx * dx + dy * dy);
    uint32_t angle = (uint32_t)(int32_t)((std::atan2(dy, dx) - 1.5707964f) * (float)kAngleUnits);
    uint32_t sums[3] = {0, 0, 0};
    int counted = 0;
    const float safe = (float)(b.width < b.height ? b.width - 10 : b.height - 10) * 0.5f;
    if (radius < safe) {
        // The whole circle lies inside: no tests.
        for (int k = 0; k < b.samples; ++k, angle += b.turn) {
            const int i = (int)((angle >> 8) & 0xFFFFu);
            const int sx = (int)(cx - radius * MP_SharedLut[i]);
            const int sy = (int)(radius * MP_SharedLut[MP_CosineIndex(i)] + cy);
            const uint16_t *s = b.source + ((size_t)sy * (size_t)b.width + (size_t)sx) * 3;
            sums[0] += s[0];
            sums[1] += s[1];
            sums[2] += s[2];
        }
        counted = b.samples;
    } else {
        for (int k = 0; k < b.samples; ++k, angle += b.turn) {
            const int i = (int)((angle >> 8) & 0xFFFFu);
            const int sx = (int)(cx - radius * MP_SharedLut[i]);
            const int sy = (int)(radius * MP_SharedLut[MP_CosineIndex(i)] + cy);
            if (sx < 0 || sx >= b.width || sy < 0 || sy >= b.height)
                continue;
            const uint16_t *s = b.source + ((size_t)sy * (size_t)b.width + (size_t)sx) * 3;
            sums[0] += s[0];
            sums[1] += s[1];
            sums[2] += s[2];
            ++counted;
        }
    }
    for (int c = 0; c < 3; ++c)
        out[c] = counted > 0 ? (float)sums[c] / (float)counted / 65535.0f : o[c];
}

void MP_calcPixelRadialBlur_Rows(MP_Job job) { MP_OpPixelRows(job, radialMean); }
void MP_calcPixelRadialBlur_RowsBlend(MP_Job job) { MP_OpPixelRowsBlend(job, kRadialBlurGeometryRow, radialMean); }

// A record's preview scale, limited to 0..4 (NaN to 0).
float previewScale(const MP_Params &params)
{
    const float s = params.previewscalingfactor;
    return s > 0.0f ? (s < 4.0f ? s : 4.0f) : 0.0f;
}
} // namespace

int MP_calcPixelRadialBlur(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    RadialBlurBlock b;
    const float scale = previewScale(*params);
    b.samples = (int)(MP_OpSliderFraction(*params, kLengthRow) * (float)kMaxSamples * scale);
    const float angle = (1.0f - params->p[kAngleRow][0] - 0.5f) * 2.0f * 3.14159265f;
    // The step per sample, 0.002 a / scale radians in angle units; a scale of
    // 0 or a damaged angle would leave the integer range.
    const double turn = scale > 0.0f ? 1.0 / scale * 0.002 * angle * kAngleUnits : 0.0;
    b.turn = (uint32_t)(int32_t)(std::fabs(turn) < 2.0e9 ? turn : 0.0);

    SScratchRun run;
    run.geometryRow = kRadialBlurGeometryRow;
    run.comboRow = kRadialBlurComboRow;
    run.tableJob = MP_JobSineLut;
    run.tableJobs = MP_OpLutJobCount(true);
    run.plain = MP_calcPixelRadialBlur_Rows;
    run.blended = MP_calcPixelRadialBlur_RowsBlend;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
