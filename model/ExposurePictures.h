// Pictures of 16-bit images for the windows: fitting a picture into a box,
// converting an RGB16 image into an ARGB32 pixmap and the histogram graphic.
// The pixmap functions draw into the exposures' shared display buffer and
// have the pixmap made on the GUI thread, so any thread may call them, one
// picture at a time.
#pragma once

#include <QImage>
#include <QPixmap>

#include <cstdint>

#include "engine/runtime/image/MP_Resize.h" // FitImageSizeToBox

// The colour the image view paints around the picture (red, green, blue).
extern unsigned char g_aBorderColor[3];

// The whole image scaled (nearest neighbour) into a picture of the given
// size, limited by MP_LimitImageSize, through the display gamma when the
// options' "gamma/view" is on while exposures are edited. A null image, an
// empty size or a picture that cannot be allocated gives a null result.
// The image variant owns its pixels; the pixmap variant draws into the
// display buffer (grown to the picture first).
QImage CreateScaledImageRGB48(const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                              int pictureHeight);
QPixmap CreateScaledPixmapRGB48(const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                                int pictureHeight);

// The histogram graphic of an image, never larger than the image, drawn with
// the full grid into the display buffer; sets the border colour to the
// graphic's dark grey. Null when there is no image or no picture.
QPixmap CreateHistogramPixmap(const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                              int pictureHeight, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                              bool cumulative);

// The display buffer grown to `width` x `height` pixels, wrapped as an
// ARGB32 image without a copy; null when the size is empty or the buffer
// cannot be grown. Valid until the next picture is drawn.
QImage DisplayBufferImage(int width, int height);
// A pixmap of a picture, made on the GUI thread; null for a null picture.
QPixmap ThreadSafePixmap(const QImage &picture);

// As CreateScaledPixmapRGB48 with the main window's channel display toggles
// (the order of the histogram's switches): a colour channel whose toggle is
// off is shown black. The luminance and cumulative toggles only concern the
// histogram and leave the picture as it is.
void CreatePixmapRGB48(QPixmap &pixmap, const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                       int pictureHeight, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                       bool cumulative);
