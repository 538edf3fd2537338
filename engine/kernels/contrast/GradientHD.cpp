/*
 * Builds a 16-bit map of how strongly luminance changes around each pixel, then uses it as a
 * per-pixel weight to mix the source with a local contrast image. The driver runs three stages in
 * turn: map, local contrast, mix. They share one SGradientHDBlock, and the map workers also read
 * the power table in MP_SharedLut, which has to be filled before they start. The local contrast
 * stage borrows the caller's parameter record, so the record is overwritten and put back before
 * the mix reads its layer and geometry rows.
 */
#include "engine/kernels/contrast/GradientHD.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kGradientHDGeometryRow = MP_GRADIENTHD_GEOMETRY_ROW;
constexpr int kGradientHDCurveRow = MP_GRADIENTHD_CURVE_ROW;
// Offsets run from -kCentre to kCentre, so each table lookup adds kCentre to keep the index from
// going negative.
constexpr int kCentre = MP_MAX_WINDOW_RADIUS;
constexpr float kGradientHDUnit = MP_FROM16;

// The local contrast's rows as the pair sets them: its radius slider, its
// strength, its curve, its layer row and its geometry row.
constexpr int kContrastCurveRow = MP_LOCALCONTRAST_CURVE_ROW;
constexpr int kContrastLayerRow = MP_LOCALCONTRAST_LAYER_ROW;
constexpr int kContrastGeometryRow = MP_LOCALCONTRAST_GEOMETRY_ROW;

// The map value of a gradient v: the power table at v (sharpen) or 1 - v.
template <bool Soften> inline uint16_t mapValue(float v)
{
    // v lies in 0..1, so 1 - v does too. A flat area (v = 0) looks up the low end of the table
    // when sharpening and the high end when softening.
    const float i = Soften ? 1.0f - v : v;
    return (uint16_t)(int)(MP_SharedLut[MP_OpLutIndexOf(i)] * 65535.0f);
}

// Divides each weighted sum by its total weight, which cancels the R in T1 and T2; the radius then
// acts only through the window's extent. Example: centre 0.5, left 0.4, right 0.6, R = 1, one row:
// sx = 0.1 * -0.5 + -0.1 * 0.5 = -0.1, wx = 1, so gx = -0.5 and the result is 0.5.
inline float gradientOf(float sx, float sy, float wx, float wy)
{
    // The weight is zero when no row but the pixel's own was visited, as in an image one row high.
    // T1 is 0 there, so sy is 0 as well and the test merely avoids 0 / 0.
    const float gy = wy > 0.0f ? sy * 5.0f / wy : sy;
    const float gx = wx > 0.0f ? sx * 5.0f / wx : sx;
    return std::min(fabsf(gx) + fabsf(gy), 1.0f);
}

inline float centreLuminance(const uint16_t *s, const MP_Params &p)
{
    return p.lumg * ((float)s[1] * kGradientHDUnit) + p.lumr * ((float)s[0] * kGradientHDUnit) + p.lumb * ((float)s[2] * kGradientHDUnit);
}

// One pixel with its window clipped to the image.
float gradientAt(const SGradientHDBlock &b, const MP_Params &p, int x, int y)
{
    const int W = b.width, R = b.radius;
    const float m = centreLuminance(b.source + ((size_t)y * W + x) * 3, p);
    float sx = 0.0f, sy = 0.0f, wx = 0.0f, wy = 0.0f;
    const int last = std::min(R, b.height - 1 - y);
    for (int dy = std::max(-R, -y); dy <= last; ++dy) {
        const int h = b.halfWidth[kCentre + dy];
        // Clipping can leave more samples on one side than on the other; wx and wy count just the
        // samples visited, so the quotient stays a weighted mean at the borders.
        const int x0 = std::max(-h, -x), x1 = std::min(h, W - 1 - x);
        const float *row = b.luminancePlane + (size_t)(y + dy) * W + x;
        const float t1y = b.T1[kCentre + dy];
        for (int dx = x0; dx <= x1; ++dx) {
            const float d = m - row[dx];
            sy += d * t1y;
            sx += d * b.T1[kCentre + dx];
            wx += b.T2[kCentre + dx];
        }
        // T2 depends on dy alone here, so the row's weight is added once, times its number of
        // samples, to match the sy additions above.
        wy += (float)(x1 - x0 + 1) * b.T2[kCentre + dy];
    }
    return gradientOf(sx, sy, wx, wy);
}

