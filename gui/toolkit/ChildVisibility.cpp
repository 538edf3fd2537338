/*
 * Forwards a visibility request to setVisible, except for a null widget or a child that will
 * appear with its parent anyway.
 */
#include "gui/toolkit/ChildVisibility.h"

#include <QWidget>

namespace GUI
{
void SetChildVisible(QWidget *widget, bool visible)
{
    if (!widget)
        return;
    const QWidget *parent = widget->parentWidget();
    if (visible && !widget->isHidden() && !widget->isWindow() && parent && !parent->isVisible())
        return;
    widget->setVisible(visible);
}
} // namespace GUI
