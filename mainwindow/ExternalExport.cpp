/*
 * Works out where an export goes and what it is called, and computes the images of a synthetic
 * series. ComposeExportPath builds on ExportTargetFolder, whose empty answer sends the file to the
 * temporary folder. For a series, SeriesRangeConstants supplies the end values, SeriesGamma and
 * SeriesKernelValue interpolate between them, FillGammaTable turns a gamma into a lookup table and
 * ApplyGammaTable runs the pixels through it. No state is kept between calls.
 */
#include "mainwindow/ExternalExport.h"

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "platform/LocalChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <iostream>

namespace
{
// "\" to "/" and everything after the last "/" gone (the "/" stays); empty
// when no folder is left.
QString FolderOf(QString path)
{
    // Both slash styles are unified first so that one search finds the last folder: "D:\in\a.tif"
    // gives "D:/in/". A folder passed in must end in a slash, or its last part is cut off as if it
    // were a file name.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// The name of the path the writer will use: ".tif32" is written as ".tif".
QString WrittenName(const QString &path)
{
    // Dropping two characters turns "a.tif32" into "a.tif", the file whose existence matters.
    return path.endsWith(QLatin1String(".tif32")) ? path.chopped(2) : path;
}
} // namespace

QString ExportTargetFolder(const SExportName &name)
{
    if (name.filterMode)
    {
        QString folder = name.handOverFolder;
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    }
    if (!name.useOriginalPath)
        return QString();
    return FolderOf(name.sourceFolder.isEmpty() ? name.masterFilePath : name.sourceFolder);
}

QString ComposeExportPath(const SExportName &name, const std::function<bool(const QString &)> &exists,
                          const QDateTime &now)
{
    if (name.filterMode)
    {
        // Exactly the hand-over's name: the waiting plug-in reads that file.
        return ExportTargetFolder(name) + name.handOverImage;
    }
    QString folder = ExportTargetFolder(name);
    // Empty covers both "not asked for" and "no folder known". Either way tempFolder is used and
    // prefix and suffix are left out; tempFolder is joined as it is, so it must already end in
    // "/".
    const bool besideSource = !folder.isEmpty();
    if (!besideSource)
        folder = name.tempFolder;

    QString base = name.defaultName.isEmpty() ? name.fallbackName : name.defaultName;
    if (besideSource)
    {
        // "sun" with prefix "a" and suffix "b" becomes "a_sun_b".
        if (!name.prefix.isEmpty())
            base = name.prefix + QLatin1Char('_') + base;
        if (!name.suffix.isEmpty())
            base = base + QLatin1Char('_') + name.suffix;
    }
    QString path = folder + base + name.ending;
    // A null `exists` skips the test, and the plain name is used.
    if (exists && exists(WrittenName(path)))
    {
        const QDate d = now.date();
        const QTime t = now.time();
        const QString stamp = QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(),
                                                t.minute(), t.second());
        path = folder + base + stamp + name.ending;
    }
    return path;
}

QString ExportEndingForFormat(int format)
{
    switch (format)
    {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".tiff");
    }
}

