// The plug-in's temporary folder and the names of the hand-over's files.
// The folder is private to the user (0700, owned by the user, not a link), so
// that nobody else can plant or read the images of a run.
#pragma once

#include "plugin/PixelConverters.h"

#include <string>

// The folder below the system's temporary path, created when missing; with
// `clear`, the plain files in it are deleted (sub-folders stay). False when
// there is no temporary path or the folder cannot be made or is not ours.
bool PreparePluginFolder(bool clear, std::string &folder);

// "Vornel.ppm" (8- and 16-bit hosts) or "Vornel.pfm" (float); empty for an
// unsupported kind. The processed image adds "_Processed" to the base name.
std::string ExportImageName(EPixelKind kind);
std::string ImportImageName(EPixelKind kind);

// The folder with exactly one trailing "/" and the name behind it.
std::string JoinPath(const std::string &folder, const std::string &name);
