// EXIF orientation: read the tag, turn, and mark the result upright.
#include "model/imagefiles/ExifOrientation.h"

#include "model/imagefiles/RAWLoadSettings.h"

#include <FreeImage.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Keeps a FreeImage bitmap's pixels and its orientation records in agreement. ApplyExifOrientation
// reads the decoded tag, maps it to an angle, swaps the bitmap for a turned one and has
// MarkBitmapUpright set the tag to 1 there. The value can exist twice, decoded and inside the raw
// EXIF bytes, so marking writes the decoded tag first and then patches a copy of the raw block.
constexpr WORD kOrientationTagId = 0x0112;

// FreeImage_Rotate turns positive angles counter-clockwise.
double angleFor(int orientation)
{
    // Orientation 6 gives -90, so a stored 4000 x 3000 picture comes out 3000 x 4000. Unlisted
    // values fall to 0.0, which the caller takes as nothing to turn.
    switch (orientation) {
    case 3: return 180.0;
    case 6: return -90.0;
    case 8: return 90.0;
    default: return 0.0;
    }
}

uint16_t read16(const uint8_t *p, bool little)
{
    return little ? (uint16_t)(p[0] | p[1] << 8) : (uint16_t)(p[0] << 8 | p[1]);
}

uint32_t read32(const uint8_t *p, bool little)
{
    // Each byte is widened to unsigned before shifting; as a promoted int, a top byte of 0x80 or
    // more would reach the sign bit at << 24.
    return little ? (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24
                  : (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | (uint32_t)p[3];
}

// Sets the orientation entry of the first image directory to 1 inside a raw
// EXIF block ("Exif\0\0" and a TIFF structure, or the TIFF structure alone).
// Every offset is checked against the block: it comes from the file.
bool patchRawOrientation(std::vector<uint8_t> &block)
{
    size_t base = 0;
    if (block.size() >= 6 && std::memcmp(block.data(), "Exif\0\0", 6) == 0)
        base = 6;
    if (block.size() < base + 8)
        return false;
    const uint8_t *tiff = block.data() + base;
    const size_t size = block.size() - base;
    bool little;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        little = true;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        little = false;
    else
        return false;
    const uint32_t ifd = read32(tiff + 4, little);
    // At least 8 bytes are present here, so size - 2 cannot wrap, and passing leaves room for the
    // two-byte entry count.
    if (ifd > size - 2)
        return false;
    const unsigned count = read16(tiff + ifd, little);
    for (unsigned i = 0; i < count; ++i) {
        // Twelve-byte entries follow the count: with the directory at 8, entry 1 starts at 8 + 2 +
        // 12 = 22 and its value field at 30.
        const size_t entry = ifd + 2 + (size_t)i * 12;
        if (entry + 12 > size)
            return false;
        if (read16(tiff + entry, little) != kOrientationTagId)
            continue;
        // A SHORT value sits in the first two bytes of the value field.
        uint8_t *value = block.data() + base + entry + 8;
        value[0] = little ? 1 : 0;
        value[1] = little ? 0 : 1;
        return true;
    }
    return false;
}

void markRawBlockUpright(FIBITMAP *bitmap)
{
    FITAG *raw = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &raw) || !raw)
        return;
    const uint8_t *bytes = static_cast<const uint8_t *>(FreeImage_GetTagValue(raw));
    if (!bytes)
        return;
    std::vector<uint8_t> block(bytes, bytes + FreeImage_GetTagLength(raw));
    if (!patchRawOrientation(block))
        return;
    // The clone carries key, type, count and length; patching keeps the block's size, so only the
    // bytes are replaced.
    FITAG *copy = FreeImage_CloneTag(raw);
    if (!copy)
        return;
    FreeImage_SetTagValue(copy, block.data());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", copy);
    FreeImage_DeleteTag(copy);
}
} // namespace

int ExifOrientationOf(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return 0;
    const void *value = FreeImage_GetTagValue(tag);
    if (!value || FreeImage_GetTagCount(tag) < 1)
        return 0;
    switch (FreeImage_GetTagType(tag)) {
    case FIDT_SHORT: return *static_cast<const uint16_t *>(value);
    case FIDT_LONG: return (int)*static_cast<const uint32_t *>(value);
    case FIDT_BYTE: return *static_cast<const uint8_t *>(value);
    default: return 0;
    }
}

void MarkBitmapUpright(FIBITMAP *bitmap)
{
    // Also covers a null bitmap, whose orientation reads as 0, so a failed load can be passed in.
    if (ExifOrientationOf(bitmap) == 0)
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const uint16_t upright = 1;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, kOrientationTagId);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(upright));
    // Type, count and length must be set before this call, because FreeImage copies the value by
    // them.
    FreeImage_SetTagValue(tag, &upright);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    FreeImage_DeleteTag(tag);
    markRawBlockUpright(bitmap);
}

FIBITMAP *ApplyExifOrientation(FIBITMAP *bitmap, const SRAWLoadSettings &settings)
{
    if (!settings.m_pOrientationCheckBox || !bitmap)
        return bitmap;
    const double angle = angleFor(ExifOrientationOf(bitmap));
    if (angle == 0.0)
        return bitmap;
    FIBITMAP *turned = FreeImage_Rotate(bitmap, angle, nullptr);
    if (!turned)
        return bitmap;
    // The turn keeps the metadata of the source; keep the rest of it too.
    FreeImage_CloneMetadata(turned, bitmap);
    // Unloading has to wait until the metadata is cloned, and marking needs the cloned tag, or it
    // would return early.
    FreeImage_Unload(bitmap);
    MarkBitmapUpright(turned);
    return turned;
}
