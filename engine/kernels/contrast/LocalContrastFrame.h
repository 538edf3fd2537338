// What local contrast and its masked variant share: the operation block, the
// table fill, the two row workers and the run from the de-noising to the row
// passes. The two differ only in where their rows and buffers come from and
// in how the texture mask is shaped, which SLocalContrastRun carries.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"

#include <cstdint>

class MP_WorkBlock;

struct LocalContrastBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr; // luminance of the de-noised copy
    const uint16_t *mask = nullptr;  // texture mask
    float strength = 0.0f;           // S
    int curveRow = 0;                // the "Maskierung" spline
    int geometryRow = 0;
};

// The buffers of one run: the driver's own, or the caller's for the variant.
struct SLocalContrastBuffers
{
    uint16_t *mask = nullptr;     // texture mask, Grey16
    uint16_t *weights = nullptr;  // per-pixel luminance weights, or null
    uint16_t *denoised = nullptr; // de-noised copy, RGB16
};

// How one run shapes its texture mask and what it does around it.
struct SLocalContrastRun
{
    bool quiet = false;          // no progress, no progress mapping, few kernel-row jobs
    bool lutJobsAtMost16 = true; // min(16, T) table jobs, else T
    // MP_MT_CalcGrey16Refine's detail value, luminance term and sign.
    float detail = 0.8f;
    float lumAmount = 0.0f;
    float sign = 1.0f;
    float maskBlur = 0.0f; // radius of the mask blur; below 0.001 none
    int invertMask = 0;    // non-zero: the finished mask inverted
    // The engine scratch buffer is released right after the de-noising, and
    // this block (the de-noised copy) right after the luminance plane.
    bool freeScratchAfterDenoise = false;
    MP_WorkBlock *releaseAfterPlane = nullptr;
    // Mask display strength q (14-bit): from 3 on, the mask is painted over
    // the result once the row passes have run.
    int showMask = 0;
};

// Controls of rows 0 (radius) and 1 (strength) and the layer row; the window
// for the record's row widths.
void MP_ReadLocalContrastControls(LocalContrastBlock &b, int width, int height, uint16_t *source,
                                  uint16_t *destination, const MP_Params &params, int layerRow);

// Table jobs: MP_CurveLut from spline row `curveRow`, MP_ContrastPowLut and
// both halves of MP_RangeWeightLut over the job's index range.
void MP_FillLocalContrastTables(const MP_Job &job, int curveRow);

// The plain worker (pixels under the mask floor copied) and the blended one,
// geometry from the block's geometryRow.
void MP_calcPixelLocalContrast_Rows(MP_Job job);
void MP_LocalContrastRowsBlend(MP_Job job);

// De-noising, luminance plane, texture mask, spatial weights, geometry sets
// and the row passes. MP_OUTOFMEMORY, the destination untouched, when a
// buffer cannot be had or the de-noising fails.
int MP_RunLocalContrast(LocalContrastBlock &b, const SLocalContrastBuffers &buffers, const SLocalContrastRun &run,
                        MP_JobWorker lutWorker, MP_JobWorker blendWorker, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
