#include "engine/masks/MP_ColorModuleTables.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Tasks.h"

uint16_t MP_CMHSVTable[MP_CM_TABLE_CELLS * 3];

namespace
{
struct HSVTableBlock : KernelJobBlock
{
};
HSVTableBlock g_hsvBlock;

// Planes of equal red [y_begin, y_end).
void hsvPlanes(MP_Job job)
{
    // i / 127 as the single-precision constant the colour module uses, so
    // the cells agree with its other HSV computations to the last bit.
    const float step = 0.007874016f;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        for (int g = 0; g < 128; ++g) {
            for (int b = 0; b < 128; ++b) {
                float h, s, v;
                MP_RGBtoHSVInline((float)r * step, (float)g * step, (float)b * step, h, s, v);
                uint16_t *cell = MP_CMHSVTable + ((size_t)(r * 128 + g) * 128 + b) * 3;
                cell[0] = (uint16_t)(h * 65535.0f);
                cell[1] = (uint16_t)(s * 65535.0f);
                cell[2] = (uint16_t)(v * 65535.0f);
            }
        }
    }
}
} // namespace

void MP_CM_CreateHSVTable()
{
    MP_Job job;
    job.block = &g_hsvBlock;
    MP_RunBandsDefault(hsvPlanes, job, 128);
}
