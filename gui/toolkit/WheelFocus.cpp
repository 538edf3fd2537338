/*
 * Decides by keyboard focus alone whether a widget takes a wheel event.
 */
#include "gui/toolkit/WheelFocus.h"

#include <QWheelEvent>
#include <QWidget>

bool WheelActsOn(const QWidget *widget, QWheelEvent *event)
{
    if (widget->hasFocus())
        return true;
    event->ignore();
    return false;
}
