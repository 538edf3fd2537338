// The main window's clock for its start and close times: CurrentTimeStamp
// unless another source is installed, so that a test can set the clock back
// during a run.
#pragma once

#include <cstdint>

using WindowClockSource = uint32_t (*)();

// Seconds since 1970 from the installed source.
uint32_t WindowClockNow();
// Installs `source`; null brings back CurrentTimeStamp.
void SetWindowClock(WindowClockSource source);
