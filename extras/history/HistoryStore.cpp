#include "extras/history/HistoryStore.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HistoryFiles.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace HistoryStore
{
namespace
{
// Thumbnails hold about this many pixels.
constexpr float kThumbnailPixels = 50000.0f;
// Quality handed to the result writer for the thumbnail (its PNG ignores it).
constexpr int kThumbnailQuality = 100;
constexpr int kProductFamily = 1;

const QString kIsProject = QStringLiteral("IsProject");
const QString kProjectPath = QStringLiteral("ProjectPath");
const QString kImages = QStringLiteral("Images");

HistoryClock g_pClock = nullptr;

QDateTime Now() { return g_pClock ? g_pClock() : QDateTime::currentDateTime(); }

// The value of `key` in the INI file at `path`; `missing` for a missing key
// and for anything but a regular file.
QVariant ReadValue(const QString &path, const QString &key, const QVariant &missing)
{
    const std::unique_ptr<QSettings> file = OpenHistoryFile(path);
    return file ? file->value(key, missing) : missing;
}

QString Numbered(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n, 9, 10, QLatin1Char('0'));
}

QString ImagePathKey(int n) { return QStringLiteral("ImagePath_%1").arg(n, 5, 10, QLatin1Char('0')); }

// Writes through QSettings at the final path: QSettings saves to a
// temporary file and renames it into place (atomic sync is required, so a
// failed write keeps the old file), and every QSettings of this process on
// the same path sees the new values at once. A file swapped in behind
// QSettings' back could be read stale: its cache compares only size and
// modification time, to the millisecond.
//
// QSettings reads the file before it writes: anything but a regular file
// in its place (a FIFO would hold the GUI thread, a link to /dev/zero never
// ends) counts as missing, so it is removed as an entry first. A link, even
// to a regular file, goes too (its target stays): QSettings' save would
// write through it to whatever file it names.
bool WriteIni(const QString &path, const std::function<void(QSettings &)> &write)
{
    const QFileInfo entry(path);
    if ((entry.exists() || entry.isSymLink()) && !IsPlainHistoryFile(path) && !QFile::remove(path))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    write(file);
    file.sync();
    return file.status() == QSettings::NoError;
}

// Entry `i` repeats the entry of `reference`, whose first `count` image
// paths are `paths`.
bool Repeats(const QSettings &entry, const QSettings &reference, const QStringList &paths)
{
    if (entry.value(kIsProject, false).toBool() != reference.value(kIsProject, false).toBool() ||
        entry.value(kImages, 0).toInt() != reference.value(kImages, 0).toInt() ||
        entry.value(kProjectPath).toString() != reference.value(kProjectPath).toString())
        return false;
    for (int n = 0; n < paths.size(); ++n)
        if (entry.value(ImagePathKey(n)).toString() != paths[n])
            return false;
    return true;
}

// The oldest entries beyond `allowed`, each with its thumbnail.
void RemoveOldest(const QStringList &entries, int allowed)
{
    for (int k = 0; k < int(entries.size()) - allowed; ++k)
    {
        const QString thumbnail = ThumbnailOfEntry(entries[k]);
        std::cout << "Remove: " << entries[k].toStdString() << std::endl;
        std::cout << "Remove: " << thumbnail.toStdString() << std::endl;
        QFile::remove(entries[k]);
        QFile::remove(thumbnail);
    }
}

// Algorithm 2: the picture shrunk to the thumbnail size and written as an
// 8-bit PNG; without pixels or memory the entry has no thumbnail.
void WriteThumbnail(const SHistorySource &source, int n)
{
    // 1.
    if (!source.pixels)
        return;
    // 2.
    const SThumbnailSize size = ThumbnailSize(source.pixelWidth, source.pixelHeight);
    if (size.width <= 0 || size.height <= 0)
        return;
    // 3.
    MP_WorkBlock buffer;
    if (!buffer.acquire(size_t(size.width) * size_t(size.height) * 3 * sizeof(uint16_t)))
        return;
    // 4.
    if (!MP_MT_Resize(size.width, size.height, size.width, source.pixelWidth, source.pixelHeight, 0.0f, 0.0f,
                      float(source.pixelWidth), float(source.pixelHeight), source.pixels, buffer.as<uint16_t>()))
        return;
    // 5. The ending ".pn8" makes the writer store an 8-bit "image_….png";
    // a link in its place goes first, so the writer never writes through it.
    if (QFileInfo(ThumbnailFilePath(n)).isSymLink())
        QFile::remove(ThumbnailFilePath(n));
    HDRMainWindow::WriteResultImage(HDRMainWindow::HistoryFolder() + Numbered("image_%1.pn8", n),
                                    buffer.as<uint16_t>(), kThumbnailQuality, false, nullptr, size.width,
                                    size.height, QString(), nullptr);
    // 6. The block goes back with `buffer`.
}

// Algorithm 1, steps 4 and 5: the entry file of number `n`; false when it
// could not be written. A file a killed run left under the number, which
// the index never issued, keeps none of its keys.
bool WriteEntry(const SHistorySource &source, int n)
{
    const QDateTime now = Now();
    const QLocale locale = QLocale::system();
    // A path holding this text names an exposure the program made itself.
    const QString automatic = QCoreApplication::translate("HDRMainWindow", "Automatic exposure");
    return WriteIni(EntryFilePath(n), [&](QSettings &entry) {
        entry.clear();
        // 4.
        entry.setValue(kIsProject, source.isProject);
        if (source.isProject)
            entry.setValue(kProjectPath, source.projectPath);
        entry.setValue(QStringLiteral("Date"), locale.toString(now.date(), QLocale::LongFormat));
        entry.setValue(QStringLiteral("Time"), locale.toString(now.time(), QLocale::LongFormat));
        entry.setValue(QStringLiteral("NumberOfDay"), int(now.date().toJulianDay()));
        entry.setValue(QStringLiteral("ProductFamily"), kProductFamily);
        // 5.
        if (!source.hasSeries)
            return;
        int written = 0;
        for (const SHistoryExposure &exposure : source.exposures)
        {
            if (exposure.synthetic || exposure.path.contains(automatic))
                continue;
            entry.setValue(ImagePathKey(written++), exposure.path);
        }
        entry.setValue(kImages, written);
        if (source.hasMaster)
        {
            entry.setValue(QStringLiteral("CameraData"), source.cameraData);
            entry.setValue(QStringLiteral("Width"), source.width);
            entry.setValue(QStringLiteral("Height"), source.height);
        }
    });
}
} // namespace

