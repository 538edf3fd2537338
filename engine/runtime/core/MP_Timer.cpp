/*
 * Reads the performance counter and turns tick differences into milliseconds, either from a shared
 * start or from one the caller keeps.
 */
#include "engine/runtime/core/MP_Timer.h"

#include "engine/runtime/core/MP_SettingsInit.h"
#include "platform/Platform.h"

namespace
{
double g_counterStart = 0.0; // ticks
} // namespace

void MP_SetTimerStart(double ticks)
{
    g_counterStart = ticks;
}

int MP_TimerStart()
{
    g_counterStart = (double)platform::PerformanceCounter();
    return 1;
}

double MP_TimerStop()
{
    return MP_TimerElapsedMs(g_counterStart);
}

double MP_TimerTicks()
{
    return (double)platform::PerformanceCounter();
}

double MP_TimerElapsedMs(double ticks)
{
    const double now = (double)platform::PerformanceCounter();
    // 30,000 ticks at 10,000,000 per second give 3 ms.
    return (now - ticks) / (double)platform::PerformanceFrequency() * 1000.0;
}
