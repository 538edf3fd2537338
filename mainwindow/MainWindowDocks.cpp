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
