// Colour space conversion: two 3 x 3 matrices in fixed point, RGB to XYZ
// (row 3) and XYZ to the target RGB (row 4), applied to every pixel and
// clamped. The RAW import converts its freshly loaded image in place with it.
// Rows: 3 first matrix, 4 second matrix, nine coefficients each, row by row.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cmath>

namespace
{
constexpr int kFirstMatrixRow = 3;
constexpr int kSecondMatrixRow = 4;

struct ConversionBlock : MP_FrameBlock
{
    int64_t first[9] = {};  // trunc(1024 * M1)
    int64_t second[9] = {}; // trunc(1024 * M2)
};

// trunc(1024 * m). Matrices in use stay below 3.2; a damaged record's
// coefficients are held to +-1024 (NaN as 0) so the conversion is defined.
int64_t fixedCoefficient(float m)
{
    const float v = m * 1024.0f;
    return v > -1048576.0f ? (v < 1048576.0f ? (int64_t)v : 1048576) : (std::isnan(v) ? 0 : -1048576);
}

// The sums are 64 bits wide: 32 would wrap beyond 2^31 (three times the
// identity on white already reaches 2.4e9 in the second product). This is
// the general form, for coefficients of 8 and more.
void wideRows(const ConversionBlock &b, int yBegin, int yEnd)
{
    const int64_t *c = b.first, *d = b.second;
    for (int y = yBegin; y < yEnd; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            // The whole pixel is read before it is written: exact in place.
            const int64_t r = in[3 * x], g = in[3 * x + 1], bl = in[3 * x + 2];
            const int64_t X = (c[0] * r + c[1] * g + c[2] * bl) >> 8;
            const int64_t Y = (c[3] * r + c[4] * g + c[5] * bl) >> 8;
            const int64_t Z = (c[6] * r + c[7] * g + c[8] * bl) >> 8;
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t v = (d[3 * ch] * X + d[3 * ch + 1] * Y + d[3 * ch + 2] * Z) >> 12;
                out[3 * x + ch] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
}

// The same result in 32-bit lanes, for coefficients within +-8192 (every
// matrix in use): a first sum stays below 3 * 8192 * 65535 < 2^31, and the
// second product is split at 2^12, X = 4096 Xh + Xl with 0 <= Xl < 4096, so
// that (sum d X) >> 12 = sum d Xh + ((sum d Xl) >> 12) holds exactly with
// every term in 32 bits. A span of pixels is split into planes first, so the
// arithmetic runs as plain loops the compiler vectorises.
constexpr int kNarrowLimit = 8192;
constexpr int kSpan = 64;

__attribute__((always_inline)) inline void narrowRow(const int32_t *__restrict c, const int32_t *__restrict d,
                                                     const uint16_t *in, uint16_t *out, int width)
{
    for (int x0 = 0; x0 < width; x0 += kSpan) {
        const int n = width - x0 < kSpan ? width - x0 : kSpan;
        int32_t r[kSpan], g[kSpan], bl[kSpan], o0[kSpan], o1[kSpan], o2[kSpan];
        // The span is read whole before it is written: exact in place.
        const uint16_t *src = in + 3 * x0;
        for (int i = 0; i < n; ++i) {
            r[i] = src[3 * i];
            g[i] = src[3 * i + 1];
            bl[i] = src[3 * i + 2];
        }
        for (int i = 0; i < n; ++i) {
            const int32_t X = (c[0] * r[i] + c[1] * g[i] + c[2] * bl[i]) >> 8;
            const int32_t Y = (c[3] * r[i] + c[4] * g[i] + c[5] * bl[i]) >> 8;
            const int32_t Z = (c[6] * r[i] + c[7] * g[i] + c[8] * bl[i]) >> 8;
            const int32_t Xh = X >> 12, Yh = Y >> 12, Zh = Z >> 12;
            const int32_t Xl = X & 4095, Yl = Y & 4095, Zl = Z & 4095;
            int32_t v0 = d[0] * Xh + d[1] * Yh + d[2] * Zh + ((d[0] * Xl + d[1] * Yl + d[2] * Zl) >> 12);
            int32_t v1 = d[3] * Xh + d[4] * Yh + d[5] * Zh + ((d[3] * Xl + d[4] * Yl + d[5] * Zl) >> 12);
            int32_t v2 = d[6] * Xh + d[7] * Yh + d[8] * Zh + ((d[6] * Xl + d[7] * Yl + d[8] * Zl) >> 12);
            v0 = v0 < 0 ? 0 : (v0 > 65535 ? 65535 : v0);
            v1 = v1 < 0 ? 0 : (v1 > 65535 ? 65535 : v1);
            v2 = v2 < 0 ? 0 : (v2 > 65535 ? 65535 : v2);
            o0[i] = v0;
            o1[i] = v1;
            o2[i] = v2;
        }
        uint16_t *dst = out + 3 * x0;
        for (int i = 0; i < n; ++i) {
            dst[3 * i] = (uint16_t)o0[i];
            dst[3 * i + 1] = (uint16_t)o1[i];
            dst[3 * i + 2] = (uint16_t)o2[i];
        }
    }
}

void narrowRowsBaseline(const int32_t *c, const int32_t *d, const ConversionBlock &b, int yBegin, int yEnd)
{
    const size_t stride = (size_t)b.width * 3;
    for (int y = yBegin; y < yEnd; ++y)
        narrowRow(c, d, b.source + (size_t)y * stride, b.target + (size_t)y * stride, b.width);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void narrowRowsAvx2(const int32_t *c, const int32_t *d, const ConversionBlock &b,
                                                    int yBegin, int yEnd)
{
    const size_t stride = (size_t)b.width * 3;
    for (int y = yBegin; y < yEnd; ++y)
        narrowRow(c, d, b.source + (size_t)y * stride, b.target + (size_t)y * stride, b.width);
}
#endif

bool fitsNarrow(const int64_t *m)
{
    for (int i = 0; i < 9; ++i)
        if (m[i] < -kNarrowLimit || m[i] > kNarrowLimit)
            return false;
    return true;
}

void MP_calcPixelColorSpaceConversion_Rows(MP_Job job)
{
    const ConversionBlock &b = job.blockAs<ConversionBlock>();
    if (!fitsNarrow(b.first) || !fitsNarrow(b.second)) {
        wideRows(b, job.y_begin, job.y_end);
        return;
    }
    int32_t c[9], d[9];
    for (int i = 0; i < 9; ++i) {
        c[i] = (int32_t)b.first[i];
        d[i] = (int32_t)b.second[i];
    }
#if defined(__x86_64__)
    if (MP_UseAvx2()) {
        narrowRowsAvx2(c, d, b, job.y_begin, job.y_end);
        return;
    }
#endif
    narrowRowsBaseline(c, d, b, job.y_begin, job.y_end);
}
} // namespace

int MP_calcPixelColorSpaceConversion(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                     MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    ConversionBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    for (int i = 0; i < 9; ++i) {
        b.first[i] = fixedCoefficient(params->p[kFirstMatrixRow][i]);
        b.second[i] = fixedCoefficient(params->p[kSecondMatrixRow][i]);
    }
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunPasses(MP_calcPixelColorSpaceConversion_Rows, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
