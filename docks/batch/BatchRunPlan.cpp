// The batch run's output names and progress line.
#include "docks/batch/BatchRunPlan.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{
const char *const kFloatTiff = ".tif32";

// The name the writers store `extension` under.
QString StoredExtension(const QString &extension, bool hdr32)
{
    // Both conditions are needed: ".hdr", ".exr" and ".pfm" pass through unchanged in 32-bit mode,
    // and so does any extension when hdr32 is false.
    return hdr32 && extension == QLatin1String(kFloatTiff) ? QStringLiteral(".tif") : extension;
}

// The run's own list is compared as exact strings, so it must hold the paths just as
// NextFreeOutputName returned them.
bool Taken(const QString &path, const QStringList &writtenThisRun)
{
    return QFileInfo::exists(path) || writtenThisRun.contains(path);
}
} // namespace

QString NextFreeOutputName(const QString &folder, const QString &title, const QString &extension, bool hdr32,
                           const QStringList &writtenThisRun)
{
    const QString stored = StoredExtension(extension, hdr32);
    const QString base = folder + QLatin1Char('/') + title;
    const QString plain = base + stored;
    // A 32-bit result replaces what was there before the run, never what
    // an earlier box of this run wrote.
    if (hdr32 ? !writtenThisRun.contains(plain) : !Taken(plain, writtenThisRun))
        return plain;
    // The search has no upper bound and ends at the first free number: with a.jpg and a_0.jpg
    // taken, the result is a_1.jpg. Numbered names are checked against the disk in 32-bit mode
    // too, so only the plain name can replace an older file.
    for (int counter = 0;; ++counter)
    {
        const QString candidate = QStringLiteral("%1_%2%3").arg(base).arg(counter).arg(stored);
        if (!Taken(candidate, writtenThisRun))
            return candidate;
    }
}

QString HDRWriterPath(const QString &storedPath, const QString &extension)
{
    if (extension != QLatin1String(kFloatTiff) || !storedPath.endsWith(QLatin1String(".tif")))
        return storedPath;
    // Drops the four characters of ".tif", so "out/a_0.tif" becomes "out/a_0.tif32". The result is
    // only for the writer; the run's list needs the stored name.
    return storedPath.chopped(4) + QLatin1String(kFloatTiff);
}

QString BatchProgressLine(int done, int active, double totalMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(done).arg(active) +
                   QCoreApplication::translate("HDRBatchProcessThread", "abgeschlossen");
    // Without a finished box there is no average, and the division below would be by zero.
    if (done <= 0)
        return line;
    // With 2 of 5 boxes done in 90000 ms, 3 * 90000 / 2 gives 135000 ms, which is shown as 2
    // minutes and 15 seconds.
    const double remaining = double(active - done) * totalMs / double(done);
    const long long minutes = (long long)(remaining / 60000.0);
    const long long seconds = (long long)(remaining / 1000.0) % 60;
    // Also catches a negative estimate, which arises when done is greater than active.
    if (minutes <= 0 && seconds <= 0)
        return line;
    line += QStringLiteral(" - ") + QCoreApplication::translate("HDRBatchProcessThread", "geschätze Restzeit") +
            QStringLiteral(": ");
    // A part that is zero is left out, and one has its own text because singular and plural are
    // translated separately.
    if (minutes > 1)
        line += QString::number(minutes) + QLatin1Char(' ') +
                QCoreApplication::translate("HDRBatchProcessThread", "Minuten") + QLatin1Char(' ');
    else if (minutes == 1)
        line += QString::number(minutes) + QLatin1Char(' ') +
                QCoreApplication::translate("HDRBatchProcessThread", "Minute") + QLatin1Char(' ');
    if (seconds > 1)
        line += QString::number(seconds) + QLatin1Char(' ') +
                QCoreApplication::translate("HDRBatchProcessThread", "Sekunden");
    else if (seconds == 1)
        line += QString::number(seconds) + QLatin1Char(' ') +
                QCoreApplication::translate("HDRBatchProcessThread", "Sekunde");
    return line;
}
