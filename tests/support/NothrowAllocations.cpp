// Replaces the nothrow array allocation of a test program that uses the
// fault injection and puts the same count and limit in front of the engine's
// work memory (see NothrowAllocations.h).
#include "tests/support/NothrowAllocations.h"

#include "engine/runtime/core/MP_WorkMemory.h"

#include <atomic>
#include <new>

namespace
{
std::atomic<int> g_count{0};
std::atomic<int> g_allowed{-1}; // -1: never fail

// Counts one allocation; false when it is to fail.
bool takeAllocation()
{
    g_count.fetch_add(1);
    int allowed = g_allowed.load();
    while (allowed >= 0) {
        if (allowed == 0)
            return false;
        if (g_allowed.compare_exchange_weak(allowed, allowed - 1))
            break;
    }
    return true;
}

// Every hand-out of the work memory, kept block or fresh, passes here, so a
// test fails it whatever earlier tests left in the cache.
const bool g_gateInstalled = [] {
    MP_SetWorkMemoryGate(takeAllocation);
    return true;
}();
} // namespace

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    if (!takeAllocation())
        return nullptr;
    // The ordinary array form, so the ordinary delete[] releases it.
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace testalloc
{
int NothrowArrayAllocations()
{
    return g_count.load();
}

// A test that set a work-memory gate of its own may have left none behind
// (the tests of a program share one process): counting or failing puts the
// counting gate back first.
void ResetNothrowArrayCount()
{
    MP_SetWorkMemoryGate(takeAllocation);
    g_count.store(0);
}

FailNothrowArrays::FailNothrowArrays(int allowed)
{
    MP_SetWorkMemoryGate(takeAllocation);
    g_allowed.store(allowed);
}

FailNothrowArrays::~FailNothrowArrays()
{
    g_allowed.store(-1);
}
} // namespace testalloc
