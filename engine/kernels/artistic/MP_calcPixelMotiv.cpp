// Motifs: one of the motif pictures (8-bit RGB; football slots 420 .. 429,
// Halloween slots 480 .. 497, row 0) scaled to cover the image without
// distortion, centred, cropping what sticks out, and multiplied into the
// image by the intensity of row 1. Row 2 is the layer combo, row 3 the
// geometry sets.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
constexpr int kGeometryRow = MP_MOTIV_GEOMETRY_ROW;
constexpr int kComboRow = 2;
constexpr int kReportEvery = 4; // progress after the passes 0, 4, 8, ...

struct MotivBlock : MP_OpBlock
{
    const uint8_t *picture = nullptr;
    int pictureWidth = 0;
    int pictureHeight = 0;
    float intensity = 0.0f;
    float fitX = 1.0f; // share of the picture's width and height the image covers
    float fitY = 1.0f;
};

// (1 - I) s + I t s: the picture, centred on the image, multiplies it.
void motivEffect(const MP_Job &job, int x, int y, const float *o, float *effect)
{
    const MotivBlock &b = job.blockAs<MotivBlock>();
    float t[3];
    MP_tex2D8intBilinearSeemless((((float)x / (float)b.width - 0.5f) * b.fitX + 0.5f) * (float)b.pictureWidth,
                                 (((float)y / (float)b.height - 0.5f) * b.fitY + 0.5f) * (float)b.pictureHeight,
                                 b.pictureWidth, b.pictureHeight, b.picture, t);
    for (int c = 0; c < 3; ++c)
        effect[c] = (1.0f - b.intensity) * o[c] + b.intensity * t[c] * o[c];
}

void MP_calcPixelMotiv_Rows(MP_Job job)
{
    MP_OpPixelRows(job, motivEffect);
}

void MP_calcPixelMotiv_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kGeometryRow, motivEffect);
}

int runMotiv(int firstSlot, int lastSlot, int width, int height, uint16_t *source, uint16_t *destination,
             MP_Params *params)
{
    const int slot = MP_OpTypSlot(*params, 0, firstSlot, lastSlot);
    MotivBlock b;
    b.picture = MP_OpTextureTexels(slot, 3, 1, 1);
    if (b.picture == nullptr)
        return MP_OUTOFMEMORY;
    b.pictureWidth = MP_GetTextureWidth(slot);
    b.pictureHeight = MP_GetTextureHeight(slot);
    b.intensity = MP_OpSliderFraction(*params, 1);
    if (width > 0 && height > 0) {
        // The picture's short side fills the image; the long one is cut.
        const float imageAspect = (float)width / (float)height;
        const float pictureAspect = (float)b.pictureWidth / (float)b.pictureHeight;
        if (imageAspect >= pictureAspect)
            b.fitY = pictureAspect / imageAspect;
        else
            b.fitX = imageAspect / pictureAspect;
    }
    // Every pixel reads only its own place of the source: no work image.
    SScratchRun run;
    run.geometryRow = kGeometryRow;
    run.comboRow = kComboRow;
    run.plain = MP_calcPixelMotiv_Rows;
    run.blended = MP_calcPixelMotiv_RowsBlend;
    run.reportEvery = kReportEvery;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
} // namespace

int MP_calcPixelMotiv(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return runMotiv(MP_MOTIV_FIRST_SLOT, MP_MOTIV_LAST_SLOT, width, height, source, destination, params);
}

int MP_calcPixelHWMotiv(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return runMotiv(MP_HWMOTIV_FIRST_SLOT, MP_HWMOTIV_LAST_SLOT, width, height, source, destination, params);
}
