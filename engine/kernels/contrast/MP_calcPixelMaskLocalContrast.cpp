// Masked local contrast: local contrast with a texture mask the user shapes.
// "Details" sets how strongly fine texture counts, "Luminanz addieren" adds
// bright (or dark) areas to the mask, "Maske glätten" blurs it, "Maske
// invertieren" turns it round, and "Maske anzeigen" paints it over the
// result so the user sees where the effect acts. Unlike local contrast the
// strength's sign never inverts the mask. Rows: 0 radius, 1 strength, 2
// detail, 3 mask blur, 4 luminance term, 5 inversion, 6 mask display, 7 mask
// curve, 8 layer method and opacity, 9 geometry.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/contrast/LocalContrastFrame.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cmath>

namespace
{
void MP_calcPixelMaskLocalContrast_Lut(MP_Job job)
{
    MP_FillLocalContrastTables(job, MP_MASKLOCALCONTRAST_CURVE_ROW);
}

void MP_calcPixelMaskLocalContrast_RowsBlend(MP_Job job)
{
    MP_LocalContrastRowsBlend(job);
}
} // namespace

float MP_MaskLocalContrastLuminanceTerm(float slider)
{
    const float d = (slider - 0.5f) * 2.0f;
    const float l = powf(fabsf(d), 2.0f);
    return d > 0.0f ? l : (d < 0.0f ? -l : 0.0f);
}

int MP_calcPixelMaskLocalContrast(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    LocalContrastBlock b;
    MP_ReadLocalContrastControls(b, width, height, source, destination, *params, MP_MASKLOCALCONTRAST_LAYER_ROW);
    b.curveRow = MP_MASKLOCALCONTRAST_CURVE_ROW;
    b.geometryRow = MP_MASKLOCALCONTRAST_GEOMETRY_ROW;

    SLocalContrastRun run;
    run.lutJobsAtMost16 = false;
    run.detail = MP_OpSliderFraction(*params, 2);
    run.maskBlur = params->p[3][0] * 50.0f * params->previewscalingfactor;
    run.lumAmount = MP_MaskLocalContrastLuminanceTerm(params->p[4][0]);
    run.sign = 1.0f;
    run.invertMask = (int)(MP_OpSliderFraction(*params, 5) + 0.4f);
    run.showMask = (int)(MP_OpSliderFraction(*params, 6) * 16384.0f);
    run.freeScratchAfterDenoise = true;

    // The mask plane and the de-noised copy, a block of the driver's own
    // (not the scratch buffer, which is released after the de-noising) that
    // goes back as soon as the luminance plane is made; the per-pixel
    // weights while that option is on; the panorama wrap table.
    MP_WorkBlock maskBlock, denoisedBlock, weightsBlock, wrapBlock;
    SLocalContrastBuffers buffers;
    if (!maskBlock.acquire(pixels * sizeof(uint16_t)) || !denoisedBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    buffers.mask = maskBlock.as<uint16_t>();
    buffers.denoised = denoisedBlock.as<uint16_t>();
    run.releaseAfterPlane = &denoisedBlock;
    if (MP_UI_GetLuminancePerPixel() > 0 && weightsBlock.acquire(pixels * 6))
        buffers.weights = weightsBlock.as<uint16_t>();
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    return MP_RunLocalContrast(b, buffers, run, MP_calcPixelMaskLocalContrast_Lut,
                               MP_calcPixelMaskLocalContrast_RowsBlend, sourceBytesPerPixel, destinationBytesPerPixel,
                               params);
}
