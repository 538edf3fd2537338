// The record fuzzer's one step, shared by the libFuzzer target and the replay
// of the kept corpus: bytes become an image size of at most 64 x 64 and a
// whole parameter record, and every built kernel runs on them, out of place
// and in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace recordfuzz
{
// Runs every kernel of the list that has a driver on the record the bytes
// describe. Returns an empty string when every run kept to its destination,
// else a description of the first kernel that wrote outside it (or that
// changed its destination while reporting a failure).
std::string RunEveryKernel(const uint8_t *data, size_t size);

// Starts the engine once for the process (the fuzz target has no test main).
void StartEngineOnce();
} // namespace recordfuzz
