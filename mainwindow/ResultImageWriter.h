// What the main window's result writer needs besides its format table: the
// buffers its crop stage hands back, the size the subtitle is drawn at, and
// the two seams through which the program (and the tests) give it the
// subtitle drawing and the file saving.
#pragma once

#include "engine/runtime/core/MP_WorkMemory.h"

#include <FreeImage.h>

#include <cstdint>
#include <functional>

class QPainter;
class QString;
struct SCropData;

// The image the crop stage hands to the writer: the input itself when it
// could not crop, else one of its own buffers, which it keeps until the
// record is destroyed.
struct SCropStageResult
{
    const uint16_t *image = nullptr; // RGB16, width x height
    int width = 0;
    int height = 0;
    MP_WorkBlock crop;
    MP_WorkBlock scaled;
    // The engine refused the crop (asked inside a progress report of the
    // operation running on this thread): the image is not what the user
    // asked to save, and is not written.
    bool refused = false;
};

// The raster the subtitle of a cropWidth x cropHeight crop is drawn on: the
// crop's size halved (and `factor` doubled) until both sides are at most
// 32767 and the pixels at most 536,870,911, the largest ARGB32 picture whose
// byte count fits a signed 32-bit integer.
struct SSubtitleRaster
{
    int width = 0;
    int height = 0;
    int factor = 1;
};
SSubtitleRaster SubtitleRasterSize(int cropWidth, int cropHeight);

// Draws the subtitle of the crop data in white over the whole of the
// painter's device. The program installs the crop window's drawing at start;
// without one no subtitle is burnt in.
using ResultSubtitlePainter = void (*)(QPainter &painter, const SCropData &data);
void SetResultSubtitlePainter(ResultSubtitlePainter painter);
ResultSubtitlePainter GetResultSubtitlePainter();

// Saves a finished bitmap; true when the file is complete. Empty brings back
// FiSaveU (through a temporary file, so a failed save keeps the old file).
using ResultImageSaver = std::function<bool(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path,
                                            int flags)>;
void SetResultImageSaver(ResultImageSaver saver);
