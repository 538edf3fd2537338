// Halftone: a staggered screen of dark dots whose size follows the darkness
// of the picture under them; a dot is darkest at its centre and reaches the
// picture's own value at its rim. Rows: 0 "Größe" (dot spacing 2 .. 50
// pixels), 1 "Intensität" (darkness at the centre), 2 "Schärfe" (exponent of
// the size curve), 3 layer combo, 4 geometry sets (rewritten in place). The
// dots are drawn on the calling thread, in order, each later dot over the
// earlier ones; only the final composite runs in bands.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
constexpr int kHalftoneComboRow = 3;
constexpr int kHalftoneGeometryRow = MP_HALFTONE_GEOMETRY_ROW;
constexpr int kHalftoneReportEvery = 8; // composite progress after the passes 0, 8, 16, ...

struct SHalftoneScreen
{
    float spacing = 2.0f;   // S
    int half = 2;           // l: dots sit 2l apart in a row, rows 2l apart
    float intensity = 0.5f; // I
    float exponent = 2.25f; // ex
    float minRadius = 1.0f; // dots this small or smaller are not drawn
};

// Mean of (R + 2G + B) >> 2 over the pixels of `source` in the rows y0 ..
// y1 and columns x0 .. x1 (inclusive, not empty), integer division. A window
// is at most 2 * 51 + 1 columns wide, so a row's sum fits 32 bits.
int windowMean(const uint16_t *source, int width, int x0, int x1, int y0, int y1)
{
    int64_t sum = 0;
    for (int y = y0; y <= y1; ++y) {
        const uint16_t *row = source + ((size_t)y * (size_t)width + (size_t)x0) * 3;
        int32_t rowSum = 0;
        for (int x = x0; x <= x1; ++x, row += 3)
            rowSum += (row[0] + 2 * row[1] + row[2]) >> 2;
        sum += rowSum;
    }
    return (int)(sum / ((int64_t)(x1 - x0 + 1) * (int64_t)(y1 - y0 + 1)));
}

// The dot at (D, u): radius K = ((65535 - mean) / 65535)^ex * S * 1.414 from
// the mean under its measuring window; within it each channel of `target`
// becomes the source channel times X / 16384, X rising from (1 - I) * 16384
// at the centre to 16384 at the rim.
void drawDot(const SHalftoneScreen &s, const uint16_t *source, uint16_t *target, int width, int height, int D,
             int u)
{
    const int l = s.half;
    const int y0 = std::max(0, u - l), y1 = std::min(height - 1, u + l);
    const int x0 = std::max(0, D - l), x1 = std::min(width - 1, D + l);
    if (y0 > y1 || x0 > x1)
        return; // the window lies outside the image
    const int mean = windowMean(source, width, x0, x1, y0, y1);
    const float K = powf((float)(65535 - mean) / 65535.0f, s.exponent) * s.spacing * 1.414f;
    if (!(K > s.minRadius))
        return;
    const int ri = (int)K;
    const int Q = (int)(K * K);
    const float K2 = K * K;
    const float rim = s.intensity * 16384.0f / K2;
    const float centre = (1.0f - s.intensity) * 16384.0f;
    const int py0 = std::max(0, u - ri), py1 = std::min(height - 1, u + ri);
    const int px0 = std::max(0, D - ri), px1 = std::min(width - 1, D + ri);
    for (int py = py0; py <= py1; ++py)
        for (int px = px0; px <= px1; ++px) {
            const int d2 = (px - D) * (px - D) + (py - u) * (py - u);
            if (d2 >= Q)
                continue;
            const int X = (int)((float)d2 * rim + centre);
            const size_t at = ((size_t)py * (size_t)width + (size_t)px) * 3;
            for (int c = 0; c < 3; ++c)
                target[at + c] = (uint16_t)(((uint32_t)source[at + c] * (uint32_t)X) >> 14);
        }
}

// Dot rows u = -2l, 0, 2l, ... while u < height + 2l; their first dots sit
// at -l and -2l in turn, so the dots form a diamond lattice. Progress after
// the rows whose centre is a multiple of 1024.
void drawScreen(const SHalftoneScreen &s, const uint16_t *source, uint16_t *target, int width, int height)
{
    const int pitch = 2 * s.half;
    int rowIndex = 0;
    for (int u = -pitch; u < height + pitch; u += pitch, ++rowIndex) {
        for (int D = rowIndex % 2 == 0 ? -s.half : -pitch; D < width + pitch; D += pitch)
            drawDot(s, source, target, width, height, D, u);
        if (u >= 0 && u % 1024 == 0)
            MP_ReportKernelProgress((float)u / (float)height);
    }
}
} // namespace

int MP_calcPixelHalftone(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    SHalftoneScreen s;
    const float preview = MP_OpPreviewScale(p);
    s.spacing = MP_OpSliderFraction(p, 0) * 48.0f * preview + 2.0f;
    s.half = (int)(s.spacing + 0.05f);
    s.intensity = MP_OpSliderFraction(p, 1);
    s.exponent = (MP_OpSliderFraction(p, 2) + 1.0f) * (MP_OpSliderFraction(p, 2) + 1.0f);
    s.minRadius = preview;

    MP_OpBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, p, kHalftoneComboRow);
    if (MP_prepareGeometrySets(width, height, kHalftoneGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blend = MP_OpNeedsBlend(b, *params);

    // The dots read the untouched source and write a separate image: into
    // the destination directly when nothing is blended and it is another
    // buffer, else into a work image. Drawing into the source itself would
    // let a dot darken what a later, overlapping dot measures and multiplies.
    const bool scratch = blend || source == destination;
    MP_WorkBlock work;
    if (scratch && !work.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *target = scratch ? work.as<uint16_t>() : destination;
    MP_MT_CopyRGB16(source, target, width, height);
    drawScreen(s, source, target, width, height);
    if (!scratch)
        return MP_SUCCESS;
    if (!blend) {
        MP_OpCopyResult(SOpBands{}, target, destination, width, height);
        return MP_SUCCESS;
    }

    b.source = source;
    b.effect = target;
    b.target = destination;
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunPasses(MP_JobCompositeRow4, job, height, MP_OpRowPassCount(height), kHalftoneReportEvery);
    return MP_SUCCESS;
}
