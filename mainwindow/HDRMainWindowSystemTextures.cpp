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
#include <vector>

namespace
{
constexpr int kTextureLoadStep = 1;

using SStep = HDRMainWindow::STextureLoadStep;

// Appends a step that carries only a slot range and no texture to load. A single slot is given
// with equal ends, as in 32, 32. Where it stands in the list matters, since the steps are handed
// on in this order.
void MarkRequired(std::vector<SStep> &steps, int first, int last)
{
    SStep mark;
    mark.markFirst = first;
    mark.markLast = last;
    steps.push_back(mark);
}
} // namespace

// Collects everything into one step list first and hands it to LoadTextureSteps in a single call.
// It does not test m_bSystemTexturesLoaded itself, so callers that want one load per run go
// through EnsureSystemTexturesLoaded.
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
    // The flags are joined with "or", so two active add-ons asking for the same group still queue
    // it once, and an inactive add-on adds nothing.
    for (const SAddonInfo &addon : m_aAddonInfo)
        if (addon.bAddonActive)
        {
            cd0 = cd0 || addon.bTexturesCd0;
            cd2 = cd2 || addon.bTexturesCd2;
            an = an || addon.bTexturesAn;
        }
    std::vector<SStep> steps;
    // Only queues steps, in the order of the system list within the group; nothing is loaded here.
    // An unknown or empty group simply adds no step.
    auto loadGroup = [&steps](ETextureGroup group) {
        for (const SSystemTextureRow &row : SystemTextureList())
            if (row.group == group)
            {
                SStep load;
                load.name = QString::fromStdString(row.name);
                load.slot = row.slot;
                load.width = row.width;
                load.height = row.height;
                load.kind = row.kind;
                load.toRGB8 = row.rgb8;
                steps.push_back(load);
            }
    };
    // 5. - 10. The fixed slots are marked just before the group that holds
    // them, so each group's progress counts only what is due by then.
    MarkRequired(steps, 2, 3);
    MarkRequired(steps, 40, 45);
    loadGroup(ETextureGroup::Base);
    if (cd0)
        loadGroup(ETextureGroup::Cd0);
    if (cd2)
        loadGroup(ETextureGroup::Cd2);
    if (an)
        loadGroup(ETextureGroup::An);
    MarkRequired(steps, 32, 32);
    MarkRequired(steps, 1, 1);
    loadGroup(ETextureGroup::NatLi);
    MarkRequired(steps, 900, 917);
    loadGroup(ETextureGroup::Grain);
    MarkRequired(steps, 1000, 1055);
    loadGroup(ETextureGroup::Structure);
    // 11.
    AppendTextureSetSteps(steps);
    // The user's sets were appended last, so they follow all system groups.
    LoadTextureSteps(steps);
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

// Touches only the user's set slots and leaves the system textures and the loaded flag as they
// are.
void HDRMainWindow::ReloadTextureSets()
{
    // Every set slot is emptied before the new steps are built, so a set that is not loaded again
    // does not keep its old picture.
    for (int i = 0; i < kTextureSetCount; ++i)
        MP_UI_FreeTexture(kFirstTextureSet + i);
    std::vector<STextureLoadStep> steps;
    AppendTextureSetSteps(steps);
    LoadTextureSteps(steps);
}
