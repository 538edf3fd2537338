// libFuzzer entry of the record fuzzer: a finding is a sanitizer report, a
// run past libFuzzer's time-out, or a kernel that wrote outside its image.
#include "tests/fuzz/RecordFuzz.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    recordfuzz::StartEngineOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string finding = recordfuzz::RunEveryKernel(data, size);
    if (!finding.empty()) {
        std::fprintf(stderr, "record fuzzer: %s\n", finding.c_str());
        std::abort();
    }
    return 0;
}
