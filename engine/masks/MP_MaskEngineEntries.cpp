/*
 * Routes four mask calculations through function pointers held in one shared set. Start-up or a
 * test fills the set as a whole; each call then tests its pointer arguments, looks up its own
 * entry and hands everything on, returning the engine's code as it is. The arguments are tested
 * first, so a null pointer gives MP_ZEROPOINTER even while no engine is registered.
 */
#include "engine/masks/MP_MaskEngineEntries.h"

#include "engine/runtime/core/MP_ReturnCodes.h"

namespace
{
// Written by start-up (or a test) before any pipeline run reads it.
SMaskEngineEntries g_entries;
} // namespace

// Copies the whole set, so an entry left null is switched off. To change one, get the set, edit it
// and set it back.
void MP_SetMaskEngineEntries(const SMaskEngineEntries &entries) { g_entries = entries; }

SMaskEngineEntries MP_GetMaskEngineEntries() { return g_entries; }

int MP_UI_CalcSPEffects(SSePa_CalcParams *params, int effects)
{
    if (params == nullptr)
        return MP_ZEROPOINTER;
    return g_entries.calcSPEffects ? g_entries.calcSPEffects(params, effects) : MP_NODRIVER;
}

int MP_UI_CalcCMEffects(SColorModuleCalcParams *params)
{
    if (params == nullptr)
        return MP_ZEROPOINTER;
    return g_entries.calcCMEffects ? g_entries.calcCMEffects(params) : MP_NODRIVER;
}

int MP_StencilCopyList(int count, const float *x1, const float *y1, const float *radius, const float *x2,
                       const float *y2, int width, int height, uint16_t *target, const uint16_t *source)
{
    if (!x1 || !y1 || !radius || !x2 || !y2 || !target || !source)
        return MP_ZEROPOINTER;
    if (!g_entries.stencilCopyList)
        return MP_NODRIVER;
    return g_entries.stencilCopyList(count, x1, y1, radius, x2, y2, width, height, target, source);
}

int MP_StencilFindBestMatch(float scale, int count, int index, const float *x, const float *y, const float *radius,
                            int width, int height, const uint16_t *image, float *sourceX, float *sourceY)
{
    if (!x || !y || !radius || !image || !sourceX || !sourceY)
        return MP_ZEROPOINTER;
    *sourceX = -1.0f;
    *sourceY = -1.0f;
    // The outputs already hold -1 here, so they read as "no source" after MP_NODRIVER too.
    if (!g_entries.stencilFindBestMatch)
        return MP_NODRIVER;
    return g_entries.stencilFindBestMatch(scale, count, index, x, y, radius, width, height, image, sourceX, sourceY);
}
