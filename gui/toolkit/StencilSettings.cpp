#include "gui/toolkit/StencilSettings.h"

unsigned CStencilSlots::UsedStencilCount() const
{
    unsigned used = 0;
    for (const SSlot &slot : m_aSlots)
        used += slot.bInUse ? 1u : 0u;
    return used;
}

const SStencilSettings &CStencilSlots::StencilSettings(unsigned index) const
{
    static const SStencilSettings defaults;
    if (index < m_aSlots.size() && m_aSlots[index].bInUse)
        return m_aSlots[index].settings;
    return defaults;
}

void CStencilSlots::SetStencilSettings(unsigned index, const SStencilSettings &settings)
{
    if (index >= m_aSlots.size())
        return;
    m_aSlots[index].settings = settings;
    m_aSlots[index].bInUse = true;
}

void CStencilSlots::ResetStencils()
{
    for (SSlot &slot : m_aSlots)
        slot = SSlot();
}
