// The choices the program remembers between runs for its file dialogs: the
// folder of the last dialog (gui/toolkit/DialogFolders.h), the name filters
// last chosen in the image and video open dialogs and the format results
// and stacks were last saved in.
// Each lives in a small INI file of the settings folder; every call opens
// the file, reads or writes one key and closes it again, so a value written
// by one dialog is seen by the next at once.
#pragma once

#include "gui/toolkit/DialogFolders.h"

#include <QString>

// The name filter last chosen in the image open dialog (lastfilefilter.ini)
// and in the video open dialog (lastvideofilefilter.ini); empty when none.
void StoreLastFileFilter(const QString &filter);
QString LoadLastFileFilter();
void StoreLastVideoFileFilter(const QString &filter);
QString LoadLastVideoFileFilter();

// The numbering of the remembered save formats: the value is the index of
// the row whose ending the saved file had; the row's filter is the file type
// the save dialog preselects. The filters are translated in the context
// "HDRMainWindow".
struct SSavedFormat
{
    const char *ending;
    const char *filter;
};
extern const SSavedFormat SavedFormats[10];

// The keys of the result save and of the stacking save, with the value each
// reads when it was never stored.
inline constexpr const char *kLastSavedFormatKey = "lastSavedFormat";
inline constexpr unsigned kLastSavedFormatDefault = 1; // .jpg
inline constexpr const char *kLastSavedStackFormatKey = "lastSavedStackFormat";
inline constexpr unsigned kLastSavedStackFormatDefault = 2; // .tiff

// The stored number under `key`, `missing` when it is not stored.
unsigned LoadLastSavedFormat(const char *key, unsigned missing);
// Stores the number of `savedPath`'s ending under `key`; any ending outside
// the table (".pn8", ".jpeg", none) leaves the stored value as it was.
void StoreLastSavedFormat(const char *key, const QString &savedPath);
// Stores `number` (a row of SavedFormats) under `key`; a number outside the
// table is not stored.
void StoreLastSavedFormatNumber(const char *key, unsigned number);
// The translated filter to preselect for a stored number; the default row's
// for a number outside the table.
QString SavedFormatFilter(unsigned value, unsigned missing);
