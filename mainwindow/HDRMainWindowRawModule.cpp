// The RAW adjustment dialog's slot. The dialog lies in a room above the main
// window: the program's start registers its maker and its opener under
// "rawModule", and the window made from it is the child "raw_adjust_window".
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"

#include <QDialog>

#include <cstdio>
#include <cstring>

void HDRMainWindow::rawModule()
{
    QDialog *dialog = findChild<QDialog *>(QStringLiteral("raw_adjust_window"), Qt::FindDirectChildrenOnly);
    for (const SMainWindowDialog &entry : RegisteredMainWindowDialogs())
    {
        if (dialog && entry.show && std::strcmp(entry.slot, "rawModule") == 0)
        {
            // The dialog hands an accepted development over through the
            // services itself; nothing is left to do here either way.
            RunSlotGuarded([&] { entry.show(dialog); });
            return;
        }
    }
    std::printf("HDRMainWindow::rawModule(): not built\n");
    std::fflush(stdout);
}
