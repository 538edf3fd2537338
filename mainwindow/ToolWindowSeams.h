// The tool windows of the history and stacking rooms lie above the main
// window, which never includes their headers. The history browser is found
// with a cast, as the layout hooks are; the image stacking is a function the
// program's start registers. Until the browser is built it is a placeholder
// window that chooses nothing; without a registered stacking (a main window
// made outside the program's start) the stacking logs "not built" and stacks
// nothing.
#pragma once

#include "mainwindow/AddonInfo.h"

#include <QString>

#include <functional>

class QWidget;

class IHistoryBrowser
{
public:
    virtual ~IHistoryBrowser();
    // The entry file chosen in the browser's last run; empty when none was.
    virtual QString GetSelectedEntry() = 0;

    // Null when `window` is no history browser (or is null).
    static IHistoryBrowser *Of(QWidget *window);
};

// Runs the image stacking (frame selection, computation, saving) with the
// main window as parent and answers the saved image's path, empty when
// nothing was stacked or saved. Null forgets it.
using ImageStacker = std::function<QString(QWidget *mainWindow)>;
void SetImageStacker(ImageStacker stacker);
const ImageStacker &RegisteredImageStacker();

// The add-on store's two start-up routines, run while the main window is
// built and before it installs its services, so they take only the settings
// folder (ending with "/"): the first deletes the shared add-on files that no
// installed add-on lists any more, the second fills the table from the
// installed packages. Unregistered, nothing is deleted and the table stays as
// reset.
struct SAddonStoreRoutines
{
    std::function<void(const QString &settingsFolder)> removeUnusedFiles;
    std::function<void(const QString &settingsFolder, SAddonInfo (&table)[eMAX_ADDONS])> loadAll;
};
void SetAddonStore(SAddonStoreRoutines routines);
const SAddonStoreRoutines &RegisteredAddonStore();
