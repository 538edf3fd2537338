// Focus-stack sharpness over three scales: the single-scale map of the
// exposure, and of the exposure reduced to a half and a quarter (scaled back
// up), averaged as integers. The same radius in level pixels reaches two and
// four times as far at the lower levels, so coarse sharpness counts as well
// as fine detail. Reads the parameter rows of the single-scale maps.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"

#include <cstdint>
#include <initializer_list>

namespace
{

// The accumulator's band jobs: a level map added to (or, first, stored in)
// the integer sum, and the final integer mean of the levels.
struct SPyramidBlock : KernelJobBlock
{
    int width = 0;
    const uint16_t *map = nullptr;
    uint16_t *destination = nullptr;
    int32_t *sum = nullptr;
    int levels = 0; // levels already in the sum
};

void addLevelRows(MP_Job job)
{
    const SPyramidBlock &b = job.blockAs<SPyramidBlock>();
    const size_t begin = (size_t)job.y_begin * (size_t)b.width, end = (size_t)job.y_end * (size_t)b.width;
    if (b.levels == 0) {
        for (size_t p = begin; p < end; ++p)
            b.sum[p] = b.map[p];
    } else {
        for (size_t p = begin; p < end; ++p)
            b.sum[p] += b.map[p];
    }
}

void meanRows(MP_Job job)
{
    const SPyramidBlock &b = job.blockAs<SPyramidBlock>();
    const size_t begin = (size_t)job.y_begin * (size_t)b.width, end = (size_t)job.y_end * (size_t)b.width;
    const int32_t levels = b.levels;
    for (size_t p = begin; p < end; ++p)
        b.destination[p] = (uint16_t)((b.sum[p] + (int32_t)b.destination[p]) / levels);
}

void runPyramidBands(MP_JobWorker worker, const SPyramidBlock &pyramid, int height)
{
    MP_Job job;
    job.block = &pyramid;
    MP_RunRowChunksDefault(worker, job, height);
}

} // namespace

int MP_calcHDRFocusStackPyramid(int mode, int width, int height, const uint16_t *source, uint16_t *destination,
                                MP_Params *params)
{
    // R, L, G and tau come from the full exposure and hold at every level.
    MP_setupFocusStack(mode, width, height, source, destination, *params);
    const size_t pixels = (size_t)width * (size_t)height;
    // The measure plane of the full size, then the band rows.
    const size_t planeBytes = MP_FOCUS_STACK_PLANE_BYTES * pixels;
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire(planeBytes + MP_focusStackRowBytes(width)))
        return MP_OUTOFMEMORY;
    char *plane = planeBlock.as<char>();
    float *bandRows = reinterpret_cast<float *>(plane + planeBytes);
    // The work image holds a reduced exposure, its level map and that map
    // scaled back to full size: at most 4 of its 8 bytes per pixel.
    MP_WorkBlock work, sum;
    if (!work.acquire(8 * pixels) || !sum.acquire(pixels * sizeof(int32_t)))
        return MP_OUTOFMEMORY;
    // The call's own block: a run started inside one of its progress reports
    // has its own.
    SPyramidBlock pyramid;
    pyramid.width = width;
    pyramid.destination = destination;
    pyramid.sum = sum.as<int32_t>();
    pyramid.levels = 0;

    // The reduced levels first: the full-size map goes to the destination,
    // which may be the source they are reduced from; and a failed resampling
    // table then stops the call before anything is written. The sum of the
    // levels is an integer sum, so the order does not change it.
    for (const float scale : {0.5f, 0.25f}) {
        const int levelWidth = (int)((float)width * scale), levelHeight = (int)((float)height * scale);
        if (levelWidth < 1 || levelHeight < 1)
            continue; // the exposure is too small for this level: the mean is of the levels that ran
        const size_t levelPixels = (size_t)levelWidth * (size_t)levelHeight;
        uint16_t *reduced = work.as<uint16_t>();
        uint16_t *levelMap = reduced + 3 * levelPixels;
        uint16_t *fullMap = levelMap + levelPixels;
        if (!MP_MT_Resize(levelWidth, levelHeight, levelWidth, width, height, 0.0f, 0.0f, (float)width,
                          (float)height, source, reduced))
            return MP_OUTOFMEMORY;
        MP_runFocusStackLevel(levelWidth, levelHeight, reduced, levelMap, plane, bandRows);
        if (!MP_MT_CropScale(width, height, width, levelWidth, levelHeight, 0.0f, 0.0f, (float)levelWidth,
                             (float)levelHeight, levelMap, fullMap))
            return MP_OUTOFMEMORY;
        pyramid.map = fullMap;
        runPyramidBands(addLevelRows, pyramid, height);
        ++pyramid.levels;
    }

    MP_runFocusStackLevel(width, height, source, destination, plane, bandRows);
    if (pyramid.levels > 0) {
        ++pyramid.levels;
        runPyramidBands(meanRows, pyramid, height);
    }
    return MP_SUCCESS;
}

int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                        MP_Params *params)
{
    return MP_calcHDRFocusStackPyramid(0, width, height, source, destination, params);
}
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                        MP_Params *params)
{
    return MP_calcHDRFocusStackPyramid(1, width, height, source, destination, params);
}
int MP_calcPixelHDRfocusstackpyramidvar(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                        MP_Params *params)
{
    return MP_calcHDRFocusStackPyramid(2, width, height, source, destination, params);
}
int MP_calcPixelHDRfocusstackpyramidrgb(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                        MP_Params *params)
{
    return MP_calcHDRFocusStackPyramid(3, width, height, source, destination, params);
}
