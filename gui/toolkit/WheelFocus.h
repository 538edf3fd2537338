// The wheel rule of every input widget (spin boxes, sliders, combo boxes):
// the wheel changes a widget's value only while it has keyboard focus.
// Without focus the event is ignored and travels on to the enclosing panel,
// so turning the wheel over a page full of controls scrolls the page instead
// of changing whatever control the pointer happens to cross.
#pragma once

class QWheelEvent;
class QWidget;

// True when `widget` should handle the wheel event itself; otherwise the
// event has been marked ignored for the parent.
bool WheelActsOn(const QWidget *widget, QWheelEvent *event);
