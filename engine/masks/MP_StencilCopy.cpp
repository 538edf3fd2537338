// Stencil copies: each stencil blends a soft-edged disc around its source
// centre over the disc around its target centre. The copy runs on the calling
// thread, pixel by pixel in row order: when target and source are one image
// and the discs overlap, later rows must read the rows already blended, which
// no split into bands would keep. A disc is small beside the image.
#include "engine/masks/MP_Stencils.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <algorithm>

namespace
{
bool isFractionStencilCopy(float v)
{
    return v >= 0.0f && v <= 1.0f; // false for NaN
}
} // namespace

int MP_StencilCopyCircle(float x1, float y1, float r, float x2, float y2, int width, int height, uint16_t *target,
                         const uint16_t *source)
{
    if (!target || !source)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // 1. A radius of 0 still copies the centre pixel. No offset beyond the
    // image size can find both pixels inside, which bounds any radius.
    float rho = (float)std::min(width, height) * r;
    if (!(rho > 0.0f))
        rho = 0.001f;
    const int n = std::min(MP_TruncToInt(rho), std::max(width, height));
    const float rho2 = rho * rho;
    const int64_t tx = MP_TruncToInt((float)width * x1);
    const int64_t ty = MP_TruncToInt((float)height * y1);
    const int64_t sx = MP_TruncToInt((float)width * x2);
    const int64_t sy = MP_TruncToInt((float)height * y2);
    // 2., 3. Rows downwards, columns rightwards.
    for (int dy = -n; dy <= n; ++dy) {
        if (ty + dy < 0 || ty + dy >= height || sy + dy < 0 || sy + dy >= height)
            continue;
        uint16_t *targetRow = target + (size_t)(ty + dy) * width * 3;
        const uint16_t *sourceRow = source + (size_t)(sy + dy) * width * 3;
        for (int dx = -n; dx <= n; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if ((float)d2 >= rho2 || tx + dx < 0 || tx + dx >= width || sx + dx < 0 || sx + dx >= width)
                continue;
            // Quartic edge: 4096 at the centre, 0 at the rim.
            const float f = (float)d2 / rho2;
            const int w = (int)(4096.0f * (1.0f - f * f));
            uint16_t *t = targetRow + (tx + dx) * 3;
            const uint16_t *s = sourceRow + (sx + dx) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = (uint16_t)((w * (int)s[c] + (4096 - w) * (int)t[c]) >> 12);
        }
    }
    return MP_SUCCESS;
}

int MP_StencilCopyListEngine(int count, const float *x1, const float *y1, const float *radius, const float *x2,
                             const float *y2, int width, int height, uint16_t *target, const uint16_t *source)
{
    if (!x1 || !y1 || !radius || !x2 || !y2)
        return MP_SUCCESS;
    // The count comes from project data.
    count = std::clamp(count, 0, MP_MAX_STENCILS);
    for (int i = 0; i < count; ++i) {
        if (isFractionStencilCopy(x1[i]) && isFractionStencilCopy(y1[i]) && isFractionStencilCopy(x2[i]) && isFractionStencilCopy(y2[i]))
            MP_StencilCopyCircle(x1[i], y1[i], radius[i], x2[i], y2[i], width, height, target, source);
    }
    return MP_SUCCESS;
}
