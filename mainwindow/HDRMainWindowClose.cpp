// Closing the main window ends the program: refused while a calculation
// runs, asked about an unsaved project, and once it goes ahead the undo
// points of the run are removed and the layout is stored.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/ProjectResetHooks.h"
#include "mainwindow/WindowClock.h"
#include "model/LoadRescale.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>

#include <cstdio>

void HDRMainWindow::closeEvent(QCloseEvent *event)
{
    // 1. The window must not go while a worker or a slider animation still
    // uses what it owns.
    if (MP_UI_GetRealtimePreview() == 1 || MP_UI_GetProcessing() == 1)
    {
        event->ignore();
        return;
    }
    // 2. A clock set back during the run gives 0, never a wrapped number.
    const uint32_t closeTime = WindowClockNow();
    const uint32_t running = m_uStartTime < closeTime ? closeTime - m_uStartTime : 0;
    if (MP_UI_GetDebugLevel() > 0)
    {
        std::printf("Starting Time: %u\nClosing  Time: %u\nDifference   : %u sec\n", unsigned(m_uStartTime),
                    unsigned(closeTime), unsigned(running));
        std::fflush(stdout);
    }
    // 3. The tiles' runs read the series the window deletes.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget &&
        ProjectResetHooks().waitForPresetPreviews)
        ProjectResetHooks().waitForPresetPreviews(m_pPresetsDockWidget);
    // 4.
    if (m_pPostProcessingDockWidget)
        ILayoutDock::Of(m_pPostProcessingDockWidget).saveSectionStates();
    // 5. The layout is stored as the user sees it normally.
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    // 6. Only "Abbrechen", or "Ja" with a save that did not happen, keeps
    // the window: the work is never lost at exit.
    const bool goAhead = IsFilterMode() || MP_UI_GetConfirmDialogs() == 0 || !saveProjectAct->isEnabled() ||
                         AskSaveProject() != -1;
    if (!goAhead)
    {
        event->ignore();
        return;
    }
    // 7.
    clearUndo();
    ProgressStop();
    event->accept();
    SaveOrRestoreWindowSettings(true);
    QMainWindow::closeEvent(event);
}
