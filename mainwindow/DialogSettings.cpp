/*
 * Remembers the last file filters and save formats in INI files of the settings folder. Loads and
 * stores all pass through Read and Write, which open their own QSettings, so no value is cached in
 * memory. A save format is kept as a row index of SavedFormats: StoreLastSavedFormat finds the row
 * from a path's ending, and SavedFormatFilter turns an index back into a translated filter.
 */
#include "mainwindow/DialogSettings.h"

#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

// The row index is what the settings file holds, so moving a row changes the meaning of values
// already stored and of the two defaults in the header. The macro only marks the texts;
// SavedFormatFilter translates them.
const SSavedFormat SavedFormats[10] = {
    {".tif", QT_TRANSLATE_NOOP("HDRMainWindow", "TIF 8-Bit (*.tif)")},
    {".jpg", QT_TRANSLATE_NOOP("HDRMainWindow", "Jpeg 8-Bit (*.jpg)")},
    {".tiff", QT_TRANSLATE_NOOP("HDRMainWindow", "TIFF 16-Bit (*.tiff)")},
    {".hdr", QT_TRANSLATE_NOOP("HDRMainWindow", "Radiance RGBE (*.hdr)")},
    {".exr", QT_TRANSLATE_NOOP("HDRMainWindow", "Open EXR (*.exr)")},
    {".tif32", QT_TRANSLATE_NOOP("HDRMainWindow", "TIFF 32-Bit (*.tif32 *.tif)")},
    {".pfm", QT_TRANSLATE_NOOP("HDRMainWindow", "Portable Floatmap 32-Bit (*.pfm)")},
    {".png", QT_TRANSLATE_NOOP("HDRMainWindow", "PNG 16-Bit (*.png)")},
    {".jp2", QT_TRANSLATE_NOOP("HDRMainWindow", "Jpeg 16-Bit (*.jp2)")},
    {".ppm", QT_TRANSLATE_NOOP("HDRMainWindow", "PPM 16-Bit (*.ppm)")},
};

namespace
{
const char *const kLastSaveFormatFile = "lastsaveformat.ini";
const char *const kFileFilterFile = "lastfilefilter.ini";
const char *const kVideoFileFilterFile = "lastvideofilefilter.ini";
const char *const kFileFilterKey = "FileFilter";
constexpr unsigned kSavedFormatCount = sizeof(SavedFormats) / sizeof(SavedFormats[0]);

// The path is built anew on every call: the home folder may change between
// calls (the tests point it elsewhere).
QString FilePath(const char *fileName) { return platform::SettingsFilePath(QString::fromLatin1(fileName)); }

void Write(const char *fileName, const QString &key, const QVariant &value)
{
    const QString path = FilePath(fileName);
    // Without a settings path the value is dropped silently.
    if (path.isEmpty())
        return;
    QSettings settings(path, platform::PlainIniEditFormat());
    settings.setValue(key, value);
}

QVariant Read(const char *fileName, const QString &key)
{
    const QString path = FilePath(fileName);
    // A missing file gives an invalid QVariant, which the filter loaders turn into an empty
    // string.
    if (path.isEmpty() || !QFile::exists(path))
        return QVariant();
    QSettings settings(path, platform::PlainIniEditFormat());
    return settings.value(key);
}
} // namespace

void StoreLastFileFilter(const QString &filter) { Write(kFileFilterFile, QString::fromLatin1(kFileFilterKey), filter); }

QString LoadLastFileFilter() { return Read(kFileFilterFile, QString::fromLatin1(kFileFilterKey)).toString(); }

void StoreLastVideoFileFilter(const QString &filter)
{
    Write(kVideoFileFilterFile, QString::fromLatin1(kFileFilterKey), filter);
}

QString LoadLastVideoFileFilter()
{
    return Read(kVideoFileFilterFile, QString::fromLatin1(kFileFilterKey)).toString();
}

unsigned LoadLastSavedFormat(const char *key, unsigned missing)
{
    const QVariant value = Read(kLastSaveFormatFile, QString::fromLatin1(key));
    bool ok = false;
    // Both an invalid QVariant and text that is no number clear `ok`, so either yields `missing`.
    // A number beyond the table passes here and is caught in SavedFormatFilter.
    const unsigned number = value.toUInt(&ok);
    return ok ? number : missing;
}

void StoreLastSavedFormat(const char *key, const QString &savedPath)
{
    // Each row compares its own full ending, so ".tif32" and ".tiff" are not
    // taken for ".tif".
    const QString lower = savedPath.toLower();
    for (unsigned i = 0; i < kSavedFormatCount; ++i)
    {
        // "Shot.TIFF" is compared as "shot.tiff": row 0 (".tif") fails, row 2 (".tiff") matches,
        // and 2 is stored.
        if (lower.endsWith(QLatin1String(SavedFormats[i].ending)))
        {
            Write(kLastSaveFormatFile, QString::fromLatin1(key), i);
            return;
        }
    }
}

void StoreLastSavedFormatNumber(const char *key, unsigned number)
{
    if (number < kSavedFormatCount)
        Write(kLastSaveFormatFile, QString::fromLatin1(key), number);
}

QString SavedFormatFilter(unsigned value, unsigned missing)
{
    // The remainder keeps even an unfit default inside the table: value 12 with missing 2 gives
    // row 2, with missing 11 row 1.
    const unsigned row = value < kSavedFormatCount ? value : missing % kSavedFormatCount;
    return QCoreApplication::translate("HDRMainWindow", SavedFormats[row].filter);
}
