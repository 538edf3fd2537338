// Box blurs of RGB16 images: the full blur with its own or the caller's
// temporary, the single horizontal and vertical passes, and the blur of
// channels 1 and 3 of a three-channel 16-bit image.
#include "engine/runtime/blur/MP_BoxBlur.h"

#include "engine/runtime/blur/MP_BoxBlurPasses.h"
#include "engine/runtime/blur/MP_BoxBlurRGB16Stream.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace
{

int blurRGB16(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst, uint16_t *temp,
              bool callerSuppliesTemp)
{
    // The door before the plain copy too: a refused blur writes nothing.
    const int bands = MP_UI_GetThreadCount();
    const MP_BoxDoor door(bands);
    if (door.Refused())
        return MP_NESTEDRUN;
    if (width <= 0 || height <= 0)
        return MP_EMPTYSIZE;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    // 1. Radius per pass; nothing to blur means a plain copy.
    const int r = passes >= 1 ? radius / passes : 0;
    if (r <= 0) {
        if (src != dst)
            std::memmove(dst, src, (size_t)width * (size_t)height * 3 * sizeof(uint16_t));
        return MP_SUCCESS;
    }
    // 2. Every pass the same radius; later passes blur the destination again.
    // Streamed, the passes read the image once and write it once; rows kept
    // per thread beyond the image's size, or sums wider than 32 bits, go
    // pass by pass instead.
    const int passesRun = std::min(passes, MP_BOX_MAX_PASSES);
    const int cut = r < width ? r : width - 1;
    if (MP_BoxStreamRGB16Fits(cut, passesRun, width, height, bands)) {
        if (callerSuppliesTemp && !temp)
            return MP_OUTOFMEMORY;
        return MP_BoxStreamRGB16(cut, passesRun, width, height, src, dst, temp, bands);
    }
    MP_BoxSplit split;
    split.passes = passes;
    split.radius = r;
    return MP_BoxRun(split, MP_BoxKind::RGB16, width, height, src, dst, temp, callerSuppliesTemp, bands, false);
}

// One half of a pass on its own. Reading and writing the same buffer would
// feed blurred pixels back into the window, so an in-place call goes through
// a temporary copy.
int singleHalf(bool horizontal, int radius, int width, int height, const uint16_t *src, uint16_t *dst)
{
    const int bands = MP_UI_GetThreadCount();
    const MP_BoxDoor door(bands);
    if (door.Refused())
        return MP_NESTEDRUN;
    if (width <= 0 || height <= 0)
        return MP_EMPTYSIZE;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (radius <= 0)
        return MP_SUCCESS;
    const int r = radius < width ? radius : width - 1;

    MP_BoxBuffers buffers(MP_BoxKind::RGB16, width, height, src == dst, bands);
    if (!buffers.ok())
        return MP_OUTOFMEMORY;
    MP_BoxPassSetup setup;
    setup.kind = MP_BoxKind::RGB16;
    setup.width = width;
    setup.height = height;
    setup.columnSums = buffers.columnSums();
    setup.rowSums = buffers.rowSums();
    setup.rowSumWords = buffers.rowSumWords();
    setup.bands = bands;

    uint16_t *out = src == dst ? static_cast<uint16_t *>(buffers.temp()) : dst;
    if (horizontal)
        MP_BoxHalfHorizontal(setup, r, src, out);
    else
        MP_BoxHalfVertical(setup, r, src, out);
    if (out != dst)
        std::memcpy(dst, out, (size_t)width * (size_t)height * MP_BoxPixelBytes(MP_BoxKind::RGB16));
    return MP_SUCCESS;
}

} // namespace

int MP_MT_BlurRGB16(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp,
                    int dstBpp)
{
    return blurRGB16(radius, passes, width, height, src, dst, nullptr, false);
}

int MP_MT_BlurRGB16Temp(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst,
                        int srcBpp, int dstBpp, uint16_t *temp)
{
    return blurRGB16(radius, passes, width, height, src, dst, temp, true);
}

int MP_MT_BlurRGB16PassWithRowStep(int radius, int width, int height, uint16_t *image, uint16_t *temp,
                                   const MP_BoxRowStep &step)
{
    const int bands = MP_UI_GetThreadCount();
    const MP_BoxDoor door(bands);
    if (door.Refused())
        return MP_NESTEDRUN;
    if (width <= 0 || height <= 0)
        return MP_EMPTYSIZE;
    if (!image || !step.beforeRow)
        return MP_ZEROPOINTER;
    if (radius <= 0)
        return MP_SUCCESS;
    if (!temp)
        return MP_OUTOFMEMORY;
    MP_BoxBuffers buffers(MP_BoxKind::RGB16, width, height, false, bands);
    if (!buffers.ok())
        return MP_OUTOFMEMORY;
    MP_BoxPassSetup setup;
    setup.kind = MP_BoxKind::RGB16;
    setup.width = width;
    setup.height = height;
    setup.temp = temp;
    setup.columnSums = buffers.columnSums();
    setup.rowSums = buffers.rowSums();
    setup.rowSumWords = buffers.rowSumWords();
    setup.bands = bands;
    setup.rowStep = &step;
    MP_BoxPass(setup, radius < width ? radius : width - 1, image, image);
    return MP_SUCCESS;
}

int MP_MT_HorBlurRGB16(int radius, int width, int height, const uint16_t *src, uint16_t *dst)
{
    return singleHalf(true, radius, width, height, src, dst);
}

int MP_MT_VerBlurRGB16(int radius, int width, int height, const uint16_t *src, uint16_t *dst)
{
    return singleHalf(false, radius, width, height, src, dst);
}

int MP_MT_BlurRGB16Fixed16(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst,
                           int srcBpp, int dstBpp)
{
    return MP_BoxRunChecked(MP_BoxEvenSplit(radius, passes), MP_BoxKind::Fixed16, width, height, src, dst,
                            nullptr, false, MP_UI_GetThreadCount());
}
