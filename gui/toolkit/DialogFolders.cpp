#include "gui/toolkit/DialogFolders.h"

#include "gui/toolkit/Options.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace
{
// The path is built anew on every call: the home folder may change between
// calls (the tests point it elsewhere).
QString LastSaveFormatPath() { return platform::SettingsFilePath(QStringLiteral("lastsaveformat.ini")); }
} // namespace

void StoreLastDialogSetting(const QString &value, const QString &key, bool cutToFolder)
{
    QString text = value;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (cutToFolder)
    {
        const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            text.truncate(slash);
    }
    const QString path = LastSaveFormatPath();
    if (path.isEmpty())
        return;
    QSettings settings(path, platform::PlainIniEditFormat());
    settings.setValue(key, text);
}

QString LoadLastDialogSetting(const QString &key)
{
    const QString path = LastSaveFormatPath();
    if (path.isEmpty() || !QFile::exists(path))
        return QString();
    QSettings settings(path, platform::PlainIniEditFormat());
    return settings.value(key).toString();
}

void RememberDialogFolder(const QString &file, const QString &configuredFolder)
{
    if (!file.isEmpty() && configuredFolder.isEmpty())
        StoreLastDialogSetting(file, QString::fromLatin1(kLastDialogPathKey), true);
}

QString DialogStartFolder(const QString &configuredFolder)
{
    if (!configuredFolder.isEmpty())
        return configuredFolder;
    const QString remembered = LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey));
    // Before the first dialog remembered anything an empty folder would open
    // the dialog at the root of the file system; the home folder is where a
    // user's work is.
    return remembered.isEmpty() ? QDir::homePath() : remembered;
}

QString DefaultDialogFolder() { return DialogStartFolder(IOptions::Get().path(0)); }
