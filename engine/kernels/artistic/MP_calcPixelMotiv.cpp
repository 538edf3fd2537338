// Motifs: one of the motif pictures (8-bit RGB; football slots 420 .. 429,
// Halloween slots 480 .. 497, row 0) scaled to cover the image without
// distortion, centred, cropping what sticks out, and multiplied into the
// image by the intensity of row 1. Row 2 is the layer combo, row 3 the
// geometry sets.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/artistic/MP_PictureOverlay.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
// (1 - I) s + I t s: the picture, centred on the image, multiplies it.
void motivEffect(const MP_Job &job, int x, int y, const float *o, float *effect)
{
    const SPictureOverlayBlock &b = job.blockAs<SPictureOverlayBlock>();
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
    MP_OpPixelRowsBlend(job, MP_MOTIV_GEOMETRY_ROW, motivEffect);
}
} // namespace

int MP_calcPixelMotiv(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_RunPictureOverlay(MP_MOTIV_FIRST_SLOT, MP_MOTIV_LAST_SLOT, true, width, height, source, destination,
                                params, MP_calcPixelMotiv_Rows, MP_calcPixelMotiv_RowsBlend);
}

int MP_calcPixelHWMotiv(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_RunPictureOverlay(MP_HWMOTIV_FIRST_SLOT, MP_HWMOTIV_LAST_SLOT, true, width, height, source,
                                destination, params, MP_calcPixelMotiv_Rows, MP_calcPixelMotiv_RowsBlend);
}
