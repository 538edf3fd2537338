#include "platform/SaveStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform
{

namespace
{
constexpr char kSavingTag[] = ".saving-";

// Removes `path` without following a link anywhere: a link (also one to a
// folder) goes as an entry, a real folder with its tree.
bool RemoveEntry(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode))
        return QFile::remove(path);
    // removeRecursively removes links inside as entries.
    return QDir(path).removeRecursively();
}
} // namespace

QString SavingTemplate(const QString &target) { return target + QLatin1String(kSavingTag) + QStringLiteral("XXXXXX"); }

int RemoveStaleSavingCopies(const QString &target)
{
    if (target.isEmpty())
        return 0;
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QLatin1String(kSavingTag);
    if (info.fileName().isEmpty())
        return 0;
    const QDir folder = info.absoluteDir();
    // The pattern has no wildcard of its own: the name is compared below.
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    int removed = 0;
    for (const QString &name : names)
        if (name.startsWith(prefix) && name.size() > prefix.size() && RemoveEntry(folder.filePath(name)))
            ++removed;
    return removed;
}

} // namespace platform
