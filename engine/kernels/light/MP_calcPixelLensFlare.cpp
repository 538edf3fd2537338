// Lens flare: a chain of twenty elements (discs, rings and soft spots) on the
// line from the light source through the image centre, each a superellipse
// of the "Form" exponent modulated by angular streaks, added to the source.
// Every pixel reads only its own source position, so the rows write the
// destination directly; a blended run lays it over a copy of the source.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/light/LensLight.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

void MP_calcPixelLensFlare_Rows(MP_Job job);

namespace
{
constexpr int kElements = 20;

struct SElementShape
{
    float t, ar, ag, ab, rf;
    int type;
    float sm;
};

// Position on the axis (0 light source, 1 image centre), amplitudes, radius
// factor, profile and streak modulation of each element.
constexpr SElementShape kShapes[kElements] = {
    {-0.72f, 0.12f, 0.12f, 0.26f, 0.11f, 3, 0.5f}, {-0.55f, 0.12f, 0.28f, 0.16f, 0.04f, 2, 0.2f},
    {-0.3f, 0.16f, 0.15f, 0.1f, 0.15f, 1, 0.2f},   {0.0f, 0.8f, 0.8f, 0.8f, 2.0f, 2, 1.0f},
    {0.0f, 0.8f, 0.8f, 0.8f, 2.0f, 5, 0.0f},       {0.0f, 0.08f, 0.04f, 0.04f, 0.43f, 4, 0.3f},
    {0.55f, 0.1f, 0.1f, 0.26f, 0.1f, 3, 0.5f},     {0.6f, 0.12f, 0.12f, 0.26f, 0.2f, 3, 0.5f},
    {0.65f, 0.15f, 0.2f, 0.25f, 0.13f, 3, 0.5f},   {0.9f, 0.18f, 0.17f, 0.12f, 0.11f, 3, 0.5f},
    {1.05f, 0.1f, 0.3f, 0.1f, 0.01f, 2, 0.2f},     {1.2f, 0.1f, 0.2f, 0.1f, 0.02f, 2, 0.2f},
    {1.38f, 0.18f, 0.17f, 0.12f, 0.12f, 3, 0.5f},  {1.53f, 0.18f, 0.17f, 0.12f, 0.17f, 3, 0.5f},
    {1.58f, 0.18f, 0.17f, 0.12f, 0.08f, 3, 0.5f},  {1.82f, 0.08f, 0.14f, 0.06f, 0.09f, 3, 0.5f},
    {1.85f, 0.06f, 0.08f, 0.16f, 0.04f, 2, 0.2f},  {2.3f, 0.19f, 0.17f, 0.04f, 0.28f, 3, 0.5f},
    {2.7f, 0.1f, 0.1f, 0.1f, 0.5f, 4, 0.3f},       {3.3f, 0.09f, 0.05f, 0.03f, 0.9f, 4, 0.3f},
};

struct SElement
{
    float a[3];      // amplitudes
    float rho;       // radius
    float xc, yc;    // centre
    float outer, inner, invOuter;
    int x0, x1;      // column range
    int type;
    float sm;
};

struct FlareBlock : MP_LensBlock
{
    SElement elements[kElements];
};

// |v|^ex, the square where the exponent is exactly 2.
inline float power(float v, float ex, bool square)
{
    return square ? v * v : std::pow(std::fabs(v), ex);
}

// Columns of a range end far outside the image for a light source far away:
// limited before the cast so that it stays defined.
int column(float x)
{
    return x < -1.0e6f ? -1000000 : (x > 1.0e6f ? 1000000 : (int)x);
}

void placeElements(FlareBlock &b)
{
    const float scale = (float)(b.width < b.height ? b.width : b.height) * 0.5f;
    const float iw = b.intensity * 2.0f;
    for (int e = 0; e < kElements; ++e) {
        const SElementShape &s = kShapes[e];
        SElement &el = b.elements[e];
        el.a[0] = s.ar * b.n[0] * iw;
        el.a[1] = s.ag * b.n[1] * iw;
        el.a[2] = s.ab * b.n[2] * iw;
        el.rho = scale * s.rf * b.size * 2.0f;
        el.xc = b.lx + s.t * ((float)b.width / 2.0f - b.lx);
        el.yc = b.ly + s.t * ((float)b.height / 2.0f - b.ly);
        el.outer = std::pow(el.rho, b.exponent);
        el.inner = s.type == 4 ? std::pow(0.85f * el.rho, b.exponent) : 0.0f;
        el.invOuter = el.outer > 0.0f ? 1.0f / el.outer : 1.0f;
        el.x0 = column(el.xc - el.rho);
        el.x1 = column(el.xc + el.rho);
        el.type = s.type;
        el.sm = s.sm;
    }
}

// The element profiles; false where a ring (type 4) gives nothing.
inline bool profile(int type, float &s)
{
    switch (type) {
    case 1:
    case 3: {
        const float u = 1.0f - (type == 3 ? std::sqrt(std::sqrt(s * s * s)) : s);
        s = u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
        return true;
    }
    case 2:
        s = s * s;
        return true;
    case 4: {
        const float u = 1.0f - s;
        if (u < 0.9f)
            return false;
        s = u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
        return true;
    }
    default:
        s = (s * s) * (s * s);
        return true;
    }
}
} // namespace

