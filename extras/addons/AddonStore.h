// The add-on store below the settings folder: a copy of each installed
// package with its index file in "Addons/", and the folders all add-ons
// share ("Addons/xml/", "Addons/settings/", "Addons/textures/"). Both routines
// run once while the main window is built, before anything reads the table,
// and log what they do to standard output.
#pragma once

#include "mainwindow/AddonInfo.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace AddonStore
{
// Deletes the shared settings and texture files that no index lists any
// more (a listed "x.dat" keeps "x.jpg" and "x.tif" as well), then the shared
// folders left empty, then "Addons/" itself when it holds no file. Folders
// that are symbolic links or lie outside the settings folder are left alone.
// `settingsFolder` ends with "/".
void RemoveUnusedAddonFiles(const QString &settingsFolder);

// Fills `table` from the first eMAX_ADDONS packages in "Addons/" by name:
// every entry is reset, then each package is read; one needing another
// family or a newer program is incompatible, one whose index lists a
// size-checked file of another size is modified, one without an index
// entry is inactive. Only an accepted package is active.
void LoadAll(const QString &settingsFolder, SAddonInfo (&table)[eMAX_ADDONS]);

// The index file of the package file name `package`: the name with the part
// from its last "." replaced by ".ini".
QString IndexFileName(const QString &package);

// Helpers the start-up routines and the menu commands share.
namespace Files
{
// The files of `folder` matching `filter`, by name.
QStringList ListFiles(const QString &folder, const QString &filter);
QString Key(const char *prefix, int number);
// The numbers below `amount` for which the index holds `prefix` + number,
// ascending; only present keys are visited.
QList<int> PresentNumbers(const QSettings &index, const char *prefix, int amount);
// The size recorded for an installed file: its low 32 bits, 0 for anything
// that is no readable regular file.
int32_t MeasuredSize(const QString &path);
// `indexPath` when it names a regular file that is no link, else an empty
// path (which QSettings reads as an empty file): an index is read only as
// the store's own file, never as one a link names elsewhere.
QString StoreIndexPath(const QString &indexPath);
} // namespace Files
} // namespace AddonStore
