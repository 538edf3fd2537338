// Soft RGB contrast ("Intensives Leuchten"): every colour channel is compared
// with its own blurred plane and gets its own overlay gain, so colours move
// away from their local colour surroundings and glow. Works on the image the
// pipeline hands over in place; a separate destination receives the same
// result. Rows: 0 smoothing, 1 glow, 2 curve, 3 layer method and opacity, 4
// geometry sets.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/common/MP_SoftSteps.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kSoftRGBContrastComboRow = 3;

// The three planes lie one after the other from block.plane on.
void MP_calcPixelSoftRGBContrast_Pass1(MP_Job job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const size_t pixels = (size_t)b.width * (size_t)b.height;
    const uint16_t flip = b.invert ? 32767 : 0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        const uint16_t *s = b.source + first * 3;
        for (int x = 0; x < b.width; ++x)
            for (int k = 0; k < 3; ++k)
                b.plane[k * pixels + first + x] = (uint16_t)(flip ^ (s[3 * x + k] >> 1));
    }
}

template <bool Blended> void rgbRows(const MP_Job &job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const size_t pixels = (size_t)b.width * (size_t)b.height;
    const float absS = std::fabs(b.strength);
    MP_SoftRows(job, [&](size_t i, int x, int y, const uint16_t *C, const float *c, uint16_t *out) {
        float g[3], e[3];
        for (int k = 0; k < 3; ++k)
            g[k] = MP_SoftOverlayGain(absS, c[k], b.plane[k * pixels + i] * (1.0f / 32767.0f));
        // The mask reads the channel mean, with 0.3333 as the weight.
        MP_SoftMix(c, g, MP_CurveLut[MP_OpLutIndexOf((c[0] + c[1] + c[2]) * 0.3333f)], e);
        MP_SoftWriteEffect(Blended, job, C, e, x, y, out);
    });
}

void MP_calcPixelSoftRGBContrast_Rows(MP_Job job)
{
    rgbRows<false>(job);
}

void MP_calcPixelSoftRGBContrast_RowsBlend(MP_Job job)
{
    rgbRows<true>(job);
}
} // namespace

int MP_calcPixelSoftRGBContrast(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    MP_SoftBlock block;
    MP_SoftFillBlock(block, width, height, source, destination, 2.0f * params->p[1][0],
                     MP_SOFTRGBCONTRAST_GEOMETRY_ROW, kSoftRGBContrastComboRow, *params);

    // 1. Three planes and the blur temporary, in a work block of the call's
    // own, which a run started inside one of its progress reports cannot
    // overwrite.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock planesBlock;
    if (!planesBlock.acquire(pixels * 8))
        return MP_OUTOFMEMORY;
    auto *planes = planesBlock.as<uint16_t>();
    block.plane = planes;

    // 2. Geometry sets, 3. the curve.
    MP_Job job;
    if (MP_SoftPrepare(block, params, MP_JobSplineLutRow2, MP_OpLutJobCount(true), job) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 4. The planes, 5. each blurred with the same radius. A wrap-around blur
    // that cannot have its temporary fails the call before anything is
    // written.
    MP_OpRunOnePass(MP_calcPixelSoftRGBContrast_Pass1, job, height);
    const int r = MP_SoftPlaneRadius(width, height, 0.025f * MP_OpSliderFraction(*params, 0) + 0.005f);
    for (int k = 0; k < 3; ++k)
        if (MP_SoftBlurPlane(width, height, planes + k * pixels, planes + 3 * pixels, r) != MP_SUCCESS)
            return MP_OUTOFMEMORY;

    // 6. The gains, plain or blended; progress after every 8th pass only.
    MP_SoftRunFinal(job, block, *params, MP_calcPixelSoftRGBContrast_Rows, MP_calcPixelSoftRGBContrast_RowsBlend, 8);
    return MP_SUCCESS;
}
