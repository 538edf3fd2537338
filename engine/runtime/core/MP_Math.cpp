/*
 * Stateless scalar helpers: thin wrappers over the C maths library, comparisons and clamps, an
 * in-place vector normalisation, and float-to-int conversions that saturate.
 */
#include "engine/runtime/core/MP_Math.h"

#include <climits>

#include <cmath>

float MP_Fabs(float x) { return fabsf(x); }
float MP_Log(float x) { return (float)std::log((double)x); }
// Both logarithms are rounded to float before the division, so std::log2 could differ in the last
// bits.
float MP_Log2(float x) { return (float)std::log((double)x) / (float)std::log(2.0); }
float MP_LogBase(float a, float b) { return (float)std::log((double)a) / (float)std::log((double)b); }
float MP_Exp(float x) { return (float)std::exp((double)x); }
float MP_Sqrt(float x) { return sqrtf(x); }
float MP_Pow(float base, float exponent) { return powf(base, exponent); }
// A NaN on either side fails the comparison and selects b: (NaN, 1) gives 1, (1, NaN) gives NaN;
// MP_MaxF does the same.
float MP_MinF(float a, float b) { return a <= b ? a : b; }
float MP_MaxF(float a, float b) { return a >= b ? a : b; }
int MP_MinI(int a, int b) { return a <= b ? a : b; }
int MP_MaxI(int a, int b) { return a >= b ? a : b; }

float MP_Sign(float x)
{
    if (x == 0.0f)
        return 0.0f;
    return x > 0.0f ? 1.0f : -1.0f;
}

float MP_ClampF(float x, float low, float high)
{
    // NaN fails both comparisons and is returned unchanged.
    if (x < low)
        return low;
    return x > high ? high : x;
}

int MP_ClampI(int x, int low, int high)
{
    if (x < low)
        return low;
    return x > high ? high : x;
}

void MP_Normalize3(float *vector, float *out)
{
    const float length = sqrtf(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
    // A NaN component makes the length NaN, which fails this test too and ends in the grey
    // diagonal.
    if (length > 0.0f) {
        vector[0] /= length;
        vector[1] /= length;
        vector[2] /= length;
    } else {
        // No direction: the grey diagonal, 1 / sqrt(3) rounded as the callers expect.
        vector[0] = vector[1] = vector[2] = 0.57734996f;
    }
    if (out) {
        out[0] = vector[0];
        out[1] = vector[1];
        out[2] = vector[2];
    }
}

int MP_TruncToInt(float value)
{
    if (value != value)
        return 0;
    // 2147483648.0f is the first float above INT_MAX; -2147483648.0f is exact.
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return (int)value;
}

int MP_TruncToInt(double value)
{
    if (value != value)
        return 0;
    // Both int limits are exact in double, so INT_MAX itself can be the bound here, unlike in the
    // float overload.
    if (value >= (double)INT_MAX)
        return INT_MAX;
    if (value <= (double)INT_MIN)
        return INT_MIN;
    return (int)value;
}
