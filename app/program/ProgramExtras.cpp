/*
 * Hands the main window's seams plain function pointers and a dialog factory; RunProgram does this
 * before it constructs the window.
 */
#include "app/program/ProgramExtras.h"

#include "extras/addons/AddonCommands.h"
#include "extras/addons/AddonStore.h"
#include "extras/history/HDRHistoryView.h"
#include "extras/history/HistoryStore.h"
#include "extras/stacking/ImageStacker.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/ToolWindowSeams.h"

void RegisterProgramExtras()
{
    // Matched by position: swapping two entries of the same signature would still compile.
    SetAddonStore({&AddonStore::RemoveUnusedAddonFiles, &AddonStore::LoadAll, &AddonStore::ImportPackage,
                   &AddonStore::RemovePackage, &AddonStore::ShowInformation});
    SetImageStacker(&CImageStacker::Run);
    SetHistoryRecorder(&HistoryStore::AddHistoryEntry);
    // Each call makes a new browser and keeps no pointer to it.
    RegisterMainWindowDialog({"historyShow", [](QWidget *mainWindow) -> QDialog * {
                                  return new HDRHistoryView(mainWindow);
                              }});
}
