// What every image writer of the main window shares: its two failure
// messages on progress step 4 and the image whose metadata a new file gets.
#pragma once

#include <FreeImage.h>

class QString;

// "Nicht genug Arbeitsspeicher zum Speichern verfügbar." as an error, with
// the step finished.
void ReportSaveOutOfMemory();
// "Dateifehler: <path> konnte nicht erstellt werden" as an error; `path` as
// the caller gave it.
void ReportSaveFileError(const QString &path);
// The source of a new file's metadata: its format by content, else by name,
// loaded when FreeImage reads it (a camera RAW file only as its embedded
// preview). Null when it is missing, unreadable or of an unknown type; the
// caller unloads it.
FIBITMAP *LoadMetadataSource(const QString &path);
