// Wrap-around box blurs of 16-bit planes for panorama mode: a window that
// runs off one edge continues at the opposite edge, so the seam of a
// 360-degree image stays invisible. One thread; radius and passes come from
// p[0][0] and p[1][0] of the record.
#include "engine/runtime/blur/MP_BoxBlur.h"

#include "engine/runtime/blur/MP_BoxBlurPasses.h"
#include "engine/runtime/core/MP_Math.h"

namespace
{

int blurWrapped(const MP_BoxSplit &split, MP_BoxKind kind, int width, int height, const uint16_t *src, uint16_t *dst,
                const MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    return MP_BoxRun(split, kind, width, height, src, dst, nullptr, false, 1, true);
}

} // namespace

int MP_BlurGrey16Seemless(int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                          const MP_Params *params)
{
    MP_BoxSplit split;
    if (params) {
        // Radius per pass in single precision, as the record holds floats.
        split.passes = MP_TruncToInt(params->p[1][0]);
        split.radius = split.passes >= 1 ? MP_TruncToInt(params->p[0][0] / params->p[1][0]) : 0;
    }
    return blurWrapped(split, MP_BoxKind::Grey16Signed, width, height, src, dst, params);
}

int MP_BlurGrey16SeemlessKernelSize(int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp,
                                    int dstBpp, const MP_Params *params)
{
    MP_BoxSplit split;
    if (params) {
        // Steps of (radius + 1) / passes: radius 10 over 3 passes gives 3, 3, 3.
        const int radius = MP_TruncToInt(params->p[0][0]);
        split.passes = MP_TruncToInt(params->p[1][0]);
        split.radius = radius;
        split.step = split.passes >= 1 ? ((int64_t)radius + 1) / split.passes : 0;
        split.spread = true;
    }
    return blurWrapped(split, MP_BoxKind::Grey16Unsigned, width, height, src, dst, params);
}
