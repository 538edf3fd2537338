// Adaptive sharpness: each pixel is sharpened against the mean colour of two
// short sample lines through it, one along the direction in which a heavily
// box-blurred luminance rises and one across it. The lines grow with the
// local slope of that luminance, so flat regions are sharpened over a single
// pixel and broad ramps over longer lines. A noise weight from the 5 x 5
// luminance deviation, an artefact guard on the luminance change and a
// colour correction towards the source chromaticity follow.
// Rows: 0 radius, 1 strength, 2 smoothing, 3 artefact guard, 4 noise
// reduction, 5 colour correction, 6 layer method and opacity, 7 geometry sets.
//
// The bands write a result image of the work memory, copied into the
// destination at the end, so an in-place call reads only unchanged pixels.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kGradientSharpenGeometryRow = MP_GRADIENT_SHARPEN_GEOMETRY_ROW;
constexpr int kGradientSharpenLayerRow = 6;
constexpr float kGradientSharpenUnit = 1.0f / 65535.0f;
// The window radius of a damaged record is held here: the column sums of a
// window row stay 32-bit, and nothing visible changes beyond it.
constexpr int kGradientSharpenMaxRadius = 8192;
// The sample count of a damaged record's displacement is held here.
constexpr int kMaxSamples = 4096;

struct SGradientSharpenBlock : MP_OpBlock
{
    int radius = 1;
    int half = 1; // window half-width max(1, radius / 2)
    float strength = 0.0f;
    float noisereduction = 0.0f;
    float artefactprotect = 0.0f;
    float colourcorrection = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const uint16_t *lumplane = nullptr;
    const uint16_t *smoothplane = nullptr;
    // Per band: the window rows above and below the pixel's row summed per
    // column, and the prefix sums of (all rows) and (above - below).
    uint8_t *rowSums = nullptr;
    size_t rowSumBytes = 0;
};

size_t rowSumBytes(int width)
{
    return (size_t)width * 2 * sizeof(int32_t) + (size_t)(width + 1) * 2 * sizeof(int64_t);
}

// The column sums of the window rows around row y (rows y0 .. y1): prefix
// sums over the columns of all rows and of (rows above - rows below).
void windowColumns(const SGradientSharpenBlock &b, uint8_t *memory, int y, int y0, int y1, int64_t *&all,
                   int64_t *&signedSum)
{
    const int width = b.width;
    int32_t *up = reinterpret_cast<int32_t *>(memory);
    int32_t *down = up + width;
    all = reinterpret_cast<int64_t *>(down + width);
    signedSum = all + width + 1;
    std::fill(up, up + 2 * width, 0);
    for (int r = y0; r < y; ++r) {
        const uint16_t *row = b.smoothplane + (size_t)r * width;
        for (int x = 0; x < width; ++x)
            up[x] += row[x];
    }
    for (int r = y + 1; r <= y1; ++r) {
        const uint16_t *row = b.smoothplane + (size_t)r * width;
        for (int x = 0; x < width; ++x)
            down[x] += row[x];
    }
    const uint16_t *centre = b.smoothplane + (size_t)y * width;
    all[0] = 0;
    signedSum[0] = 0;
    for (int x = 0; x < width; ++x) {
        all[x + 1] = all[x] + (int64_t)up[x] + down[x] + centre[x];
        signedSum[x + 1] = signedSum[x] + (int64_t)up[x] - down[x];
    }
}