void MP_calcPixelLensFlare_Rows(MP_Job job)
{
    const FlareBlock &b = *static_cast<const FlareBlock *>(job.block);
    const bool square = b.exponent == 2.0f;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // The elements this row crosses, with their vertical terms.
        int listed[kElements];
        float dys[kElements], dyPowers[kElements];
        int count = 0;
        for (int e = 0; e < kElements; ++e) {
            const SElement &el = b.elements[e];
            if (el.yc - el.rho <= (float)y && (float)y <= el.yc + el.rho) {
                listed[count] = e;
                dys[count] = el.yc - (float)y;
                dyPowers[count] = power(dys[count], b.exponent, square);
                ++count;
            }
        }
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float c[3];
            MP_OpReadExact(in + x * 3, c);
            for (int k = 0; k < count; ++k) {
                const SElement &el = b.elements[listed[k]];
                if (x < el.x0 || x > el.x1)
                    continue;
                const float dx = el.xc - (float)x;
                const float m = power(dx, b.exponent, square) + dyPowers[k];
                if (!(el.inner < m && m < el.outer))
                    continue;
                const float a = std::atan2(dys[k], dx);
                const float w = (std::sin(a * b.streaks) * b.strength * 0.5f + 0.5f) * el.sm + (1.0f - el.sm);
                float s = w * (1.0f - std::sqrt(m * el.invOuter));
                if (!profile(el.type, s))
                    continue;
                c[0] += s * el.a[0];
                c[1] += s * el.a[1];
                c[2] += s * el.a[2];
            }
            out[x * 3] = MP_OpToSample(c[0]);
            out[x * 3 + 1] = MP_OpToSample(c[1]);
            out[x * 3 + 2] = MP_OpToSample(c[2]);
        }
    }
}

int MP_calcPixelLensFlare(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    FlareBlock b;
    b.width = width;
    b.height = height;
    MP_LensReadSettings(b, p);
    if (std::fabs(b.exponent - 2.0f) < 0.001f)
        b.exponent = 2.0f;
    b.streaks = (float)(int)((b.streaks + 0.01f) * 47.0f) + 3.0f;
    placeElements(b);

    // The geometry tables and, when blended, the copy of the source the
    // composite reads, before anything is written.
    if (MP_prepareGeometrySets(width, height, MP_LENS_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blend = MP_OpNeedsBlend(b, p);
    MP_WorkBlock scratchBlock;
    uint16_t *scratch = nullptr;
    if (blend) {
        const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
        if (!scratchBlock.acquire(bytes))
            return MP_OUTOFMEMORY;
        scratch = scratchBlock.as<uint16_t>();
        std::memcpy(scratch, source, bytes);
    }

    b.source = blend ? scratch : source;
    b.target = destination;
    MP_Job job;
    job.params = params;
    job.block = &b;
    const SOpBands drawn = MP_OpRunPasses(MP_calcPixelLensFlare_Rows, job, height, MP_OpRowPassCount(height), 1);
    if (blend)
        MP_LensComposite(b, job, scratch, drawn);
    return MP_SUCCESS;
}
