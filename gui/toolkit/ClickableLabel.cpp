/*
 * Emits clicked() after QLabel's own handling, whichever mouse button was pressed.
 */
#include "gui/toolkit/ClickableLabel.h"

_QLabel::_QLabel(QWidget *parent) : QLabel(parent) {}

_QLabel::~_QLabel() = default;

void _QLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
