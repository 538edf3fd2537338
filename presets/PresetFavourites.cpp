// favourites.ini: one preset path per line, in the order of marking. The
// file is read whole and written whole on every change, through a save file,
// so that a crash or a full disk while writing keeps the previous list
// instead of losing every favourite.
#include "presets/HDRPresetGroupBox.h"

#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace
{
QString FavouritesPath() { return platform::SettingsFilePath(QStringLiteral("favourites.ini")); }

// Every line of the file; a missing or unreadable file reads as empty.
QStringList ReadFavourites()
{
    QStringList lines;
    const QString path = FavouritesPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

bool WriteFavourites(const QStringList &lines)
{
    const QString path = FavouritesPath();
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    for (const QString &line : lines)
        stream << line << '\n';
    stream.flush();
    if (stream.status() != QTextStream::Ok)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

bool HDRPresetGroupBox::isFavourite(const QString &path)
{
    const QStringList lines = ReadFavourites();
    return lines.contains(path, Qt::CaseInsensitive);
}

void HDRPresetGroupBox::setFavourite(bool add, const QString &path)
{
    QStringList lines = ReadFavourites();
    if (add)
    {
        if (lines.contains(path, Qt::CaseInsensitive))
            return;
        lines.append(path);
    }
    else
    {
        // Only lines equal in letter case too: the test for a favourite
        // ignores case, the removal does not.
        if (lines.removeAll(path) == 0)
            return;
    }
    if (!WriteFavourites(lines))
        std::printf("HDRPresetGroupBox::setFavourite(): %s could not be written\n", qPrintable(FavouritesPath()));
}
