// Replaces the nothrow array allocation of a test program that uses the
// fault injection (see NothrowAllocations.h).
#include "tests/support/NothrowAllocations.h"

#include <atomic>
#include <new>

namespace
{
std::atomic<int> g_count{0};
std::atomic<int> g_allowed{-1}; // -1: never fail
} // namespace

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    g_count.fetch_add(1);
    int allowed = g_allowed.load();
    while (allowed >= 0) {
        if (allowed == 0)
            return nullptr;
        if (g_allowed.compare_exchange_weak(allowed, allowed - 1))
            break;
    }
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

void ResetNothrowArrayCount()
{
    g_count.store(0);
}

FailNothrowArrays::FailNothrowArrays(int allowed)
{
    g_allowed.store(allowed);
}

FailNothrowArrays::~FailNothrowArrays()
{
    g_allowed.store(-1);
}
} // namespace testalloc
