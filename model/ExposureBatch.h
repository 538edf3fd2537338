// The exposure of batch processing: the batch window loads, measures and
// groups many images before any is processed, so each keeps only a small
// preview (about 0.1 megapixels) and the maps of the current mode; images
// below 500 x 500 are refused, and in preview mode the full-size image is
// dropped once the preview exists.
#pragma once

#include "model/Exposure.h"

class CExposureBatch : public CExposure
{
public:
    // In preview mode the preview maps, otherwise the full-size ones; then
    // both images. False when memory runs out (reported).
    bool Allocate() override;
    // Zeroes the current mode's luminance and weight map, at every call.
    void ClearMasks() override;
    // Path, file name and size from the bitmap and a preview of at most
    // 0.1 megapixels; false without a bitmap (nothing reported).
    bool SetSource(const QString &path, FIBITMAP *bitmap) override;
    // Pre-processes and measures the preview's average luminance. The
    // bitmap stays with the caller.
    bool Prepare(FIBITMAP *bitmap, float previewLuminance) override;
    // Conversion, RAW brightness matching and the preview; in preview mode
    // the full-size image is released afterwards. False for a bitmap
    // without pixels, of another size than the source's or below 500 x 500.
    // The bitmap stays with the caller.
    bool PreProcess(FIBITMAP *&bitmap, float previewLuminance) override;
};
