// The parameter record of one operator call and the band job record (the
// engine return codes come with it, from MP_ReturnCodes.h). MP_Params is shared byte for byte with the OpenCL
// program's `struct Params`, so its layout is a file format: never reorder.
#pragma once

#include "engine/runtime/core/MP_ReturnCodes.h"

#include <cstddef>
#include <cstdint>

constexpr int MP_MAX_PARAMETER = 11;
constexpr int MP_MAX_PARAMETERSETS = 256;
constexpr int MP_MAX_GEOMETRYSETS = 32;
constexpr int MP_MAX_KERNEL_HEIGHT = 500;


struct MP_Params
{
    int32_t loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float videoposinseconds;
    float videodurationinseconds;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int32_t panoramamode;
    int32_t geometry_needed;
    int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_addam;
    int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_subam;
    int32_t width;
    int32_t height;
    int32_t y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1]; // index 500 + dy
    int16_t lx_max;
    int32_t depthmapwidth;  // reserved
    int32_t depthmapheight; // reserved
    int32_t reserved0;      // aligns depthmap to 8 bytes
    char depthmap[8];       // reserved reference, read by no operation
};

static_assert(sizeof(MP_Params) == 13776, "MP_Params is shared with the OpenCL program");
static_assert(offsetof(MP_Params, geometry_addidx) == 72);
static_assert(offsetof(MP_Params, geometry_subam) == 332);
static_assert(offsetof(MP_Params, width) == 336);
static_assert(offsetof(MP_Params, y_offset) == 344);
static_assert(offsetof(MP_Params, a) == 348);
static_assert(offsetof(MP_Params, xp) == 460);
static_assert(offsetof(MP_Params, p) == 488);
static_assert(offsetof(MP_Params, lx) == 11752);
static_assert(offsetof(MP_Params, lx_max) == 13754);
static_assert(offsetof(MP_Params, depthmapwidth) == 13756);
static_assert(offsetof(MP_Params, depthmap) == 13768);

// Base of every family's process-wide parameter block. A family derives its
// own block from it; its jobs static_cast the job's block pointer back.
struct KernelJobBlock
{
};

// The record every band job receives by value.
struct MP_Job
{
    int32_t x_begin = 0;
    int32_t x_end = 0;
    int32_t y_begin = 0;
    int32_t y_end = 0;
    int32_t band = 0;
    int32_t band_count = 0;
    float *band_data0 = nullptr;
    float *band_data1 = nullptr;
    const MP_Params *params = nullptr;
    const KernelJobBlock *block = nullptr;

    template <class Block> const Block &blockAs() const { return *static_cast<const Block *>(block); }
};

using MP_JobWorker = void (*)(MP_Job);
