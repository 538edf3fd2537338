// Every context menu of the toolkit's widgets pops up through one
// replaceable runner, as modal dialogs go through the dialog runner: the
// program shows the menu and waits until it closes; tests install a runner
// that records the menu and picks an action, so no test waits for a person.
#pragma once

class QAction;
class QMenu;
class QPoint;

class IMenuRunner
{
public:
    virtual ~IMenuRunner();

    // The installed runner, or the one that calls QMenu::exec.
    static IMenuRunner &Get();
    // Installs `runner` (not owned); null brings back the exec runner.
    static void Install(IMenuRunner *runner);

    // Shows `menu` at `globalPosition` until it closes and returns the
    // action chosen (its triggered() has been sent), or null.
    virtual QAction *Run(QMenu &menu, const QPoint &globalPosition) = 0;
};

// Runs `menu` through the installed runner.
QAction *RunMenu(QMenu &menu, const QPoint &globalPosition);
