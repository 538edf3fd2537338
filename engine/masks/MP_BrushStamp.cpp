// Building the brush stamp: the settings, the edge attenuation table, the
// image window with its pre-blur and edge map, then the shape (region growing
// or rays, MP_BrushShapes.cpp) and the softening blur.
#include "engine/masks/MP_BrushStamp.h"
#include "engine/masks/MP_BrushWorkspace.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

uint16_t MP_BrushStamp[MP_BRUSH_CELLS];
SBrushWorkspace MP_BrushWorkspace;

namespace
{
constexpr int C = MP_BRUSH_CENTRE;
constexpr int N = MP_BRUSH_WINDOW;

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
// repeated beyond the image.
void windowRows(MP_Job job)
{
    const SStampBlock &b = job.blockAs<SStampBlock>();
    for (int r = job.y_begin; r < job.y_end; ++r) {
        const int64_t iy = std::clamp<int64_t>((int64_t)b.y + r - C, 0, b.height - 1);
        const uint16_t *row = b.image + (size_t)iy * b.width * 3;
        uint16_t *out = MP_BrushWorkspace.window + (size_t)r * N * 3;
        for (int c = 0; c < N; ++c) {
            const int64_t ix = std::clamp<int64_t>((int64_t)b.x + c - C, 0, b.width - 1);
            out[3 * c] = row[3 * ix];
            out[3 * c + 1] = row[3 * ix + 1];
            out[3 * c + 2] = row[3 * ix + 2];
        }
    }
}

// Edge rows [y_begin, y_end): inside the circle of radius Re the largest
// channel difference to the 12 cells within city-block distance 2; outside
// it 65535, so nothing grows or travels there.
void edgeRows(MP_Job job)
{
    const SStampBlock &b = job.blockAs<SStampBlock>();
    const int Re = b.edgeRadius;
    const uint16_t *win = MP_BrushWorkspace.window;
    for (int n = job.y_begin; n < job.y_end; ++n) {
        const int dy = std::abs(n - C);
        const int w = dy <= Re ? (int)std::sqrt((float)(Re * Re - dy * dy)) : 0;
        uint16_t *out = MP_BrushWorkspace.edges + (size_t)n * N;
        std::fill(out, out + (C - w), (uint16_t)65535);
        std::fill(out + (C + w), out + N, (uint16_t)65535);
        const auto row = [&](int r) { return win + (size_t)std::clamp(r, 0, N - 1) * N * 3; };
        const uint16_t *r2u = row(n - 2), *r1u = row(n - 1), *r0 = row(n), *r1d = row(n + 1), *r2d = row(n + 2);
        // Re <= 704, so the columns c - 2 .. c + 2 always lie in the window.
        for (int c = C - w; c < C + w; ++c) {
            const uint16_t *p = r0 + 3 * c;
            const uint16_t *neighbours[12] = {r2u + 3 * c,       r1u + 3 * (c - 1), r1u + 3 * c, r1u + 3 * (c + 1),
                                              r0 + 3 * (c - 2),  r0 + 3 * (c - 1),  r0 + 3 * (c + 1),
                                              r0 + 3 * (c + 2),  r1d + 3 * (c - 1), r1d + 3 * c, r1d + 3 * (c + 1),
                                              r2d + 3 * c};
            int strongest = 0;
            for (const uint16_t *q : neighbours)
                for (int k = 0; k < 3; ++k)
                    strongest = std::max(strongest, std::abs((int)q[k] - (int)p[k]));
            out[c] = (uint16_t)strongest;
        }
    }
}
} // namespace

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
    // so that noise does not count as edges.
    MP_RunBandsDefault(windowRows, job, N);
    const int g = std::min(C, C + 2 - shape.R);
    if (N - 2 * g > 0) {
        uint16_t *rows = MP_BrushWorkspace.window + (size_t)g * N * 3;
        MP_MT_BlurRGB16Temp(4, 1, N, N - 2 * g, rows, rows, 6, 6, MP_BrushWorkspace.temporary);
    }

    // 5. The edge map.
    MP_RunBandsDefault(edgeRows, job, N);

    // 6. and 7. The shape.
    if (type == 2)
        MP_GrowBrushRegion(shape);
    else if (type == 1)
        MP_CastBrushRays(shape);

    // 8. Softening.
    const int blur = (int)(std::pow(h, 1.5f) * (float)shape.R * 0.1f);
    if (blur >= 1)
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(blur, blur == 1 ? 1 : 2, N, N, MP_BrushStamp, MP_BrushStamp, 2, 2,
                                                    MP_BrushWorkspace.temporary);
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
