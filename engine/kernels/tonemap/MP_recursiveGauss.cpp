// The third-order recursive Gaussian of Young and van Vliet: a causal and an
// anti-causal pass of three feedback taps each, so a line costs the same few
// multiply-adds per sample whatever the scale.
#include "engine/kernels/tonemap/TonemapRetinex.h"

#include <cmath>

float MP_calcRecursiveGaussCoefs(SRecursiveGaussCoefs &coefs, float sigma)
{
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else if (sigma >= 0.5f)
        q = 3.97156f - 4.14554f * std::sqrt(1.0f - 0.26891f * sigma);
    else
        q = 0.1147705f;
    const float q2 = q * q;
    const float q3 = q2 * q;
    coefs.b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    coefs.b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    coefs.b2 = -(1.4281f * q2 + 1.26661f * q3);
    coefs.b3 = 0.422205f * q3;
    coefs.B = 1.0f - (coefs.b1 + coefs.b2 + coefs.b3) / coefs.b0;
    return coefs.B;
}

namespace
{
// forward[k + 3] holds f[k]; the three slots before it start the recursion
// at the first sample. backward[k] holds y[k]; the three after it start the
// backward recursion at the last forward value.
template <int Stride>
inline void filterLine(const float *input, float *output, float *forward, float *backward, int length, int stride,
                       const SRecursiveGaussCoefs &c)
{
    if (length <= 0)
        return;
    const int s = Stride > 0 ? Stride : stride;
    const float B = c.B;
    const float inv = 1.0f / c.b0;
    const float b1 = c.b1;
    const float b2 = c.b2;
    const float b3 = c.b3;
    float f1 = input[0];
    float f2 = f1;
    float f3 = f1;
    forward[0] = forward[1] = forward[2] = f1;
    for (int n = 0; n < length; ++n) {
        const float f = B * input[(size_t)n * s] + (b1 * f1 + b2 * f2 + b3 * f3) * inv;
        forward[n + 3] = f;
        f3 = f2;
        f2 = f1;
        f1 = f;
    }
    float y1 = forward[length + 2];
    float y2 = y1;
    float y3 = y1;
    backward[length] = backward[length + 1] = backward[length + 2] = y1;
    for (int n = length - 1; n >= 0; --n) {
        const float y = B * forward[n + 3] + (b1 * y1 + b2 * y2 + b3 * y3) * inv;
        backward[n] = y;
        y3 = y2;
        y2 = y1;
        y1 = y;
    }
    for (int n = 0; n < length; ++n)
        output[(size_t)n * s] = backward[n];
}
} // namespace

void MP_recursiveGaussLine(const float *input, float *output, float *forward, float *backward, int length,
                           const SRecursiveGaussCoefs &coefs)
{
    filterLine<1>(input, output, forward, backward, length, 1, coefs);
}

void MP_recursiveGaussLineStrided(const float *input, float *output, float *forward, float *backward, int length,
                                  int stride, const SRecursiveGaussCoefs &coefs)
{
    filterLine<0>(input, output, forward, backward, length, stride, coefs);
}

namespace
{
// filterLine for `Lanes` lines side by side: every lane does the same float
// operations in the same order as its line alone, so the lanes only let the
// processor run the lines' recursions together (for columns the inner loops
// vectorise). The forward values go to `output` and the backward
// pass overwrites them in place: it reads each forward value just before it
// writes that sample.
// `stride` floats lie between a lane's samples, `laneStride` between lanes:
// neighbouring columns (lane stride 1) or neighbouring rows (stride 1).
template <int Lanes>
void filterLanes(const float *input, float *output, int length, size_t stride, size_t laneStride,
                 const SRecursiveGaussCoefs &c)
{
    const size_t s = stride;
    const float B = c.B;
    const float inv = 1.0f / c.b0;
    const float b1 = c.b1;
    const float b2 = c.b2;
    const float b3 = c.b3;
    float v1[Lanes], v2[Lanes], v3[Lanes];
    for (int l = 0; l < Lanes; ++l)
        v1[l] = v2[l] = v3[l] = input[l * laneStride];
    for (int n = 0; n < length; ++n) {
        const float *in = input + (size_t)n * s;
        float *out = output + (size_t)n * s;
        for (int l = 0; l < Lanes; ++l) {
            const float f = B * in[l * laneStride] + (b1 * v1[l] + b2 * v2[l] + b3 * v3[l]) * inv;
            out[l * laneStride] = f;
            v3[l] = v2[l];
            v2[l] = v1[l];
            v1[l] = f;
        }
    }
    // v1 now holds each column's last forward value, the backward start.
    for (int l = 0; l < Lanes; ++l)
        v2[l] = v3[l] = v1[l];
    for (int n = length - 1; n >= 0; --n) {
        float *out = output + (size_t)n * s;
        for (int l = 0; l < Lanes; ++l) {
            const float y = B * out[l * laneStride] + (b1 * v1[l] + b2 * v2[l] + b3 * v3[l]) * inv;
            out[l * laneStride] = y;
            v3[l] = v2[l];
            v2[l] = v1[l];
            v1[l] = y;
        }
    }
}
} // namespace

void MP_recursiveGaussColumns(const float *input, float *output, int columns, int length, int stride,
                              const SRecursiveGaussCoefs &coefs)
{
    if (length <= 0)
        return;
    constexpr int kLanes = 16;
    int x = 0;
    for (; x + kLanes <= columns; x += kLanes)
        filterLanes<kLanes>(input + x, output + x, length, (size_t)stride, 1, coefs);
    for (; x < columns; ++x)
        filterLanes<1>(input + x, output + x, length, (size_t)stride, 1, coefs);
}

void MP_recursiveGaussRows(const float *input, float *output, int rows, int length, const SRecursiveGaussCoefs &coefs)
{
    if (length <= 0)
        return;
    constexpr int kLanes = 4;
    const size_t row = (size_t)length;
    int y = 0;
    for (; y + kLanes <= rows; y += kLanes)
        filterLanes<kLanes>(input + y * row, output + y * row, length, 1, row, coefs);
    for (; y < rows; ++y)
        filterLanes<1>(input + y * row, output + y * row, length, 1, row, coefs);
}
