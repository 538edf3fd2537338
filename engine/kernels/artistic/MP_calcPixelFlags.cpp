// Flags: one of 32 flag pictures (8-bit RGB slots 360 .. 391, row 0)
// stretched over the whole image and mixed in by the intensity of row 1.
// Row 2 is the layer combo, row 3 the geometry sets.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
constexpr int kGeometryRow = MP_FLAGS_GEOMETRY_ROW;
constexpr int kComboRow = 2;
constexpr int kReportEvery = 4; // progress after the passes 0, 4, 8, ...

struct FlagsBlock : MP_OpBlock
{
    const uint8_t *picture = nullptr;
    int pictureWidth = 0;
    int pictureHeight = 0;
    float intensity = 0.0f;
};

// (1 - I) s + I t, t the flag at the pixel's place stretched to the image.
void flagEffect(const MP_Job &job, int x, int y, const float *o, float *effect)
{
    const FlagsBlock &b = job.blockAs<FlagsBlock>();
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
    MP_OpPixelRowsBlend(job, kGeometryRow, flagEffect);
}
} // namespace

int MP_calcPixelFlags(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const int slot = MP_OpTypSlot(*params, 0, MP_FLAGS_FIRST_SLOT, MP_FLAGS_LAST_SLOT);
    FlagsBlock b;
    b.picture = MP_OpTextureTexels(slot, 3, 1, 1);
    if (b.picture == nullptr)
        return MP_OUTOFMEMORY;
    b.pictureWidth = MP_GetTextureWidth(slot);
    b.pictureHeight = MP_GetTextureHeight(slot);
    b.intensity = MP_OpSliderFraction(*params, 1);
    // Every pixel reads only its own place of the source: no work image.
    SScratchRun run;
    run.geometryRow = kGeometryRow;
    run.comboRow = kComboRow;
    run.plain = MP_calcPixelFlags_Rows;
    run.blended = MP_calcPixelFlags_RowsBlend;
    run.reportEvery = kReportEvery;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
