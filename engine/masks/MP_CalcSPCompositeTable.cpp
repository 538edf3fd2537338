// The composite slot's luminance curve: (i / 65535)^P x 65535 as integers in
// MP_SharedIntLut, with P = (2 - luminance)^4 above the middle of the control
// and a gentle linear exponent below it (luminance above 1 brightens).
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
struct TableBlock : KernelJobBlock
{
    float power = 1.0f;
};

void fillTable(MP_Job job)
{
    const float power = job.blockAs<TableBlock>().power;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedIntLut[i] = static_cast<int32_t>(std::pow(static_cast<float>(i) / 65535.0f, power) * 65535.0f);
}
} // namespace

void MP_CalcSPCompositeTable(const SSPEffectCall &call)
{
    const float base = 2.0f - call.params->fCOM_Luminance[call.slot];
    TableBlock block;
    block.power = base > 1.0f ? std::pow(base, 4.0f) : (base - 1.0f) * 0.98f + 1.0f;
    MP_SPFillTable(fillTable, block, MP_UI_GetThreadCount());
}
