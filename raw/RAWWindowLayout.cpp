/*
 * Picks control sizes by the stored screen width, frames tooltip texts in shared markup and hides
 * widgets in bulk; the functions keep no state of their own.
 */
#include "raw/RAWWindowLayout.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

#include <QWidget>

namespace rawwindow
{
bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

int BySize(int normal, int large) { return LargeScreen() ? large : normal; }

QString ToolTip(const QString &translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

void HideAll(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        if (widget)
            widget->hide();
}
} // namespace rawwindow
