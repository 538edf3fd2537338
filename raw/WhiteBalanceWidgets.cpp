/*
 * Turns mouse positions on the colour strip into kelvin values and announces focus on the number
 * field. Each handler lets its base class process the event first and emits its signal afterwards.
 */
#include "raw/WhiteBalanceWidgets.h"

#include <QFocusEvent>
#include <QMouseEvent>

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget *parent) : QLabel(parent) {}

HDRWhiteBalanceLabel::~HDRWhiteBalanceLabel() = default;

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    Report(event);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    Report(event);
}

void HDRWhiteBalanceLabel::Report(QMouseEvent *event)
{
    const int w = width();
    // Without a width the division below would divide by zero.
    if (w <= 0)
        return;
    const float x = static_cast<float>(event->position().x());
    // On a strip 310 pixels wide, x = 155 gives 1000 + 15500 * 155 / 310 = 8750.
    emit valueSelected(kWhiteBalanceFirstKelvin +
                       (kWhiteBalanceLastKelvin - kWhiteBalanceFirstKelvin) * x / static_cast<float>(w));
}

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget *parent) : GUI::CSpinBox(parent) {}

HDRWhiteBalanceSpinBox::~HDRWhiteBalanceSpinBox() = default;

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent *event)
{
    // The wheel may change the number only while the field has the focus.
    setFocusPolicy(Qt::WheelFocus);
    GUI::CSpinBox::focusInEvent(event);
    emit gotFocus();
}
