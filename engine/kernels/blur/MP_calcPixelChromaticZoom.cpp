// Chromatic zoom: red, green and blue are scaled about a centre by factors
// of their own that grow with the distance from it (lateral chromatic
// aberration, corrected or imitated), and all three are enlarged slightly so
// that a channel scaled outwards still fills the frame; a channel sampled
// outside the image is 0. Rows: 0 green, 1 blue, 2 red, 3 zoom (unused), 4
// centre, 5 layer method and opacity, 6 geometry sets.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>

namespace
{
constexpr int kGreenRow = 0;
constexpr int kBlueRow = 1;
constexpr int kRedRow = 2;
constexpr int kCentreRow = 4;
constexpr int kChromaticZoomComboRow = 5;
constexpr int kChromaticZoomGeometryRow = MP_CHROMATICZOOM_GEOMETRY_ROW;
constexpr int kProgressEvery = 8;

struct ChromaticZoomBlock : MP_OpBlock
{
    SChromaticZoom zoom;
    float centreX = 0.0f; // pixels
    float centreY = 0.0f;
    float diagonal = 1.0f; // 1 / sqrt(width^2 + height^2)
};

using ChannelSampler = float (*)(float, float, int, int, const uint16_t *);
const ChannelSampler kSamplers[3] = {MP_tex2D16intBilinearR, MP_tex2D16intBilinearG, MP_tex2D16intBilinearB};

// The three channels of pixel (x, y), 0..1.
void zoomedPixel(const MP_Job &job, int x, int y, const float *, float *out)
{
    const ChromaticZoomBlock &b = job.blockAs<ChromaticZoomBlock>();
    const float dx = (float)x - b.centreX, dy = (float)y - b.centreY;
    const float r = std::sqrt(dx * dx + dy * dy) * b.diagonal;
    for (int c = 0; c < 3; ++c) {
        const float s = 1.0f + b.zoom.factor[c] * r;
        const float sx = b.centreX + s * dx / b.zoom.zoom;
        const float sy = b.centreY + s * dy / b.zoom.zoom;
        // Written so that NaN positions fall outside.
        const bool inside = sx >= 0.0f && sx < (float)b.width && sy >= 0.0f && sy < (float)b.height;
        out[c] = inside ? kSamplers[c](sx, sy, b.width, b.height, b.source) : 0.0f;
    }
}

void MP_calcPixelChromaticZoom_Rows(MP_Job job) { MP_OpPixelRows(job, zoomedPixel); }
void MP_calcPixelChromaticZoom_RowsBlend(MP_Job job) { MP_OpPixelRowsBlend(job, kChromaticZoomGeometryRow, zoomedPixel); }

// k = sign(p - 0.5) (p - 0.5)^2 * 0.1.
float channelFactor(float p)
{
    const float d = p - 0.5f;
    return (d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f)) * d * d * 0.1f;
}
} // namespace

SChromaticZoom MP_calcChromaticZoomFactors(const MP_Params &params)
{
    SChromaticZoom z;
    const float red = params.p[kRedRow][0], green = params.p[kGreenRow][0], blue = params.p[kBlueRow][0];
    z.factor[0] = channelFactor(red);
    z.factor[1] = channelFactor(green);
    z.factor[2] = channelFactor(blue);
    float m = 0.0f;
    const float sliders[3] = {green, blue, red};
    for (const float p : sliders)
        if (p > 0.5f) {
            const float e = (p - 0.5f) * 2.0f;
            m = e * e > m ? e * e : m;
        }
    z.zoom = 1.0f + 0.015f * m;
    return z;
}

int MP_calcPixelChromaticZoom(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    ChromaticZoomBlock b;
    b.zoom = MP_calcChromaticZoomFactors(*params);
    b.centreX = params->p[kCentreRow][0] * (float)width;
    b.centreY = params->p[kCentreRow][1] * (float)height;
    b.diagonal = 1.0f / std::sqrt((float)width * (float)width + (float)height * (float)height);

    SScratchRun run;
    run.geometryRow = kChromaticZoomGeometryRow;
    run.comboRow = kChromaticZoomComboRow;
    run.plain = MP_calcPixelChromaticZoom_Rows;
    run.blended = MP_calcPixelChromaticZoom_RowsBlend;
    run.reportEvery = kProgressEvery;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
