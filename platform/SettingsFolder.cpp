/*
 * Builds a settings path from home folder to settings folder to file; an empty result of one step
 * stays empty in the next, and nothing is created on disk.
 */
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace platform
{

// Tests point HOME at a temporary folder.
QString HomeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    const passwd *account = getpwuid(getuid());
    if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] != '\0')
        return QString::fromLocal8Bit(account->pw_dir);
    return {};
}

QString SettingsFolder()
{
    const QString home = HomeFolder();
    if (home.isEmpty()) {
        qWarning("No home folder: HOME is empty and the account has none, so no settings are read or saved.");
        return {};
    }
    return QDir(home).absoluteFilePath(QStringLiteral("Vornel Qel"));
}

QString SettingsFilePath(const QString &fileName)
{
    const QString folder = SettingsFolder();
    // QDir takes an empty path as the current folder, so without this test the file would land
    // there.
    return folder.isEmpty() ? QString() : QDir(folder).absoluteFilePath(fileName);
}

} // namespace platform