// Copies through memcpy because row + dx can be any float address, with no vector alignment.
inline MP_Float4 loadFloat4(const float *p)
{
    MP_Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <bool Soften> void mapRows(MP_Job job)
{
    const SGradientHDBlock &b = job.blockAs<SGradientHDBlock>();
    const MP_Params &p = *job.params;
    const int W = b.width, R = b.radius;
    // Pixels whose every row reaches only columns inside the image: four at a
    // time, each lane summing in the scalar order.
    const int interiorBegin = std::min(b.columnReach, W);
    // With W = 100 and a reach of 7 the interior is 7..92: 21 groups of four cover 7..90 and the
    // scalar loop finishes 91..99. With W = 10 both limits become 7, so no group runs.
    const int interiorEnd = std::max(interiorBegin, W - b.columnReach);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.map + (size_t)y * W;
        const int first = std::max(-R, -y), last = std::min(R, b.height - 1 - y);
        int x = 0;
        for (; x < interiorBegin; ++x)
            out[x] = mapValue<Soften>(gradientAt(b, p, x, y));
        for (; x + 4 <= interiorEnd; x += 4) {
            const uint16_t *s = b.source + ((size_t)y * W + x) * 3;
            const MP_Float4 m = {centreLuminance(s, p), centreLuminance(s + 3, p), centreLuminance(s + 6, p),
                                 centreLuminance(s + 9, p)};
            MP_Float4 sx{}, sy{}, wx{}, wy{};
            for (int dy = first; dy <= last; ++dy) {
                const int h = b.halfWidth[kCentre + dy];
                const float *row = b.luminancePlane + (size_t)(y + dy) * W + x;
                const float t1y = b.T1[kCentre + dy];
                for (int dx = -h; dx <= h; ++dx) {
                    // Lane l holds pixel x + l, so one load at row + dx fetches the neighbour at
                    // the same offset for all four pixels.
                    const MP_Float4 d = m - loadFloat4(row + dx);
                    sy += d * t1y;
                    sx += d * b.T1[kCentre + dx];
                    wx += b.T2[kCentre + dx];
                }
                // No clipping occurs in the interior, so a row has all 2h + 1 samples, the same
                // count gradientAt would find.
                wy += (float)(2 * h + 1) * b.T2[kCentre + dy];
            }
            for (int l = 0; l < 4; ++l)
                out[x + l] = mapValue<Soften>(gradientOf(sx[l], sy[l], wx[l], wy[l]));
        }
        for (; x < W; ++x)
            out[x] = mapValue<Soften>(gradientAt(b, p, x, y));
    }
}

// R = max(1, trunc(p[0][0] * 50 * preview scale * unit multiplier)),
// limited to the radius tables and the width table (NaN to 1).
int gradientRadius(const MP_Params &params)
{
    const float raw = params.p[0][0] * 50.0f * params.previewscalingfactor * params.unit_kernel_multiplier;
    // The limits are tested on the float, before the cast, since converting a NaN or a value too
    // large for int is undefined. NaN fails both comparisons and gives 0, which the next line
    // raises to 1.
    const int r = raw >= (float)MP_MAX_WINDOW_RADIUS ? MP_MAX_WINDOW_RADIUS : (raw > 0.0f ? (int)raw : 0);
    return std::max(1, r);
}

// The local contrast's radius in the pair's stage: 50 preview pixels,
// limited to the width table.
int contrastRadius(const MP_Params &params)
{
    const float raw = params.previewscalingfactor * 50.0f * params.unit_kernel_multiplier;
    const int r = raw >= (float)MP_MAX_WINDOW_RADIUS ? MP_MAX_WINDOW_RADIUS : (raw > 0.0f ? (int)raw : 0);
    return std::max(1, r);
}
} // namespace

void MP_JobGradientMap(MP_Job job)
{
    mapRows<false>(job);
}

void MP_calcPixelGradientSoften_Map(MP_Job job)
{
    mapRows<true>(job);
}

