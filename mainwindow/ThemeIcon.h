// Icons of the main window's actions, menus and buttons come from the icon
// theme by name; a name the theme lacks gives an empty icon.
#pragma once

#include <QIcon>
#include <QString>

inline QIcon ThemeIcon(const QString &name) { return QIcon::fromTheme(name, QIcon()); }
