// The open and save file dialogs. They run as dialog objects through the
// dialog runner like every other modal window, so a test answers them (picks
// a file, cancels) and reads the folder they started in.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace GUI
{
// One existing file to open; an empty text when cancelled. `selectedFilter`,
// when given, preselects that name filter and receives the one the user
// ended with.
QString GetOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                        QString *selectedFilter = nullptr);
// A settings file (a layer or brush file) to read, asked for in the tools'
// start folder (DefaultDialogFolder); the folder of the choice is
// remembered for the next dialog. Empty when cancelled, and for a choice
// that is no regular file, on which QSettings would wait forever (a FIFO).
QString GetOpenSettingsFileName(QWidget *parent, const QString &caption, const QString &filter);
// Several existing files to open, in the order the dialog gives them; an
// empty list when cancelled. `selectedFilter` as above.
QStringList GetOpenFileNames(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                             QString *selectedFilter = nullptr);
// A file name to save under; `start` is a folder or a proposed path. An empty
// text when cancelled. With `filterEnding` a name typed without an ending
// gets the first ending of the filter selected when the dialog closes (the
// ending decides the format written); otherwise no ending is added.
QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter = nullptr, bool filterEnding = false);
// The text under the name of a save dialog, from the name as typed and the
// filter chosen: what will be written. Empty hides it.
using SaveTargetDescription = std::function<QString(const QString &typed, const QString &filter)>;
// As above, with a line under the name that `describe` keeps up to date
// while the user types and changes the type.
QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter, bool filterEnding, const SaveTargetDescription &describe);
// The first ending a name filter lists, without its dot: "tiff" for
// "TIFF 16-Bit (*.tiff)", "tif32" for "TIFF 32-Bit (*.tif32 *.tif)", "sec"
// for the bare "*.sec"; empty when its first pattern names no plain ending
// ("*", "*.*", none).
QString FilterDefaultSuffix(const QString &filter);
// An existing folder, the dialog starting in `start`; an empty text when
// cancelled.
QString GetExistingDirectory(QWidget *parent, const QString &caption, const QString &start);
} // namespace GUI
