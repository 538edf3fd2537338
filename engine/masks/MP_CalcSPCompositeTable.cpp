// The composite slot's luminance curve: (i / 65535)^P x 65535 as integers in
// MP_SharedIntLut, with P = (2 - luminance)^4 above the middle of the control
// and a gentle linear exponent below it (luminance above 1 brightens).
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>
#include <cstring>

namespace
{
// The table of the last call with its exponent: a brush stroke asks for the
// same luminance at every step, so the table is copied from here instead of
// taking 65,536 powers again. MP_SharedIntLut may have been overwritten by
// other effects in between, so it is always written.
struct SCompositeTableCache
{
    bool valid;
    float power;
    int32_t table[MP_LUT_SIZE];
};
SCompositeTableCache g_compositeTableCache; // zero-filled: not valid

struct TableBlock : KernelJobBlock
{
    float power = 1.0f;
    bool cached = false; // the cache holds this table: copy it
};

void fillTable(MP_Job job)
{
    const TableBlock &b = job.blockAs<TableBlock>();
    int32_t *cache = g_compositeTableCache.table;
    if (b.cached) {
        std::memcpy(MP_SharedIntLut + job.y_begin, cache + job.y_begin,
                    (size_t)(job.y_end - job.y_begin) * sizeof(int32_t));
        return;
    }
    for (int i = job.y_begin; i < job.y_end; ++i) {
        MP_SharedIntLut[i] = static_cast<int32_t>(std::pow(static_cast<float>(i) / 65535.0f, b.power) * 65535.0f);
        cache[i] = MP_SharedIntLut[i];
    }
}
} // namespace

void MP_CalcSPCompositeTable(const SSPEffectCall &call)
{
    const float base = 2.0f - call.params->fCOM_Luminance[call.slot];
    TableBlock block;
    block.power = base > 1.0f ? std::pow(base, 4.0f) : (base - 1.0f) * 0.98f + 1.0f;
    SCompositeTableCache &cache = g_compositeTableCache;
    block.cached = cache.valid && std::memcmp(&cache.power, &block.power, sizeof block.power) == 0;
    cache.valid = false;
    // A copy of the kept table is too little work to split.
    MP_SPFillTable(fillTable, block, block.cached ? 1 : MP_UI_GetThreadCount());
    cache.power = block.power;
    cache.valid = true;
}
