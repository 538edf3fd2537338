// The presets dock's combine button opens the preset combiner. The combiner
// renders its pictures and finally applies the new preset through the
// post-processing slots; running it as one nesting level keeps the dock's
// preview timer stopped until the window has closed.
#include "mainwindow/HDRMainWindow.h"

#include "gui/toolkit/DialogRunner.h"
#include "mainwindow/PresetsDockTimer.h"

#include <QDialog>

#include <cstdio>

void HDRMainWindow::presetCombineClicked()
{
    RunSlotGuarded([this] {
        if (!m_pPresetCombineWindow)
        {
            std::printf("HDRMainWindow::presetCombineClicked(): not built\n");
            std::fflush(stdout);
            return;
        }
        const PostProcessingDepthGuard depth;
        RunDialog(*m_pPresetCombineWindow);
    });
}
