#include "postprocessing/dock/OperatorTypeColors.h"

const QColor g_OperatorTypeColors[kOperatorTypeColorCount] = {
    QColor(255, 127, 57, 28),  // tone mapping
    QColor(248, 255, 57, 28),  // enhance
    QColor(118, 255, 57, 28),  // geometry
    QColor(57, 255, 211, 28),  // exposure
    QColor(57, 99, 255, 28),   // colorize
    QColor(187, 57, 255, 28),  // smooth
    QColor(255, 57, 178, 28),  // artistic
    QColor(128, 128, 128, 28), // mask
    QColor(128, 128, 128, 28), // Panorama button only, never an item's
};
