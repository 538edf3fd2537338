// The dock sizes its sections by the desktop width the engine was started
// with: below 2560 pixels, below 3840, or wider.
#pragma once

namespace dock
{
// 0, 1 or 2 for the three desktop classes.
int ScreenClass();
// The width allowance T of the class: 60, 140 or 250 pixels. Sections are
// T + 254 wide, the operator lists T + 230.
int ScreenTier();
// True from a desktop width of 3840 on, where controls take their taller
// heights.
bool WideScreen();
} // namespace dock
