/*
 * Keeps one callback for the whole program in a function-local static, built on first use; a run
 * calls it directly and returns after it.
 */
#include "raw/RawModuleHandOver.h"

#include <cstdio>
#include <utility>

namespace
{
RawDevelopmentRunner &Runner()
{
    static RawDevelopmentRunner runner;
    return runner;
}
} // namespace

void SetRawDevelopmentRunner(RawDevelopmentRunner runner) { Runner() = std::move(runner); }

void RunRawDevelopment(const SRawModuleData &values)
{
    if (!Runner()) {
        std::printf("CRawModule::Show() -> no RAW development window\n");
        std::fflush(stdout);
        return;
    }
    Runner()(values);
}