// Example: map 32768 and strength 0.5 give k = (8192 * 8192) >> 14 = 4096, a quarter; source 40000
// and effect 20000 then give 35000. With strength at most 1, products stay below 2^31, and k peaks
// at 16383, so the source keeps at least 1/16384 of the weight.
void MP_JobGradientMixRows(MP_Job job)
{
    const SGradientHDBlock &b = job.blockAs<SGradientHDBlock>();
    const int ks = (int)(b.strength * 16384.0f);
    const size_t first = (size_t)job.y_begin * b.width, end = (size_t)job.y_end * b.width;
    const uint16_t *src = b.source;
    const uint16_t *eff = b.effect;
    uint16_t *dst = b.target;
    for (size_t i = first; i < end; ++i) {
        const int k = ((b.map[i] >> 2) * ks) >> 14;
        for (int c = 0; c < 3; ++c)
            dst[3 * i + c] = (uint16_t)((src[3 * i + c] * (16384 - k) + eff[3 * i + c] * k) >> 14);
    }
}

void MP_JobGradientMixRowsBlend(MP_Job job)
{
    const SGradientHDBlock &b = job.blockAs<SGradientHDBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t i = (size_t)y * b.width + x;
            const uint16_t *s = b.source + 3 * i;
            const uint16_t *e = b.effect + 3 * i;
            const float o[3] = {s[0] * kGradientHDUnit, s[1] * kGradientHDUnit, s[2] * kGradientHDUnit};
            const float g = MP_OpGeometryOpacity(x, y, kGradientHDGeometryRow, b, p);
            // Outside the geometry the target still has to be written, because nothing else fills
            // the destination there.
            if (g <= 0.0f) {
                MP_OpWriteBase(o, b.target + 3 * i);
                continue;
            }
            // Only the map and the strength set this weight; the geometry opacity g is passed on
            // separately to MP_OpBlendEffect.
            const float w = (float)b.map[i] * kGradientHDUnit * b.strength;
            float colour[3];
            for (int c = 0; c < 3; ++c)
                colour[c] = (1.0f - w) * o[c] + w * ((float)e[c] * kGradientHDUnit);
            MP_OpBlendEffect(o, colour, g, b, b.target + 3 * i);
        }
    }
}

void MP_runGradientMapStage(bool soften, SGradientHDBlock &b, MP_Params *params)
{
    const float contours = MP_OpSliderFraction(*params, 1);
    // The two modes run the slider in opposite directions. Sharpen at 0 has e = 0.75 and an
    // exponent of 2.251, at 1 an exponent of 0.001; soften has these swapped, and at 0.5 both give
    // 0.5635. The added 0.001 keeps the exponent above zero.
    const float e = 0.75f * (soften ? contours : 1.0f - contours);
    b.powerExponent = 4.0f * (e * e) + 0.001f;
    b.radius = gradientRadius(*params);
    b.strength = MP_OpSliderFraction(*params, 2);
    MP_runGradientMapPasses(b, params, soften ? MP_calcPixelGradientSoften_Map : MP_JobGradientMap, 1);
}

// The steps depend on each other: the map workers read the power table, the luminance plane (also
// in rows outside their own band), T1, T2 and the half-widths, so their passes come last.
SOpBands MP_runGradientMapPasses(SGradientHDBlock &b, MP_Params *params, MP_JobWorker mapWorker, int reportEvery)
{
    MP_Job job;
    job.params = params;
    job.block = &b;

    // Power table, float luminance plane, radius tables. The tables cover
    // every offset a row may reach (a row's half-width can exceed R).
    SOpBands work = MP_OpRunLutJobs(MP_JobPowerLut, job, MP_OpLutJobCount(false));
    MP_OpJoinBands(work, MP_OpRunOnePass(MP_JobLuminancePlaneFloat, job, b.height));
    const float R = (float)b.radius;
    for (int i = -MP_MAX_WINDOW_RADIUS; i <= MP_MAX_WINDOW_RADIUS; ++i) {
        const float t = R / (float)(std::abs(i) + 1);
        // Opposite signs on the two sides turn the sum into a difference across the pixel, and
        // weights fall with distance: R = 10 gives 5 at offset 1, -5 at -1 and 2 at 4.
        b.T1[kCentre + i] = i > 0 ? t : (i < 0 ? -t : 0.0f);
        b.T2[kCentre + i] = i == 0 ? 0.0f : t;
    }
    b.columnReach = MP_calcWindowHalfWidths(*params, b.radius, b.halfWidth);
    MP_OpJoinBands(work, MP_OpRunPasses(mapWorker, job, b.height, MP_OpRowPassCount(b.height), reportEvery));
    return work;
}

