// Combined pre-pass of a freshly loaded camera image: luminance smoothing of
// flat areas, dark-area desaturation, white-balance gains and two colour
// matrices, clamped to 16 bits. The smoothing reads the 3 x 3 neighbourhood
// of the source, so the result is built in a work block of its own and
// copied over the destination after the last band.
#include "engine/kernels/raw/RawKernels.h"

#include "engine/kernels/raw/RawFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
struct PrePassBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    const uint16_t *source = nullptr;
    uint16_t *target = nullptr;
    bool panorama = false;
    bool smoothing = false;
    float s4 = 0.0f; // s^4
    float g = 0.0f;  // s^0.25
    float d = 0.0f;
    int64_t lumInt[3] = {0, 0, 0}; // floor(lum * 16383)
    float lum[3] = {0.0f, 0.0f, 0.0f};
    float gain[3] = {1.0f, 1.0f, 1.0f};
    float m1[9] = {};
    float m2[9] = {};
};

inline int64_t WindowLuminance(const PrePassBlock &b, const uint16_t *px)
{
    return (px[0] * b.lumInt[0] + px[1] * b.lumInt[1] + px[2] * b.lumInt[2]) >> 14;
}

// Minimum, maximum and sum of the window luminances in one column of the
// window's rows; every column a pixel's window visits adds (y1 - y0 + 1) pixels.
struct ColumnStats
{
    int64_t lo, hi, sum;
};

inline ColumnStats Column(const PrePassBlock &b, int x, int y0, int y1)
{
    ColumnStats c{INT64_MAX, INT64_MIN, 0};
    for (int y = y0; y <= y1; ++y) {
        const int64_t l = WindowLuminance(b, b.source + ((size_t)y * b.width + x) * 3);
        c.lo = std::min(c.lo, l);
        c.hi = std::max(c.hi, l);
        c.sum += l;
    }
    return c;
}

void MP_calcPixelCombinedPrePass_Rows(MP_Job job)
{
    const PrePassBlock &b = job.blockAs<PrePassBlock>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int y0 = std::max(0, y - 1);
        const int y1 = std::min(b.height - 1, y + 1);
        const int rows = y1 - y0 + 1;
        // The three columns of the window, rolled one column per pixel so
        // that each column's luminances are computed once per row.
        ColumnStats left{}, centre{}, right{};
        if (b.smoothing) {
            centre = Column(b, 0, y0, y1);
            if (b.panorama)
                left = Column(b, w - 1, y0, y1);
        }
        for (int x = 0; x < w; ++x) {
            const uint16_t *px = b.source + ((size_t)y * w + x) * 3;
            float c3[3] = {(float)px[0], (float)px[1], (float)px[2]};
            if (b.smoothing) {
                const bool hasRight = x + 1 < w || b.panorama;
                if (hasRight)
                    right = Column(b, x + 1 < w ? x + 1 : 0, y0, y1);
                const bool hasLeft = x > 0 || b.panorama;
                int64_t lo = centre.lo, hi = centre.hi, sum = centre.sum;
                int n = rows;
                if (hasLeft) {
                    lo = std::min(lo, left.lo);
                    hi = std::max(hi, left.hi);
                    sum += left.sum;
                    n += rows;
                }
                if (hasRight) {
                    lo = std::min(lo, right.lo);
                    hi = std::max(hi, right.hi);
                    sum += right.sum;
                    n += rows;
                }
                if (hi - lo > 0) {
                    const float centreLum = std::trunc(c3[0] * b.lum[0] + c3[1] * b.lum[1] + c3[2] * b.lum[2]);
                    const float k = std::min(((1.0f - b.s4) * 10.0f + 1.0f) * (float)(hi - lo) / 65535.0f, 1.0f);
                    const float ratio = ((float)sum / (float)n / 65535.0f) / (centreLum / 65535.0f + 0.001f);
                    for (float &v : c3)
                        v = (1.0f - b.g) * v + b.g * (k * v + (1.0f - k) * ratio * v);
                }
                left = centre;
                centre = right;
            }
            const float e = (c3[0] * b.lum[0] + c3[1] * b.lum[1] + c3[2] * b.lum[2]) / 65535.0f;
            if (e < 0.5f) {
                const float f = (0.5f - e) * 2.0f;
                const float f2 = f * f;
                for (float &v : c3)
                    v = (1.0f - b.d) * v + b.d * ((1.0f - f2) * v + e * f2 * 65535.0f);
            }
            for (int i = 0; i < 3; ++i)
                c3[i] *= b.gain[i];
            float x1[3];
            for (int i = 0; i < 3; ++i)
                x1[i] = b.m1[3 * i] * c3[0] + b.m1[3 * i + 1] * c3[1] + b.m1[3 * i + 2] * c3[2];
            uint16_t *out = b.target + ((size_t)y * w + x) * 3;
            for (int i = 0; i < 3; ++i) {
                const float v = b.m2[3 * i] * x1[0] + b.m2[3 * i + 1] * x1[1] + b.m2[3 * i + 2] * x1[2];
                // fmax first: a NaN (from NaN settings) becomes 0, not an
                // undefined conversion.
                out[i] = (uint16_t)(int)std::fmin(std::fmax(v, 0.0f), 65535.0f);
            }
        }
    }
}
} // namespace

int MP_calcPixelCombinedPrePass(int width, int height, uint16_t *source, uint16_t *destination,
                                int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t bytes = MP_rawImageBytes(width, height);
    // The result image and the block are the call's own.
    MP_WorkBlock result;
    if (!result.acquire(bytes))
        return MP_OUTOFMEMORY;
    uint16_t *scratch = result.as<uint16_t>();

    const MP_Params &p = *params;
    PrePassBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = scratch;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    const float s = p.p[0][0];
    b.smoothing = s >= 0.0f;
    b.s4 = s * s * s * s;
    b.g = b.smoothing ? std::pow(s, 0.25f) : 0.0f;
    b.d = p.p[1][0];
    b.lum[0] = p.lumr;
    b.lum[1] = p.lumg;
    b.lum[2] = p.lumb;
    for (int i = 0; i < 3; ++i)
        // Weights beyond 0..1 only come from a damaged record; limited so
        // the scaled weight stays a number an integer can hold.
        b.lumInt[i] = std::isfinite(b.lum[i]) ? (int64_t)std::floor(std::clamp(b.lum[i], -1.0f, 1.0f) * 16383.0f) : 0;
    const float m = (p.p[2][0] + p.p[2][1] + p.p[2][2]) * 0.33333f + 1.0f;
    for (int i = 0; i < 3; ++i)
        b.gain[i] = m - p.p[2][i];
    std::memcpy(b.m1, p.p[3], sizeof b.m1);
    std::memcpy(b.m2, p.p[4], sizeof b.m2);

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_runRawChunks(MP_calcPixelCombinedPrePass_Rows, job, height, 0, nullptr);
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
