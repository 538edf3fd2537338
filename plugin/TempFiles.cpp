/*
 * Wraps the POSIX file calls so that a transfer either moves the whole count or reports false: the
 * write and read loops advance through the buffer over partial transfers and repeat a call that a
 * signal interrupted.
 */
#include "plugin/TempFiles.h"

#include "plugin/EError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int CreateTempFileForWrite(const char *path)
{
    Require(path != nullptr);
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
}

int OpenTempFileForRead(const char *path)
{
    Require(path != nullptr);
    return ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

bool WriteTempFile(int handle, const void *data, size_t count)
{
    Require(handle >= 0 && data != nullptr && count > 0);
    const char *at = static_cast<const char *>(data);
    while (count > 0) {
        // One call may take less than asked: when 60 of 100 bytes are taken, the next call offers
        // the remaining 40.
        const ssize_t written = ::write(handle, at, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

bool ReadTempFile(int handle, void *data, size_t count)
{
    Require(handle >= 0 && data != nullptr && count > 0);
    char *at = static_cast<char *>(data);
    while (count > 0) {
        const ssize_t got = ::read(handle, at, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) // the end of the file before the count: incomplete
            return false;
        at += got;
        count -= static_cast<size_t>(got);
    }
    return true;
}

bool CloseTempFile(int &handle)
{
    if (handle < 0)
        return true;
    const int closed = ::close(handle);
    // Set to -1 even when close reports an error, so a second call cannot close a descriptor
    // number reused since.
    handle = -1;
    return closed == 0;
}
