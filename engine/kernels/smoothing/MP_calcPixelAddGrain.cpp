// Add grain: fine film grain over the whole image. A plane of signed noise is
// hashed from each pixel's position and the frame seed, smoothed by a box
// blur, and added equally to red, green and blue; a masking curve over the
// pixel's luminance decides how much of it reaches each pixel. Amplitude and
// smoothing follow the larger image side, so preview and full size show the
// same grain. Rows: 0 strength, 1 smoothing, 2 masking curve, 3 layer method
// and opacity, 4 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GrainFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

namespace
{
constexpr int kAddGrainStrengthRow = 0;
constexpr int kSmoothingRow = 1;
constexpr int kAddGrainCurveRow = 2;
constexpr int kAddGrainComboRow = 3;
constexpr int kAddGrainGeometryRow = MP_ADD_GRAIN_GEOMETRY_ROW;
constexpr int kAddGrainProgressEvery = 8;

struct AddGrainBlock : MP_GrainBlock
{
    int amplitude = 1;
    uint32_t state = 0;      // the generator state the noise hashes with
    SGrainLum lum;
    int16_t *noise = nullptr; // width x height signed samples
};

void MP_calcPixelAddGrain_Noise(MP_Job job)
{
    const AddGrainBlock &b = job.blockAs<AddGrainBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        int16_t *out = b.noise + (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x)
            out[x] = MP_calcAddGrainNoise(x, y, b.state, b.amplitude);
    }
}

void MP_calcPixelAddGrain_Rows(MP_Job job)
{
    const AddGrainBlock &b = job.blockAs<AddGrainBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const int n[3] = {b.noise[first + x], b.noise[first + x], b.noise[first + x]};
            MP_GrainMaskedPixel(b.lum, b.source + (first + x) * 3, n, b.target + (first + x) * 3);
        }
    }
}

void MP_calcPixelAddGrain_RowsUnmasked(MP_Job job)
{
    const AddGrainBlock &b = job.blockAs<AddGrainBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        const uint16_t *s = b.source + first * 3;
        const int16_t *n = b.noise + first;
        uint16_t *out = b.target + first * 3;
        for (int x = 0; x < b.width; ++x)
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = (uint16_t)MP_GrainClampAdd(s[3 * x + k], n[x]);
    }
}

void MP_calcPixelAddGrain_RowsBlend(MP_Job job)
{
    const AddGrainBlock &b = job.blockAs<AddGrainBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const int n[3] = {b.noise[first + x], b.noise[first + x], b.noise[first + x]};
            MP_GrainBlendPixel(b.lum, b.source + (first + x) * 3, n, x, y, kAddGrainGeometryRow, b, *job.params,
                               b.target + (first + x) * 3);
        }
    }
}

// Smooths the noise plane in place; in panorama mode it wraps around the
// edges so that the closed panorama shows no seam.
int smoothNoise(int width, int height, uint16_t *plane, uint16_t *temp, const SAddGrainShape &shape)
{
    if (MP_UI_GetPanoramaMode() == 1) {
        // The wrap-around blur reads its radius and pass count from a record.
        MP_Params record{};
        record.p[0][0] = shape.radius;
        record.p[1][0] = (float)shape.passes;
        return MP_BlurGrey16Seemless(width, height, plane, plane, 2, 2, &record);
    }
    return MP_MT_BlurGrey16Temp(MP_TruncToInt(shape.radius), shape.passes, width, height, plane, plane, 2, 2, temp);
}
} // namespace

SAddGrainShape MP_calcAddGrainShape(int width, int height, float strength, float smoothing)
{
    SAddGrainShape shape;
    const float m = (float)MP_MaxI(width, height);
    const float a = m * (strength * 32766.0f) / 4000.0f + 1.0f;
    // NaN or a negative strength from a file gives the least grain.
    shape.amplitude = a >= 32767.0f ? 32767 : (a > 1.0f ? MP_TruncToInt(a) : 1);
    const float r = m * (smoothing * 0.05f) * 0.48f - 1.0f;
    shape.radius = r > 1.0f ? MP_MinF(r, 65535.0f) : 1.0f;
    shape.passes = shape.radius < 2.0f ? 1 : (shape.radius < 3.0f ? 2 : 3);
    return shape;
}

int16_t MP_calcAddGrainNoise(int x, int y, uint32_t state, int amplitude)
{
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    const uint32_t u = 7u * uy + 236u + ux * (uy + 17u);
    const uint32_t v = 13u * uy + 246u + ux * (uy + 11u);
    const uint32_t h = u * v * 51379u - state * 12727479u;
    const int r = (int)((h >> 16) & 0x7FFFu);
    return (int16_t)(((r * 2 * amplitude) >> 15) - amplitude);
}

int MP_calcPixelAddGrain(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Amplitude, smoothing and the frame seed.
    AddGrainBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadCombo(b, *params, kAddGrainComboRow);
    const SAddGrainShape shape =
        MP_calcAddGrainShape(width, height, params->p[kAddGrainStrengthRow][0], params->p[kSmoothingRow][0]);
    b.amplitude = shape.amplitude;
    b.kernelSize = MP_TruncToInt(shape.radius);
    b.loopStep = params->loopstep;
    b.lum = MP_GrainLumWeights(*params);
    b.state = (uint32_t)MP_GrainFrameSeed(0);

    // 2. The noise plane and the blur's temporary. Without them nothing is
    // drawn and the destination keeps its contents.
    const size_t pixels = (size_t)width * (size_t)height;
    // The call's own work block: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock planesBlock;
    if (!planesBlock.acquire(pixels * 4))
        return MP_OUTOFMEMORY;
    auto *planes = planesBlock.as<uint16_t>();
    b.noise = reinterpret_cast<int16_t *>(planes);

    // 3. Geometry sets, 4. the masking tables.
    if (MP_prepareGeometrySets(width, height, kAddGrainGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_Job job;
    job.params = params;
    MP_GrainFillMaskTables(b, job, kAddGrainCurveRow);
    job.block = &b;

    // 5. The noise, 6. smoothed. Unsmoothed noise would be a different
    // picture, so a blur that cannot run is a failure like the others.
    const int passes = MP_OpRowPassCount(height);
    MP_OpRunPasses(MP_calcPixelAddGrain_Noise, job, height, passes, MP_OP_NO_PROGRESS);
    if (smoothNoise(width, height, planes, planes + pixels, shape) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 7. Blended, unmasked (a curve at 1 everywhere) or masked.
    const float *y = params->p[kAddGrainCurveRow];
    const bool flat = y[1] >= 1.0f && y[3] >= 1.0f && y[5] >= 1.0f && y[7] >= 1.0f && y[9] >= 1.0f && y[11] >= 1.0f;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params)
                                    ? MP_calcPixelAddGrain_RowsBlend
                                    : (flat ? MP_calcPixelAddGrain_RowsUnmasked : MP_calcPixelAddGrain_Rows);
    MP_OpRunPasses(worker, job, height, passes, kAddGrainProgressEvery);
    return MP_SUCCESS;
}
