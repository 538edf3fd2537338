// Gradient mask: picture, RGB16, stretch, blur, combine.
#include "model/imagefiles/GradientMask.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "generators/gradients/GradientPictures.h"

#include <QImage>

#include <algorithm>

// Builds the mask in a private RGB16 buffer and touches the caller's only in the last step, so
// every early return leaves the mask unchanged. The picture is widened to 16 bits at its own size,
// stretched to the target, blurred in place, and its green channel is then merged pixel by pixel.
void CreateGradientMask(int gradient, uint16_t *mask, int width, int height, int combine)
{
    // 1.
    if (!mask || gradient < 1 || gradient > kGradientPictureCount || width < 1 || height < 1)
        return;
    // 2.
    const int side = kGradientPictureSize;
    // The fixed 32-bit format is what lets the loop below read each scan line as QRgb values.
    const QImage picture = MakeGradientPicture(gradient).convertToFormat(QImage::Format_ARGB32);
    // 3. v << 8: full white is 65280, as the masks have always been made.
    MP_WorkBlock small((size_t)side * side * 3 * sizeof(uint16_t));
    // 4.
    MP_WorkBlock large((size_t)width * height * 3 * sizeof(uint16_t));
    if (!small || !large || picture.isNull())
        return;
    uint16_t *src = small.as<uint16_t>();
    for (int y = 0; y < side; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            uint16_t *p = src + ((size_t)y * side + x) * 3;
            p[0] = (uint16_t)(qRed(row[x]) << 8);
            p[1] = (uint16_t)(qGreen(row[x]) << 8);
            p[2] = (uint16_t)(qBlue(row[x]) << 8);
        }
    }
    // 5.
    uint16_t *dst = large.as<uint16_t>();
    MP_MT_Resize(width, height, width, side, side, 0.0f, 0.0f, (float)side, (float)side, src, dst);
    // 6.
    const int radius = std::max(width, height) / 20 + 1;
    if (MP_MT_BlurRGB16(radius, 2, width, height, dst, dst, 6, 6) != MP_SUCCESS)
        return;
    // 7.
    const size_t pixels = (size_t)width * height;
    switch (combine) {
    case 0:
        for (size_t i = 0; i < pixels; ++i)
            mask[i] = dst[i * 3 + 1];
        break;
    // Cases 1 and 2 read the existing mask, so the caller must have filled it beforehand; case 0
    // needs no prior content.
    case 1:
        for (size_t i = 0; i < pixels; ++i)
            mask[i] = std::max(mask[i], dst[i * 3 + 1]);
        break;
    case 2:
        for (size_t i = 0; i < pixels; ++i)
            mask[i] = std::min(mask[i], dst[i * 3 + 1]);
        break;
    default:
        break;
    }
}
