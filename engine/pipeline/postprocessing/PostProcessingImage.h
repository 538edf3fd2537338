// The two process-wide working images of post-processing, full size and
// preview, developed in place by CPostProcessing::Process. A caller fills a
// slot, processes it and takes the result, on one thread at a time (the GUI
// thread, or the batch thread for batch work). Pictures of the slots are
// made above the engine (model/PostProcessingPictures.h).
#pragma once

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
// (FitImageSizeToBox, MP_Resize.h: never enlarged; an empty or too large box keeps the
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
