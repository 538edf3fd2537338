// The two process-wide working images of post-processing, full size and
// preview, developed in place by CPostProcessing::Process. A caller fills a
// slot, processes it and takes the result, on one thread at a time (the GUI
// thread, or the batch thread for batch work).
#pragma once

#include <QPixmap>
#include <QSize>

#include <cstdint>

struct PostProcessingImage
{
    uint16_t *pixels = nullptr; // RGB16, rows packed top first; owned by the slot
    int width = 0;              // the size stays when the pixels are freed
    int height = 0;
};

// The slot that `preview` selects: the full-size one when false.
PostProcessingImage &PostProcessingImageSlot(bool preview);

// Copies or scales `source` into the slot at the size fitted into `boxSize`
// (FitImageSizeToBox: never enlarged; an empty or too large box keeps the
// source size). Pixels of the same size are reused. False for a null or empty
// source (the slot stays as it was) and when the pixels cannot be allocated:
// the slot is then empty and Process does nothing, and the caller on the GUI
// thread tells the user ("Kritischer Fehler", "Es steht nicht genug
// Arbeitsspeicher zur Verfügung.") instead of losing unsaved work.
bool SetPostProcessingImage(const uint16_t *source, QSize sourceSize, QSize boxSize, bool preview);
// Frees both slots' pixels; their sizes stay.
void FreePostProcessingImages();
// The full-size slot's pixels and size.
uint16_t *GetPostProcessingImage();
QSize GetPostProcessingImageSize();

// The slot's image at its own size. With `withFrameColour` the image view's
// frame colour becomes the picture's mean border colour, otherwise
// (46, 46, 46). GUI thread only.
QPixmap GetPostProcessingPixmap(bool withFrameColour, bool preview);
// The full-size image scaled to width x height with the channel display
// toggles (see CreatePixmapRGB48). GUI thread only.
QPixmap GetPostProcessingScaledPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                                      bool showBlue, bool cumulative);
