// The viewer dialogs the program registers (sequence player, panorama
// viewer, batch window, RAW development window, colour adjustment window):
// made once with the window, each run modally by its slot (the colour window
// by its opener).
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/PresetTilePause.h"

#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"


#include <QDockWidget>

#include <cstdio>
#include <iostream>

namespace
{
void RunViewer(QDialog *dialog, const char *slot)
{
    if (!dialog)
    {
        std::printf("HDRMainWindow::%s(): not built\n", slot);
        std::fflush(stdout);
        return;
    }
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
        RunViewer(m_pSequencePlayer, "sequencePlayer");
    });
}

void HDRMainWindow::panoramaView()
{
    if (m_pPanoramaView)
        CountUsage("m_iPanoramaViewerOpened", 1);
    RunSlotGuarded([this] {
        const CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget, m_pPanoramaView != nullptr);
        RunViewer(m_pPanoramaView, "panoramaView");
    });
}

void HDRMainWindow::RunBatchWindow(const char *slot, bool browser, bool hdr32)
{
    if (m_pBatchWindow && m_pfnSetBatchModes)
        m_pfnSetBatchModes(m_pBatchWindow, browser, hdr32);
    RunViewer(m_pBatchWindow, slot);
}

void HDRMainWindow::rawDevelopmentActionClicked()
{
    QDialog *dialog = m_pRAWDevelopmentWindow;
    RunViewer(dialog, "rawDevelopmentActionClicked");
    const auto *window = dynamic_cast<const IRAWDevelopmentWindow *>(dialog);
    if (window && MP_UI_GetDebugLevel() != 0)
        std::cout << "rawDevelopment: " << window->isConfirmed() << std::endl;
}
