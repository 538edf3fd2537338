#include "app/desktop/DesktopClock.h"

#include <QDateTime>

uint32_t CurrentTimeStamp()
{
    // The preset and history files store the time as an unsigned 32-bit
    // number, which lasts until 2106.
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}
