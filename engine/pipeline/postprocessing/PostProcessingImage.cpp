/*
 * Holds two static RGB16 working images and fills them from a caller's picture.
 * SetPostProcessingImage picks the slot, fits the size, reallocates only when that size differs
 * from the slot's, then copies or resamples into it. The plain getters read the full-size slot
 * only.
 */
#include "engine/pipeline/postprocessing/PostProcessingImage.h"

#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_Resize.h"

#include <new>

namespace
{

PostProcessingImage g_slots[2]; // full size, preview

void FreeSlot(PostProcessingImage &slot)
{
    delete[] slot.pixels;
    slot.pixels = nullptr;
}

} // namespace

PostProcessingImage &PostProcessingImageSlot(bool preview)
{
    return g_slots[preview ? 1 : 0];
}

bool SetPostProcessingImage(const uint16_t *source, QSize sourceSize, QSize boxSize, bool preview)
{
    if (source == nullptr || sourceSize.width() <= 0 || sourceSize.height() <= 0)
        return false;
    PostProcessingImage &slot = PostProcessingImageSlot(preview);

    // 1.
    int width = boxSize.width();
    int height = boxSize.height();
    // Width and height go in as the box and come back as the fitted size, which the rest of the
    // function uses.
    FitImageSizeToBox(width, height, sourceSize.width(), sourceSize.height());

    // 2., 3. An allocation failure empties the slot instead of ending the
    // program with the user's unsaved work.
    if (slot.pixels == nullptr || slot.width != width || slot.height != height) {
        // Freeing first keeps the old and new pixels from occupying memory together; pointers
        // fetched earlier are invalid from here on.
        FreeSlot(slot);
        // Widened before multiplying: 30000 x 30000 x 3 is 2,700,000,000 values, too many for a
        // 32-bit int.
        slot.pixels = new (std::nothrow) uint16_t[static_cast<size_t>(width) * static_cast<size_t>(height) * 3];
        slot.width = width;
        slot.height = height;
        // The slot already carries the new size here, so it is the null test above that makes the
        // next call allocate again.
        if (slot.pixels == nullptr)
            return false;
    }

    // 4., 5.
    if (width == sourceSize.width() && height == sourceSize.height())
        MP_MT_CopyRGB16(source, slot.pixels, width, height);
    else
        MP_MT_Resize(width, height, width, sourceSize.width(), sourceSize.height(), 0.0f, 0.0f,
                     static_cast<float>(sourceSize.width()), static_cast<float>(sourceSize.height()), source,
                     slot.pixels);
    return true;
}

void FreePostProcessingImages()
{
    FreeSlot(g_slots[0]);
    FreeSlot(g_slots[1]);
}

uint16_t *GetPostProcessingImage()
{
    return g_slots[0].pixels;
}

QSize GetPostProcessingImageSize()
{
    return QSize(g_slots[0].width, g_slots[0].height);
}