QString PrivateExportFolder(QString &error)
{
    const QString folder = platform::PrivateTempFolder(QStringLiteral("VORNELPlexariExport"), error);
    // The slash is added only on success; otherwise a failure would come back as "/", which is not
    // empty and names the root folder.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

void ClearExportFolder(const QString &folder)
{
    // Links are left alone: deleting must never reach outside the folder.
    const QDir dir(folder);
    // The list is complete before the first deletion, so removing files does not disturb the loop.
    // QDir matches these patterns ignoring case.
    const QStringList names = dir.entryList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                            QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
    {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        // Tested again right before deleting, because the entry may have changed since it was
        // listed.
        if (info.isSymLink() || !info.isFile())
            continue;
        std::cout << "Remove File: " << path.toStdString() << std::endl;
        QFile::remove(path);
    }
}

QString NumberedSeriesPath(const QString &pattern, int k)
{
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? pattern : pattern.left(dot);
    const QString ending = dot < 0 ? QString() : pattern.mid(dot + 1);
    // "shot.tif" with k = 3 gives "shot_03.tif". Two digits are the least, not the most: k = 100
    // gives "shot_100.tif".
    return QStringLiteral("%1_%2.%3").arg(base).arg(k, 2, 10, QLatin1Char('0')).arg(ending);
}

bool SeriesRangeConstants(int range, SSeriesRange &constants)
{
    // The kernel value v stands for (v - 0.5) * 20 EV, so R EV are R / 20.
    switch (range)
    {
    // For 1 EV, 0.5 - 1/20 = 0.45 and 0.5 + 1/20 = 0.55; new ranges must keep this relation.
    case 1:
        constants = {2.0, 0.5, 0.45f, 0.55f};
        return true;
    case 2:
        constants = {3.0, 0.35, 0.4f, 0.6f};
        return true;
    case 4:
        constants = {4.0, 0.25, 0.3f, 0.7f};
        return true;
    case 6:
        constants = {6.0, 0.12, 0.2f, 0.8f};
        return true;
    default:
        // `constants` keeps its former content here.
        return false;
    }
}

namespace
{
// Runs from 0 for the first image to 1 for the last. A single image takes 0, the dark end, instead
// of dividing zero by zero.
double SeriesPosition(int k, int n) { return n > 1 ? double(k) / double(n - 1) : 0.0; }
} // namespace

double SeriesGamma(const SSeriesRange &constants, int k, int n)
{
    // The square root spends more images on the dark end, where a gamma
    // above 1 changes the picture fastest.
    const double s = std::sqrt(SeriesPosition(k, n));
    // Image 1 of 5 in range 1: position 0.25, s = 0.5, gamma 0.5 * 2.0 + 0.5 * 0.5 = 1.25; without
    // the root it would be 1.625.
    return (1.0 - s) * constants.darkGamma + s * constants.brightGamma;
}

float SeriesKernelValue(const SSeriesRange &constants, int k, int n)
{
    // Linear, unlike the gamma: image 1 of 5 in range 1 gets 0.45 + 0.1 * 0.25 = 0.475, which is
    // -0.5 EV.
    return constants.lowValue + (constants.highValue - constants.lowValue) * float(SeriesPosition(k, n));
}

// `table` needs room for 65536 entries. With a positive gamma the results stay within 0 to 65535,
// which GammaRowsJob relies on when it narrows them to 16 bits. The cast truncates: gamma 2 takes
// 32768 to 16384.25, stored as 16384.
void FillGammaTable(double gamma, int32_t *table)
{
    for (int i = 0; i < 65536; ++i)
        table[i] = (int32_t)(std::pow(i * (1.0 / 65535.0), gamma) * 65535.0);
}

QPoint SeriesBoxPosition(const QRect &mainGeometry, int offsetLeft)
{
    // QRect's right() is left() + width() - 1, hence the + 1: left 0 and width 800 give right 799
    // and centre 400.
    const int centreX = mainGeometry.left() + (mainGeometry.right() - mainGeometry.left() + 1) / 2;
    const int centreY = mainGeometry.top() + (mainGeometry.bottom() - mainGeometry.top() + 1) / 2;
    return QPoint(centreX - offsetLeft, centreY - 50);
}

namespace
{
struct SGammaBlock : KernelJobBlock
{
    const int32_t *table = nullptr;
    const uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
    size_t rowValues = 0;
};

void GammaRowsJob(MP_Job job)
{
    const SGammaBlock &b = job.blockAs<SGammaBlock>();
    // A band writes only its own rows, so bands need no locking among themselves. Each value is
    // read before its own place is written, so source and destination may be the same buffer.
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        const uint16_t *in = b.source + (size_t)y * b.rowValues;
        uint16_t *out = b.destination + (size_t)y * b.rowValues;
        for (size_t i = 0; i < b.rowValues; ++i)
            out[i] = (uint16_t)b.table[in[i]];
    }
}
} // namespace

void ApplyGammaTable(const int32_t *table, const uint16_t *source, uint16_t *destination, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // The block lives on this stack frame and the job holds only its address, so the bands must
    // have finished before this function returns.
    SGammaBlock block;
    block.table = table;
    block.source = source;
    block.destination = destination;
    // Three channels per pixel, with no padding between rows.
    block.rowValues = (size_t)width * 3;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(GammaRowsJob, job, height);
}
