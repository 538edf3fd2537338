// Sizes and small widget makers of the batch window. Sizes follow the
// desktop width the engine stored at start; a wide desktop (3840 pixels or
// more) takes taller lines and buttons.
#pragma once

#include <QIcon>
#include <QString>

class QLabel;
class QWidget;

namespace batchlayout
{
bool WideDesktop();
// 24 pixels, 32 on a wide desktop.
int LineHeight();
// How many of the widths 1920, 2560 and 3840 the desktop reaches (0..3).
int DesktopSteps();
// A row label of fixed width 100; without text it only holds the place.
QLabel *RowLabel(const QString &text, QWidget *parent);
// A theme icon by name, empty when the theme lacks it.
QIcon Icon(const char *name);
} // namespace batchlayout
