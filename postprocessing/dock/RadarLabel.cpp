/*
 * Forwards each press to QLabel first, so slots on clicked() run after it.
 */
#include "postprocessing/dock/RadarLabel.h"

_QRadarLabel::_QRadarLabel(QWidget *parent) : QLabel(parent, Qt::WindowFlags()) {}

_QRadarLabel::~_QRadarLabel() = default;

void _QRadarLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
