// Time of day: the hour of row 0 picks a colour temperature and a brightness
// curve from the hour tables; the image is first put on a base curve set by
// its mean luminance, shifted by the temperature, brightened or darkened, and
// the change weighed per pixel by the masking curve of row 1. Rows: 2 layer
// combo, 3 geometry sets. Works in 14-bit fixed point on three 65536-entry
// tables filled in table jobs before the rows.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <cmath>
#include <cstdint>

void MP_calcPixelDaytime_Lut(MP_Job job);
void MP_calcPixelDaytime_Rows(MP_Job job);
void MP_calcPixelDaytime_RowsBlend(MP_Job job);

namespace
{
constexpr int kSplineRow = MP_DAYTIME_SPLINE_ROW;
constexpr int kDaytimeComboRow = 2;
constexpr int kDaytimeGeometryRow = MP_DAYTIME_GEOMETRY_ROW;
constexpr int kTableSize = 65536;

// Temperature position and brightness per full hour 0 .. 24.
constexpr float kDaytimeTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};
constexpr float kBrightness[25] = {0.0f, 0.08f, 0.15f, 0.3f, 0.55f, 0.7f, 0.8f, 0.86f, 0.92f,
                                   0.95f, 0.98f, 1.01f, 1.0f, 0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                   0.7f, 0.55f, 0.3f, 0.15f, 0.08f, 0.0f, 0.0f};

// The masking weights (0 .. 32767) and the brightness curve (0 .. 65535); the
// base curve goes into MP_SharedLut. Refilled by every call; the engine runs
// one operation at a time.
int32_t gMask[kTableSize];
int32_t gBrightness[kTableSize];

struct DaytimeBlock : MP_OpBlock
{
    float factor[3] = {1.0f, 1.0f, 1.0f}; // colour temperature factors
    float k = 1.0f;                       // base curve exponent
    float g = 1.0f;                       // brightness exponent
};

// The fixed-point result of one pixel into `out` (three 16-bit values).
struct SFixed
{
    int a[3];
    int mean;
    int w[3];
};

SFixed fixedOf(const DaytimeBlock &b, const MP_Params &p)
{
    SFixed f;
    for (int c = 0; c < 3; ++c)
        f.a[c] = (int)(b.factor[c] * 16384.0f);
    f.mean = (int)((b.factor[1] + b.factor[0] + b.factor[2]) / 3.0f * 16384.0f);
    f.w[0] = MP_OpFixedWeight(p.lumr, 16384.0f);
    f.w[1] = MP_OpFixedWeight(p.lumg, 16384.0f);
    f.w[2] = MP_OpFixedWeight(p.lumb, 16384.0f);
    return f;
}

inline void pixel(const SFixed &f, const uint16_t *in, int *out)
{
    int64_t base[3];
    for (int c = 0; c < 3; ++c)
        base[c] = (int64_t)MP_SharedLut[in[c]];
    const int64_t y = (f.w[0] * base[0] + f.w[1] * base[1] + f.w[2] * base[2]) >> 14;
    const int64_t w = gMask[MP_OpLutIndex((int)y)];
    for (int c = 0; c < 3; ++c) {
        int64_t s = ((int64_t)(f.mean - f.a[c] + 16384) * base[c]) >> 14;
        s = s < 0 ? 0 : (s > 65535 ? 65535 : s);
        out[c] = (int)((gBrightness[s] * w + (32767 - w) * base[c]) >> 15);
    }
}

// A position on the tables for a record value: NaN and values out of 0..1
// would index outside them.
float limitedUnit(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}
} // namespace

void MP_calcPixelDaytime_Lut(MP_Job job)
{
    const DaytimeBlock &b = *static_cast<const DaytimeBlock *>(job.block);
    const float *m = job.params->p[kSplineRow];
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i / 65535.0f;
        // Six equal points return their value unclamped: limited here.
        const float mask = limitedUnit(MP_cubicSpline(x, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                                                      m[7], m[9], m[11], 1));
        gMask[i] = (int32_t)(mask * 32767.0f);
        gBrightness[i] = (int32_t)(std::pow(x, b.g) * 65535.0f);
        MP_SharedLut[i] = std::pow(x, b.k) * 65535.0f;
    }
}

void MP_calcPixelDaytime_Rows(MP_Job job)
{
    const DaytimeBlock &b = *static_cast<const DaytimeBlock *>(job.block);
    const SFixed f = fixedOf(b, *job.params);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            int r[3];
            pixel(f, in + x * 3, r);
            out[x * 3] = (uint16_t)r[0];
            out[x * 3 + 1] = (uint16_t)r[1];
            out[x * 3 + 2] = (uint16_t)r[2];
        }
    }
}

void MP_calcPixelDaytime_RowsBlend(MP_Job job)
{
    const DaytimeBlock &b = *static_cast<const DaytimeBlock *>(job.block);
    const MP_Params &p = *job.params;
    const SFixed f = fixedOf(b, p);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float base[3];
            MP_OpReadExact(in + x * 3, base);
            const float g = MP_OpGeometryOpacity(x, y, kDaytimeGeometryRow, b, p);
            if (g <= 0.0f) {
                MP_OpWriteBase(base, out + x * 3);
                continue;
            }
            int r[3];
            pixel(f, in + x * 3, r);
            const float effect[3] = {(float)r[0] / 65535.0f, (float)r[1] / 65535.0f, (float)r[2] / 65535.0f};
            MP_OpBlendEffect(base, effect, g, b, out + x * 3);
        }
    }
}

int MP_calcPixelDaytime(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    DaytimeBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;

    // The hour, kept below 24 so that hour i + 1 exists.
    const float hour = MP_OpSliderFraction(p, 0) * 24.0f * 0.9999f;
    const int i = (int)hour;
    const float f = hour - (float)i;
    const float light = f * kBrightness[i + 1] + (1.0f - f) * kBrightness[i];
    b.g = (1.0f - 0.5f * light) * 1.99f + 0.005f;
    if (b.g >= 1.0f)
        b.g = b.g * b.g;
    const float position = f * kDaytimeTemperature[i + 1] + (1.0f - f) * kDaytimeTemperature[i];
    MP_ColorTemperatureToRGB(position * 15500.0f + 1000.0f, &b.factor[0], &b.factor[1], &b.factor[2]);

    if (MP_prepareGeometrySets(width, height, kDaytimeGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const float mean = limitedUnit(MP_UI_GetAverageLuminance((float)width, (float)height, source));
    b.k = (mean - 0.5f) * 1.7f + 1.0f;
    MP_OpReadCombo(b, p, kDaytimeComboRow);

    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunLutJobs(MP_calcPixelDaytime_Lut, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelDaytime_RowsBlend : MP_calcPixelDaytime_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 8);
    return MP_SUCCESS;
}
