// The size of a window's page view (the camera list, the shortcut
// overview) from the screen it opens on: as wide as possible at twice its
// height, but lower than the screen.
#pragma once

#include <QRect>
#include <QSize>

// Starts at 70 % of the screen's width with half that as height, and steps
// the share down by 5 % while the height does not fit below the screen's
// height and the share stays above 5 %. Computed in single precision, as
// the pages were laid out by it: a 3840 x 1080 screen gives 2111 x 1055.
QSize PageViewSize(const QRect &screen);
