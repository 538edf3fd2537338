// Low-level binary files of the hand-over: descriptors (-1 closed), opened
// without inheritance by the started program. A read or a write counts only
// when the whole count is transferred.
#pragma once

#include <cstddef>

// A new or truncated file, readable and writable by the user only, never
// opened through a symbolic link; -1 on failure.
int CreateTempFileForWrite(const char *path);
// -1 on failure.
int OpenTempFileForRead(const char *path);
// Throw EError for a closed handle, a null buffer or a zero count.
bool WriteTempFile(int handle, const void *data, size_t count);
bool ReadTempFile(int handle, void *data, size_t count);
// Closing a closed handle succeeds; the handle becomes -1.
bool CloseTempFile(int &handle);
