// The folder slots the project files and the undo points move their folders
// with. They hold no state: each forwards to the toolkit's file helpers.
#include "mainwindow/HDRMainWindow.h"

#include "gui/toolkit/FileHelpers.h"

bool HDRMainWindow::copyDir(const QString &sourceFolder, const QString &targetFolder, bool overwrite)
{
    return CopyFolderContent(sourceFolder, targetFolder, overwrite);
}

bool HDRMainWindow::removeAllFilesInDir(const QString &folder) { return RemoveFilesInFolder(folder); }
