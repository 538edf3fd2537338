#include "platform/Platform.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <cerrno>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace platform
{

int64_t PerformanceCounter()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

int64_t PerformanceFrequency()
{
    return 1000000000LL; // nanosecond ticks
}

namespace
{
// Reads one "Key:   value kB" entry of /proc/meminfo; false when absent.
bool readMeminfo(const char *key, uint64_t &bytes)
{
    std::ifstream in("/proc/meminfo");
    std::string line;
    const std::size_t keyLength = std::strlen(key);
    while (std::getline(in, line)) {
        if (line.compare(0, keyLength, key) == 0 && line.size() > keyLength && line[keyLength] == ':') {
            std::istringstream fields(line.substr(keyLength + 1));
            uint64_t kib = 0;
            fields >> kib;
            bytes = kib * 1024u;
            return true;
        }
    }
    return false;
}
} // namespace

bool QueryMemoryStatus(MemoryStatus &status)
{
    uint64_t total = 0;
    uint64_t available = 0;
    if (!readMeminfo("MemTotal", total) || !readMeminfo("MemAvailable", available)) {
        struct sysinfo info{};
        if (sysinfo(&info) != 0)
            return false;
        total = (uint64_t)info.totalram * info.mem_unit;
        available = ((uint64_t)info.freeram + info.bufferram) * info.mem_unit;
    }
    status.totalPhysical = total;
    status.availablePhysical = available;
    status.memoryLoad = total ? (uint32_t)((total - available) * 100 / total) : 0;
    return true;
}

bool QueryDiskSpace(const std::string &path, DiskSpace &space)
{
    struct statvfs fs{};
    if (statvfs(path.c_str(), &fs) != 0)
        return false;
    space.freeBytesAvailable = (uint64_t)fs.f_bavail * fs.f_frsize;
    space.totalBytes = (uint64_t)fs.f_blocks * fs.f_frsize;
    space.totalFreeBytes = (uint64_t)fs.f_bfree * fs.f_frsize;
    return true;
}

namespace
{
constexpr size_t kHugePage = size_t(2) << 20;
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23; // Linux 5.14; older kernels refuse it with EINVAL
#endif

// Maps `bytes` starting on a huge-page boundary: the system can back only
// aligned 2 MB ranges with huge pages.
void *mapAligned(size_t bytes)
{
    const size_t mapped = bytes + kHugePage;
    void *raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) & ~(uintptr_t)(kHugePage - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    const uintptr_t end = start + mapped;
    if (end > aligned + bytes)
        munmap(reinterpret_cast<void *>(aligned + bytes), end - (aligned + bytes));
    return reinterpret_cast<void *>(aligned);
}
} // namespace

size_t PageBytes()
{
    static const size_t bytes = [] {
        const long v = sysconf(_SC_PAGESIZE);
        return v > 0 ? (size_t)v : size_t(4096);
    }();
    return bytes;
}

void *MapPrefaultedPages(size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    const bool huge = bytes >= kHugePage;
    void *pages = huge ? mapAligned(bytes)
                       : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED || !pages)
        return nullptr;
    if (huge)
        madvise(pages, bytes, MADV_HUGEPAGE); // advice only: no huge pages is no failure
    // One system call maps every page; where the kernel lacks it, one write
    // per page does the same from here.
    if (madvise(pages, bytes, MADV_POPULATE_WRITE) != 0) {
        if (errno != EINVAL) {
            // The system has no memory for it: touching the pages would
            // bring the out-of-memory killer instead of a null result.
            munmap(pages, bytes);
            return nullptr;
        }
        volatile unsigned char *p = static_cast<unsigned char *>(pages);
        for (size_t i = 0; i < bytes; i += PageBytes())
            p[i] = 0;
    }
    return pages;
}

void AdviseHugePages(void *data, size_t bytes)
{
    if (!data || bytes < kHugePage)
        return;
    const uintptr_t start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (start + kHugePage - 1) & ~(uintptr_t)(kHugePage - 1);
    const uintptr_t end = (start + bytes) & ~(uintptr_t)(kHugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
}

void PrefaultPages(void *data, size_t bytes)
{
    const uintptr_t page = PageBytes();
    const uintptr_t start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + bytes) & ~(page - 1);
    if (data && end > first)
        (void)madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
}

void UnmapPages(void *pages, size_t bytes)
{
    if (pages)
        munmap(pages, bytes);
}

std::string SystemErrorText(int error)
{
    char buffer[256] = {};
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char *text = strerror_r(error, buffer, sizeof buffer);
    return text ? std::string(text) : std::string();
}

std::string ProgramFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    // A path that fills the buffer may have been cut short.
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof(path) - 1))
        return std::string();
    const std::string file(path, static_cast<size_t>(length));
    const size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

} // namespace platform
