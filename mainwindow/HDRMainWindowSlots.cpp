// Slots of the actions whose owners are not built yet: each logs one line
// naming itself, so a trigger can already be followed to its slot.
#include "mainwindow/HDRMainWindow.h"

#include <cstdio>

namespace
{
void LogSlotNotBuilt(const char *slot)
{
    std::printf("HDRMainWindow::%s(): not built\n", slot);
    std::fflush(stdout);
}
} // namespace

#define VORNEL_NOT_BUILT_SLOT(name)                                                                                    \
    void HDRMainWindow::name() { LogSlotNotBuilt(#name); }

VORNEL_NOT_BUILT_SLOT(clipboardResultImage)

#undef VORNEL_NOT_BUILT_SLOT
