/*
 * Turns the engine's screen width into a class index, which then picks the pixel allowance from a
 * table.
 */
#include "postprocessing/dock/ScreenTier.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

namespace dock
{
int ScreenClass()
{
    const int width = MP_UI_GetScreenWidth();
    // Each threshold passed adds one: 2559 gives 0, 2560 gives 1, 3840 gives 2.
    return (width >= 2560 ? 1 : 0) + (width >= 3840 ? 1 : 0);
}

int ScreenTier()
{
    static constexpr int kTier[] = {60, 140, 250};
    return kTier[ScreenClass()];
}

bool WideScreen() { return MP_UI_GetScreenWidth() >= 3840; }
} // namespace dock
