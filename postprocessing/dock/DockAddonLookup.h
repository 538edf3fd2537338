// The dock reads the main window's add-on table while it is built, which is
// before the main window installs its services: the program's start hands
// the dock the table's answers here.
#pragma once

#include <QString>

#include <functional>

// One entry of the add-on table as the dock reads it.
struct SDockAddonEntry
{
    bool active = false;
    QString xmlFile;
};
using DockAddonLookup = std::function<SDockAddonEntry(int index)>;
// Null (the default) asks IDockHost instead.
void SetDockAddonLookup(DockAddonLookup lookup);
