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

// The readers run as the program does: an allocation the machine cannot
// give returns null to the code that asked (which must check it), rather
// than end the run. 4 GiB is above the largest buffer a reader may make on
// purpose (a painter image at the largest sane size, just under 4 GiB) and
// is the fuzzer's own limit for one allocation (-malloc_limit_mb follows
// -rss_limit_mb=4096), so a larger request fails here before it counts as
// a finding; what the reader makes of the null is then what is tested.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=4096";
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
