// Building the brush stamp: the settings, the edge attenuation table, the
// image window with its pre-blur and edge map, then the shape (region growing
// or rays, MP_BrushShapes.cpp) and the softening blur.
#include "engine/masks/MP_BrushStamp.h"
#include "engine/masks/MP_BrushWorkspace.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/blur/MP_BoxBlurRGB16Stream.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

uint16_t MP_BrushStamp[MP_BRUSH_CELLS];
SBrushWorkspace MP_BrushWorkspace;

namespace
{
constexpr int BrushStampC = MP_BRUSH_CENTRE;
constexpr int BrushStampN = MP_BRUSH_WINDOW;

// The edge exponent the attenuation table holds (none before the first call).
float g_attenuationExponent = -1.0f;
int g_attenuationBuilds = 0;

struct SStampBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    int width = 0, height = 0;
    int x = 0, y = 0;        // brush position
    int edgeRadius = 1;      // Re
    float exponent = 0.0f;   // f
    // Window rows [rawFirst, rawEnd) go to the temporary image, which the
    // pre-blur reads into the window.
    int rawFirst = 0, rawEnd = 0;
};

float unitFraction(float v)
{
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; // NaN counts as 0
}

// A[i] for entries [y_begin, y_end): edges drain energy more steeply the
// stronger the edge detection.
void attenuationEntries(MP_Job job)
{
    const float f = job.blockAs<SStampBlock>().exponent;
    const float power = 1.0f - 0.25f * f;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float a = f * 65535.0f * std::pow((float)i * 1.5259022e-05f, power);
        MP_BrushWorkspace.attenuation[i] = (uint16_t)(int)std::min(65535.0f, a);
    }
}

// Window rows [y_begin, y_end): the image around the brush, border pixels
// repeated beyond the image. The columns inside the image are one copy; only
// those beyond its sides repeat a border pixel. Rows the pre-blur reads from
// the temporary image go there, at the same place.
void windowRows(MP_Job job)
{
    const SStampBlock &b = job.blockAs<SStampBlock>();
    // Window columns [inside0, inside1) lie over image columns.
    const int64_t left = (int64_t)b.x - BrushStampC;
    const int inside0 = (int)std::clamp<int64_t>(-left, 0, BrushStampN);
    const int inside1 = (int)std::clamp<int64_t>((int64_t)b.width - left, inside0, BrushStampN);
    for (int r = job.y_begin; r < job.y_end; ++r) {
        const int64_t iy = std::clamp<int64_t>((int64_t)b.y + r - BrushStampC, 0, b.height - 1);
        const uint16_t *row = b.image + (size_t)iy * b.width * 3;
        uint16_t *out = (r >= b.rawFirst && r < b.rawEnd ? MP_BrushWorkspace.temporary : MP_BrushWorkspace.window) +
                        (size_t)r * BrushStampN * 3;
        const auto repeat = [&](int c0, int c1, const uint16_t *pixel) {
            for (int c = c0; c < c1; ++c) {
                out[3 * c] = pixel[0];
                out[3 * c + 1] = pixel[1];
                out[3 * c + 2] = pixel[2];
            }
        };
        repeat(0, inside0, row);
        if (inside1 > inside0)
            std::memcpy(out + 3 * inside0, row + 3 * (left + inside0),
                        (size_t)(inside1 - inside0) * 3 * sizeof(uint16_t));
        repeat(inside1, BrushStampN, row + (size_t)(b.width - 1) * 3);
    }
}

// Edge rows [y_begin, y_end): inside the circle of radius Re the largest
// channel difference to the 12 cells within city-block distance 2; outside
// it 65535, so nothing grows or travels there.
//
// A row is worked on as a flat run of samples (three per cell): first every
// sample's largest difference to the same channel of the 12 neighbours, which
// are fixed sample offsets in the five rows, many samples side by side; then
// each cell takes the largest of its three samples. Differences and maxima
// are exact integers, so the lane width cannot change a value.
typedef uint16_t StampWords8 __attribute__((vector_size(16)));
typedef uint16_t StampWords16 __attribute__((vector_size(32)));

// The five rows n - 2 .. n + 2 (clamped into the window).
struct SStampEdgeRows
{
    const uint16_t *r2u, *r1u, *r0, *r1d, *r2d;
};

