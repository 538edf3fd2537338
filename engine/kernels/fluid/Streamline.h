// The streamline average shared by the soft and the fluid Kirlian operators:
// for every pixel, the mean source colour along its path through the flow
// field of the source. Internal to the fluid family.
#pragma once

#include "engine/kernels/fluid/FlowField.h"

struct StreamlineBlock : FluidBlock
{
    const uint16_t *field = nullptr; // F, of the source
    float *average = nullptr;        // three floats per pixel, 0..65535 scale
    float responseX = 0.0f;          // velocity change per field unit (F - 32767)
    float responseY = 0.0f;
    float pull = 0.0f;               // constant vertical velocity change per step
    int traceLength = 1;             // Lt
    int geometryRow = 0;
};

// The average of pixel (x, y) into the block's average buffer: the path starts
// at the pixel's centre with no velocity and takes max(1, trunc(Lt * t))
// samples (t the geometry opacity), ending where it leaves the image.
void MP_FluidStreamlineAverage(const StreamlineBlock &block, const MP_Params &params, int x, int y);

// What sets the two operators apart.
struct SStreamlineKind
{
    float responseXFactor; // times the cohesion
    float pull;
    bool alongColumns;     // passes over columns, jobs interleaving rows
    int passUnitPerThread; // pass size per thread (rows or columns)
    MP_JobWorker trace;
    MP_JobWorker composite;
};

// The driver both operators share: working values of rows 0 to 3, the
// geometry sets of `geometryRow`, the field of the source, the trace passes,
// the composite. 0 or MP_OUTOFMEMORY (destination untouched).
int MP_FluidStreamlineDriver(const SStreamlineKind &kind, int geometryRow, int width, int height,
                             const uint16_t *source, uint16_t *destination, MP_Params *params);