// The effect colour of pixel (x, y) with source colour c (0..1), clamped to
// 0..1, from the window sums of its row.
void effectColour(const SGradientSharpenBlock &b, int x, int y, int y0, int y1, const int64_t *all,
                  const int64_t *signedSum, const float c[3], float out[3])
{
    const int width = b.width;
    const int height = b.height;

    // 1. and 2. The gradient of the smoothed luminance over the window.
    const int x0 = std::max(0, x - b.half);
    const int x1 = std::min(width - 1, x + b.half);
    const int64_t columns = x1 - x0 + 1;
    const int64_t rows = y1 - y0 + 1;
    const int64_t I = b.smoothplane[(size_t)y * width + x];
    const int64_t left = all[x] - all[x0];
    const int64_t right = all[x1 + 1] - all[x + 1];
    const int64_t gx = rows * I * ((x - x0) - (x1 - x)) - left + right;
    const int64_t gy = columns * I * ((y - y0) - (y1 - y)) - (signedSum[x1 + 1] - signedSum[x0]);

    // 3. and 4. The displacement (towards the brighter side) and the samples.
    const float k = 0.0030518044f / (float)(columns * rows) * (float)b.radius * b.strength;
    const float ux = k * (float)gx;
    const float uy = k * (float)gy;
    const float length = sqrtf(sqrtf((2.0f * ux) * (2.0f * ux) + (2.0f * uy) * (2.0f * uy)));
    const int m = length < (float)kMaxSamples ? std::max(1, (int)length) : kMaxSamples;

    // 5. and 6. Two lines through the pixel, along and across, ends included.
    int acc[3] = {0, 0, 0};
    const float sx = 2.0f * ux / (float)m;
    const float sy = 2.0f * uy / (float)m;
    const float fx = (float)x, fy = (float)y;
    for (int i = 0; i <= m; ++i) {
        const float fi = (float)i;
        MP_tex2D16intBilinearAdd(fx - ux + fi * sx, fy - uy + fi * sy, width, height, b.source, acc);
        MP_tex2D16intBilinearAdd(fx - uy + fi * sy, fy + ux - fi * sx, width, height, b.source, acc);
    }
    const float samples = (float)(2 * m + 2);
    float c1[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float mean = (float)acc[ch] / 65535.0f / samples;
        c1[ch] = c[ch] - (mean - c[ch]) * b.strength;
    }

    // 7. Noise weight from the mean deviation in the 5 x 5 window.
    const int L = b.lumplane[(size_t)y * width + x];
    int deviation = 0;
    const int nx0 = std::max(0, x - 2), nx1 = std::min(width - 1, x + 2);
    const int ny0 = std::max(0, y - 2), ny1 = std::min(height - 1, y + 2);
    for (int yy = ny0; yy <= ny1; ++yy) {
        const uint16_t *row = b.lumplane + (size_t)yy * width;
        for (int xx = nx0; xx <= nx1; ++xx)
            deviation += std::abs(L - (int)row[xx]);
    }
    const float D = (float)deviation / (float)((nx1 - nx0 + 1) * (ny1 - ny0 + 1));
    const float n = b.noisereduction;
    const float v = 1.0f - n + n * sqrtf(D / 65535.0f);
    float c2[3];
    for (int ch = 0; ch < 3; ++ch)
        c2[ch] = (1.0f - v) * c[ch] + v * c1[ch];

    // 8. Artefact guard on the change of luminance. A change beyond full
    // scale gives the guard's full hold: the cube of a negative base would
    // turn the guard into its opposite and push the pixel the other way.
    const float dL = b.lumg * c2[1] + b.lumr * c2[0] + b.lumb * c2[2] - (float)L * kGradientSharpenUnit;
    float base = 1.0f - fabsf(dL);
    base = base > 0.0f ? base : 0.0f;
    const float a = b.artefactprotect;
    const float p = (1.0f - a) + a * base * base * base;
    float c3[3];
    for (int ch = 0; ch < 3; ++ch)
        c3[ch] = (1.0f - p) * c[ch] + p * c2[ch];

    // 9. Colour correction: the source chromaticity with the new luminance.
    const float L3 = b.lumg * c3[1] + b.lumr * c3[0] + b.lumb * c3[2];
    float u[3] = {c[0], c[1], c[2]};
    MP_Normalize3(u);
    float Lu = b.lumg * u[1] + b.lumr * u[0] + b.lumb * u[2];
    Lu = Lu > 0.0f ? Lu : 0.001f;
    const float cc = b.colourcorrection;
    for (int ch = 0; ch < 3; ++ch) {
        const float e = (1.0f - cc) * c3[ch] + cc * (L3 / Lu) * u[ch];
        out[ch] = e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;
    }
}

