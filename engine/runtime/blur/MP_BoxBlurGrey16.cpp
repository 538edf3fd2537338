// Box blurs of 16-bit planes with clamped edges on the task pool: signed
// samples (MP_MT_BlurGrey16*) and unsigned samples
// (MP_MT_BlurUnsignedShortBufferKernelSize*).
#include "engine/runtime/blur/MP_BoxBlur.h"

#include "engine/runtime/blur/MP_BoxBlurGrey16Stream.h"
#include "engine/runtime/blur/MP_BoxBlurPasses.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <algorithm>

int MP_MT_BlurGrey16(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp,
                     int dstBpp)
{
    return MP_BoxRunChecked(MP_BoxEvenSplit(radius, passes), MP_BoxKind::Grey16Signed, width, height, src, dst,
                            nullptr, false, MP_UI_GetThreadCount());
}

int MP_MT_BlurGrey16Temp(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst,
                         int srcBpp, int dstBpp, uint16_t *temp)
{
    return MP_BoxRunChecked(MP_BoxEvenSplit(radius, passes), MP_BoxKind::Grey16Signed, width, height, src, dst,
                            temp, true, MP_UI_GetThreadCount());
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, const uint16_t *src,
                                            uint16_t *dst, int srcBpp, int dstBpp)
{
    // The radius is shared out in steps of ceil(radius / passes); the last
    // passes take what is left and a pass with nothing left is skipped.
    MP_BoxSplit split;
    split.passes = passes;
    split.radius = radius;
    split.step = passes >= 1 ? ((int64_t)radius + passes - 1) / passes : 0;
    split.spread = true;
    return MP_BoxRunChecked(split, MP_BoxKind::Grey16Unsigned, width, height, src, dst, nullptr, false,
                            MP_UI_GetThreadCount());
}

namespace
{
// Where MP_MT_BlurUnsignedShortBufferKernelSizeTemp streams its passes, their
// radius and count. A window too tall for a chunk per thread goes pass by
// pass instead.
bool grey16Streams(const MP_BoxSplit &split, int passes, int width, int height, int bands, int &cut, int &passesRun)
{
    if (width <= 0 || height <= 0 || split.radius <= 0)
        return false;
    cut = (int)std::min<int64_t>(split.radius, std::min(width - 1, 32767));
    passesRun = std::min(passes, MP_BOX_MAX_PASSES);
    return MP_BoxStreamGrey16Fits(cut, passesRun, width, height, bands);
}
} // namespace

int MP_MT_BlurUnsignedShortBufferKernelSizeTemp(int radius, int passes, int width, int height,
                                                const uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                                uint16_t *temp)
{
    // Streamed, the passes read the plane once and write it once, and each
    // thread's chunk runs every pass while its rows are cached.
    const MP_BoxSplit split = MP_BoxEvenSplit(radius, passes);
    const int bands = MP_UI_GetThreadCount();
    int cut = 0, passesRun = 0;
    if (src && dst && grey16Streams(split, passes, width, height, bands, cut, passesRun))
        return temp ? MP_BoxStreamGrey16(cut, passesRun, width, height, src, dst, temp, bands) : MP_OUTOFMEMORY;
    return MP_BoxRunChecked(split, MP_BoxKind::Grey16Unsigned, width, height, src, dst, temp, true, bands);
}

bool MP_BlurUnsignedShortSourceStreamed(int radius, int passes, int width, int height,
                                        const IBoxStreamSource &source, uint16_t *dst)
{
    const MP_BoxSplit split = MP_BoxEvenSplit(radius, passes);
    const int bands = MP_UI_GetThreadCount();
    int cut = 0, passesRun = 0;
    return dst && grey16Streams(split, passes, width, height, bands, cut, passesRun) &&
           MP_BoxStreamGrey16(cut, passesRun, width, height, nullptr, dst, nullptr, bands, &source) == MP_SUCCESS;
}