// Samples [j, end) of the row as far as whole vectors reach; returns where it stopped.
template <class V>
__attribute__((always_inline)) inline int stampEdgeSamples(const SStampEdgeRows &r, int j, int end, uint16_t *d)
{
    constexpr int L = sizeof(V) / sizeof(uint16_t);
    for (; j + L <= end; j += L) {
        const uint16_t *const neighbours[12] = {r.r2u + j,     r.r1u + j - 3, r.r1u + j,     r.r1u + j + 3,
                                                r.r0 + j - 6,  r.r0 + j - 3,  r.r0 + j + 3,  r.r0 + j + 6,
                                                r.r1d + j - 3, r.r1d + j,     r.r1d + j + 3, r.r2d + j};
        V p, m = V{};
        std::memcpy(&p, r.r0 + j, sizeof p);
        for (const uint16_t *q : neighbours) {
            V n;
            std::memcpy(&n, q, sizeof n);
            const V difference = n > p ? n - p : p - n;
            m = difference > m ? difference : m;
        }
        std::memcpy(d + j, &m, sizeof m);
    }
    return j;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) int stampEdgeSamplesAvx2(const SStampEdgeRows &r, int j, int end, uint16_t *d)
{
    return stampEdgeSamples<StampWords16>(r, j, end, d);
}
#endif

void edgeRowsBrushStamp(MP_Job job)
{
    MP_BrushEdgeRows(job.y_begin, job.y_end, job.blockAs<SStampBlock>().edgeRadius);
}
} // namespace

void MP_BrushEdgeRows(int first, int end, int edgeRadius)
{
    const int Re = edgeRadius;
    const uint16_t *win = MP_BrushWorkspace.window;
    uint16_t samples[BrushStampN * 3];
    for (int n = first; n < end; ++n) {
        const int dy = std::abs(n - BrushStampC);
        const int w = dy <= Re ? (int)std::sqrt((float)(Re * Re - dy * dy)) : 0;
        uint16_t *out = MP_BrushWorkspace.edges + (size_t)n * BrushStampN;
        std::fill(out, out + (BrushStampC - w), (uint16_t)65535);
        std::fill(out + (BrushStampC + w), out + BrushStampN, (uint16_t)65535);
        if (w == 0)
            continue;
        const auto row = [&](int r) { return win + (size_t)std::clamp(r, 0, BrushStampN - 1) * BrushStampN * 3; };
        const SStampEdgeRows rows{row(n - 2), row(n - 1), row(n), row(n + 1), row(n + 2)};
        // Re <= 704, so the columns c - 2 .. c + 2 always lie in the window.
        const int first = 3 * (BrushStampC - w), end = 3 * (BrushStampC + w);
        int j = first;
#if defined(__x86_64__)
        if (MP_UseAvx2())
            j = stampEdgeSamplesAvx2(rows, j, end, samples);
#endif
        j = stampEdgeSamples<StampWords8>(rows, j, end, samples);
        for (; j < end; ++j) {
            const int p = rows.r0[j];
            const int neighbours[12] = {rows.r2u[j],     rows.r1u[j - 3], rows.r1u[j],     rows.r1u[j + 3],
                                        rows.r0[j - 6],  rows.r0[j - 3],  rows.r0[j + 3],  rows.r0[j + 6],
                                        rows.r1d[j - 3], rows.r1d[j],     rows.r1d[j + 3], rows.r2d[j]};
            int strongest = 0;
            for (int q : neighbours)
                strongest = std::max(strongest, std::abs(q - p));
            samples[j] = (uint16_t)strongest;
        }
        for (int c = BrushStampC - w; c < BrushStampC + w; ++c)
            out[c] = std::max(std::max(samples[3 * c], samples[3 * c + 1]), samples[3 * c + 2]);
    }
}

