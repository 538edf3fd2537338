#include "platform/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

bool IsRegularFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool OpenRegularFile(QFile &file, const QString &path)
{
    if (file.isOpen())
        file.close();
    if (path.isEmpty())
        return false;
    // O_NONBLOCK: opening a FIFO without a writer returns at once instead of
    // waiting; for a regular file it changes nothing, and it is cleared again.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return false;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

bool IsOwnFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // A trailing '/' would make lstat follow a link to a folder.
    QString name = path;
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    struct stat status;
    return ::lstat(QFile::encodeName(name).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid();
}

} // namespace platform
