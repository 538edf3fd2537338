// The tool windows of the history and stacking rooms lie above the main
// window, which never includes their headers. The history browser is found
// with a cast, as the layout hooks are; the history store and the image
// stacking are functions the program's start registers. A main window made
// outside the program's start (a test's) has no browser, so showing the
// history does nothing; unregistered, the history records nothing and the
// stacking stacks nothing.
#pragma once

#include "mainwindow/AddonInfo.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

class IHistoryBrowser
{
public:
    virtual ~IHistoryBrowser();
    // The entry file chosen in the browser's last run; empty when none was.
    virtual QString GetSelectedEntry() = 0;
    // The next time it filters, the list of this kind (projects or images)
    // starts at its newest entry: a new entry was just recorded.
    virtual void ResetListPosition(bool projects) = 0;

    // Null when `window` is no history browser (or is null).
    static IHistoryBrowser *Of(QWidget *window);
};

// What the history store records of the main window when it adds an entry,
// gathered on the GUI thread: the store reads no window. The pixels stay the
// main window's and are read only during the call.
struct SHistoryExposure
{
    QString path;
    // Derived from the master, not loaded from a file of its own.
    bool synthetic = false;
};
struct SHistorySource
{
    bool isProject = false;
    // The project file just saved (project entries).
    QString projectPath;
    // The main window has an exposure series; `exposures` in its list order.
    bool hasSeries = false;
    std::vector<SHistoryExposure> exposures;
    // The series has a master: its camera text and full-size size.
    bool hasMaster = false;
    QString cameraData;
    unsigned width = 0;
    unsigned height = 0;
    // The picture the thumbnail is made from (RGB16), null when none.
    const uint16_t *pixels = nullptr;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// What recording one history entry came to.
enum class EHistoryRecord
{
    eRecorded,
    // Nothing recorded: batch mode, recording switched off, or a file that
    // could not be written.
    eNotRecorded,
    // Nothing recorded: every entry number is taken, so no entry can be
    // recorded until the history is cleared.
    eNoNumberLeft,
};

// Records one history entry. Null forgets it.
using HistoryRecorder = std::function<EHistoryRecord(const SHistorySource &source)>;
void SetHistoryRecorder(HistoryRecorder recorder);
const HistoryRecorder &RegisteredHistoryRecorder();

// Runs the image stacking (frame selection, computation, saving) with the
// main window as parent and answers the saved image's path, empty when
// nothing was stacked or saved. Null forgets it.
using ImageStacker = std::function<QString(QWidget *mainWindow)>;
void SetImageStacker(ImageStacker stacker);
const ImageStacker &RegisteredImageStacker();

// What the add-on commands need of the main window: its widget as parent,
// the settings folder (ending with "/"), the table read at start, the lists
// of packages imported and removed during this run, and the usage counter.
struct SAddonCommandState
{
    QWidget *mainWindow = nullptr;
    QString settingsFolder;
    const SAddonInfo *table = nullptr; // eMAX_ADDONS entries
    QStringList *imported = nullptr;
    QStringList *removed = nullptr;
    std::function<void(const char *counter)> count;
};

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
    // The "Addons" menu's commands, run with the main window's state above.
    // Neither changes the table: they only add names to the two lists.
    // `askForPackage` opens the file dialog first, else `package` is used.
    std::function<void(const SAddonCommandState &state, const QString &package, bool askForPackage)> importPackage;
    std::function<void(const SAddonCommandState &state)> removePackage;
    std::function<void(const SAddonCommandState &state)> showInformation;
};

void SetAddonStore(SAddonStoreRoutines routines);
const SAddonStoreRoutines &RegisteredAddonStore();
