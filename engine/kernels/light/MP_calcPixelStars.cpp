// Night sky stars: scatters twinkling bluish, white and reddish stars into a
// star image and lays it into the sky above the horizon (row 3, its height),
// strongest near the top, where the pixel is dark and its colour near the sky
// colour (row 4). Rows: 0 density, 1 star size, 2 sky sharpness (how closely
// the colour must match), 5 layer combo, 6 geometry sets. The star positions
// are fixed; their size follows the animation time.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kStarsGeometryRow = MP_STARS_GEOMETRY_ROW;
constexpr int kStarsComboRow = 5;
constexpr int kMaxStars = 10000;
constexpr float kTwoPi = 6.28318530718f;

struct StarsBlock : MP_OpBlock
{
    const uint16_t *stars = nullptr; // RGB16 star image, valid above the horizon
    float stop = 0.0f;               // horizon row as a float; rows above it are sky
    float sky[3] = {0.0f, 0.0f, 0.0f}; // normalised sky colour
};

struct Star
{
    float phase; // radians
    float speed; // 0..1
};

// The horizon's height as a fraction: NaN reads as 0, and far outside the
// picture it is limited so that the row counts stay defined.
float horizonFraction(float v)
{
    if (!(v == v))
        return 0.0f;
    return v < -1.0f ? -1.0f : (v > 2.0f ? 2.0f : v);
}

void normalise(float *v)
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int c = 0; c < 3; ++c)
        v[c] /= length;
}

// The sky pixel with its star light: weight J = (stop - i) / stop * curve(s)
// * (1 - Y^2), s the similarity of the pixel's colour direction to the sky's,
// Y its luminance; result (1 - J) * source + J * star, channels 0..1.
void skyPixel(const StarsBlock &b, const MP_Params &p, const uint16_t *in, const uint16_t *star, float rowWeight,
              float *result)
{
    float source[3];
    MP_OpReadExact(in, source);
    float direction[3] = {source[0] + 0.001f, source[1] + 0.001f, source[2] + 0.001f};
    normalise(direction);
    const float similarity = 1.0f - (std::fabs(b.sky[0] - direction[0]) + std::fabs(b.sky[1] - direction[1]) +
                                     std::fabs(b.sky[2] - direction[2])) *
                                        0.33333f;
    const float Y = p.lumr * source[0] + p.lumg * source[1] + p.lumb * source[2];
    const float J = rowWeight * MP_CurveLut[MP_OpLutIndexOf(similarity)] * (1.0f - Y * Y);
    for (int c = 0; c < 3; ++c)
        result[c] = (1.0f - J) * source[c] + J * ((float)star[c] / 65535.0f);
}

void MP_calcPixelStars_Rows(MP_Job job)
{
    const StarsBlock &b = job.blockAs<StarsBlock>();
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * rowValues;
        if ((float)y >= b.stop) {
            if (b.source != b.target)
                std::memcpy(b.target + row, b.source + row, rowValues * sizeof(uint16_t));
            continue;
        }
        const float rowWeight = (b.stop - (float)y) / b.stop;
        for (int x = 0; x < b.width; ++x) {
            float result[3];
            skyPixel(b, *job.params, b.source + row + 3 * x, b.stars + row + 3 * x, rowWeight, result);
            for (int c = 0; c < 3; ++c)
                b.target[row + 3 * x + c] = MP_OpToSample(result[c]);
        }
    }
}

void MP_calcPixelStars_RowsBlend(MP_Job job)
{
    const StarsBlock &b = job.blockAs<StarsBlock>();
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * rowValues;
        const bool sky = (float)y < b.stop;
        const float rowWeight = sky ? (b.stop - (float)y) / b.stop : 0.0f;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * x;
            float effect[3];
            // Below the horizon the effect is the source itself, still laid
            // over it by the layer method.
            if (sky)
                skyPixel(b, *job.params, in, b.stars + row + 3 * x, rowWeight, effect);
            else
                MP_OpReadExact(in, effect);
            MP_OpBlendPixel(in, effect, x, y, kStarsGeometryRow, b, *job.params, b.target + row + 3 * x);
        }
    }
}

int wrapStars(int v, int size)
{
    const int m = v % size;
    return m < 0 ? m + size : m;
}

// One star: a soft disc (1 - d / R)^3 of the peak colour, kept where brighter
// than what is there, wrapped around both image edges. Rows at or below
// `rows` are never read and are left alone.
void drawStar(uint16_t *image, int width, int height, int rows, int cx, int cy, float subX, float subY, float R,
              const float *peak)
{
    const int K = (int)(R + 1.0f);
    const float R2 = R * R;
    for (int dy = -K; dy < K; ++dy) {
        const int ty = wrapStars(cy + dy, height);
        if (ty >= rows)
            continue;
        uint16_t *row = image + (size_t)ty * width * 3;
        const float fy = (float)dy + subY;
        for (int dx = -K; dx < K; ++dx) {
            const float fx = (float)dx + subX;
            const float d2 = fx * fx + fy * fy;
            if (!(d2 < R2))
                continue;
            const float t = 1.0f - std::sqrt(d2) / R;
            const float w = t * t * t;
            uint16_t *p = row + (size_t)wrapStars(cx + dx, width) * 3;
            for (int c = 0; c < 3; ++c) {
                const int v = (int)(w * peak[c]);
                if (v > p[c])
                    p[c] = (uint16_t)v;
            }
        }
    }
}

