// Icons of the dock come from the main window's icon theme by name; a name
// the theme lacks (or none) gives an empty icon, so the control shows none.
#pragma once

#include <QIcon>

QIcon DockIcon(const char *name);
