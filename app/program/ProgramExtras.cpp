#include "app/program/ProgramExtras.h"

#include "extras/addons/AddonStore.h"
#include "extras/stacking/ImageStacker.h"
#include "mainwindow/ToolWindowSeams.h"

void RegisterProgramExtras()
{
    SetAddonStore({&AddonStore::RemoveUnusedAddonFiles, &AddonStore::LoadAll});
    SetImageStacker(&CImageStacker::Run);
}
