/*
 * Both printf-style functions format through WriteLine, which leaves the debug-level test to its
 * callers.
 */
#include "engine/pipeline/OpenCLLog.h"

#include "engine/runtime/core/MP_RunState.h"

#include <cstdarg>
#include <cstdio>

namespace
{

// The 0 marks arguments that arrive as a va_list, so the compiler checks the format string alone.
__attribute__((format(printf, 1, 0))) void WriteLine(const char *format, va_list args)
{
    std::vfprintf(stdout, format, args);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}

} // namespace

void MP_OpenCLLog(const char *format, ...)
{
    if (MP_UI_GetDebugLevel() == 0)
        return;
    va_list args;
    va_start(args, format);
    WriteLine(format, args);
    va_end(args);
}

void MP_OpenCLLogBlock(const char *text)
{
    if (MP_UI_GetDebugLevel() == 0)
        return;
    // Not used as a format: a percent sign in a build log prints unchanged.
    std::fputs(text, stdout);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}

void MP_StartLog(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    WriteLine(format, args);
    va_end(args);
}
