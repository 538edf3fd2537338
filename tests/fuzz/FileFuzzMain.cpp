// libFuzzer entry of one file reader's fuzzer: the build names the reader
// (VORNEL_FILE_FUZZ_READER). A finding is a sanitizer report, a run past
// libFuzzer's time-out, or a reader that broke its promise about the result.
#include "tests/fuzz/FileFuzz.h"

#include <cstdio>
#include <cstdlib>

namespace
{
filefuzz::Step g_step = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    filefuzz::StartOnce();
    g_step = filefuzz::FindStep(VORNEL_FILE_FUZZ_READER);
    if (g_step == nullptr) {
        std::fprintf(stderr, "file fuzzer: no reader \"%s\"\n", VORNEL_FILE_FUZZ_READER);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string finding = g_step(data, size);
    if (!finding.empty()) {
        std::fprintf(stderr, "file fuzzer (%s): %s\n", VORNEL_FILE_FUZZ_READER, finding.c_str());
        std::abort();
    }
    return 0;
}
