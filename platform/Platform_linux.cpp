#include "platform/Platform.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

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

std::string SystemErrorText(int error)
{
    char buffer[256] = {};
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char *text = strerror_r(error, buffer, sizeof buffer);
    return text ? std::string(text) : std::string();
}

} // namespace platform
