#include "platform/SettingsFolder.h"

#include <QDir>

namespace platform
{

QString SettingsFolder()
{
    // QDir::homePath follows HOME, so tests that point HOME at a temporary
    // folder get a settings folder of their own.
    return QDir(QDir::homePath()).absoluteFilePath(QStringLiteral("Vornel Qel"));
}

QString SettingsFilePath(const QString &fileName)
{
    return QDir(SettingsFolder()).absoluteFilePath(fileName);
}

} // namespace platform
