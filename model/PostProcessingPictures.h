// Screen pictures of the post-processing image slots, drawn through the
// exposures' display buffer and the image view's frame colour.
#pragma once

#include <QPixmap>

// The slot's image at its own size. With `withFrameColour` the image view's
// frame colour becomes the picture's mean border colour, otherwise
// (46, 46, 46). GUI thread only.
QPixmap GetPostProcessingPixmap(bool withFrameColour, bool preview);
// The full-size image scaled to width x height with the channel display
// toggles (see CreatePixmapRGB48). GUI thread only.
QPixmap GetPostProcessingScaledPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                                      bool showBlue, bool cumulative);
