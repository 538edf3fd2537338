// Stencil files (".sec"): an INI file with "VersionMajor" 1, "VersionMinor"
// 0 and a group "Stencils" holding "eMAX_STENCILS" and one sub-group
// "Stencil<slot>" per used slot. A user saves the stencils of one picture
// and lays them over another.
#pragma once

#include <QString>

class CStencilList;

inline constexpr const char *kStencilFileExtension = "sec";

// Writes every used slot of `list` to `path` as a new file (no key of an
// earlier file stays). False, with an earlier file kept, when the file could
// not be written.
bool WriteStencilFile(const CStencilList &list, const QString &path);

// Replaces the stencils of `list` by those of the file at `path`, packed
// from slot 0 in their order, with no search. Only a regular file of
// version 1 whose "eMAX_STENCILS" lies in 1..500 is read; anything else
// leaves the list as it was and answers false.
bool ReadStencilFile(CStencilList &list, const QString &path);
