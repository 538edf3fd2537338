#include "mainwindow/MainWindowDocks.h"

#include <cstring>

namespace
{
// Filled on the GUI thread at start, before the main window exists.
std::vector<SMainWindowDock> &Docks()
{
    static std::vector<SMainWindowDock> docks;
    return docks;
}

std::vector<SMainWindowDialog> &Dialogs()
{
    static std::vector<SMainWindowDialog> dialogs;
    return dialogs;
}
} // namespace

void RegisterMainWindowDock(const SMainWindowDock &dock)
{
    for (SMainWindowDock &registered : Docks())
    {
        if (std::strcmp(registered.objectName, dock.objectName) == 0)
        {
            registered = dock;
            return;
        }
    }
    Docks().push_back(dock);
}

const std::vector<SMainWindowDock> &RegisteredMainWindowDocks() { return Docks(); }

void ClearMainWindowDocks() { Docks().clear(); }

void RegisterMainWindowDialog(const SMainWindowDialog &dialog)
{
    for (SMainWindowDialog &registered : Dialogs())
    {
        if (std::strcmp(registered.slot, dialog.slot) == 0)
        {
            registered = dialog;
            return;
        }
    }
    Dialogs().push_back(dialog);
}

const std::vector<SMainWindowDialog> &RegisteredMainWindowDialogs() { return Dialogs(); }

void ClearMainWindowDialogs() { Dialogs().clear(); }