void MP_UI_CreateBrushStamp(int type, int x, int y, int width, int height, const uint16_t *image, float size,
                            float opacity, float edgeDetection, float softness)
{
    if (!image || width <= 0 || height <= 0)
        return;
    MP_EngineOperationScope scope(0);
    // 1. Radius, edge exponent and threshold. The window holds no brush
    // larger than size 1, and a fraction outside [0, 1] has no meaning.
    const float s = unitFraction(size), o = unitFraction(opacity), e = unitFraction(edgeDetection);
    const float h = unitFraction(softness);
    SBrushShape shape;
    shape.R = std::max(1, (int)(s * 705.0f));
    shape.Q = std::max(1, shape.R * shape.R);
    shape.opacity = o;
    const float f = e < 0.001f ? 0.0f : std::pow(e, 0.166f);
    shape.T = f < 0.001f ? 65536 : (int)((1.0f - f) * 16384.0f + (1.0f - 0.99f * f) * 2048.0f);

    SStampBlock b;
    b.image = image;
    b.width = width;
    b.height = height;
    b.x = x;
    b.y = y;
    b.edgeRadius = std::max(1, (int)(s * 704.0f));
    b.exponent = f;
    MP_Job job;
    job.block = &b;

    // 2. The attenuation table, only when the edge setting changed.
    if (f != g_attenuationExponent) {
        g_attenuationExponent = f;
        MP_RunBandsDefault(attenuationEntries, job, 65536);
        ++g_attenuationBuilds;
    }

    // 3. and 4. The window, blurred a little over the rows the brush reaches
    // so that noise does not count as edges. Those rows are copied into the
    // temporary image and blurred from there into the window: blurred in
    // place on several threads, they would first be copied once more, as
    // the chunks of the blur read rows their neighbours write.
    const int g = std::min(BrushStampC, BrushStampC + 2 - shape.R);
    const int blurRows = BrushStampN - 2 * g;
    const int threads = MP_UI_GetThreadCount();
    const bool streamed = blurRows > 0 && MP_BoxStreamRGB16Fits(4, 1, BrushStampN, blurRows, threads);
    if (streamed) {
        b.rawFirst = g;
        b.rawEnd = g + blurRows;
    }
    MP_RunRowChunksDefault(windowRows, job, BrushStampN);
    if (blurRows > 0) {
        uint16_t *rows = MP_BrushWorkspace.window + (size_t)g * BrushStampN * 3;
        if (!streamed) {
            MP_MT_BlurRGB16Temp(4, 1, BrushStampN, blurRows, rows, rows, 6, 6, MP_BrushWorkspace.temporary);
        } else {
            const uint16_t *raw = MP_BrushWorkspace.temporary + (size_t)g * BrushStampN * 3;
            // Without its work buffers the blur writes nothing: the window
            // then holds the image unblurred, as an in-place blur leaves it.
            if (MP_BoxStreamRGB16(4, 1, BrushStampN, blurRows, raw, rows, nullptr, threads) != MP_SUCCESS)
                std::memcpy(rows, raw, (size_t)blurRows * BrushStampN * 3 * sizeof(uint16_t));
        }
    }

    // 5. to 7. The edge map and the shape. Region growing starts on the rows
    // around the centre while the rest of the edge map is still being made.
    // A shape that is softened goes to a plane of the temporary image (its
    // second third; the blur may take the first) and is blurred from there
    // into the stamp: blurred in place on several threads, it would first be
    // copied once more.
    const int blur = (int)(std::pow(h, 1.5f) * (float)shape.R * 0.1f);
    if (blur >= 1 && (type == 1 || type == 2))
        shape.stamp = MP_BrushWorkspace.temporary + MP_BRUSH_CELLS;
    if (type == 2) {
        MP_GrowBrushRegionOverEdges(shape, b.edgeRadius);
    } else {
        MP_RunRowChunksDefault(edgeRowsBrushStamp, job, BrushStampN);
        if (type == 1)
            MP_CastBrushRays(shape);
    }

    // 8. Softening. Without its work buffers the blur writes nothing, and
    // the stamp takes the shape unsoftened.
    if (blur >= 1 &&
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(blur, blur == 1 ? 1 : 2, BrushStampN, BrushStampN, shape.stamp,
                                                    MP_BrushStamp, 2, 2, MP_BrushWorkspace.temporary) != MP_SUCCESS &&
        shape.stamp != MP_BrushStamp)
        std::memcpy(MP_BrushStamp, shape.stamp, sizeof MP_BrushStamp);
}

uint16_t *MP_UI_GetBrushStamp()
{
    return MP_BrushStamp;
}

float MP_UI_ScaleToImageSize(float value, int width, int height)
{
    const float megapixels = (float)((int64_t)width * height) / 24000000.0f;
    return value * std::clamp(std::sqrt(megapixels), 0.0f, 1.0f);
}

int MP_GetBrushAttenuationBuilds()
{
    return g_attenuationBuilds;
}

const uint16_t *MP_GetBrushWindowCopy()
{
    return MP_BrushWorkspace.window;
}
