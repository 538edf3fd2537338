// Stopwatch on the high-resolution performance counter. All times are in
// milliseconds. MP_TimerStart/MP_TimerStop share one process-wide start (set
// by MP_UI_Init and MP_TimerStart), so overlapping timings disturb each
// other; step timings that may overlap keep their own start through
// MP_TimerTicks/MP_TimerElapsedMs.
#pragma once

// Stores the current counter value as the counter start; returns 1 (the
// counter cannot fail on this platform).
int MP_TimerStart();
// (now - counter start) / frequency * 1000.
double MP_TimerStop();
// The current counter value in ticks.
double MP_TimerTicks();
// (now - ticks) / frequency * 1000.
double MP_TimerElapsedMs(double ticks);
