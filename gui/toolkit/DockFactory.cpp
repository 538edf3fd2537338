#include "gui/toolkit/DockFactory.h"

#include <array>

namespace
{
// Written at start on the GUI thread, read when the main window is built.
std::array<DockFactory, static_cast<int>(EDockKind::eCount)> g_DockFactories{};
} // namespace

void RegisterDockFactory(EDockKind kind, DockFactory factory)
{
    g_DockFactories[static_cast<int>(kind)] = factory;
}

QDockWidget *CreateRegisteredDock(EDockKind kind, QWidget *mainWindow)
{
    const DockFactory factory = g_DockFactories[static_cast<int>(kind)];
    return factory ? factory(mainWindow) : nullptr;
}
