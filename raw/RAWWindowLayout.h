// Sizes and tooltips of the RAW development window. A large screen is a
// desktop at least 3840 pixels wide (the width the engine stored at start);
// several controls grow there.
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace rawwindow
{
// Every group box of the window is this wide.
inline constexpr int kGroupWidth = 450;

bool LargeScreen();
// `normal`, or `large` on a large screen.
int BySize(int normal, int large);
// The translated text framed as every tooltip of the window.
QString ToolTip(const QString &translated);
// Hides every widget in the list (null entries are skipped).
void HideAll(std::initializer_list<QWidget *> widgets);
} // namespace rawwindow
