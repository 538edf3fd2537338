#include "platform/LocalChannel.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
// A folder we may keep a socket in: a real folder (lstat: a link is refused
// even when it points at one), ours, and without rights for group or others.
bool isPrivateFolder(const QByteArray &path, QString &error)
{
    struct stat info{};
    if (lstat(path.constData(), &info) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        error = QStringLiteral("%1 is not a private folder of this user").arg(QFile::decodeName(path));
        return false;
    }
    return true;
}

// Creates `path` owner-only when missing (mkdir refuses an existing name, so
// a link planted there is found by the check that follows).
bool ensurePrivateFolder(const QString &path, QString &error)
{
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return isPrivateFolder(native, error);
}
} // namespace

QString PrivateSocketFolder(const QString &name, QString &error)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString ignored;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(QFile::encodeName(runtime), ignored)) {
        const QString folder = QDir(runtime).filePath(name);
        return ensurePrivateFolder(folder, error) ? folder : QString();
    }
    return PrivateTempFolder(name, error);
}

QString PrivateTempFolder(const QString &name, QString &error)
{
    // The shared temporary folder: the name carries the user id, and the
    // checks above refuse a folder someone else made under that name.
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2").arg(name).arg(getuid()));
    return ensurePrivateFolder(folder, error) ? folder : QString();
}

bool LocalPeerIsCurrentUser(qintptr descriptor)
{
    struct ucred credentials{};
    socklen_t length = sizeof credentials;
    if (descriptor < 0 || getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace platform
