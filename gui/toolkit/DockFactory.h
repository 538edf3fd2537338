// The main window builds its docks in a fixed order, but most docks belong
// to rooms above it. Each such room's dock is made through a factory that
// the program registers before the main window is built; a dock without a
// factory is simply not made.
#pragma once

class QDockWidget;
class QWidget;

enum class EDockKind
{
    ePostProcessing,
    eCount
};

// Makes the dock with `mainWindow` as its parent.
using DockFactory = QDockWidget *(*)(QWidget *mainWindow);

// Replaces the factory of `kind`; null removes it.
void RegisterDockFactory(EDockKind kind, DockFactory factory);
// The new dock, or null when no factory is registered for `kind`.
QDockWidget *CreateRegisteredDock(EDockKind kind, QWidget *mainWindow);
