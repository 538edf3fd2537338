#include "engine/kernels/colour/ColourFrame.h"

#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

void MP_JobRGBPowerLut(MP_Job job)
{
    const float *e = job.blockAs<ColourJobBlock>().setting;
    // 1.5259022e-05 is 1/65535 in single precision: entry 65535 is exactly 1.
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * 1.5259022e-05f;
        MP_SharedLut[i] = std::pow(x, e[0]);
        MP_SharedLut2[i] = std::pow(x, e[1]);
        MP_SharedLut3[i] = std::pow(x, e[2]);
    }
}

void MP_RGBPowerRowsBlend(const MP_Job &job, int geometryRow)
{
    // Rounded back to the 16-bit value: the entry of v itself, not of v - 1
    // where v * (1/65535) * 65535 falls just short.
    MP_ColourBlendRows(job, geometryRow, [](const float *c, float *effect) {
        effect[0] = MP_SharedLut[MP_OpLutIndexOf(c[0] + 0.5f * MP_FROM16)];
        effect[1] = MP_SharedLut2[MP_OpLutIndexOf(c[1] + 0.5f * MP_FROM16)];
        effect[2] = MP_SharedLut3[MP_OpLutIndexOf(c[2] + 0.5f * MP_FROM16)];
    });
}
