#include "extras/history/HistoryStore.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HistoryFiles.h"
#include "platform/RegularFile.h"
#include "platform/SaveStaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HistoryStore
{
namespace
{
// Thumbnails hold about this many pixels.
constexpr float kThumbnailPixels = 50000.0f;
// Quality handed to the result writer for the thumbnail (its PNG ignores it).
constexpr int kThumbnailQuality = 100;
constexpr int kProductFamily = 1;
// How often a number another program took between the listing and the
// creation of its file is passed over before the entry is given up.
constexpr int kMaxNumberAttempts = 64;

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

// Entries are written whole to a staging file of this process and only then
// linked to their number, so that a kill at any moment leaves either no
// entry or a whole one. The staging file's name carries the process id: a
// clean-up knows the copies of a process that is gone from those of another
// instance still saving.
QString StagingPrefix(qint64 pid) { return QStringLiteral("hist_staging_%1_").arg(pid); }

QString StagingTemplate()
{
    return HDRMainWindow::HistoryFolder() + StagingPrefix(qint64(::getpid())) + QStringLiteral("XXXXXX.tmp");
}

// Writes the entry's keys to the new staging file `path` (this call's own,
// with nothing in it for a reader to parse) through QSettings, which saves
// to a temporary file and renames it into place.
bool WriteStaging(const QString &path, const std::function<void(QSettings &)> &write)
{
    QSettings file(path, QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    write(file);
    file.sync();
    return file.status() == QSettings::NoError;
}

// Gives the staging file a modification time, to the millisecond, that no
// earlier entry of this process had. The readers' QSettings keep a file's
// keys in a cache by name and read the file again only when its size or
// that time changed; a number used anew (after clearing, or once the
// numbers ran out) must not show the keys of the file it had before.
bool StampStaging(const QString &path)
{
    static qint64 lastStamp = 0;
    const qint64 stamp = std::max(QDateTime::currentMSecsSinceEpoch(), lastStamp + 1);
    lastStamp = stamp;
    const timespec times[2] = {{time_t(stamp / 1000), long(stamp % 1000) * 1000000L},
                               {time_t(stamp / 1000), long(stamp % 1000) * 1000000L}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

bool IsProcessGone(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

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

// Algorithm 1, steps 4 and 5: the keys of the new entry, written to the
// staging file `path`; false when it could not be written.
bool WriteEntry(const SHistorySource &source, const QString &path)
{
    const QDateTime now = Now();
    const QLocale locale = QLocale::system();
    // A path holding this text names an exposure the program made itself.
    const QString automatic = QCoreApplication::translate("HDRMainWindow", "Automatic exposure");
    return WriteStaging(path, [&](QSettings &entry) {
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

// The number a new entry takes: the one after the larger of `index` and
// the highest of `taken` (ascending); once that would pass 2^31 - 1, the
// lowest number not taken. 0 when every number is taken.
int NextEntryNumber(int index, const std::vector<int> &taken)
{
    const int highest = std::max(index, taken.empty() ? 0 : taken.back());
    if (highest < INT_MAX)
        return highest + 1;
    int lowest = 1;
    for (const int n : taken)
    {
        if (n > lowest)
            break;
        if (n == lowest)
        {
            if (lowest == INT_MAX)
                return 0;
            ++lowest;
        }
    }
    return lowest;
}

enum class ECreated
{
    eCreated,
    // Some file, link or folder has the name already.
    eTaken,
    eFailed,
};

// Gives the whole entry in `staging` the number `n`. A hard link is
// exclusive (it fails on anything of that name, and follows no link), so an
// entry file present, whatever the index says, is never replaced; and the
// entry appears with all its keys at once.
ECreated LinkEntryFile(const QString &staging, int n)
{
    const QString path = EntryFilePath(n);
    if (::link(QFile::encodeName(staging).constData(), QFile::encodeName(path).constData()) == 0)
        return ECreated::eCreated;
    return errno == EEXIST ? ECreated::eTaken : ECreated::eFailed;
}

// What a killed save may have left in the history folder: the staging
// files (and QSettings' lock and temporary files beside them) of a process
// that is gone, the lock files of entries, and empty entry files, which the
// program's earlier saves created before they filled them.
void RemoveKilledSaveLeftovers(const QString &folder)
{
    const QDir dir(folder);
    static const QRegularExpression staging(QStringLiteral("^hist_staging_(\\d+)_"));
    static const QRegularExpression entry(QStringLiteral("^hist_\\d+\\.ini(\\.lock)?$"));
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("hist_*")}, QDir::Files | QDir::System | QDir::Hidden))
    {
        const QString name = info.fileName();
        const QRegularExpressionMatch ofStaging = staging.match(name);
        const QRegularExpressionMatch ofEntry = entry.match(name);
        bool leftover = false;
        if (ofStaging.hasMatch())
            leftover = IsProcessGone(ofStaging.captured(1).toLongLong());
        else if (ofEntry.hasMatch())
            leftover = !ofEntry.captured(1).isEmpty() || (!info.isSymLink() && info.isFile() && info.size() == 0);
        if (leftover)
            QFile::remove(info.filePath());
    }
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
    // Not through QSettings, which would read (and decode) the old file's
    // values before writing: the whole file is written to a copy beside it
    // and renamed over whatever has the name. A rename replaces a link or a
    // FIFO as an entry, never writes through it, and fails on a folder.
    const QString path = HDRMainWindow::HistoryFolder() + QStringLiteral("index.ini");
    platform::RemoveStaleSavingCopies(path);
    QTemporaryFile copy(platform::SavingTemplate(path));
    if (!copy.open())
        return false;
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    const QByteArray text = "[General]\nIndex=" + QByteArray::number(index) + "\n";
    if (copy.write(text) != text.size() || !copy.flush())
        return false;
    copy.close();
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    return true;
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

EHistoryRecord AddHistoryEntry(const SHistorySource &source)
{
    // 1.
    if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryEnabled() != 1)
        return EHistoryRecord::eNotRecorded;
    // 2.
    const QString folder = HDRMainWindow::HistoryFolder();
    QDir().mkpath(folder);
    RemoveKilledSaveLeftovers(folder);
    // 4., 5. The entry is written whole before it takes a number, and
    // before the index issues that number: an entry that cannot be written
    // (a full disc) records nothing and leaves the index as it was.
    QTemporaryFile staging(StagingTemplate());
    if (!staging.open())
        return EHistoryRecord::eNotRecorded;
    staging.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    staging.close();
    if (!WriteEntry(source, staging.fileName()) || !StampStaging(staging.fileName()))
        return EHistoryRecord::eNotRecorded;
    // 3. The index alone cannot be trusted to be above every entry: it may
    // be lost, damaged, or written back from an older copy, while the
    // entries stay. The folder's own numbers count too.
    const int index = HDRMainWindow::ReadHistoryIndex();
    std::vector<int> taken = TakenHistoryEntryNumbers(folder);
    const int highest = std::max(index, taken.empty() ? 0 : taken.back());
    int n = 0;
    for (int attempt = 0;; ++attempt)
    {
        n = NextEntryNumber(index, taken);
        if (n == 0)
        {
            std::cout << "History numbers ran out at " << INT_MAX << ": no number is left" << std::endl;
            return EHistoryRecord::eNoNumberLeft;
        }
        const ECreated created = LinkEntryFile(staging.fileName(), n);
        if (created == ECreated::eCreated)
            break;
        // Another program took the number since the listing: the next one.
        if (created == ECreated::eFailed || attempt + 1 == kMaxNumberAttempts)
            return EHistoryRecord::eNotRecorded;
        taken.insert(std::lower_bound(taken.begin(), taken.end(), n), n);
    }
    // The staging name goes with `staging`; the entry keeps the file.
    if (n <= highest)
        std::cout << "History numbers ran out at " << INT_MAX << ": going on at entry " << n << std::endl;
    // A thumbnail under a free number belongs to no entry (a repeat's stays
    // behind): the new entry must not show it.
    QFile::remove(ThumbnailFilePath(n));
    // The entry, which this call linked, is removed again when the index
    // cannot issue its number.
    if (!WriteHistoryIndex(n))
    {
        QFile::remove(EntryFilePath(n));
        return EHistoryRecord::eNotRecorded;
    }
    // 6.
    if (source.hasSeries)
        WriteThumbnail(source, n);
    // 7.
    RemoveDuplicateHistoryEntries(n);
    // 8.
    CleanupHistoryEntries();
    return EHistoryRecord::eRecorded;
}

void RemoveDuplicateHistoryEntries(int n)
{
    const std::unique_ptr<QSettings> reference = OpenHistoryFile(EntryFilePath(n));
    if (!reference)
        return;
    // 1.
    const QStringList paths = ReadHistoryImagePaths(*reference);
    // 2., 3. Every entry the folder holds: the numbers in between have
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
