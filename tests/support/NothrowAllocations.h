// Fault injection for the engine's `new (std::nothrow) T[n]` allocations and
// its work-memory blocks (MP_WorkBlock) in a test program that uses it: counts
// them, and can make the next ones fail, so tests can drive the out-of-memory
// paths without exhausting memory. Both kinds share one count and one limit;
// ordinary `new` and malloc are untouched.
#pragma once

namespace testalloc
{
// Number of nothrow array allocations and work-memory blocks since the last reset.
int NothrowArrayAllocations();
void ResetNothrowArrayCount();

// While alive, allocations after the first `allowed` ones return null.
class FailNothrowArrays
{
public:
    explicit FailNothrowArrays(int allowed = 0);
    ~FailNothrowArrays();
    FailNothrowArrays(const FailNothrowArrays &) = delete;
    FailNothrowArrays &operator=(const FailNothrowArrays &) = delete;
};
} // namespace testalloc
