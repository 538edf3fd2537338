#include "platform/AppDataFolder.h"

#include "platform/SettingsFolder.h"

#include <QDir>

namespace platform
{

QString AppDataFolder()
{
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    const QString home = HomeFolder();
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return QString();
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

} // namespace platform
