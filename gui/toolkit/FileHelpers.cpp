#include "gui/toolkit/FileHelpers.h"

#include "platform/AppDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// Entries that CopyFolderRecursive takes along: real folders and regular
// files. A symbolic link is never followed, to a file no more than to a
// folder: a folder handed to us (a shared project's data) could otherwise
// carry any file of the user's into the copy. FIFOs, sockets and devices
// are skipped too.
bool IsCopiedEntry(const QFileInfo &entry)
{
    if (entry.isSymLink())
        return false;
    return entry.isDir() || entry.isFile();
}

bool CopyFile(const QString &sourcePath, const QString &targetPath, bool overwrite)
{
    if (QFileInfo::exists(targetPath) || QFileInfo(targetPath).isSymLink())
    {
        if (!overwrite)
            return true;
        if (!QFile::remove(targetPath))
            return false;
    }
    return QFile::copy(sourcePath, targetPath);
}

bool CopyFolder(const QString &sourcePath, const QString &targetPath, bool overwrite, bool createParents)
{
    const QFileInfo target(targetPath);
    // Step 1: the missing levels above the target.
    if (createParents && !target.isDir())
        QDir().mkpath(target.absolutePath());
    // Step 2: the target folder itself, in its parent.
    QDir parent(target.absolutePath());
    if (!parent.exists())
        return false;
    if (!target.isDir() && !parent.mkdir(target.fileName()))
        return false;
    if (!QFileInfo(targetPath).isDir())
        return false;
    // Steps 3 and 4: every entry, hidden ones included, in the file system's
    // order.
    const QFileInfoList entries = QDir(sourcePath).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries)
    {
        if (!IsCopiedEntry(entry))
            continue;
        const QString name = entry.fileName();
        if (!CopyFolderRecursive(sourcePath + QLatin1Char('/') + name, targetPath + QLatin1Char('/') + name,
                                 overwrite, createParents))
            return false;
    }
    return true;
}
} // namespace

bool FileExists(const QString &path) { return !path.isEmpty() && QFile::exists(path); }

bool IsPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool RemoveFile(const QString &path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    return QFile::remove(path);
}

QString GetAppDataPath() { return platform::AppDataFolder(); }

bool CopyFolderRecursive(const QString &sourcePath, const QString &targetPath, bool overwrite, bool createParents)
{
    if (sourcePath.isEmpty() || targetPath.isEmpty())
        return false;
    const QFileInfo source(sourcePath);
    if (!source.exists())
        return false;
    if (source.isDir())
        return CopyFolder(sourcePath, targetPath, overwrite, createParents);
    // Anything but a regular file cannot be copied as one: reading a FIFO
    // would wait for a writer.
    if (!source.isFile())
        return false;
    return CopyFile(sourcePath, targetPath, overwrite);
}

bool CopyFolderContent(const QString &sourceFolder, const QString &targetFolder, bool overwrite)
{
    // 1.
    if (sourceFolder.isEmpty() || targetFolder.isEmpty() || !QFileInfo(sourceFolder).isDir())
        return false;
    const QDir source(sourceFolder);
    const QDir::Filters listed = QDir::Hidden | QDir::NoDotAndDotDot;
    bool copied = true;
    // 2. Sub-folders first: creating one creates the target with it.
    for (const QFileInfo &entry : source.entryInfoList(QDir::Dirs | listed, QDir::Unsorted))
    {
        if (!IsCopiedEntry(entry) || !entry.isDir())
            continue;
        const QString target = targetFolder + QLatin1Char('/') + entry.fileName();
        if (!QDir().mkpath(target) ||
            !CopyFolderContent(sourceFolder + QLatin1Char('/') + entry.fileName(), target, overwrite))
            copied = false;
    }
    // 3. The files; a kept file counts as not copied.
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | listed, QDir::Unsorted))
    {
        if (!IsCopiedEntry(entry))
            continue;
        const QString target = targetFolder + QLatin1Char('/') + entry.fileName();
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
        {
            if (!overwrite || !QFile::remove(target))
            {
                copied = false;
                continue;
            }
        }
        if (!QFile::copy(entry.filePath(), target))
            copied = false;
    }
    // 4.
    return copied;
}

bool RemoveFilesInFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists())
        return true;
    if (!info.isDir() || info.isSymLink())
        return false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries)
    {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        if (!QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    return true;
}

bool RemoveFolderTree(const QString &folder)
{
    if (folder.isEmpty())
        return true;
    const QFileInfo info(folder);
    // A link is an entry of its own: removing it leaves its target alone.
    if (info.isSymLink())
        return QFile::remove(folder);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                   QDir::DirsFirst);
    for (const QFileInfo &entry : entries)
    {
        const QString path = entry.absoluteFilePath();
        const bool removed =
            entry.isDir() && !entry.isSymLink() ? RemoveFolderTree(path) : QFile::remove(path);
        if (!removed)
            return false;
    }
    return QDir().rmdir(folder);
}
