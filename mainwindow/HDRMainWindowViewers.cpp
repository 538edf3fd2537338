// The viewer dialogs the program registers (sequence player, panorama
// viewer, batch window, RAW development window, colour adjustment window,
// supported-camera list, preset combiner): made once with the window, each
// run modally by its slot (the colour window by its opener).
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/PresetTilePause.h"
#include "mainwindow/PresetsDockTimer.h"

#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"


#include <QDockWidget>

#include <cstdio>
#include <iostream>

namespace
{
// A program that registered no such window (a test of the main window)
// opens nothing.
void RunViewer(QDialog *dialog)
{
    if (!dialog)
        return;
    if (auto *toolDialog = qobject_cast<GUI::CDialog *>(dialog))
        toolDialog->Show();
    else
        RunDialog(*dialog);
}
} // namespace

void HDRMainWindow::sequencePlayer()
{
    if (m_pSequencePlayer)
        CountUsage("m_iSequencePlayerOpened", 1);
    RunSlotGuarded([this] {
        const CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget, m_pSequencePlayer != nullptr);
        RunViewer(m_pSequencePlayer);
    });
}

void HDRMainWindow::panoramaView()
{
    if (m_pPanoramaView)
        CountUsage("m_iPanoramaViewerOpened", 1);
    RunSlotGuarded([this] {
        const CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget, m_pPanoramaView != nullptr);
        RunViewer(m_pPanoramaView);
    });
}

void HDRMainWindow::RunBatchWindow(bool browser, bool hdr32)
{
    if (m_pBatchWindow && m_pfnSetBatchModes)
        m_pfnSetBatchModes(m_pBatchWindow, browser, hdr32);
    RunViewer(m_pBatchWindow);
}

void HDRMainWindow::rawDevelopmentActionClicked()
{
    QDialog *dialog = m_pRAWDevelopmentWindow;
    RunViewer(dialog);
    const auto *window = dynamic_cast<const IRAWDevelopmentWindow *>(dialog);
    if (window && MP_UI_GetDebugLevel() != 0)
        std::cout << "rawDevelopment: " << window->isConfirmed() << std::endl;
}

void HDRMainWindow::rawformat()
{
    RunSlotGuarded([this] {
        auto *window = findChild<QDialog *>(QStringLiteral("Rawformat window"), Qt::FindDirectChildrenOnly);
        RunViewer(window);
    });
}

void HDRMainWindow::shortcut()
{
    RunSlotGuarded([this] {
        auto *window = findChild<QDialog *>(QStringLiteral("shortcut_window"), Qt::FindDirectChildrenOnly);
        RunViewer(window);
    });
}

// The combiner renders its pictures and finally applies the new preset
// through the post-processing slots; running it as one nesting level keeps
// the presets dock's preview timer stopped until the window has closed.
void HDRMainWindow::presetCombineClicked()
{
    RunSlotGuarded([this] {
        if (!m_pPresetCombineWindow)
            return;
        const PostProcessingDepthGuard depth;
        RunViewer(m_pPresetCombineWindow);
    });
}
