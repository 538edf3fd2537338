// Internal to the samplers and resamplers of engine/runtime: how one coordinate becomes two
// pixel indices and a 14-bit weight under each edge rule, and the integer
// bilinear step shared by all members. Not for use outside engine/runtime.
#pragma once

#include "engine/runtime/core/MP_Math.h"

#include <cmath>
#include <cstdint>

namespace mp_sampling
{

constexpr float kToUnit = MP_FROM16; // 16-bit scale -> 0..1
constexpr int kOne = 16384;                // 14-bit weight of 1.0

struct Axis
{
    int i0; // first pixel index
    int i1; // second pixel index
    int f;  // 14-bit weight of i1 (negative when extrapolating)
};

// Float to int truncation stays defined for huge and non-finite coordinates:
// they are pulled to +-1e9 first, which every edge rule then treats as "far
// outside" exactly as it would the original value.
inline float limitCoordinate(float v)
{
    return std::fmax(std::fmin(v, 1e9f), -1e9f);
}

// Clamp: truncated coordinate limited to the image, the weight from the
// unclamped fraction (so -1 < v < 0 extrapolates from pixels 0 and 1).
inline Axis clampAxis(float v, int size)
{
    v = limitCoordinate(v);
    const int vi = (int)v;
    int i0 = vi < 0 ? 0 : (vi > size - 1 ? size - 1 : vi);
    const int i1 = i0 + 1 < size ? i0 + 1 : size - 1;
    return Axis{i0, i1, (int)((v - (float)vi) * (float)kOne)};
}

// Unsigned clamp: the truncated coordinate compared as unsigned, so -1 and
// below land on the last pixel like coordinates at or beyond the size.
inline Axis unsignedClampAxis(float v, int size)
{
    v = limitCoordinate(v);
    const int vi = (int)v;
    const int i0 = (unsigned)vi >= (unsigned)size ? size - 1 : vi;
    const int i1 = i0 + 1 < size ? i0 + 1 : size - 1;
    return Axis{i0, i1, (int)((v - (float)vi) * (float)kOne)};
}

// Wrap-around: a negative coordinate is raised by whole sizes and a truncated
// coordinate beyond the size lowered by whole sizes. Done with the exact
// floating-point remainder instead of a loop: identical results (fmod keeps
// the fraction exactly) without a near-endless loop on far coordinates.
inline float wrapCoordinate(float v, int size)
{
    const float s = (float)size;
    if (!(v >= 0.0f && v < s)) {
        v = std::fmod(v, s);
        if (v < 0.0f)
            v += s;
        if (!(v >= 0.0f && v < s)) // NaN, or -tiny + size rounded up to size
            v = 0.0f;
    }
    return v;
}

inline Axis wrapAxis(float v, int size)
{
    v = wrapCoordinate(v, size);
    const int i0 = (int)v;
    const int i1 = i0 + 1 < size ? i0 + 1 : 0;
    return Axis{i0, i1, (int)((v - (float)i0) * (float)kOne)};
}

// std::fmod(v, s) for a whole-number s > 0 (inverse = 1 / s in double),
// without the library call when |v| < 2^30: v - q s is exact in double for
// any whole q near v / s, and the steps below move it into (-s, s) with v's
// sign, which leaves exactly fmod's value (a multiple of v's last place no
// larger than v, so exact in float too). The sign of a zero result may differ
// from fmod's; every caller only truncates it.
inline float samplingRemainder(float v, float s, double inverse)
{
    if (!(std::fabs(v) < 1073741824.0f))
        return std::fmod(v, s);
    const double q = static_cast<double>(static_cast<int>(static_cast<double>(v) * inverse));
    double r = static_cast<double>(v) - q * static_cast<double>(s);
    // The product may round the quotient one off either way.
    if (v >= 0.0f) {
        if (r < 0.0)
            r += s;
        else if (r >= s)
            r -= s;
    } else {
        if (r > 0.0)
            r -= s;
        else if (r <= -s)
            r += s;
    }
    return static_cast<float>(r);
}

inline Axis samplingWrapAxis(float v, int size, double inverse)
{
    const float s = (float)size;
    if (!(v >= 0.0f && v < s)) {
        v = samplingRemainder(v, s, inverse);
        if (v < 0.0f)
            v += s;
        if (!(v >= 0.0f && v < s))
            v = 0.0f;
    }
    const int i0 = (int)v;
    const int i1 = i0 + 1 < size ? i0 + 1 : 0;
    return Axis{i0, i1, (int)((v - (float)i0) * (float)kOne)};
}

// The four pixel pointers of one bilinear fetch.
template <class T> struct Quad
{
    const T *p00; // (x0, y0)
    const T *p01; // (x0, y1)
    const T *p10; // (x1, y0)
    const T *p11; // (x1, y1)
    int fx;
    int fy;
};

template <class T> inline Quad<T> makeQuad(const T *source, int width, const Axis &ax, const Axis &ay)
{
    const T *r0 = source + (size_t)ay.i0 * width * 3;
    const T *r1 = source + (size_t)ay.i1 * width * 3;
    return Quad<T>{r0 + ax.i0 * 3, r1 + ax.i0 * 3, r0 + ax.i1 * 3, r1 + ax.i1 * 3, ax.f, ay.f};
}

// Vertical first, then horizontal. VerticalShift is 14 for 16-bit samples and
// 6 for 8-bit samples (which lifts them into the 16-bit scale, 255 -> 65280).
// The vertical sums fit 32 bits even when extrapolating (65535 * 32767 <
// 2^31); the horizontal step runs in 64 bits because an extrapolated
// intermediate can exceed 65535 and its product would overflow.
template <int VerticalShift, class T> inline int lerpChannel(const Quad<T> &q, int c)
{
    const int left = ((int)q.p00[c] * (kOne - q.fy) + (int)q.p01[c] * q.fy) >> VerticalShift;
    const int right = ((int)q.p10[c] * (kOne - q.fy) + (int)q.p11[c] * q.fy) >> VerticalShift;
    return (int)(((int64_t)left * (kOne - q.fx) + (int64_t)right * q.fx) >> 14);
}

} // namespace mp_sampling
