// Clock functions of the application shell; callable from any thread.
#pragma once

#include <cstdint>

// The current time in whole seconds since 1970-01-01 00:00 UTC.
uint32_t CurrentTimeStamp();
