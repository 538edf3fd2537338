// Shared main of every test program: isolates the home folder first.
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testsupport::IsolateHome();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    testsupport::RemoveTestHome();
    return result;
}
