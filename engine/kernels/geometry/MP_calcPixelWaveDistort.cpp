// Wave distortion: two crossing sine waves displace the samples (the picture
// seen through rippled water), a second, refracted set of waves driven by the
// luminance seen makes a pattern of bright reflections, and the
// "Wellenreflektion" curve decides how strongly each brightness takes them.
// The waves move with the record's animation counter. Rows: 0, 1 horizontal
// and vertical frequency, 2, 3 amplitudes, 4 zoom, 5 reflection curve, 6
// layer method and opacity, 7 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <cmath>

namespace
{
constexpr int kWaveDistortZoomRow = 4;
constexpr int kCurveRow = MP_WAVEDISTORT_SPLINE_ROW;
constexpr int kWaveDistortComboRow = 6;
constexpr int kWaveDistortReportEvery = 4;
constexpr float kWaveDistortTwoPi = 6.28318530717958647692f;

// The animation factors of the four moving phases. The plain and the blended
// worker have always used slightly different ones, so an animation drifts
// apart between them while a still image (counter 0) is the same.
struct SWavePhases
{
    float first, second, reflectA, reflectB;
};
constexpr SWavePhases kPlainPhases = {5.03f, 6.72f, 2.13f, 2.57f};
constexpr SWavePhases kBlendPhases = {5.0f, 6.7f, 2.1f, 2.5f};

// MP_SharedLut: the reflection curve; MP_CurveLut and MP_CurveLut2: sine and
// cosine over one period of 65535 entries.
void MP_calcPixelWaveDistort_Lut(MP_Job job)
{
    const float *c = job.params->p[kCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                       c[7], c[9], c[11]);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float a = (float)i * (1.0f / 65535.0f) * 3.14159265358979f * 2.0f;
        MP_CurveLut[i] = std::sin(a);
        MP_CurveLut2[i] = std::cos(a);
    }
}

inline float sinAt(float phase, float scale)
{
    return MP_CurveLut[MP_GeometryWrapIndex(phase * scale)];
}
inline float cosAt(float phase, float scale)
{
    return MP_CurveLut2[MP_GeometryWrapIndex(phase * scale)];
}
// u zoomed about the middle of an axis of length l by z.
inline float zoomed(float u, float l, float z)
{
    return ((u * (1.0f / l) - 0.5f) * z + 0.5f) * l;
}

void rows(const MP_Job &job, const SWavePhases &phase, bool blend)
{
    const MP_GeometryBlock &b = job.blockAs<MP_GeometryBlock>();
    const MP_Params &p = *job.params;
    const float w = (float)b.width, h = (float)b.height, z = b.zoom, g = p.anim_count;
    const float kx = (1.0f / w) * b.freqx / 6.2831855f * 65535.0f;
    const float ky = (1.0f / h) * b.freqy / 6.2831855f * 65535.0f;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            // 1./2. The first waves give the sampled position.
            const float sx = zoomed(w * b.amplx * sinAt((float)(x + y) + g * phase.first, kx) + (float)x, w, z);
            const float sy = zoomed(h * b.amply * cosAt((float)(y - x) - g * phase.second, ky) + (float)y, h, z);
            float c[3] = {0.0f, 0.0f, 0.0f};
            if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h) {
                // 3. The colour there and its luminance.
                MP_tex2D16intBilinear(sx, sy, b.width, b.height, b.source, c);
                const float lum = c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb;
                // 4./5. The refracted point and the second waves.
                const float n = (float)y - lum * h * 0.1f;
                const float o = lum * w * 0.1f + (float)x;
                const float px = zoomed(w * b.amplx * sinAt(n + o + g * phase.reflectA, kx * 3.0f) * 1.5f + o, w, z);
                const float py = zoomed(h * b.amply * cosAt(n - o - g * phase.reflectB, ky * 3.0f) * 1.5f + n, h, z);
                // 6. The ripple's brightness, 1.001 .. 1.501.
                const float ripple = cosAt(py - px + g * 1.9f, ky * 2.1f) + sinAt(py + px - g * 1.3f, kx * 1.7f);
                const float r = 1.0f - std::fabs(ripple) * 0.5f;
                const float bright = r * r * r * r * 0.5f + 0.001f + 1.0f;
                // 7./8. Weighted by the curve at the luminance; a record whose
                // weights sum above 1 reads the curve's last entry.
                const float m = MP_SharedLut[MP_OpLutIndexOf(lum)];
                for (float &v : c)
                    v = bright * v * m + (1.0f - m) * v;
            }
            if (blend) {
                MP_GeometryBlendEffect(x, y, c, b, p, out);
            } else {
                for (int k = 0; k < 3; ++k)
                    out[k] = MP_OpToSample(c[k]);
            }
        }
    }
}

void MP_calcPixelWaveDistort_Rows(MP_Job job) { rows(job, kPlainPhases, false); }
void MP_calcPixelWaveDistort_RowsBlend(MP_Job job) { rows(job, kBlendPhases, true); }
} // namespace

int MP_calcPixelWaveDistort(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    MP_GeometryBlock b;
    b.freqx = params->p[0][0] * 3.0f * kWaveDistortTwoPi;
    b.freqy = params->p[1][0] * 3.0f * kWaveDistortTwoPi;
    b.amplx = params->p[2][0] * 0.1f;
    b.amply = params->p[3][0] * 0.1f;
    b.zoom = 1.0f / (params->p[kWaveDistortZoomRow][0] + 1.0f);
    b.geometryRow = MP_WAVEDISTORT_GEOMETRY_ROW;
    SGeometryRunOptions options;
    options.tableJob = MP_calcPixelWaveDistort_Lut;
    options.tableJobs = MP_OpLutJobCount(false);
    options.reportEvery = kWaveDistortReportEvery;
    return MP_GeometryRunWith(width, height, source, destination, params, b, kWaveDistortComboRow,
                              MP_calcPixelWaveDistort_Rows, MP_calcPixelWaveDistort_RowsBlend, options);
}