template <bool Blend> void rows(const MP_Job &job)
{
    const SGradientSharpenBlock &b = job.blockAs<SGradientSharpenBlock>();
    const MP_Params &p = *job.params;
    uint8_t *memory = b.rowSums + (size_t)job.band * b.rowSumBytes;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int y0 = std::max(0, y - b.half);
        const int y1 = std::min(b.height - 1, y + b.half);
        int64_t *all = nullptr;
        int64_t *signedSum = nullptr;
        windowColumns(b, memory, y, y0, y1, all, signedSum);
        const size_t row = (size_t)y * b.width;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *s = b.source + 3 * (row + x);
            uint16_t *o = b.target + 3 * (row + x);
            const float c[3] = {s[0] * kGradientSharpenUnit, s[1] * kGradientSharpenUnit, s[2] * kGradientSharpenUnit};
            if (Blend) {
                const float g = MP_OpGeometryOpacity(x, y, kGradientSharpenGeometryRow, b, p);
                if (g <= 0.0f) {
                    MP_OpWriteBase(c, o);
                    continue;
                }
                float e[3];
                effectColour(b, x, y, y0, y1, all, signedSum, c, e);
                MP_OpBlendEffect(c, e, g, b, o);
            } else {
                float e[3];
                effectColour(b, x, y, y0, y1, all, signedSum, c, e);
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = (uint16_t)(int)(e[ch] * 65535.0f);
            }
        }
    }
}

void MP_calcPixelGradientSharpen_Rows(MP_Job job)
{
    rows<false>(job);
}

void MP_calcPixelGradientSharpen_RowsBlend(MP_Job job)
{
    rows<true>(job);
}
} // namespace

int MP_GradientSharpenSmoothRadius(int width, float slider)
{
    const float f = slider > 0.0f ? (slider < 1.0f ? slider : 1.0f) : 0.0f;
    return std::max(3, (int)((float)width * 0.75f * (float)(int)(100.0f * f) / 100.0f));
}

int MP_calcPixelGradientSharpen(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const int threads = MP_UI_GetThreadCount();

    // 1. Work memory before anything is written: the result image and the
    // two planes (10 bytes per pixel), and each band's column sums.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock scratch;
    MP_WorkBlock bandSums;
    if (!scratch.acquire(pixels * 10) || !bandSums.acquire((size_t)threads * rowSumBytes(width)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kGradientSharpenGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const MP_Params &p = *params;
    uint16_t *result = scratch.as<uint16_t>();
    uint16_t *lumplane = result + 3 * pixels;
    uint16_t *smoothplane = lumplane + pixels;

    // 2. The luminance plane and its heavy box blur. A blur that cannot get
    // its temporary plane fails the call: the gradient of an unblurred plane
    // would sharpen along every grain of noise.
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, lumplane, nullptr, params);
    std::memcpy(smoothplane, lumplane, pixels * sizeof(uint16_t));
    if (MP_MT_BlurUnsignedShortBufferKernelSize(MP_GradientSharpenSmoothRadius(width, p.p[2][0]), 3, width, height,
                                                smoothplane, smoothplane, 2, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 3. The block. A damaged record's radius and strength are held where
    // the window and the sample lines stay finite.
    SGradientSharpenBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = result;
    b.lumplane = lumplane;
    b.smoothplane = smoothplane;
    b.radius = 1 + MP_ClampI(MP_TruncToInt(24.0f * p.p[0][0] * p.previewscalingfactor), 0, kGradientSharpenMaxRadius - 1);
    b.half = std::max(1, b.radius / 2);
    const float s = p.p[1][0] > 0.0f ? (p.p[1][0] < 100.0f ? p.p[1][0] : 100.0f) : 0.0f;
    b.strength = 4.0f * sqrtf(s);
    b.artefactprotect = p.p[3][0];
    b.noisereduction = p.p[4][0];
    b.colourcorrection = p.p[5][0];
    b.lumr = p.lumr;
    b.lumg = p.lumg;
    b.lumb = p.lumb;
    b.rowSums = bandSums.as<uint8_t>();
    b.rowSumBytes = rowSumBytes(width);
    MP_OpReadCombo(b, p, kGradientSharpenLayerRow);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 4. Row passes, then the result into the destination; after an abort
    // the destination keeps its input rather than rows never written.
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, p) ? MP_calcPixelGradientSharpen_RowsBlend : MP_calcPixelGradientSharpen_Rows;
    if (MP_OpRunPassesInBands(worker, job, height, MP_OpRowPassCount(height), threads, 1).aborted)
        return MP_SUCCESS;
    MP_MT_CopyRGB16(result, destination, width, height);
    return MP_SUCCESS;
}
