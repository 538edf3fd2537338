/*
 * Replaces the mask engine's stencil search with one that logs its arguments and returns preset
 * values. The constructor saves the entry table and changes one entry; the destructor restores it.
 */
#include "tests/support/ScriptedStencilSearch.h"

#include "engine/masks/MP_StencilPreset.h"

namespace testsupport
{
namespace
{
// Search reaches its object through this pointer. Keep one instance at a time, since any
// destructor clears it.
CScriptedStencilSearch *g_pScriptedStencilSearch = nullptr;
} // namespace

CScriptedStencilSearch::CScriptedStencilSearch() : m_Saved(MP_GetMaskEngineEntries())
{
    SMaskEngineEntries entries = m_Saved;
    entries.stencilFindBestMatch = &CScriptedStencilSearch::Search;
    MP_SetMaskEngineEntries(entries);
    g_pScriptedStencilSearch = this;
}

CScriptedStencilSearch::~CScriptedStencilSearch()
{
    MP_SetMaskEngineEntries(m_Saved);
    g_pScriptedStencilSearch = nullptr;
}

int CScriptedStencilSearch::Search(float, int count, int index, const float *x, const float *y, const float *radius,
                                   int width, int height, const uint16_t *, float *sourceX, float *sourceY)
{
    CScriptedStencilSearch *self = g_pScriptedStencilSearch;
    if (!self)
        return -1;
    // The three arrays must hold count elements each; they are copied, while the ring number is
    // read from the global preset at call time.
    self->m_Calls.push_back({count, index, std::vector<float>(x, x + count), std::vector<float>(y, y + count),
                             std::vector<float>(radius, radius + count), width, height,
                             MP_StencilSearchPreset.m_iRings});
    *sourceX = self->m_fSourceX;
    *sourceY = self->m_fSourceY;
    return self->m_iResult;
}
} // namespace testsupport
