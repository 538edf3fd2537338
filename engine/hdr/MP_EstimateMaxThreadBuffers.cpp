// How many full-size work buffers fit in memory, for sizing the alignment
// thread pools. Probing with real allocations proves nothing on systems that
// grant memory lazily (every probe succeeds and the threads later exhaust the
// memory), so the estimate asks the system how much it can hand out now.
#include "engine/hdr/MP_MTB.h"
#include "platform/Platform.h"

namespace
{
constexpr int kMostBuffers = 64;    // one per task group
constexpr uint64_t kSpare = 65536;  // bytes beside each set of buffers
} // namespace

int MP_EstimateMaxThreadBuffers(int width, int height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return kMostBuffers;
    platform::MemoryStatus status;
    if (!platform::QueryMemoryStatus(status))
        return 1; // nothing known: one buffer at a time is always safe
    // Width x height fits in 62 bits; a buffer larger than all available
    // memory needs no further product (which could overflow).
    const uint64_t pixels = (uint64_t)width * (uint64_t)height;
    if (pixels > status.availablePhysical / (uint64_t)bytesPerPixel)
        return 1;
    const uint64_t unit = pixels * (uint64_t)bytesPerPixel;
    // The largest n (2..64) whose n buffers fit; 1 when two do not.
    for (int n = 2; n <= kMostBuffers; ++n)
        if ((uint64_t)n * unit + kSpare > status.availablePhysical)
            return n - 1;
    return kMostBuffers;
}
