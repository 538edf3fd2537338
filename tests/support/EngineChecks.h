// Checks every banded engine operation should pass: the same output whatever
// the thread count, and the same output in place as out of place.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace testsupport
{

// Runs `operation` with the engine thread count set to 1, 3, 8 and 64; each
// run returns its output bytes. Succeeds when all four are identical. The
// thread count is restored afterwards.
::testing::AssertionResult SameAtThreadCounts(const std::function<std::vector<uint8_t>()> &operation);

// Runs `operation(source, destination)` once with separate buffers and once
// with destination == source (a copy of `input`); succeeds when both outputs
// are byte-identical. `operation` returns an engine code that must be 0.
::testing::AssertionResult InPlaceEqualsOutOfPlace(const std::vector<uint8_t> &input,
                                                   const std::function<int(const void *src, void *dst)> &operation);

template <class T> std::vector<uint8_t> BytesOf(const std::vector<T> &v)
{
    const uint8_t *p = reinterpret_cast<const uint8_t *>(v.data());
    return std::vector<uint8_t>(p, p + v.size() * sizeof(T));
}

} // namespace testsupport
