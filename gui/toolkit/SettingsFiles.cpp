#include "gui/toolkit/SettingsFiles.h"

#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "platform/SaveStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>

namespace
{
// Fills the open temporary with the old file's bytes, when there is one.
// Something there that is no regular file (a FIFO would block the save, a
// device would never end) is not replaced either.
bool CopyOldFile(const QString &path, QFile &copy)
{
    QFile old;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    if (!platform::OpenRegularFile(old, path))
        return false;
    const QByteArray bytes = old.readAll();
    return copy.write(bytes) == bytes.size() && copy.flush();
}
} // namespace

bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &write)
{
    const QFileInfo target(path);
    // Copies a killed save left behind go first; nobody else removes them.
    platform::RemoveStaleSavingCopies(target.absoluteFilePath());
    // The copy lives in the target's folder, so the final move is a rename
    // within one file system and replaces the file in one step.
    QTemporaryFile copy(platform::SavingTemplate(target.absoluteFilePath()));
    if (!copy.open() || !CopyOldFile(path, copy))
        return false;
    // The temporary is private to its owner; the file it becomes keeps the
    // rights of the file it replaces, or the usual ones of a new file.
    const QFile old(path);
    copy.setPermissions(old.exists() ? old.permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    copy.close();
    {
        QSettings settings(copy.fileName(), platform::PlainIniEditFormat());
        write(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    // POSIX rename replaces an existing file atomically (QFile::rename
    // refuses to). On success the temporary's name is gone, and the
    // temporary file object has nothing left to remove.
    const QByteArray from = QFile::encodeName(copy.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    return true;
}

QString ReadableSettingsPath(const QString &path) { return platform::IsRegularFile(path) ? path : QString(); }
