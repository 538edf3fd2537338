// Neon light: parts of the image whose colour direction resembles a chosen
// colour glow like neon tubes. A similarity plane (how close each pixel's
// colour direction lies to the neon colour's) is blurred into a soft halo, the
// image is darkened by a power curve and the halo is added in the neon colour.
// Rows: 0 intensity, 1 softness (halo size), 2 darkening, 3 neon colour
// (p[3][2..4]), 4 layer method and opacity, 5 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kIntensityRow = 0;
constexpr int kSoftnessRow = 1;
constexpr int kDarkeningRow = 2;
constexpr int kColourRow = 3;
constexpr int kNeonLightComboRow = 4;
constexpr int kNeonLightGeometryRow = MP_NEON_LIGHT_GEOMETRY_ROW;
constexpr int kHaloPasses = 2;
constexpr int kNeonLightProgressEvery = 8;
// q / 32767 as the single-precision factor 32769 / 2^30.
constexpr float kFrom15 = 3.0518509e-05f;

// powerExponent (inherited) is the darkening exponent the power table job reads.
struct NeonBlock : MP_OpBlock
{
    float intensity = 0.0f;                // I = p[0][0] * 5
    float tint[3] = {0.0f, 0.0f, 0.0f};    // the neon colour (cR, cG, cB)
    float direction[3] = {0.0f, 0.0f, 0.0f}; // unit vector of the colour + 0.001
    uint16_t *plane = nullptr;             // similarity, 15 bits, then the halo
};

// Similarity plane: MP_calcNeonLightSimilarity of every pixel of the rows.
void MP_calcPixelNeonLight_Pass1(MP_Job job)
{
    const NeonBlock &b = job.blockAs<NeonBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *s = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.plane + (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x)
            out[x] = MP_calcNeonLightSimilarity(b.direction, s + 3 * x);
    }
}

// Plain worker: the darkened source plus the halo in the neon colour.
void MP_calcPixelNeonLight_Rows(MP_Job job)
{
    const NeonBlock &b = job.blockAs<NeonBlock>();
    const float *lut = MP_SharedLut;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        const uint16_t *s = b.source + first * 3;
        const uint16_t *q = b.plane + first;
        uint16_t *out = b.target + first * 3;
        for (int x = 0; x < b.width; ++x) {
            const float w = b.intensity * (float)q[x] * kFrom15;
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = MP_OpToSample(MP_MinF(1.0f, lut[s[3 * x + k]] + w * b.tint[k]));
        }
    }
}

// Blended worker: the same colour as effect colour of the frame's blend.
void MP_calcPixelNeonLight_RowsBlend(MP_Job job)
{
    const NeonBlock &b = job.blockAs<NeonBlock>();
    const MP_Params &p = *job.params;
    const float *lut = MP_SharedLut;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *s = b.source + (first + x) * 3;
            const float w = b.intensity * (float)b.plane[first + x] * kFrom15;
            float e[3];
            for (int k = 0; k < 3; ++k)
                e[k] = MP_MinF(1.0f, lut[s[k]] + w * b.tint[k]);
            MP_OpBlendPixel(s, e, x, y, kNeonLightGeometryRow, b, p, b.target + (first + x) * 3);
        }
    }
}

// The halo: the similarity plane blurred in place, two passes of size h,
// wrapping around the left and right edges in panorama mode.
int blurHalo(int width, int height, uint16_t *plane, uint16_t *temp, int size)
{
    if (MP_UI_GetPanoramaMode() != 1)
        return MP_MT_BlurGrey16Temp(size, kHaloPasses, width, height, plane, plane, 2, 2, temp);
    // The wrap-around blur reads its size and pass count from a record.
    MP_Params record{};
    record.p[0][0] = (float)size;
    record.p[1][0] = (float)kHaloPasses;
    return MP_BlurGrey16Seemless(width, height, plane, plane, 2, 2, &record);
}
} // namespace

uint16_t MP_calcNeonLightSimilarity(const float *direction, const uint16_t *pixel)
{
    const float r = pixel[0] * MP_FROM16 + 0.001f;
    const float g = pixel[1] * MP_FROM16 + 0.001f;
    const float b = pixel[2] * MP_FROM16 + 0.001f;
    const float l = sqrtf(r * r + g * g + b * b);
    const float d = MP_MaxF(MP_MaxF(fabsf(direction[0] - r / l), fabsf(direction[1] - g / l)),
                            fabsf(direction[2] - b / l));
    float a = MP_MaxF(0.0f, 1.0f - d - 0.4f) / 0.6f;
    a = a * a;
    a = a * a;
    return (uint16_t)(int)(MP_MinF(a, 1.0f) * 32767.0f);
}

int MP_calcPixelNeonLight(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // Controls.
    NeonBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.intensity = params->p[kIntensityRow][0] * 5.0f;
    const float softness = MP_OpSliderFraction(*params, kSoftnessRow);
    const int haloSize = MP_TruncToInt(
        MP_MaxF(MP_MaxF((float)width, (float)height) * (softness * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f));
    b.kernelSize = haloSize;
    b.loopStep = params->loopstep;
    const float darkening = params->p[kDarkeningRow][0];
    b.powerExponent = darkening * darkening * 10.0f + 1.0f;
    for (int k = 0; k < 3; ++k) {
        b.tint[k] = params->p[kColourRow][2 + k];
        b.direction[k] = b.tint[k] + 0.001f;
    }
    MP_Normalize3(b.direction);
    MP_OpReadCombo(b, *params, kNeonLightComboRow);

    // 1. The similarity plane and the blur temporary, both Grey16, in a work
    // block of the call's own (a run started inside one of its progress
    // reports cannot overwrite it). A missing buffer is a failure: the destination keeps
    // its contents and the caller learns that nothing was drawn.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock planesBlock;
    if (!planesBlock.acquire(pixels * 4))
        return MP_OUTOFMEMORY;
    auto *planes = planesBlock.as<uint16_t>();
    b.plane = planes;

    // 2. Geometry sets.
    if (MP_prepareGeometrySets(width, height, kNeonLightGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. The darkening curve (i / 65535)^e.
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_JobPowerLut, job, MP_OpLutJobCount(true));

    // 4. The similarity plane, 5. its halo.
    MP_OpRunOnePass(MP_calcPixelNeonLight_Pass1, job, height);
    if (blurHalo(width, height, planes, planes + pixels, haloSize) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 6. The darkened image with the halo added, plain or blended.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_calcPixelNeonLight_RowsBlend : MP_calcPixelNeonLight_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), kNeonLightProgressEvery);
    return MP_SUCCESS;
}
