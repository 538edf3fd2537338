// Psychedelic: turns each pixel's hue by an amount that grows with its
// luminance and mixes the turned colour in through a luminance mask curve.
// Rows: 0 "Farbton" (hue turn -180 .. 180 degrees), 1 "Sättigung" (offset
// -1 .. 1), 2 "Farbabstand" (turns per unit of luminance), 3 mask curve,
// 4 layer combo, 5 geometry sets (rewritten in place). A pixel reads only
// its own position, so the rows are written straight into the destination.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_PosterizeTable.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
constexpr int kPsychoComboRow = 4;
constexpr int kPsychoGeometryRow = MP_PSYCHO_GEOMETRY_ROW;
static_assert(MP_PSYCHO_MASK_ROW == 3, "the mask table job reads row 3");
constexpr int kPsychoReportEvery = 8; // progress after the passes 0, 8, 16, ...

struct SPsychoBlock : MP_OpBlock
{
    float hueTurn = 0.0f;    // h0, degrees
    float saturation = 0.0f; // sa
    float spread = 0.0f;     // sp
};

// (1 - m) s + m c', c' the source colour s with its hue turned by
// (l - 0.5) * sp * 360 + h0 degrees, m the mask curve at its luminance l.
void psychoEffect(const MP_Job &job, int, int, const float *s, float *effect)
{
    const SPsychoBlock &b = job.blockAs<SPsychoBlock>();
    const MP_Params &p = *job.params;
    const float l = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
    SHueColour hsv = MP_ArtRGBtoHSV(s[0], s[1], s[2]);
    MP_ArtTurnHue(hsv, (l - 0.5f) * b.spread * 360.0f + b.hueTurn, b.saturation);
    float turned[3];
    MP_ArtHSVtoRGB(hsv, turned);
    const float m = MP_CurveLut[MP_OpLutIndexOf(l)];
    for (int i = 0; i < 3; ++i)
        effect[i] = (1.0f - m) * s[i] + m * turned[i];
}

void MP_calcPixelPsycho_Rows(MP_Job job)
{
    MP_OpPixelRows(job, psychoEffect);
}

void MP_calcPixelPsycho_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kPsychoGeometryRow, psychoEffect);
}
} // namespace

int MP_calcPixelPsycho(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const MP_Params &p = *params;
    SPsychoBlock b;
    b.hueTurn = (MP_OpSliderFraction(p, 0) - 0.5f) * 360.0f;
    b.saturation = 2.0f * MP_OpSliderFraction(p, 1) - 1.0f;
    b.spread = 10.0f * MP_OpSliderFraction(p, 2);

    SScratchRun run;
    run.geometryRow = kPsychoGeometryRow;
    run.comboRow = kPsychoComboRow;
    run.tableJob = MP_JobSplineLutRow3;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelPsycho_Rows;
    run.blended = MP_calcPixelPsycho_RowsBlend;
    run.reportEvery = kPsychoReportEvery;
    run.direct = true; // each pixel reads only its own position
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
