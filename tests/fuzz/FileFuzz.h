// The file readers' fuzz steps, shared by the libFuzzer targets (one per
// reader) and the replay of their kept corpora: each takes the bytes as one
// file of its kind, reads it the way the program reads it from disk and
// checks what the reader promises about the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace filefuzz
{
// Empty when the reader kept its promises, else what it broke. A crash, a
// sanitizer report or a hang is a finding of its own.
using Step = std::string (*)(const uint8_t *data, size_t size);

struct SReader
{
    const char *name; // also the corpus folder under tests/fuzz/files
    Step step;
};

// Every reader with a step, in a fixed order.
const SReader *Readers(size_t &count);
// The step of the reader called `name`, null when there is none.
Step FindStep(const char *name);

// Prepares the process once: the engine started, a scratch folder as home.
void StartOnce();
} // namespace filefuzz
