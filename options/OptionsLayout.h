// Sizes and texts shared by the options window's pages: the window sizes
// itself by the desktop width the engine recorded at start-up, with larger
// fixed sizes from 3840 pixels on (and wider sliders from 2560 on).
#pragma once

#include <QString>

class QWidget;

namespace optionswindow
{
// The desktop width is 3840 or more.
bool IsLargeScreen();
// `normal` below 3840, `large` from it.
int BySize(int normal, int large);
// A control described as tall: 24 high, 32 on a large screen.
int TallHeight();
// Every slider of the window: 250 + s / 3, s being 60 below 2560, 140 from
// 2560 and 250 from 3840 (270, 296 or 333 wide).
int SliderWidth();
// The rich tooltip of `key` translated in the window's context.
QString ToolTip(const char *key);
// The window's translation of `text`.
QString Tr(const char *text);
// The sheet every group box gets on a large screen.
inline constexpr const char *kLargeGroupSheet = "QGroupBox { font: 20px; }";
} // namespace optionswindow
