// The operating-system services the program needs, behind one small layer so
// the rest of the code never asks the operating system directly.
#pragma once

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

// Readable text of a system error number.
std::string SystemErrorText(int error);

} // namespace platform
