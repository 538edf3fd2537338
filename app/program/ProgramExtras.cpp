#include "app/program/ProgramExtras.h"

#include "extras/addons/AddonStore.h"
#include "extras/history/HistoryStore.h"
#include "mainwindow/ToolWindowSeams.h"

void RegisterProgramExtras()
{
    SetAddonStore({&AddonStore::RemoveUnusedAddonFiles, &AddonStore::LoadAll});
    SetHistoryRecorder(&HistoryStore::AddHistoryEntry);
}
