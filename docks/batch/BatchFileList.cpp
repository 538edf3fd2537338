/*
 * Turns a folder and a set of kind bits into the sorted list of image paths for a batch. Listing
 * reads the disk and sorts; filtering then works on the path strings alone, so a listing can be
 * filtered again without another scan. The extension table drives the kind test, and no state is
 * kept between calls.
 */
#include "docks/batch/BatchFileList.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <initializer_list>

namespace
{
struct SExtensionGroup
{
    int bit;
    std::initializer_list<const char *> extensions;
};

// One row per bit of the file-type box; the last group is only searched by
// "alle Bilder", which sets every bit.
const SExtensionGroup kExtensionGroups[] = {
    {1, {".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp"}},
    {2, {".tif", ".tiff", ".tif32"}},
    {4, {".exr", ".hdr", ".pfm"}},
    {8, {".dng", ".cr2", ".cr3", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef",
         ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"}},
    {16, {".png"}},
    {32, {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic",
          ".sgi"}},
};

QStringList ListFolder(const QString &folder, bool subfolders)
{
    QStringList paths;
    if (subfolders)
    {
        QDirIterator it(QDir(folder).absolutePath(), QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            // The iterator has no entry filter and returns folders too, so they are dropped here,
            // even one named "x.jpg".
            if (!it.fileInfo().isDir())
                paths << path;
        }
        return paths;
    }
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name))
        paths << folder + QLatin1Char('/') + name;
    return paths;
}

bool Kept(const QString &path, const QStringList &extensions, const QString &filter)
{
    const bool typed = std::any_of(extensions.begin(), extensions.end(), [&](const QString &extension) {
        // Matching the end of the path is why ".tif32" needs its own table entry: "a.tif32" does
        // not end in ".tif".
        return path.endsWith(extension, Qt::CaseInsensitive);
    });
    if (!typed)
        return false;
    if (filter.isEmpty())
        return true;
    // Only the file name counts: a folder called "IMG" matches nothing.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.contains(filter, Qt::CaseInsensitive);
}
} // namespace

QStringList BatchExtensions(int kinds)
{
    QStringList extensions;
    // Kinds 5 matches bits 1 and 4, giving the ".jpg" row and then the ".exr" row; 0 gives no
    // extensions, so the filter keeps no file.
    for (const SExtensionGroup &group : kExtensionGroups)
        if (kinds & group.bit)
            for (const char *extension : group.extensions)
                extensions << QString::fromLatin1(extension);
    return extensions;
}

QStringList ListBatchFolder(const QString &folder, bool subfolders)
{
    if (folder.isEmpty())
        return {};
    QStringList paths = ListFolder(folder, subfolders);
    // The reversed comparison puts "b.jpg" before "A.jpg"; paths that differ only in case compare
    // equal and keep their listing order.
    std::stable_sort(paths.begin(), paths.end(),
                     [](const QString &a, const QString &b) { return a.toLower() > b.toLower(); });
    return paths;
}

QStringList FilterBatchFiles(const QStringList &paths, int kinds, const QString &filter)
{
    const QStringList extensions = BatchExtensions(kinds);
    QStringList kept;
    for (const QString &path : paths)
        if (Kept(path, extensions, filter))
            kept << path;
    return kept;
}

QStringList ListBatchFiles(const QString &folder, bool subfolders, int kinds, const QString &filter)
{
    return FilterBatchFiles(ListBatchFolder(folder, subfolders), kinds, filter);
}
