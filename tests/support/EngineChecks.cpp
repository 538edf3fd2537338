/*
 * Runs an operation several times under conditions that must not matter and compares the output
 * byte by byte. The first run serves as the reference, and the first difference ends the
 * comparison with a message naming the byte and both values. The thread count is a global engine
 * setting, so it is saved before the runs and put back after them.
 */
#include "tests/support/EngineChecks.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

namespace testsupport
{

::testing::AssertionResult SameAtThreadCounts(const std::function<std::vector<uint8_t>()> &operation)
{
    const int saved = MP_UI_GetThreadCount();
    std::vector<uint8_t> reference;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int threads : {1, 3, 8, 64}) {
        MP_UI_SetThreadCount(threads);
        std::vector<uint8_t> out = operation();
        if (threads == 1) {
            reference = std::move(out);
            continue;
        }
        // Sizes are compared first, because the loop below indexes the reference by the new
        // output's length.
        if (out.size() != reference.size()) {
            result = ::testing::AssertionFailure() << "output size differs at " << threads << " threads";
            break;
        }
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i] != reference[i]) {
                result = ::testing::AssertionFailure()
                         << "byte " << i << " differs at " << threads << " threads: " << (int)out[i] << " vs "
                         << (int)reference[i] << " at 1 thread";
                break;
            }
        // Leaves the loop instead of returning, so that a mismatch also reaches the line restoring
        // the thread count.
        if (!result)
            break;
    }
    MP_UI_SetThreadCount(saved);
    return result;
}

::testing::AssertionResult InPlaceEqualsOutOfPlace(const std::vector<uint8_t> &input,
                                                   const std::function<int(const void *src, void *dst)> &operation)
{
    std::vector<uint8_t> source = input;
    std::vector<uint8_t> separate(input.size(), 0);
    int code = operation(source.data(), separate.data());
    if (code != 0)
        return ::testing::AssertionFailure() << "out-of-place run returned " << code;
    // A fresh copy of the input, independent of anything the first run did to its source.
    std::vector<uint8_t> inPlace = input;
    code = operation(inPlace.data(), inPlace.data());
    if (code != 0)
        return ::testing::AssertionFailure() << "in-place run returned " << code;
    for (size_t i = 0; i < input.size(); ++i)
        if (inPlace[i] != separate[i])
            return ::testing::AssertionFailure() << "byte " << i << " differs: in place " << (int)inPlace[i]
                                                 << ", out of place " << (int)separate[i];
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
