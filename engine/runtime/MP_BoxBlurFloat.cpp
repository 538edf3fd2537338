// Box blurs of float planes (one thread, results kept non-negative) and of
// float RGB images (task pool).
#include "engine/runtime/MP_BoxBlur.h"

#include "engine/runtime/MP_BoxBlurPasses.h"
#include "engine/runtime/MP_Settings.h"

namespace
{

int blurFloat(MP_BoxKind kind, int radius, int passes, int width, int height, const float *src, float *dst, int bands)
{
    // Tested before the pointers, so an empty image succeeds even with null buffers.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    MP_BoxSplit split;
    split.passes = passes;
    // Integer division drops the remainder: radius 9 over 2 passes gives 4 each, radius 1 over 2
    // gives 0. Fewer than one pass also gives 0, which avoids dividing by zero.
    split.radius = passes >= 1 ? radius / passes : 0;
    return MP_BoxRun(split, kind, width, height, src, dst, nullptr, false, bands, false);
}

} // namespace

int MP_BlurFloatBuffer(int radius, int passes, int width, int height, const float *src, float *dst, int srcBpp,
                       int dstBpp)
{
    return blurFloat(MP_BoxKind::FloatPlane, radius, passes, width, height, src, dst, 1);
}

int MP_MT_BlurFloatRGB(int radius, int passes, int width, int height, const float *src, float *dst, int srcBpp,
                       int dstBpp)
{
    // One band per configured thread, where the plane version above asks for a single band.
    return blurFloat(MP_BoxKind::FloatRGB, radius, passes, width, height, src, dst, MP_UI_GetThreadCount());
}
