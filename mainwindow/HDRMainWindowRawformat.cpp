// The supported-camera list, which the program's start registers under its
// object name: made once with the window, run modally from the info menu.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"

#include "gui/toolkit/DialogRunner.h"

#include <QDialog>

#include <cstdio>

void HDRMainWindow::rawformat()
{
    RunSlotGuarded([this] {
        auto *window = findChild<QDialog *>(QStringLiteral("Rawformat window"), Qt::FindDirectChildrenOnly);
        if (!window || dynamic_cast<CPlaceholderWindow *>(window))
        {
            std::printf("HDRMainWindow::rawformat(): not built\n");
            std::fflush(stdout);
            return;
        }
        RunDialog(*window);
    });
}
