// Pop-art: repeats the whole picture N x N times as tiles, turns every tile's
// hue by its own amount, raises the saturation and posterises the luminance.
// Rows: 0 "Anzahl" (N = 1 .. 10 tiles per side), 1 "Farbton" (hue turn
// -180 .. 180 degrees), 2 "Sättigung" (offset -1 .. 1), 3 "Farbabstand" (hue
// spread between tiles), 4 "Abstufungen" (posterise step), 5 layer combo,
// 6 geometry sets (rewritten in place). Every pixel samples the source
// elsewhere, so the result goes through a work image.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_PosterizeTable.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
constexpr int kPopartComboRow = 5;
constexpr int kPopartGeometryRow = MP_POPART_GEOMETRY_ROW;
constexpr int kPopartReportEvery = 8; // progress after the passes 0, 8, 16, ...

struct SPopartBlock : SPosterizeBlock
{
    int tiles = 1;          // N
    float hueTurn = 0.0f;   // h0, degrees
    float saturation = 0.0f; // sa
    float spread = 1.0f;    // sp
};

// The pop-art colour of pixel (x, y): the source shrunk N times and sampled
// with wrap-around, its hue turned by the tile's offset, its luminance
// posterised through the gain table.
void popartEffect(const MP_Job &job, int x, int y, const float *, float *effect)
{
    const SPopartBlock &b = job.blockAs<SPopartBlock>();
    const MP_Params &p = *job.params;
    const int n = b.tiles;
    int X = x * n, Y = y * n;
    const int tx = X / b.width < 9 ? X / b.width : 9;
    const int ty = Y / b.height < 9 ? Y / b.height : 9;
    const int tile = tx + n * ty;
    const float tileTurn = ((float)tile * 0.8f * b.spread / (float)(n * n) - 0.4f) * 360.0f;
    while (X > b.width)
        X -= b.width;
    while (Y > b.height)
        Y -= b.height;
    float c[3];
    MP_tex2D16intBilinearSeemless((float)X, (float)Y, b.width, b.height, b.source, c);

    SHueColour hsv = MP_ArtRGBtoHSV(c[0], c[1], c[2]);
    MP_ArtTurnHue(hsv, tileTurn + b.hueTurn, b.saturation);
    float turned[3];
    MP_ArtHSVtoRGB(hsv, turned);
    const float k = MP_SharedLut[MP_OpLutIndexOf(p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2])];
    for (int i = 0; i < 3; ++i) {
        const float v = k * turned[i];
        effect[i] = v < 1.0f ? v : 1.0f;
    }
}

void MP_calcPixelPopart_Rows(MP_Job job)
{
    MP_OpPixelRows(job, popartEffect);
}

void MP_calcPixelPopart_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kPopartGeometryRow, popartEffect);
}
} // namespace

int MP_calcPixelPopart(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const MP_Params &p = *params;
    SPopartBlock b;
    b.tiles = (int)(MP_OpSliderFraction(p, 0) * 9.01f + 1.0f);
    b.hueTurn = (MP_OpSliderFraction(p, 1) - 0.5f) * 360.0f;
    b.saturation = 2.0f * MP_OpSliderFraction(p, 2) - 1.0f;
    b.spread = 10.0f * MP_OpSliderFraction(p, 3) + 1.0f;
    b.step = (0.5f - 0.5f * MP_OpSliderFraction(p, 4)) * 0.99f + 0.005f;

    SScratchRun run;
    run.geometryRow = kPopartGeometryRow;
    run.comboRow = kPopartComboRow;
    run.tableJob = MP_calcPixelPosterize_Lut;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelPopart_Rows;
    run.blended = MP_calcPixelPopart_RowsBlend;
    run.reportEvery = kPopartReportEvery;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