float fraction15Stars(int r)
{
    return (float)(r & 0x7fff) / 32767.0f;
}

// Steps 4 to 6: the star table from the first seed, the star image from the
// second, on the calling thread (one random sequence).
void drawStars(Star *table, int count, uint16_t *image, int width, int height, int rows, float size, float anim)
{
    MP_SetRandomSeed(0x56781234);
    for (int j = 0; j < count; ++j) {
        table[j].phase = fraction15Stars(MP_Random()) * 3.14159265f * 2.0f;
        table[j].speed = fraction15Stars(MP_Random());
    }
    std::memset(image, 0, (size_t)rows * width * 3 * sizeof(uint16_t));
    MP_SetRandomSeed(0x12345678);
    for (int j = 0; j < count; ++j) {
        const float xFraction = fraction15Stars(MP_Random());
        const float yFraction = fraction15Stars(MP_Random());
        const float subX = fraction15Stars(MP_Random());
        const float subY = fraction15Stars(MP_Random());
        MP_Random(); // drawn and not used, so the sequence stays as it is
        const int r6 = MP_Random();
        const int r7 = MP_Random();
        const float twinkle = (std::sin(anim * table[j].speed * 2.2f + table[j].phase) + 1.0f) * 0.25f + 0.5f;
        const float R = (float)(r6 & 0x3fff) / 16384.0f * size * twinkle * 40.0f + 0.001f;
        // Bluish or reddish stars, white where D comes near 1.
        const float C = (float)(r7 & 0x3fff) / 16383.0f * 2.0f;
        const float D = C < 1.0f ? C : 2.0f - C;
        const float fr = C < 1.0f ? 0.2f : 0.5f;
        const float fb = C < 1.0f ? 0.5f : 0.2f;
        const float E = 1.0f - D;
        const float peak[3] = {std::fmin(65535.0f, (E * fr + D) * 131070.0f),
                               std::fmin(65535.0f, (E * 0.3f + D) * 131070.0f),
                               std::fmin(65535.0f, (E * fb + D) * 131070.0f)};
        drawStar(image, width, height, rows, (int)((float)width * xFraction), (int)((float)height * yFraction), subX,
                 subY, R, peak);
    }
}
} // namespace

int MP_calcStarImage(int width, int height, const MP_Params *params, uint16_t *image)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    MP_WorkBlock table;
    if (!table.acquire(kMaxStars * sizeof(Star)))
        return MP_OUTOFMEMORY;
    const float anim = MP_GetAnimationTime();
    const float size = MP_OpSliderFraction(p, 1) * MP_OpPreviewScale(p);
    const float density = MP_OpSliderFraction(p, 0);
    const float dens2 = density * density;
    const float stop = horizonFraction(p.p[3][1]) * (float)height;
    int count = 0;
    while (count < kMaxStars && (float)count < dens2 * 10000.0f)
        ++count;
    // Every row the workers read as sky (row i with i < stop) is cleared:
    // with a fractional horizon that is one row more than trunc(stop).
    int rows = (int)std::ceil(stop);
    rows = rows < height ? rows : height;
    rows = rows > 1 ? rows : 1;
    drawStars(table.as<Star>(), count, image, width, height, rows, size, anim);
    return MP_SUCCESS;
}

int MP_calcPixelStars(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    // 1. Working values; the sliders limited to their travel, so at most
    // 10000 stars of at most 40 pixels.
    StarsBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.powerExponent = MP_OpSliderFraction(p, 2) * 46.0f + 1.0f;
    const float hy = horizonFraction(p.p[3][1]);
    for (int c = 0; c < 3; ++c)
        b.sky[c] = p.p[4][2 + c] + 0.001f;
    normalise(b.sky);
    MP_OpReadCombo(b, p, kStarsComboRow);
    b.stop = hy * (float)height;

    // 2. The star image (RGB16 whatever the byte count says), held by this
    // call to its end, and the geometry tables.
    MP_WorkBlock image;
    if (!image.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) ||
        MP_prepareGeometrySets(width, height, kStarsGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.stars = image.as<uint16_t>();

    MP_Job job;
    job.params = params;
    job.block = &b;
    // 3. The sky curve.
    SOpBands bands = MP_OpRunLutJobs(MP_JobPowerCurveLut, job, MP_OpLutJobCount(false));
    if (bands.aborted)
        return MP_SUCCESS;

    // 4 to 6. The stars, in the sky rows only.
    if (MP_calcStarImage(width, height, params, image.as<uint16_t>()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 7. The sky rows, plainly or blended; progress every eighth pass.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelStars_RowsBlend : MP_calcPixelStars_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 8);
    return MP_SUCCESS;
}
