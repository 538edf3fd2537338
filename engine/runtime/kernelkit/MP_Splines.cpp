// Natural cubic spline through six knots, in single precision. All three entry
// points build the same curve; coefficients of segment i (knot i .. i + 1) are
// kept at index i, 1-based as in the usual tridiagonal formulation.
#include "engine/runtime/kernelkit/MP_Splines.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>

namespace
{
// Stands in for a zero knot interval so that coinciding knots give a steep
// but finite curve instead of a division by zero.
constexpr float kMinInterval = 0.001f;

struct Spline
{
    float X[7]; // knots, index 1..6
    float A[7]; // values
    float B[7];
    float C[7];
    float D[7];
};

float nonZero(float t)
{
    return t == 0.0f ? kMinInterval : t;
}

void build(Spline &s, float x2, float x3, float x4, float x5, const float y[6])
{
    // 1. Knots and values.
    const float knots[7] = {0.0f, -0.01f, x2, x3, x4, x5, 1.01f};
    for (int i = 0; i < 7; ++i) {
        s.X[i] = knots[i];
        s.A[i] = i == 0 ? 0.0f : y[i - 1];
        s.B[i] = s.C[i] = s.D[i] = 0.0f;
    }
    // 2. Intervals.
    float T[7] = {};
    for (int i = 1; i <= 5; ++i)
        T[i] = s.X[i + 1] - s.X[i];
    // 3. Right-hand side.
    float alpha[7] = {};
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (s.A[i + 1] * T[i - 1] - s.A[i] * (s.X[i + 1] - s.X[i - 1]) + s.A[i - 1] * T[i]) /
                   (nonZero(T[i]) * nonZero(T[i - 1]));
    // 4. Forward sweep.
    float l[7] = {}, mu[7] = {}, z[7] = {};
    l[1] = 1.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (s.X[i + 1] - s.X[i - 1]) - T[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = kMinInterval;
        mu[i] = T[i] / l[i];
        z[i] = (alpha[i] - T[i - 1] * z[i - 1]) / l[i];
    }
    // 5. Back substitution; C6 = B6 = D6 = 0.
    for (int j = 5; j >= 1; --j) {
        s.C[j] = z[j] - mu[j] * s.C[j + 1];
        const float t = nonZero(T[j]);
        s.B[j] = (s.A[j + 1] - s.A[j]) / t - t * (s.C[j + 1] + 2.0f * s.C[j]) / 3.0f;
        s.D[j] = (s.C[j + 1] - s.C[j]) / (3.0f * t);
    }
}

// Segment of x: raised for every inner knot and the end knot x reaches.
int segmentOf(const Spline &s, float x)
{
    int seg = 1;
    for (int k = 2; k <= 6; ++k)
        if (x >= s.X[k])
            seg = k;
    return seg;
}
} // namespace

float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6, int clamp)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const float y[6] = {y1, y2, y3, y4, y5, y6};
    Spline s;
    build(s, x2, x3, x4, x5, y);
    const int k = segmentOf(s, x);
    const float u = x - s.X[k];
    float v = s.A[k] + s.B[k] * u + s.C[k] * u * u + s.D[k] * u * u * u;
    if (clamp)
        v = std::clamp(v, 0.0f, 1.0f);
    return v;
}

void MP_calcSplineCoefficients(float x2, float x3, float x4, float x5, float x6, float y1, float y2, float y3,
                               float y4, float y5, float y6, MP_Params *out)
{
    if (!out)
        return;
    const float y[6] = {y1, y2, y3, y4, y5, y6};
    Spline s;
    build(s, x2, x3, x4, x5, y);
    for (int i = 0; i < 7; ++i) {
        out->xp[i] = i == 0 ? -0.02f : s.X[i];
        out->a[i] = s.A[i];
        out->b[i] = s.B[i];
        out->c[i] = s.C[i];
        out->d[i] = s.D[i];
    }
}

int MP_calcSplineTable(int first, int end, float *table, float x1, float x2, float x3, float x4, float x5,
                       float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table)
        return 0;
    const float y[6] = {y1, y2, y3, y4, y5, y6};
    Spline s;
    build(s, x2, x3, x4, x5, y);
    const float k = MP_FROM16;
    for (int i = std::max(first, 0); i < end; ++i) {
        const float x = (float)i * k;
        const int seg = segmentOf(s, x);
        const float u = x - s.X[seg];
        const float v = ((s.D[seg] * u + s.C[seg]) * u + s.B[seg]) * u + s.A[seg];
        table[i] = std::clamp(v, 0.0f, 1.0f);
    }
    return 0;
}
