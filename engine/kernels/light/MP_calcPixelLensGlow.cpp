// Lens glow: one superellipse glow of the "Form" exponent around the light
// source, modulated by angular streaks and added onto a copy of the source in
// the destination. A blended run lays the lit destination over a scratch copy
// of the source.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/light/LensLight.h"
#include "engine/kernels/light/LightDrawing.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

void MP_calcPixelLensGlow_Rows(MP_Job job);

void MP_calcPixelLensGlow_Rows(MP_Job job)
{
    const MP_LensBlock &b = *static_cast<const MP_LensBlock *>(job.block);
    const float reach = (float)(b.width < b.height ? b.width : b.height) * 0.5f * 2.0f * b.size * 2.0f;
    const float limit = std::pow(reach, b.exponent);
    const float invLimit = limit > 0.0f ? 1.0f / limit : 1.0f;
    float amount[3];
    for (int k = 0; k < 3; ++k)
        amount[k] = b.n[k] * b.intensity * 65535.0f;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float dy = b.ly - (float)y;
        const float by = std::pow(std::fabs(dy), b.exponent);
        uint16_t *row = b.target + (size_t)y * (size_t)b.width * 3;
        for (int i = 0; i < b.width; ++i) {
            const float d = by + b.rowTable[i];
            if (!(d < limit))
                continue;
            const float e = b.strength > 0.0f
                                ? std::sin(std::atan2(dy, b.lx - (float)i) * b.streaks) * b.strength * 0.5f + 0.5f
                                : 0.5f;
            float f = 1.0f - std::sqrt(d * invLimit);
            f = (f * e) * (f * e) + (f * f) * (f * f);
            for (int k = 0; k < 3; ++k)
                row[i * 3 + k] = MP_OpToSample16((float)row[i * 3 + k] + amount[k] * f);
        }
    }
}

int MP_calcPixelLensGlow(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    MP_LensBlock b;
    b.width = width;
    b.height = height;
    MP_LensReadSettings(b, p);
    b.streaks = b.streaks * 47.0f + 3.0f;

    // The column table is the same for every band: built once here, with the
    // geometry tables and the copies, before anything is written.
    MP_WorkBlock table;
    if (!table.acquire((size_t)width * sizeof(float)) ||
        MP_prepareGeometrySets(width, height, MP_LENS_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    float *columns = table.as<float>();
    for (int i = 0; i < width; ++i)
        columns[i] = std::pow(std::fabs(b.lx - (float)i), b.exponent);
    b.rowTable = columns;
    const bool blend = MP_OpNeedsBlend(b, p);
    MP_WorkBlock scratch;
    if (!MP_LightStartDrawing(source, destination, width, height, blend, scratch))
        return MP_OUTOFMEMORY;

    b.source = destination;
    b.target = destination;
    MP_Job job;
    job.params = params;
    job.block = &b;
    const SOpBands drawn = MP_OpRunPassesInBands(MP_calcPixelLensGlow_Rows, job, height, 1,
                                                 2 * MP_UI_GetThreadCount(), MP_OP_NO_PROGRESS);
    if (blend)
        MP_LensComposite(b, job, scratch.as<uint16_t>(), drawn);
    return MP_SUCCESS;
}
