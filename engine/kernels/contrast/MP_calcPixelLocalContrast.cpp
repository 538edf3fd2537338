// Local contrast: every pixel's luminance c is compared with M, a bilateral
// mean of its neighbourhood (Gaussian in distance, 1 / (|n - c| / 65535 +
// 0.01) in luminance, so edges do not pull), and pushed away from it by S
// times a power of the difference; the pixel's channels are scaled by the
// ratio, so the hue stays. The neighbourhood is measured on a min-max
// de-noised copy, and a texture mask (the 3 x 3 variance of that copy,
// stretched and blurred) limits the push to textured areas; with S < 0 the
// mask is inverted and the smoothing acts in flat areas instead. Rows: 0
// radius, 1 strength, 2 mask curve, 3 layer method and opacity, 4 geometry.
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
void MP_calcPixelLocalContrast_Lut(MP_Job job)
{
    MP_FillLocalContrastTables(job, MP_LOCALCONTRAST_CURVE_ROW);
}

void MP_calcPixelLocalContrast_RowsBlend(MP_Job job)
{
    MP_LocalContrastRowsBlend(job);
}

// The texture mask of local contrast: detail 0.8, no luminance term, the
// strength's sign (so S < 0 smooths flat areas), blurred by 20 px of the
// full image.
SLocalContrastRun runOf(const LocalContrastBlock &b, const MP_Params &params, bool quiet)
{
    SLocalContrastRun run;
    run.quiet = quiet;
    run.lutJobsAtMost16 = true;
    run.detail = 0.8f;
    run.lumAmount = 0.0f;
    run.sign = b.strength;
    run.maskBlur = 20.0f * params.previewscalingfactor;
    return run;
}

void readControls(LocalContrastBlock &b, int width, int height, uint16_t *source, uint16_t *destination,
                  const MP_Params &params)
{
    MP_ReadLocalContrastControls(b, width, height, source, destination, params, MP_LOCALCONTRAST_LAYER_ROW);
    b.curveRow = MP_LOCALCONTRAST_CURVE_ROW;
    b.geometryRow = MP_LOCALCONTRAST_GEOMETRY_ROW;
}
} // namespace

float MP_LocalContrastStrength(float slider)
{
    float g = slider - 0.25f;
    if (g > 0.0f) {
        g = 0.75f * powf(g / 0.75f, 0.75f);
        if (g > 0.0f)
            g = 2.0f * g;
    }
    return 5.0f * g;
}

int MP_calcPixelLocalContrast(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    LocalContrastBlock b;
    readControls(b, width, height, source, destination, *params);

    // 2. Buffers: the mask plane, the de-noised copy (a block of the call's
    // own, so that a run started inside one of its progress reports cannot
    // overwrite it; it goes back as soon as the luminance plane is made), the
    // per-pixel weights while that option is on (without them the plane takes
    // the record's weights), the panorama wrap table.
    MP_WorkBlock maskBlock, denoisedBlock, weightsBlock, wrapBlock;
    SLocalContrastBuffers buffers;
    if (!maskBlock.acquire(pixels * sizeof(uint16_t)) || !denoisedBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    buffers.mask = maskBlock.as<uint16_t>();
    buffers.denoised = denoisedBlock.as<uint16_t>();
    if (MP_UI_GetLuminancePerPixel() > 0 && weightsBlock.acquire(pixels * 6))
        buffers.weights = weightsBlock.as<uint16_t>();
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    SLocalContrastRun run = runOf(b, *params, false);
    run.releaseAfterPlane = &denoisedBlock;
    return MP_RunLocalContrast(b, buffers, run, MP_calcPixelLocalContrast_Lut,
                               MP_calcPixelLocalContrast_RowsBlend, sourceBytesPerPixel, destinationBytesPerPixel,
                               params);
}

int MP_calcPixelLocalContrastIter(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                  uint16_t *maskPlane, uint16_t *weights, uint16_t *denoised)
{
    if (!maskPlane || !denoised)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    LocalContrastBlock b;
    readControls(b, width, height, source, destination, *params);
    SLocalContrastBuffers buffers;
    buffers.mask = maskPlane;
    buffers.denoised = denoised;
    buffers.weights = MP_UI_GetLuminancePerPixel() > 0 ? weights : nullptr;
    // The panorama wrap table is a row of ints, not an image-sized buffer.
    MP_WorkBlock wrapBlock;
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    return MP_RunLocalContrast(b, buffers, runOf(b, *params, true), MP_calcPixelLocalContrast_Lut,
                               MP_calcPixelLocalContrast_RowsBlend, sourceBytesPerPixel, destinationBytesPerPixel,
                               params);
}
