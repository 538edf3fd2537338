/*
 * Keeps the process-wide lists of dock and dialog registrations plus one image view maker, and
 * runs dialog hooks on windows that already exist. Registering stores only function pointers and
 * names; nothing here creates a window. Each runner looks up the dialog among the main window's
 * direct children, finds the entry by its slot, and calls the matching hook with that dialog. If
 * the window, entry or hook is absent, the runner returns its fallback value instead.
 */
#include "mainwindow/MainWindowDocks.h"

#include <QDialog>

#include <cstdio>
#include <cstring>

namespace
{
// Filled on the GUI thread at start, before the main window exists.
std::vector<SMainWindowDock> &Docks()
{
    // Built on the first call, so a registration made during static initialisation in another file
    // still finds a constructed list.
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
        // The names are compared as text, so neither may be null. The entry keeps the pointer, not
        // a copy, so the string must outlive the registration.
        if (std::strcmp(registered.objectName, dock.objectName) == 0)
        {
            // Overwriting in place keeps the position: registering A, B, then A again leaves A
            // first.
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
    // The window is found by its object name, while its entry is keyed "colorModule"; the two
    // strings differ.
    QDialog *dialog = mainWindow ? mainWindow->findChild<QDialog *>(QString::fromLatin1(kColorModuleObjectName),
                                                                      Qt::FindDirectChildrenOnly)
                                 : nullptr;
    for (const SMainWindowDialog &entry : Dialogs())
    {
        if (dialog && entry.show && std::strcmp(entry.slot, "colorModule") == 0)
            return entry.show(dialog);
    }
    return false;
}

namespace
{
// The registration for the selective painter and the window made from it.
const SMainWindowDialog *SelectivePainterEntry(QWidget *mainWindow, QDialog *&dialog)
{
    dialog = mainWindow ? mainWindow->findChild<QDialog *>(QString::fromLatin1(kSelectivePainterObjectName),
                                                           Qt::FindDirectChildrenOnly)
                        : nullptr;
    // A non-null return therefore guarantees a non-null dialog, which is why the callers check
    // only the entry and their hook.
    if (!dialog)
        return nullptr;
    for (const SMainWindowDialog &entry : Dialogs())
    {
        if (std::strcmp(entry.slot, kSelectivePainterObjectName) == 0)
            return &entry;
    }
    return nullptr;
}
} // namespace

bool ShowSelectivePainterDialog(QWidget *mainWindow, int families, SSePa_TypeId type)
{
    QDialog *dialog = nullptr;
    const SMainWindowDialog *entry = SelectivePainterEntry(mainWindow, dialog);
    // False can also be the hook's own answer; ShowSelectivePainter in the services tests for the
    // parameter block first to tell the cases apart.
    return entry && entry->showPainter && entry->showPainter(dialog, families, type);
}

const SSePa_CalcParams *SelectivePainterDialogParams(QWidget *mainWindow)
{
    QDialog *dialog = nullptr;
    const SMainWindowDialog *entry = SelectivePainterEntry(mainWindow, dialog);
    return entry && entry->painterParams ? entry->painterParams(dialog) : nullptr;
}

bool ShowSelectivePainterTransferDialog(QWidget *mainWindow, int kind, uint16_t *data, int width, int height,
                                        int families, bool openPainter, SSePa_TypeId &result)
{
    QDialog *dialog = nullptr;
    const SMainWindowDialog *entry = SelectivePainterEntry(mainWindow, dialog);
    if (!entry || !entry->showTransfer)
        return false;
    // True means the hook ran, even if it answered an unset mask; on false, `result` is left
    // untouched.
    result = entry->showTransfer(dialog, kind, data, width, height, families, openPainter);
    return true;
}

bool ClearSelectivePainterDialog(QWidget *mainWindow)
{
    QDialog *dialog = nullptr;
    const SMainWindowDialog *entry = SelectivePainterEntry(mainWindow, dialog);
    if (!entry || !entry->clear)
        return false;
    entry->clear(dialog);
    return true;
}

int ChooseWithMainWindowDialog(QWidget *mainWindow, const char *slot)
{
    // Here `slot` serves as both object name and registration key, so a chooser must use the same
    // string for both.
    QDialog *dialog =
        mainWindow ? mainWindow->findChild<QDialog *>(QString::fromLatin1(slot), Qt::FindDirectChildrenOnly) : nullptr;
    for (const SMainWindowDialog &entry : Dialogs())
    {
        if (dialog && entry.choose && std::strcmp(entry.slot, slot) == 0)
            return entry.choose(dialog);
    }
    return -1;
}
