// The rule that keeps the undo points within the user's limits (how many
// of them, how much free disk space), and what it measures: the size of the
// undo-point folders and the free space of their drive.
#pragma once

#include <QString>

#include <functional>

// Whether the oldest undo point has to go: both measurements succeeded and
// are above 0, at least two undo points exist (the newest always stays) and
// either the count (`last` + 1 points) exceeds `maxCount` or less than
// `minFreeGB` is free.
bool UndoLimitsExceeded(double usedGB, double freeGB, int last, int maxCount, double minFreeGB);

// How many of the oldest undo points have to go, -1 for none: the larger of
// what the count needs and the missing space divided by the average size of
// one undo point (truncated).
int UndoPointsToRemove(double usedGB, double freeGB, int last, int maxCount, double minFreeGB);

// The free space of the drive that holds `folder` in GB, -1 when the query
// fails. Tests install their own answer; null brings back the engine's
// query (MP_GetDiskSpace, which answers in MB).
using UndoFreeSpaceQuery = std::function<double(const QString &folder)>;
void SetUndoFreeSpaceQuery(UndoFreeSpaceQuery query);
double UndoFreeSpaceGB(const QString &folder);

// The folder of undo point `index`: the settings folder's "temp<index>".
QString UndoPointFolder(const QString &settingsFolder, int index);
// The bytes of every file under the folders of undo points 0 to `last`, in
// GB (2^30 bytes); a missing folder adds nothing, links are not followed.
// Negative when `last` is.
double UndoPointsSizeGB(const QString &settingsFolder, int last);
