// Sizes, tooltips and icons of the HDR operator dock. Sizes follow the
// desktop width the engine stored at start: the screen-width class s is 60
// below 2560 pixels, 140 below 3840 and 250 from 3840 on; a large screen
// (3840 or more) takes the taller line heights.
#pragma once

#include <QIcon>
#include <QString>

class QGroupBox;
class QVBoxLayout;

namespace hdroperatordock
{
int ScreenClass();
bool LargeScreen();
// `normal`, or `large` on a large screen.
int BySize(int normal, int large);
// How many of the thresholds 2560 and 3840 the desktop reaches: 0, 1 or 2.
int WidthSteps();
// The dock's width: s + 287, 542 on a large screen.
int DockWidth();
// The preset and smoothing groups' height: 50, 54 from 2560, 66 on a large
// screen.
int PresetGroupHeight();
// The translated text framed as every tooltip of the dock.
QString ToolTip(const QString &translated);
// The translation of a text of the operator definitions (context
// "HDROperators.xml"), the text itself being the key.
QString DefinitionText(const QString &source);
// A theme icon by name, empty when the theme lacks it.
QIcon Icon(const char *name);
// Appends `group` to the dock's content layout and gives it a vertical
// layout aligned as `alignment`, which it returns.
QVBoxLayout *AppendGroup(QVBoxLayout *content, QGroupBox *group, Qt::Alignment alignment);
} // namespace hdroperatordock
