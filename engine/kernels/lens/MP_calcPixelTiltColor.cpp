// Graduated colour filter: the pixels take on a tint that fades in away from
// the drawn line (Q = min(1, 4 p0 dist)), and the intensity keeps their
// luminance. Rows: 0 band width, 1 intensity, 2 line, 3 tint (red, green,
// blue in p[3][2..4]; p[3][0..1] hold the picker's position), 4 layer method
// and opacity, 5 geometry sets.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"

namespace
{
constexpr int kWidthRow = 0;
constexpr int kIntensityRow = 1;
constexpr int kTiltColorLineRow = 2;
constexpr int kTintRow = 3;
constexpr int kTiltColorComboRow = 4;
constexpr int kTiltColorGeometryRow = MP_TILTCOLOR_GEOMETRY_ROW;
constexpr int kTiltColorProgressEvery = 8;

struct TiltColorBlock : MP_OpBlock
{
    STiltLine line;
    float band = 0.0f;      // b = 2 p0
    float keeping = 0.0f;   // e
    float tint[3] = {0.0f, 0.0f, 0.0f};
};

// The tinted colour of pixel (x, y) from its source colour O.
void tiltColorPixel(const MP_Job &job, int x, int y, const float *o, float *result)
{
    const TiltColorBlock &b = job.blockAs<TiltColorBlock>();
    const MP_Params &p = *job.params;
    float q = 2.0f * b.band * MP_TiltLineDistance(b.line, x, y);
    q = q < 1.0f ? q : 1.0f;
    const float lum = p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2];
    float t[3];
    for (int c = 0; c < 3; ++c)
        t[c] = lum * b.tint[c] * q + (1.0f - q) * o[c];
    const float f = 1.0f - b.keeping + b.keeping * lum / (p.lumr * t[0] + p.lumg * t[1] + p.lumb * t[2] + 0.001f);
    for (int c = 0; c < 3; ++c) {
        const float r = t[c] * f;
        result[c] = r < 1.0f ? r : 1.0f;
    }
}

void MP_calcPixelTiltColor_Rows(MP_Job job) { MP_OpPixelRows(job, tiltColorPixel); }
void MP_calcPixelTiltColor_RowsBlend(MP_Job job) { MP_OpPixelRowsBlend(job, kTiltColorGeometryRow, tiltColorPixel); }
} // namespace

int MP_calcPixelTiltColor(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    TiltColorBlock b;
    b.line = MP_calcTiltLine(*params, kTiltColorLineRow, width, height);
    b.band = 2.0f * params->p[kWidthRow][0];
    b.keeping = params->p[kIntensityRow][0];
    for (int c = 0; c < 3; ++c)
        b.tint[c] = params->p[kTintRow][2 + c];

    SScratchRun run;
    run.geometryRow = kTiltColorGeometryRow;
    run.comboRow = kTiltColorComboRow;
    run.plain = MP_calcPixelTiltColor_Rows;
    run.blended = MP_calcPixelTiltColor_RowsBlend;
    run.reportEvery = kTiltColorProgressEvery;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
