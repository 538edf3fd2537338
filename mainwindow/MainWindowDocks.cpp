#include "mainwindow/MainWindowDocks.h"

#include <QDialog>

#include <cstdio>
#include <cstring>

namespace
{
// Filled on the GUI thread at start, before the main window exists.
std::vector<SMainWindowDock> &Docks()
{
    static std::vector<SMainWindowDock> docks;
    return docks;
}

std::vector<SMainWindowDialog> &Dialogs()
{
    static std::vector<SMainWindowDialog> dialogs;
    return dialogs;
}

MainWindowImageViewMaker g_pfnImageViewMaker = nullptr;
} // namespace

void RegisterMainWindowImageView(MainWindowImageViewMaker maker) { g_pfnImageViewMaker = maker; }

MainWindowImageViewMaker RegisteredMainWindowImageView() { return g_pfnImageViewMaker; }

void RegisterMainWindowDock(const SMainWindowDock &dock)
{
    for (SMainWindowDock &registered : Docks())
    {
        if (std::strcmp(registered.objectName, dock.objectName) == 0)
        {
            registered = dock;
            return;
        }
    }
    Docks().push_back(dock);
}

const std::vector<SMainWindowDock> &RegisteredMainWindowDocks() { return Docks(); }

void ClearMainWindowDocks() { Docks().clear(); }

void RegisterMainWindowDialog(const SMainWindowDialog &dialog)
{
    for (SMainWindowDialog &registered : Dialogs())
    {
        if (std::strcmp(registered.slot, dialog.slot) == 0)
        {
            registered = dialog;
            return;
        }
    }
    Dialogs().push_back(dialog);
}

const std::vector<SMainWindowDialog> &RegisteredMainWindowDialogs() { return Dialogs(); }

void ClearMainWindowDialogs() { Dialogs().clear(); }

bool ShowColorModuleDialog(QWidget *mainWindow)
{
    QDialog *dialog = mainWindow ? mainWindow->findChild<QDialog *>(QString::fromLatin1(kColorModuleObjectName),
                                                                      Qt::FindDirectChildrenOnly)
                                 : nullptr;
    for (const SMainWindowDialog &entry : Dialogs())
    {
        if (dialog && entry.show && std::strcmp(entry.slot, "colorModule") == 0)
            return entry.show(dialog);
    }
    std::printf("HDRMainWindow::colorModule(): not built\n");
    std::fflush(stdout);
    return false;
}

int ChooseWithMainWindowDialog(QWidget *mainWindow, const char *slot)
{
    QDialog *dialog =
        mainWindow ? mainWindow->findChild<QDialog *>(QString::fromLatin1(slot), Qt::FindDirectChildrenOnly) : nullptr;
    for (const SMainWindowDialog &entry : Dialogs())
    {
        if (dialog && entry.choose && std::strcmp(entry.slot, slot) == 0)
            return entry.choose(dialog);
    }
    std::printf("HDRMainWindow::%s(): not built\n", slot);
    std::fflush(stdout);
    return -1;
}
