#include "engine/pipeline/OpenCLLog.h"

#include "engine/runtime/MP_Settings.h"

#include <cstdarg>
#include <cstdio>

void MP_OpenCLLog(const char *format, ...)
{
    if (MP_UI_GetDebugLevel() == 0)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}

void MP_OpenCLLogBlock(const char *text)
{
    if (MP_UI_GetDebugLevel() == 0)
        return;
    std::fputs(text, stdout);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}

void MP_StartLog(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}
