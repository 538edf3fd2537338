// Soft contour: every pixel is marked brighter, darker or level with its 7 x 7
// neighbours; the marks, blurred, act as the surroundings of the overlay gain
// on the luma (R + 2G + B) / 4, which deepens contours softly. Works on the
// image the pipeline hands over in place; a separate destination receives the
// same result. Rows: 0 smoothing, 1 strength, 2 curve, 3 layer method and
// opacity, 4 geometry sets.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/common/MP_SoftSteps.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kWindow = 3;  // the window reaches 3 pixels each way
constexpr int kChunk = 256; // columns per stretch of a row in the plane pass

inline int luma(const uint16_t *pixel)
{
    return (pixel[0] + 2 * pixel[1] + pixel[2]) >> 2;
}

// The contour plane. For a pixel with luma Yc and n neighbours in its clipped
// window (box sum B of the lumas, the centre included), the sum of Yc - Y over
// the neighbours is (n + 1) Yc - B; only the sign of its mean, truncated
// toward zero, counts. The box sums come from column sums over the window's
// rows, built for one stretch of the row at a time on the stack.
void MP_calcPixelSoftContour_Pass1(MP_Job job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const int width = b.width;
    const int height = b.height;
    const int high = b.invert ? 16383 - 16383 : 16384 + 16383;
    const int low = b.invert ? 16383 + 16383 : 16384 - 16383;
    const int level = b.invert ? 16383 : 16384;
    int columns[kChunk + 2 * kWindow];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int top = std::max(0, y - kWindow);
        const int bottom = std::min(height - 1, y + kWindow);
        const int rows = bottom - top + 1;
        const uint16_t *centreRow = b.source + (size_t)y * (size_t)width * 3;
        uint16_t *out = b.plane + (size_t)y * (size_t)width;
        for (int x0 = 0; x0 < width; x0 += kChunk) {
            const int x1 = std::min(width, x0 + kChunk);
            const int c0 = std::max(0, x0 - kWindow);
            const int c1 = std::min(width, x1 + kWindow);
            for (int x = c0; x < c1; ++x)
                columns[x - c0] = 0;
            for (int yy = top; yy <= bottom; ++yy) {
                const uint16_t *row = b.source + (size_t)yy * (size_t)width * 3;
                for (int x = c0; x < c1; ++x)
                    columns[x - c0] += luma(row + 3 * (size_t)x);
            }
            for (int x = x0; x < x1; ++x) {
                const int left = std::max(0, x - kWindow);
                const int right = std::min(width - 1, x + kWindow);
                int box = 0;
                for (int xx = left; xx <= right; ++xx)
                    box += columns[xx - c0];
                const int n = rows * (right - left + 1) - 1;
                const int sum = (n + 1) * luma(centreRow + 3 * (size_t)x) - box;
                out[x] = (uint16_t)(n > 0 && sum >= n ? high : (n > 0 && sum <= -n ? low : level));
            }
        }
    }
}

template <bool Blended> void contourRows(const MP_Job &job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const float absS = std::fabs(b.strength);
    MP_SoftRows(job, [&](size_t i, int x, int y, const uint16_t *C, const float *c, uint16_t *out) {
        const float t = (c[0] + 2.0f * c[1] + c[2]) * 0.25f;
        const float g = MP_SoftOverlayGain(absS, t, b.plane[i] * (1.0f / 32767.0f));
        const float gains[3] = {g, g, g};
        float e[3];
        MP_SoftMix(c, gains, MP_CurveLut[MP_OpLutIndexOf(t)], e);
        MP_SoftWriteEffect(Blended, job, C, e, x, y, out);
    });
}

void MP_calcPixelSoftContour_Rows(MP_Job job)
{
    contourRows<false>(job);
}

void MP_calcPixelSoftContour_RowsBlend(MP_Job job)
{
    contourRows<true>(job);
}
} // namespace

int MP_calcPixelSoftContour(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    MP_SoftBlock block;
    MP_SoftFillBlock(block, width, height, source, destination, 6.0f * params->p[1][0] - 3.0f,
                     MP_SOFTCONTRAST_GEOMETRY_ROW, MP_SOFT_LAYER_ROW, *params);

    // 1. The plane, a buffer of the kernel's own: refused, nothing is done.
    MP_WorkBlock plane;
    if (!plane.acquire((size_t)width * (size_t)height * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    block.plane = plane.as<uint16_t>();

    // 2. Geometry sets, 3. the curve (as many jobs as threads).
    MP_Job job;
    if (MP_SoftPrepare(block, params, MP_JobSplineLutRow2, MP_OpLutJobCount(false), job) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 4. The contour plane, 5. blurred: a blur that cannot have its temporary
    // leaves marks where surroundings belong, so the call fails.
    MP_OpRunPasses(MP_calcPixelSoftContour_Pass1, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    const float k = 0.05f * MP_OpSliderFraction(*params, 0) + 0.05f;
    if (MP_SoftBlurPlane(width, height, block.plane, nullptr, MP_SoftPlaneRadius(width, height, k)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 6. The gain, plain or blended; progress after every 8th pass only.
    MP_SoftRunFinal(job, block, *params, MP_calcPixelSoftContour_Rows, MP_calcPixelSoftContour_RowsBlend, 8);
    return MP_SUCCESS;
}