QString EntryFilePath(int n) { return HDRMainWindow::HistoryFolder() + Numbered("hist_%1.ini", n); }

QString ThumbnailFilePath(int n) { return HDRMainWindow::HistoryFolder() + Numbered("image_%1.png", n); }

QString ThumbnailOfEntry(const QString &entryPath)
{
    const QFileInfo entry(entryPath);
    QString name = entry.fileName();
    name.replace(QStringLiteral("hist_"), QStringLiteral("image_")).replace(QStringLiteral(".ini"), QStringLiteral(".png"));
    const QString folder = entryPath.left(entryPath.size() - entry.fileName().size());
    return folder + name;
}

bool WriteHistoryIndex(int index)
{
    return WriteIni(HDRMainWindow::HistoryFolder() + QStringLiteral("index.ini"),
                    [index](QSettings &file) { file.setValue(QStringLiteral("Index"), index); });
}

QString ReadHistoryEntryDateTime(const QString &path)
{
    const std::unique_ptr<QSettings> entry = OpenHistoryFile(path);
    if (!entry)
        return QStringLiteral(", ");
    return entry->value(QStringLiteral("Date")).toString() + QStringLiteral(", ") +
           entry->value(QStringLiteral("Time")).toString();
}

int ReadHistoryEntryImageCount(const QString &path) { return ReadValue(path, kImages, 1).toInt(); }

int ReadHistoryEntryDayNumber(const QString &path)
{
    return ReadValue(path, QStringLiteral("NumberOfDay"), kUnknownDayNumber).toInt();
}

QString ReadHistoryEntryCameraData(const QString &path)
{
    return ReadValue(path, QStringLiteral("CameraData"), QString()).toString();
}

int ReadHistoryEntryWidth(const QString &path) { return ReadValue(path, QStringLiteral("Width"), -1).toInt(); }

int ReadHistoryEntryHeight(const QString &path) { return ReadValue(path, QStringLiteral("Height"), -1).toInt(); }

QString ReadHistoryEntryProjectPath(const QString &path) { return ReadValue(path, kProjectPath, QString()).toString(); }

