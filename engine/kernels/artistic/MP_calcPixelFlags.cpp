// Flags: one of 32 flag pictures (8-bit RGB slots 360 .. 391, row 0)
// stretched over the whole image and mixed in by the intensity of row 1.
// Row 2 is the layer combo, row 3 the geometry sets.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/artistic/MP_PictureOverlay.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
// (1 - I) s + I t, t the flag at the pixel's place stretched to the image.
void flagEffect(const MP_Job &job, int x, int y, const float *o, float *effect)
{
    const SPictureOverlayBlock &b = job.blockAs<SPictureOverlayBlock>();
    float t[3];
    MP_tex2D8intBilinearSeemless((float)x / (float)b.width * (float)b.pictureWidth,
                                 (float)y / (float)b.height * (float)b.pictureHeight, b.pictureWidth,
                                 b.pictureHeight, b.picture, t);
    for (int c = 0; c < 3; ++c)
        effect[c] = (1.0f - b.intensity) * o[c] + b.intensity * t[c];
}

void MP_calcPixelFlags_Rows(MP_Job job)
{
    MP_OpPixelRows(job, flagEffect);
}

void MP_calcPixelFlags_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_FLAGS_GEOMETRY_ROW, flagEffect);
}
} // namespace

int MP_calcPixelFlags(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_RunPictureOverlay(MP_FLAGS_FIRST_SLOT, MP_FLAGS_LAST_SLOT, false, width, height, source, destination,
                                params, MP_calcPixelFlags_Rows, MP_calcPixelFlags_RowsBlend);
}
