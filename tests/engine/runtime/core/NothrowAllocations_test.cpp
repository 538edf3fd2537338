// The fault injection of the engine's nothrow array allocations itself.
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <new>

namespace NothrowAllocations_test
{
// Checks that a FailNothrowArrays scope with one allowed request makes the second nothrow array
// new return null, and that allocations succeed again once it ends.
TEST(NothrowAllocations, FailAfterTheAllowedCountAndCountEveryRequest)
{
    testalloc::ResetNothrowArrayCount();
    {
        testalloc::FailNothrowArrays fail(1);
        int *first = new (std::nothrow) int[4];
        int *second = new (std::nothrow) int[4];
        EXPECT_NE(first, nullptr);
        EXPECT_EQ(second, nullptr);
        delete[] first;
    }
    int *after = new (std::nothrow) int[4];
    EXPECT_NE(after, nullptr);
    delete[] after;
    // The refused request counts too: two inside the scope, one after.
    EXPECT_EQ(testalloc::NothrowArrayAllocations(), 3);
}

} // namespace NothrowAllocations_test
