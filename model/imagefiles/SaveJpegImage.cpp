// JPEG output of an RGB16 buffer.
#include "model/imagefiles/SaveJpegImage.h"

#include "model/imagefiles/FreeImagePaths.h"
#include "engine/runtime/core/MP_WorkBuffers.h"

#include <FreeImage.h>

#include <QString>

// The scratch buffer is released before the arguments are checked, so even a rejected call
// discards its contents.
bool SaveJpegImage(const QString &path, const uint16_t *source, int flags, int width, int height)
{
    // 1.
    MP_UI_FreeScratchBuffer();
    // 2.
    if (!path.toLower().endsWith(QLatin1String(".jpg")) || !source || width < 1 || height < 1)
        return false;
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        // Scan line 0 is the bottom row.
        BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        // The cast makes the whole product size_t; 30000 x 30000 x 3 samples would overflow an
        // int.
        const uint16_t *row = source + (size_t)y * width * 3;
        for (int x = 0; x < width; ++x) {
            // The low byte is dropped without rounding, so 0x12FF becomes 0x12. The FI_RGBA
            // constants give FreeImage's channel order on this platform.
            line[x * 3 + FI_RGBA_RED] = (BYTE)(row[x * 3 + 0] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = (BYTE)(row[x * 3 + 1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = (BYTE)(row[x * 3 + 2] >> 8);
        }
    }
    const bool saved = FiSaveU(FIF_JPEG, bitmap, path, flags);
    // Released whether or not the save succeeded.
    FreeImage_Unload(bitmap);
    return saved;
}