void MP_runGradientMixStage(SGradientHDBlock &b, const MP_Params *params)
{
    // Has to come before MP_OpNeedsBlend, which is given the block this call fills.
    MP_OpReadCombo(b, *params, MP_GRADIENTHD_LAYER_ROW);
    MP_Job job;
    job.params = params;
    job.block = &b;
    const MP_JobWorker mix = MP_OpNeedsBlend(b, *params) ? MP_JobGradientMixRowsBlend : MP_JobGradientMixRows;
    MP_OpRunPasses(mix, job, b.height, MP_OpRowPassCount(b.height), MP_OP_NO_PROGRESS);
}

int MP_runGradientHD(bool soften, int width, int height, uint16_t *source, uint16_t *destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    // Both factors are widened first so that the product cannot overflow int.
    const size_t pixels = (size_t)width * (size_t)height;

    // 1. Buffers: the float plane of the map stage, the map, the local
    // contrast image.
    MP_WorkBlock planeBlock, mapBlock, effectBlock;
    // The effect image takes 6 bytes a pixel: three 16-bit channels.
    if (!planeBlock.acquire(pixels * sizeof(float)) || !mapBlock.acquire(pixels * sizeof(uint16_t)) ||
        !effectBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;

    // 2. The caller's record, restored after the local-contrast stage.
    const MP_Params saved = *params;

    // 3.-8. The map in the first half of the progress range.
    SGradientHDBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.luminancePlane = planeBlock.as<float>();
    b.map = mapBlock.as<uint16_t>();
    b.effect = effectBlock.as<uint16_t>();
    // Starting from offset 0 and scale 1, the map reports within 0..0.5; the offset then moves to
    // 0.5 with the scale still 0.5, leaving 0.5..1 for the local contrast.
    MP_ProgressScale = MP_ProgressScale * 0.5f;
    MP_runGradientMapStage(soften, b, params);
    MP_ProgressOffset = MP_ProgressOffset + MP_ProgressScale;
    // b.luminancePlane must not be read from here on; the mix needs only the source, the effect
    // and the map.
    planeBlock.release();

    // 9. Local contrast at its strongest, over the whole image, with the
    // pair's mask curve; it reports in the second half.
    params->p[0][0] = 0.1f;
    MP_calcKernelWidths(contrastRadius(*params), params);
    params->p[1][0] = soften ? 0.0f : 1.0f;
    // Read from the saved copy, so the curve is the caller's whichever rows of params have been
    // overwritten by now.
    std::copy(saved.p[kGradientHDCurveRow], saved.p[kGradientHDCurveRow] + MP_MAX_PARAMETERSETS, params->p[kContrastCurveRow]);
    params->p[kContrastLayerRow][0] = 0.0f;
    params->p[kContrastLayerRow][1] = 100.0f;
    // The caller's layer and geometry rows take effect in the mix stage; leaving them active here
    // would apply them twice.
    std::fill(params->p[kContrastGeometryRow], params->p[kContrastGeometryRow] + MP_MAX_PARAMETERSETS, 0.0f);
    const int contrast = MP_calcPixelLocalContrast(width, height, source, b.effect, sourceBytesPerPixel,
                                                   destinationBytesPerPixel, params);

    // 10. The caller's record back; a failed stage leaves the effect image
    // undefined, so nothing is mixed.
    *params = saved;
    // The record is restored before this test, so a failing run also hands the caller its own
    // values back. Any failure code is reported as MP_OUTOFMEMORY.
    if (contrast != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Must follow the restore, which would otherwise overwrite the prepared sets, and precede the
    // mix, which reads them for each pixel's opacity.
    if (MP_prepareGeometrySets(width, height, kGradientHDGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 11. The mix, straight into the destination.
    MP_runGradientMixStage(b, params);
    return MP_SUCCESS;
}
