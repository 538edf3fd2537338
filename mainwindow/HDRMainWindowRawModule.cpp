// The RAW adjustment dialog's slot. The dialog lies in a room above the main
// window: the program's start registers its maker and its opener under
// "rawModule", and the window made from it is the child "raw_adjust_window".
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/PresetTilePause.h"

#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/Options.h"
#include "model/ExposureSeries.h"

#include <QDialog>
#include <QDockWidget>

#include <cstdio>
#include <cstring>

void HDRMainWindow::rawModule()
{
    QDialog *dialog = findChild<QDialog *>(QStringLiteral("raw_adjust_window"), Qt::FindDirectChildrenOnly);
    for (const SMainWindowDialog &entry : RegisteredMainWindowDialogs())
    {
        if (dialog && entry.show && std::strcmp(entry.slot, "rawModule") == 0)
        {
            RunSlotGuarded([&] {
                // A development replaces every exposure: the user may want
                // the state before it back. An empty window has nothing to
                // keep.
                if (IOptions::Get().Bool(QStringLiteral("automatics/m_pAutoUndoRAWCheckBox")) && m_pExposureSeries &&
                    m_pExposureSeries->ExposureCount() > 0)
                {
                    SaveUndoPoint();
                    CheckUndoSpace(true);
                }
                CountUsage("m_iRawWindowOpened", 1);
                MP_UI_FreeScratchBuffer();
                ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
                view.StoreViewState();
                const CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget);
                // The dialog hands an accepted development over through the
                // services itself.
                entry.show(dialog);
                view.RestoreViewState();
            });
            return;
        }
    }
    // Without the RAW development registered (a test program) nothing
    // opens.
}
