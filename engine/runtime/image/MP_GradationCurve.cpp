// Natural cubic spline through control points, tabulated: the standard
// tridiagonal sweep for the second-derivative coefficients, then one
// evaluation per table entry.
#include "engine/runtime/image/MP_GradationCurve.h"

#include <memory>
#include <new>

namespace
{

// Widths and pivots of exactly 0 (repeated x values) are replaced by this to
// keep the sweep finite.
constexpr float kTiny = 0.001f;

float nonZero(float v)
{
    return v == 0.0f ? kTiny : v;
}

} // namespace

void MP_CalcGradationCurve(float xStart, float xEnd, int steps, float *table, int pointCount, const float *xs,
                           const float *ys)
{
    if (!table || !xs || !ys || pointCount < 1 || steps < 0)
        return;
    const int n = pointCount - 1; // segments
    // Work arrays: h, alpha, mu, z, b, c, d (n + 1 each).
    std::unique_ptr<float[]> work(new (std::nothrow) float[(size_t)(n + 1) * 7]);
    if (!work)
        return;
    float *h = work.get();
    float *alpha = h + (n + 1);
    float *mu = alpha + (n + 1);
    float *z = mu + (n + 1);
    float *b = z + (n + 1);
    float *c = b + (n + 1);
    float *d = c + (n + 1);

    for (int i = 0; i < n; ++i)
        h[i] = nonZero(xs[i + 1] - xs[i]);
    for (int i = 1; i < n; ++i)
        alpha[i] = 3.0f * (ys[i + 1] - ys[i]) / h[i] - 3.0f * (ys[i] - ys[i - 1]) / h[i - 1];

    // Forward elimination (natural end: l0 = 1, mu0 = z0 = 0).
    mu[0] = 0.0f;
    z[0] = 0.0f;
    for (int i = 1; i < n; ++i) {
        const float l = nonZero(2.0f * (xs[i + 1] - xs[i - 1]) - h[i - 1] * mu[i - 1]);
        mu[i] = h[i] / l;
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l;
    }
    // Back substitution (natural end: c_n = 0).
    c[n] = 0.0f;
    for (int j = n - 1; j >= 0; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = (ys[j + 1] - ys[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
    }

    const float step = (xEnd - xStart) * (1.0f / (float)(steps > 0 ? steps : 1));
    float x = xStart;
    int k = 0;
    for (int j = 0; j <= steps; ++j, x += step) {
        float v;
        if (n == 0 || x >= xs[n]) {
            v = ys[n];
        } else {
            // Last segment whose start is <= x (x may fall back only when the
            // step is negative, so search both ways).
            while (k + 1 < n && xs[k + 1] <= x)
                ++k;
            while (k > 0 && xs[k] > x)
                --k;
            const float t = x - xs[k];
            v = ((d[k] * t + c[k]) * t + b[k]) * t + ys[k];
        }
        table[j] = v < 0.0f ? 0.0f : v;
    }
}
