// Graduated brightness filter: a gamma curve fades in away from the drawn
// line, K = min(1, dist^(2 p1 + 1)); the default line on the bottom edge
// makes it grow towards the top. Rows: 0 brightness (gamma), 1 softness, 2
// line, 3 layer method and opacity, 4 geometry sets.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kBrightnessRow = 0;
constexpr int kSoftnessRow = 1;
constexpr int kTiltGammaLineRow = 2;
constexpr int kTiltGammaComboRow = 3;
constexpr int kTiltGammaGeometryRow = MP_TILTGAMMA_GEOMETRY_ROW;
constexpr int kTiltGammaProgressEvery = 8;

// powerExponent (inherited) is the gamma g, which MP_JobPowerLut reads.
struct TiltGammaBlock : MP_OpBlock
{
    STiltLine line;
    float fade = 1.0f; // (2 p1 + 1) / 2, the exponent of dist^2
};

// The fade K of pixel (x, y), 0..1 (NaN to 0).
inline float fadeAt(const TiltGammaBlock &b, int x, int y)
{
    const float d = MP_TiltLineDistance(b.line, x, y);
    const float k = std::pow(d * d, b.fade);
    return k > 0.0f ? (k < 1.0f ? k : 1.0f) : 0.0f;
}

// The plain worker's table: MP_SharedIntLut[i] = trunc((max(1, i) / 65535)^g * 65535).
void MP_calcPixelTiltGamma_Lut(MP_Job job)
{
    const float g = job.blockAs<TiltGammaBlock>().powerExponent;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float v = std::pow((float)(i > 1 ? i : 1) * 1.5259022e-05f, g) * 65535.0f;
        MP_SharedIntLut[i] = v > 0.0f ? (v < 65535.0f ? (int32_t)v : 65535) : 0;
    }
}

// 14-bit fixed point: (table[v] w + v (16384 - w)) >> 14, w = trunc(K * 16384).
void MP_calcPixelTiltGamma_Rows(MP_Job job)
{
    const TiltGammaBlock &b = job.blockAs<TiltGammaBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            const int32_t w = (int32_t)(fadeAt(b, x, y) * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const int32_t v = b.source[at + c];
                b.target[at + c] = (uint16_t)((MP_SharedIntLut[v] * w + v * (16384 - w)) >> 14);
            }
        }
}

// The blended worker's effect: K (i / 65535)^g + (1 - K) O from MP_SharedLut.
void gammaPixel(const MP_Job &job, int x, int y, const float *o, float *result)
{
    const float k = fadeAt(job.blockAs<TiltGammaBlock>(), x, y);
    for (int c = 0; c < 3; ++c)
        result[c] = k * MP_SharedLut[MP_OpLutIndexOf(o[c])] + (1.0f - k) * o[c];
}

void MP_calcPixelTiltGamma_RowsBlend(MP_Job job) { MP_OpPixelRowsBlend(job, kTiltGammaGeometryRow, gammaPixel); }
} // namespace

int MP_calcPixelTiltGamma(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    TiltGammaBlock b;
    b.line = MP_calcTiltLine(*params, kTiltGammaLineRow, width, height);
    b.powerExponent = MP_calcTiltGammaExponent(params->p[kBrightnessRow][0]);
    b.fade = (2.0f * params->p[kSoftnessRow][0] + 1.0f) / 2.0f;

    SScratchRun run;
    run.geometryRow = kTiltGammaGeometryRow;
    run.comboRow = kTiltGammaComboRow;
    run.tableJob = MP_calcPixelTiltGamma_Lut;
    run.blendedTableJob = MP_JobPowerLut;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelTiltGamma_Rows;
    run.blended = MP_calcPixelTiltGamma_RowsBlend;
    run.reportEvery = kTiltGammaProgressEvery;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
