// The operating-system services the program needs, behind one small layer so
// the rest of the code never asks the operating system directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform
{

// High-resolution performance counter: monotonic ticks and their frequency.
int64_t PerformanceCounter();
int64_t PerformanceFrequency();

struct MemoryStatus
{
    uint64_t totalPhysical = 0;     // bytes
    uint64_t availablePhysical = 0; // bytes the system can hand out without swapping
    uint32_t memoryLoad = 0;        // percent of physical memory in use
};
bool QueryMemoryStatus(MemoryStatus &status);

struct DiskSpace
{
    uint64_t freeBytesAvailable = 0; // free to the calling user
    uint64_t totalBytes = 0;
    uint64_t totalFreeBytes = 0;
};
// Space of the file system that holds `path` (an existing file or folder).
bool QueryDiskSpace(const std::string &path, DiskSpace &space);

// Pages for large, short-lived work blocks, mapped and written once before
// they are handed out, so that the first touch by the caller (from several
// threads at once) costs no page fault; blocks of 2 MB and more are offered to
// the system's huge pages where it has them. `bytes` must be a multiple of
// PageBytes(). Null when the system has no memory for it.
void *MapPrefaultedPages(size_t bytes);
// Gives pages from MapPrefaultedPages back to the system; the same size.
void UnmapPages(void *pages, size_t bytes);
// The size the work blocks are rounded up to.
size_t PageBytes();
// Offers the whole 2 MB pieces of a large buffer from the general heap to the
// system's huge pages, before its first write: one fault then maps 2 MB
// instead of 4 KB, which matters where hundreds of megabytes are written into
// fresh memory at once. Advice only; any part of the buffer stays usable.
void AdviseHugePages(void *data, size_t bytes);
// Maps the whole pages inside a buffer from the general heap in one system
// call before its first write, instead of one fault per 4 KB page during it;
// faults are dear on virtual machines. Advice only: where the kernel cannot,
// the first write maps them as usual.
void PrefaultPages(void *data, size_t bytes);

// The folder of the running program's file, with links resolved; empty when
// the system does not say. Known before any Qt object exists, so work that
// needs the program's own files can start that early.
std::string ProgramFolder();

// Readable text of a system error number.
std::string SystemErrorText(int error);

} // namespace platform
