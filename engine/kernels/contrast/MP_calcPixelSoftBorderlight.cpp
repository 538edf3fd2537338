// Soft border light ("Randlicht-Verteilung"): lightens or darkens the picture
// toward each of its four borders. A mid-grey plane with one value per border
// on its outermost rows and columns is blurred far into the image and applied
// with the overlay gain on the channel mean. Works on the image the pipeline
// hands over in place; a separate destination receives the same result.
// Rows: 0 smoothing, 1 strength, 2 left, 3 right, 4 top, 5 bottom, 6 curve,
// 7 layer method and opacity, 8 geometry sets.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/common/MP_SoftSteps.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kLeftRow = 2;
constexpr int kSoftBorderlightComboRow = 7;

struct BorderBlock : MP_SoftBlock
{
    uint16_t left = 16384, right = 16384, top = 16384, bottom = 16384; // plane values at the borders
};

// A border slider as its plane value: trunc((1 - p) * 32767), inverted for
// S < 0. The slider's travel keeps 1 - p in 0..1; a damaged record's value
// is limited there (NaN to 0) before the conversion.
uint16_t borderValue(float slider, bool invert)
{
    const float v = 1.0f - slider;
    const int q = (int)((v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f) * 32767.0f);
    return (uint16_t)(invert ? 32767 - q : q);
}

void MP_calcPixelSoftBorderlight_Lut(MP_Job job)
{
    const float *m = job.params->p[MP_SOFTBORDERLIGHT_SPLINE_ROW];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
}

// The border plane, one job over all rows: the top row, then the rows with
// the left and right values at their ends (right last, so it wins on a
// one-pixel-wide image), the bottom row last; a single row keeps the top.
void MP_calcPixelSoftBorderlight_Pass1(MP_Job job)
{
    const BorderBlock &b = job.blockAs<BorderBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *row = b.plane + (size_t)y * (size_t)b.width;
        if (y == 0) {
            std::fill(row, row + b.width, b.top);
        } else if (y == b.height - 1) {
            std::fill(row, row + b.width, b.bottom);
        } else {
            std::fill(row, row + b.width, (uint16_t)16384);
            row[0] = b.left;
            row[b.width - 1] = b.right;
        }
    }
}

template <bool Blended> void borderRows(const MP_Job &job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const float absS = std::fabs(b.strength);
    MP_SoftRows(job, [&](size_t i, int x, int y, const uint16_t *C, const float *c, uint16_t *out) {
        // The channel mean, with 0.33333 as the weight.
        const float L = (c[0] + c[1] + c[2]) * 0.33333f;
        const float g = MP_SoftOverlayGain(absS, L, b.plane[i] * (1.0f / 32767.0f));
        const float h = MP_CurveLut[MP_OpLutIndexOf(L)];
        if (Blended) {
            const float gains[3] = {g, g, g};
            float e[3];
            MP_SoftMix(c, gains, h, e);
            MP_SoftWriteEffect(true, job, C, e, x, y, out);
        } else {
            const float f = 1.0f - h + h * g;
            for (int k = 0; k < 3; ++k)
                out[k] = MP_OpToSample16((float)C[k] * f);
        }
    });
}

void MP_calcPixelSoftBorderlight_Rows(MP_Job job)
{
    borderRows<false>(job);
}

void MP_calcPixelSoftBorderlight_RowsBlend(MP_Job job)
{
    borderRows<true>(job);
}
} // namespace

int MP_calcPixelSoftBorderlight(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    BorderBlock block;
    MP_SoftFillBlock(block, width, height, source, destination, 8.0f * params->p[1][0] - 4.0f,
                     MP_SOFTBORDERLIGHT_GEOMETRY_ROW, kSoftBorderlightComboRow, *params);
    block.left = borderValue(params->p[kLeftRow][0], block.invert);
    block.right = borderValue(params->p[kLeftRow + 1][0], block.invert);
    block.top = borderValue(params->p[kLeftRow + 2][0], block.invert);
    block.bottom = borderValue(params->p[kLeftRow + 3][0], block.invert);

    // 1. The plane and its blur temporary in a work block of the call's own
    // (8 bytes per pixel; the second half stays unused), which a run started
    // inside one of its progress reports cannot overwrite.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire(pixels * 8))
        return MP_OUTOFMEMORY;
    auto *plane = planeBlock.as<uint16_t>();
    block.plane = plane;

    // 2. Geometry sets, 3. the curve of row 6.
    MP_Job job;
    if (MP_SoftPrepare(block, params, MP_calcPixelSoftBorderlight_Lut, MP_OpLutJobCount(true), job) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 4. The border plane in one job, 5. blurred with clamped edges: the
    // borders are what the operator is about, so panorama mode does not wrap.
    // The blur's own work memory refused: the unblurred plane would put the
    // border values on the outermost pixels alone, so the call fails.
    MP_RunBands(MP_calcPixelSoftBorderlight_Pass1, job, height, 1);
    const int r = MP_SoftPlaneRadius(width, height, 0.25f * MP_OpSliderFraction(*params, 0) + 0.05f);
    if (r > 0 && MP_MT_BlurGrey16Temp(2 * r, 2, width, height, plane, plane, 2, 2, plane + pixels) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 6. The gain, plain or blended; progress after every 8th pass only.
    MP_SoftRunFinal(job, block, *params, MP_calcPixelSoftBorderlight_Rows, MP_calcPixelSoftBorderlight_RowsBlend, 8);
    return MP_SUCCESS;
}
