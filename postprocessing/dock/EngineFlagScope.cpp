/*
 * Pairs each flag with its MP_UI getter and setter, and builds on them a scope that saves the old
 * value before writing the new one. The constructor fills m_Held from the front; Restore and the
 * destructor write back only entries still marked held.
 */
#include "postprocessing/dock/EngineFlagScope.h"

#include "engine/runtime/core/MP_GuiSettings.h"

int GetEngineFlag(EEngineFlag flag)
{
    switch (flag)
    {
    case EEngineFlag::eStencilActive: return MP_UI_GetStencilActive();
    case EEngineFlag::eSelectivePainterActive: return MP_UI_GetSelectivePainterActive();
    case EEngineFlag::eColorModuleActive: return MP_UI_GetColorModuleActive();
    case EEngineFlag::eModuleWindowOpen: return MP_UI_GetModuleWindowOpen();
    case EEngineFlag::eDialogOpen: return MP_UI_GetDialogOpen();
    }
    // Reached only by a value outside the enumerators, which SetEngineFlag ignores.
    return 0;
}

void SetEngineFlag(EEngineFlag flag, int value)
{
    switch (flag)
    {
    case EEngineFlag::eStencilActive: MP_UI_SetStencilActive(value); break;
    case EEngineFlag::eSelectivePainterActive: MP_UI_SetSelectivePainterActive(value); break;
    case EEngineFlag::eColorModuleActive: MP_UI_SetColorModuleActive(value); break;
    case EEngineFlag::eModuleWindowOpen: MP_UI_SetModuleWindowOpen(value); break;
    case EEngineFlag::eDialogOpen: MP_UI_SetDialogOpen(value); break;
    }
}

CEngineFlagScope::CEngineFlagScope(std::initializer_list<std::pair<EEngineFlag, int>> settings)
{
    for (const auto &[flag, value] : settings)
    {
        // Stops before the write, so no flag is changed without a remembered value.
        if (m_iCount == kFlagCount)
            break;
        m_Held[m_iCount++] = {flag, GetEngineFlag(flag), true};
        SetEngineFlag(flag, value);
    }
}

CEngineFlagScope::~CEngineFlagScope()
{
    // Backwards, so a flag listed twice ends at its first value: 0 set to 1, then 2, holds 0 and
    // 1, and 0 is written last.
    for (int i = m_iCount - 1; i >= 0; --i)
    {
        if (m_Held[i].held)
            SetEngineFlag(m_Held[i].flag, m_Held[i].value);
    }
}

void CEngineFlagScope::Restore(std::initializer_list<EEngineFlag> order)
{
    for (EEngineFlag flag : order)
    {
        for (int i = 0; i < m_iCount; ++i)
        {
            if (m_Held[i].flag == flag && m_Held[i].held)
            {
                SetEngineFlag(flag, m_Held[i].value);
                // Keeps the destructor from overwriting a later change to this flag.
                m_Held[i].held = false;
            }
        }
    }
}
