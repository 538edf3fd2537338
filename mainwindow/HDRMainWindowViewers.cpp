// The viewer dialogs the program registers (sequence player, panorama
// viewer): made once with the window, each run modally by its slot.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"

#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/DialogRunner.h"

#include <cstdio>
#include <cstring>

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

void HDRMainWindow::CreateViewerDialogs()
{
    for (const SMainWindowDialog &entry : RegisteredMainWindowDialogs())
    {
        if (std::strcmp(entry.slot, "sequencePlayer") == 0)
            m_pSequencePlayer = entry.create(this);
        else if (std::strcmp(entry.slot, "panoramaView") == 0)
            m_pPanoramaView = entry.create(this);
    }
}

void HDRMainWindow::sequencePlayer()
{
    if (m_pSequencePlayer)
        CountUsage("m_iSequencePlayerOpened", 1);
    RunViewer(m_pSequencePlayer, "sequencePlayer");
}

void HDRMainWindow::panoramaView()
{
    if (m_pPanoramaView)
        CountUsage("m_iPanoramaViewerOpened", 1);
    RunViewer(m_pPanoramaView, "panoramaView");
}
