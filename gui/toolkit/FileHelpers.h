// Small file tasks every window needs. Failures are reported by the result
// only: nothing is logged and no box is shown.
#pragma once

#include <QString>

// False for an empty path, else whether the file exists.
bool FileExists(const QString &path);
// False for an empty path or a missing file; else whether removing worked.
bool RemoveFile(const QString &path);
// Whether `name`, read from a file, may be joined to a folder: not empty, not
// "." or "..", and without a path separator or a NUL, so the joined path
// stays inside that folder.
bool IsPlainFileName(const QString &name);
// The user's application-data folder (the XDG data home), not created; a
// null string when the home folder is unknown.
QString GetAppDataPath();

// Copies a file or a folder tree. A folder is copied into the folder named
// like the target's last path component, which is created when missing;
// with `createParents` the target's missing parent folders are created too,
// otherwise a missing parent fails. Existing files are replaced only with
// `overwrite` (kept, and counted as copied, without it). Only regular files
// and folders are copied: FIFOs, sockets and devices are skipped (opening a
// FIFO would block) and symbolic links inside the source, to files as to
// folders, are skipped, never followed. Stops at
// the first failure and returns false; what was copied before stays.
bool CopyFolderRecursive(const QString &sourcePath, const QString &targetPath, bool overwrite, bool createParents);

// Copies the content of `sourceFolder` into `targetFolder`, sub-folders
// first, then the files; entries are taken as CopyFolderRecursive takes them
// (regular files and real folders, never a link). The target is
// created only as the parent of a sub-folder, so a missing target with no
// sub-folder to copy fails. An existing file is replaced only with
// `overwrite`; without it the file is kept and counts as a failure. A failed
// entry does not stop the others. False for a missing source (nothing is
// created) and when anything failed.
bool CopyFolderContent(const QString &sourceFolder, const QString &targetFolder, bool overwrite);

// Removes the files directly inside `folder`; its sub-folders and their
// content stay (a link is removed as a file, never followed). True for a
// missing folder; the first file that cannot be removed stops with false.
bool RemoveFilesInFolder(const QString &folder);

// Removes `folder` with everything in it, folders before files at each
// level. A symbolic link (to a file or a folder, also `folder` itself) is
// removed as a link and never followed, so nothing outside the tree is
// touched. True when the folder is gone or never existed; the first entry
// that cannot be removed stops the walk with false, leaving the rest.
bool RemoveFolderTree(const QString &folder);
