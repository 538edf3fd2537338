/*
 * Keeps the process-wide thread count, 1 at start and clamped to 1..64.
 */
#include "engine/runtime/MP_Settings.h"

namespace
{
int g_threadCount = 1;
}

int MP_UI_GetThreadCount()
{
    return g_threadCount;
}

void MP_UI_SetThreadCount(int count)
{
    g_threadCount = count < 1 ? 1 : (count > 64 ? 64 : count);
}