QStringList ReadHistoryEntryImagePaths(const QString &path)
{
    const std::unique_ptr<QSettings> entry = OpenHistoryFile(path);
    return entry ? ReadHistoryImagePaths(*entry) : QStringList();
}

SThumbnailSize ThumbnailSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const float scale = std::sqrt(float(width) * float(height) / kThumbnailPixels);
    SThumbnailSize size{int(float(width) / scale), int(float(height) / scale)};
    if (size.width <= 0 || size.height <= 0)
        return {};
    return size;
}

bool AddHistoryEntry(const SHistorySource &source)
{
    // 1.
    if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryEnabled() != 1)
        return false;
    // 2.
    QDir().mkpath(HDRMainWindow::HistoryFolder());
    // 3. A damaged index below 0 starts again at 1; one at the largest
    // number goes on after the highest entry the folder holds.
    int index = std::max(0, HDRMainWindow::ReadHistoryIndex());
    if (index == INT_MAX)
    {
        const std::vector<int> present = ListHistoryEntryNumbers(HDRMainWindow::HistoryFolder(), INT_MAX);
        const int highest = present.empty() ? 0 : present.back();
        std::cout << "History index at its end (" << INT_MAX << "): ";
        if (highest == INT_MAX)
        {
            std::cout << "entry " << highest << " is present, no number is left" << std::endl;
            return false;
        }
        std::cout << "continuing after entry " << highest << std::endl;
        index = highest;
    }
    const int n = index + 1;
    // 4., 5. The entry is written before the index issues its number: an
    // entry that cannot be written (a full disc) records nothing and leaves
    // the index as it was. Both writes are atomic, so no half entry stays,
    // and an entry whose number the index could not take is removed again:
    // a number is still issued once only.
    if (!WriteEntry(source, n))
        return false;
    if (!WriteHistoryIndex(n))
    {
        QFile::remove(EntryFilePath(n));
        return false;
    }
    // 6.
    if (source.hasSeries)
        WriteThumbnail(source, n);
    // 7.
    RemoveDuplicateHistoryEntries(n);
    // 8.
    CleanupHistoryEntries();
    return true;
}

void RemoveDuplicateHistoryEntries(int n)
{
    const std::unique_ptr<QSettings> reference = OpenHistoryFile(EntryFilePath(n));
    if (!reference)
        return;
    // 1.
    const QStringList paths = ReadHistoryImagePaths(*reference);
    // 2., 3. Only the entries the folder holds: the numbers in between have
    // nothing to delete.
    const QString folder = HDRMainWindow::HistoryFolder();
    for (const int i : ListHistoryEntryNumbers(folder, HDRMainWindow::ReadHistoryIndex()))
    {
        if (i == n)
            continue;
        const QString path = EntryFilePath(i);
        const std::unique_ptr<QSettings> entry = OpenHistoryFile(path);
        if (entry && Repeats(*entry, *reference, paths))
            QFile::remove(path);
    }
}

void CleanupHistoryEntries()
{
    const std::string rule(63, '-');
    const bool debug = MP_UI_GetDebugLevel() != 0;
    // 1.
    if (debug)
        std::cout << rule << std::endl << "CleanupHistoryEntries" << std::endl;
    // 2., 3. The lists log their own time with a debug level.
    QStringList projects, images;
    HDRMainWindow::CreateHistoryLists(&projects, &images, true, true, false);
    // 4.
    std::cout << "Project entries found: " << projects.size() << " - " << kMaxProjectEntries << " allowed"
              << std::endl;
    std::cout << "Image entries found: " << images.size() << " - " << kMaxImageEntries << " allowed" << std::endl;
    // 5., 6.
    RemoveOldest(projects, kMaxProjectEntries);
    RemoveOldest(images, kMaxImageEntries);
    // 7.
    if (debug)
        std::cout << rule << std::endl;
}

void ClearHistory()
{
    // FIFOs, sockets and links to devices ("System") go too: clearing is
    // how the user gets rid of whatever stopped the history from working.
    const QDir folder(HDRMainWindow::HistoryFolder());
    for (const QString &name :
         folder.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::System, QDir::Name))
        QFile::remove(folder.filePath(name));
}

void SetHistoryClock(HistoryClock clock) { g_pClock = clock; }
} // namespace HistoryStore
