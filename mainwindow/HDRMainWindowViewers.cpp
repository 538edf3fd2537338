// The viewer dialogs the program registers (sequence player, panorama
// viewer, batch window, colour adjustment window): made once with the
// window, each run modally by its slot (the colour window by its opener).
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"

#include "app/shortcuts/ShortcutMap.h"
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
        else if (std::strcmp(entry.slot, "colorModule") == 0)
        {
            // Kept as the window's child until the window goes; opened
            // through ShowColorModuleDialog. It serves its own shortcut group.
            QDialog *dialog = entry.create(this);
            dialog->setObjectName(QString::fromLatin1(kColorModuleObjectName));
            m_apShortcutClients[eColorModuleShortcuts] = dynamic_cast<IShortcutClient *>(dialog);
        }
        else if (std::strcmp(entry.slot, "batchProcessing") == 0)
        {
            m_pBatchWindow = entry.create(this);
            m_pfnSetBatchModes = entry.setModes;
        }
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

void HDRMainWindow::RunBatchWindow(const char *slot, bool browser, bool hdr32)
{
    if (m_pBatchWindow && m_pfnSetBatchModes)
        m_pfnSetBatchModes(m_pBatchWindow, browser, hdr32);
    RunViewer(m_pBatchWindow, slot);
}

void HDRMainWindow::batchProcessing() { RunBatchWindow("batchProcessing", false, false); }

void HDRMainWindow::batchProcessingHDR32() { RunBatchWindow("batchProcessingHDR32", false, true); }

void HDRMainWindow::exposureSeriesBrowse() { RunBatchWindow("exposureSeriesBrowse", true, false); }
