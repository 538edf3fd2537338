/*
 * Reads time through one replaceable function pointer, with CurrentTimeStamp as the fallback for
 * null.
 */
#include "mainwindow/WindowClock.h"

#include "app/desktop/DesktopClock.h"

namespace
{
WindowClockSource g_pClock = nullptr;
} // namespace

uint32_t WindowClockNow() { return g_pClock ? g_pClock() : CurrentTimeStamp(); }

void SetWindowClock(WindowClockSource source) { g_pClock = source; }
