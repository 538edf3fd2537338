// Solarize: folds each pixel's luminance through a triangle wave (up to 1,
// back down to 0, up again) while keeping its hue: the largest channel takes
// the folded value. Rows: 0 "Stärke" (fold factor f = 5 p + 0.999), 1 layer
// combo, 2 geometry sets (rewritten in place). Each pixel reads only its own
// position, so the rows are written straight into the destination.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"

#include <cmath>
#include <cstddef>

namespace
{
constexpr int kColorSolarizeComboRow = 1;
constexpr int kColorSolarizeGeometryRow = MP_COLORSOLARIZE_GEOMETRY_ROW;
constexpr int kColorSolarizeReportEvery = 8; // progress after the passes 0, 8, 16, ...

struct SSolarizeBlock : MP_OpBlock
{
    float fold = 0.999f; // f
};

// t = l * f folded back below 2 (twice at most: f stays below 6); the colour
// scaled so that its largest channel is t, or 2 - t above 1. Black, and a
// fold that lands on 0, keep the source colour.
inline void solarize(const float *s, float fold, const MP_Params &p, float *effect)
{
    const float l = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
    float t = l * fold;
    if (t >= 2.0f)
        t -= 2.0f;
    if (t >= 2.0f)
        t -= 2.0f;
    if (!(t > 0.0f && l > 0.0f)) {
        effect[0] = s[0];
        effect[1] = s[1];
        effect[2] = s[2];
        return;
    }
    const float k = 1.0f / sqrtf(s[0] * s[0] + s[1] * s[1] + s[2] * s[2] + 0.001f);
    const float r = k * s[0], g = k * s[1], b = k * s[2];
    const float w = t <= 1.0f ? t : 2.0f - t;
    const float largest = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float scale = w / largest; // l > 0 with weights in 0..1: some channel is above 0
    effect[0] = scale * r;
    effect[1] = scale * g;
    effect[2] = scale * b;
}

void solarizeEffect(const MP_Job &job, int, int, const float *s, float *effect)
{
    solarize(s, job.blockAs<SSolarizeBlock>().fold, *job.params, effect);
}

void MP_calcPixelColorSolarize_Rows(MP_Job job)
{
    const SSolarizeBlock &b = job.blockAs<SSolarizeBlock>();
    const MP_Params &p = *job.params;
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3, end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t at = first; at < end; at += 3) {
        float o[3], e[3];
        MP_OpReadExact(b.source + at, o);
        solarize(o, b.fold, p, e);
        for (int c = 0; c < 3; ++c)
            b.target[at + c] = MP_OpToSample(e[c]);
    }
}

void MP_calcPixelColorSolarize_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kColorSolarizeGeometryRow, solarizeEffect);
}
} // namespace

int MP_calcPixelColorSolarize(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    SSolarizeBlock b;
    b.fold = 5.0f * MP_OpSliderFraction(*params, 0) + 0.999f;

    SScratchRun run;
    run.geometryRow = kColorSolarizeGeometryRow;
    run.comboRow = kColorSolarizeComboRow;
    run.plain = MP_calcPixelColorSolarize_Rows;
    run.blended = MP_calcPixelColorSolarize_RowsBlend;
    run.reportEvery = kColorSolarizeReportEvery;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
