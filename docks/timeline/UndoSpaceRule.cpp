/*
 * Decides how many of the oldest undo points must go, and takes the measurements this rests on:
 * the size of their folders and the free space. The two decision functions work on plain numbers
 * and touch no disk; UndoPointsToRemove asks UndoLimitsExceeded first, so both agree on when
 * anything has to go. The free space comes from a replaceable query that is shared by the whole
 * process.
 */
#include "docks/timeline/UndoSpaceRule.h"

#include "engine/runtime/start/MP_Engine.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace
{
double EngineFreeSpaceGB(const QString &folder)
{
    double freeMB = -1.0;
    MP_GetDiskSpace(QFile::encodeName(folder).constData(), nullptr, &freeMB);
    // The engine answers in MB, and -1 when it cannot tell.
    return freeMB < 0.0 ? -1.0 : freeMB / 1024.0;
}

UndoFreeSpaceQuery &FreeSpaceQuery()
{
    static UndoFreeSpaceQuery query;
    return query;
}
} // namespace

bool UndoLimitsExceeded(double usedGB, double freeGB, int last, int maxCount, double minFreeGB)
{
    return usedGB > 0.0 && freeGB > 0.0 && (minFreeGB > freeGB || last >= maxCount) && last >= 1;
}

int UndoPointsToRemove(double usedGB, double freeGB, int last, int maxCount, double minFreeGB)
{
    if (!UndoLimitsExceeded(usedGB, freeGB, last, maxCount, minFreeGB))
        return -1;
    // So that at most maxCount undo points remain.
    const int byCount = last >= maxCount ? last - maxCount + 1 : 0;
    // The missing space over the average size of one undo point.
    int bySpace = 0;
    if (minFreeGB > freeGB)
    {
        // The check above has made sure that usedGB is above 0 and last at least 1, so perPoint is
        // not 0. With 6 GB in six points (last = 5), 7.5 GB free and 10 GB wanted, 2.5 / 1 is cut
        // to 2.
        const double perPoint = usedGB / double(last + 1);
        // Compared as a double, because a huge quotient would not fit an int.
        const double needed = std::trunc((minFreeGB - freeGB) / perPoint);
        // More than there are undo points cannot go anyway.
        bySpace = needed > double(last) ? last : int(needed);
    }
    return byCount > bySpace ? byCount : bySpace;
}

void SetUndoFreeSpaceQuery(UndoFreeSpaceQuery query) { FreeSpaceQuery() = std::move(query); }

double UndoFreeSpaceGB(const QString &folder)
{
    const UndoFreeSpaceQuery &query = FreeSpaceQuery();
    return query ? query(folder) : EngineFreeSpaceGB(folder);
}

QString UndoPointFolder(const QString &settingsFolder, int index)
{
    return settingsFolder + QStringLiteral("temp%1").arg(index);
}

double UndoPointsSizeGB(const QString &settingsFolder, int last)
{
    if (last < 0)
        return -1.0;
    qint64 bytes = 0;
    for (int i = 0; i <= last; ++i)
    {
        // QDir::Files alone leaves out hidden and system files, which take up space too.
        QDirIterator it(UndoPointFolder(settingsFolder, i), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QFileInfo file(it.next());
            if (!file.isSymLink())
                bytes += file.size();
        }
    }
    return double(bytes) / double(1 << 30);
}
