// The descending name order of file lists (default output names, the batch
// window, video frames).
#pragma once

class QString;

// Less-than of a sort that orders file names case-insensitively from Z to A:
// true when `b` in lower case sorts before `a` in lower case.
bool CompareFileNamesDescending(const QString &a, const QString &b);
