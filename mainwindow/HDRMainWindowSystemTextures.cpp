// Filling the engine's texture slots from the system texture list, once per
// run, and reloading the user's texture sets after their files changed.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_Timer.h"
#include "generators/systemtextures/SystemTextureList.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/ProgressThread.h"

#include <QCoreApplication>

#include <iostream>

namespace
{
constexpr int kTextureLoadStep = 1;

void MarkRequired(int first, int last)
{
    for (int slot = first; slot <= last; ++slot)
        MP_UI_SetTextureRequired(slot, 1);
}
} // namespace

void HDRMainWindow::LoadSystemTextures()
{
    // 1. - 2.
    QCoreApplication::processEvents();
    HDRProgressThread scope(1, GetProgressDelay());
    ProgressRegisterStep(kTextureLoadStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    ProgressUpdate(kTextureLoadStep, 0.0f);
    // 3.
    const double start = MP_TimerTicks();
    // 4. An add-on group is loaded when any active add-on asks for it.
    bool cd0 = false, cd2 = false, an = false;
    for (const SAddonInfo &addon : m_aAddonInfo)
        if (addon.bAddonActive)
        {
            cd0 = cd0 || addon.bTexturesCd0;
            cd2 = cd2 || addon.bTexturesCd2;
            an = an || addon.bTexturesAn;
        }
    auto loadGroup = [this](ETextureGroup group) {
        for (const SSystemTextureRow &row : SystemTextureList())
            if (row.group == group)
                LoadTextureFile(QString::fromStdString(row.name), row.slot, row.width, row.height, 6, row.kind,
                                row.rgb8);
    };
    // 5. - 10. The fixed slots are marked just before the group that holds
    // them, so each group's progress counts only what is due by then.
    MarkRequired(2, 3);
    MarkRequired(40, 45);
    loadGroup(ETextureGroup::Base);
    if (cd0)
        loadGroup(ETextureGroup::Cd0);
    if (cd2)
        loadGroup(ETextureGroup::Cd2);
    if (an)
        loadGroup(ETextureGroup::An);
    MarkRequired(32, 32);
    MarkRequired(1, 1);
    loadGroup(ETextureGroup::NatLi);
    MarkRequired(900, 917);
    loadGroup(ETextureGroup::Grain);
    MarkRequired(1000, 1055);
    loadGroup(ETextureGroup::Structure);
    // 11.
    for (int i = 0; i < kTextureSetCount; ++i)
        LoadTextureSetFile(kFirstTextureSet + i);
    // 12.
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << (long long)MP_TimerElapsedMs(start) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
    // 13. - 14.
    m_bSystemTexturesLoaded = true;
    ProgressUpdate(kTextureLoadStep, 1.0f);
}

void HDRMainWindow::EnsureSystemTexturesLoaded()
{
    if (!m_bSystemTexturesLoaded)
        LoadSystemTextures();
}

void HDRMainWindow::ReloadTextureSets()
{
    for (int i = 0; i < kTextureSetCount; ++i)
        MP_UI_FreeTexture(kFirstTextureSet + i);
    for (int i = 0; i < kTextureSetCount; ++i)
        LoadTextureSetFile(kFirstTextureSet + i);
}
