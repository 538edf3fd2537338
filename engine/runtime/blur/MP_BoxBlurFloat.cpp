// Box blurs of float planes (one thread, results kept non-negative) and of
// float RGB images (task pool).
#include "engine/runtime/blur/MP_BoxBlur.h"

#include "engine/runtime/blur/MP_BoxBlurPasses.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

int MP_BlurFloatBuffer(int radius, int passes, int width, int height, const float *src, float *dst, int srcBpp,
                       int dstBpp)
{
    return MP_BoxRunChecked(MP_BoxEvenSplit(radius, passes), MP_BoxKind::FloatPlane, width, height, src, dst,
                            nullptr, false, 1);
}

int MP_MT_BlurFloatRGB(int radius, int passes, int width, int height, const float *src, float *dst, int srcBpp,
                       int dstBpp)
{
    return MP_BoxRunChecked(MP_BoxEvenSplit(radius, passes), MP_BoxKind::FloatRGB, width, height, src, dst,
                            nullptr, false, MP_UI_GetThreadCount());
}
