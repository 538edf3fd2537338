// The enhance frame: what the edge-enhance kernels share. Each measures, over
// a bilateral window sampled on a grid of the loop step, how much a pixel's
// luminance stands out from its neighbourhood, and scales the pixel's colour
// by a function of that measure. The frame runs the passes (geometry sets,
// luminance plane, kernel weight rows, the kernel's difference tables, row
// passes with progress); a kernel brings its tables and its two pixel workers
// (EnhanceWorkers.h).
#pragma once

#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cstdint>

// Largest radius of the enhance kernels: the slider fraction is scaled by it.
constexpr int MP_MAX_EH_KERNELSIZE = MP_KERNEL_WEIGHT_RADIUS;
// Guard against a zero colour length and a zero luminance difference.
constexpr float MP_EPSILON = 0.001f;
// Gains of the two detail terms: the micro term moves along the colour
// direction, the macro term scales the colour.
constexpr float MP_TM_MIKRO_MUL = 5.0f;
constexpr float MP_TM_MAKRO_MUL = 1.3f;
// Symmetric difference tables hold the entry of a signed luminance difference
// v (-65535..65535) at v + MP_EH_TABLE_CENTRE.
constexpr int MP_EH_TABLE_CENTRE = 65536;

// The family's parameter block, one per call, in the engine's block order
// (sizes, kernel slots, opacity, method, images, luminance plane). Filled by
// the frame before any band starts; the jobs only read it.
struct EnhanceJobBlock : MP_KernelWeightBlock
{
    int sizex = 0;
    int sizey = 0;
    int radius = 1;        // r: a multiple of the loop step, or 1
    int step = 1;          // loop step s of the window grid
    float detail = 0.0f;   // enhance: D
    float micro = 0.0f;    // enhance, colour tone: mu
    float exponent = 1.0f; // colour tone, artwork: pi of the signed-power table
    float tone[3] = {};    // colour tone: target direction, length 1
    float layeropa = 1.0f; // fraction 0..1
    int layertype = 0;
    int geometryrow = 0;
    bool panorama = false;
    // Half-width of window row ky at [500 + ky] (the record's footprint,
    // limited to the weight table), and the widest of them for |ky| <= r.
    int halfWidth[2 * MP_MAX_EH_KERNELSIZE + 1] = {};
    int columnReach = 0;
    // Panorama mode: entry columnReach + i = i mod sizex for i = -columnReach
    // .. sizex - 1 + columnReach, so that a window column wraps by one read.
    const int *wrap = nullptr;
    const uint16_t *source = nullptr; // RGB16
    uint16_t *dest = nullptr;         // RGB16, may be the source
    const uint16_t *lumplane = nullptr;
};

// One enhance kernel as the frame runs it.
struct SEnhanceKernel
{
    int comboRow;    // layer method (int)p[row][0], opacity p[row][1] %
    int geometryRow; // prepared in place
    bool gaussWindow; // weight scale 65535 / (2 r^2); else 1 / r^2
    // Weight rows and tables in min(16, T) bands; else T bands.
    bool capBands;
    void (*fillSlots)(EnhanceJobBlock &block, const MP_Params &params); // kernel slots of the block
    MP_JobWorker tableJob;   // its tables over the indices y_begin .. y_end - 1 of 0..65535
    MP_JobWorker fullWorker; // layer method, opacity, geometry sets
    MP_JobWorker fastWorker; // none of them
};

// Runs `kernel` as the driver of its name: source and destination hold
// width x height RGB16 pixels and may be one buffer. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when work memory cannot be
// had.
int MP_runEnhanceKernel(const SEnhanceKernel &kernel, int width, int height, const uint16_t *source,
                        uint16_t *destination, MP_Params *params);

// Full when a geometry set is active (geometry_needed prepared), the layer
// method of `comboRow` is above 0 or its opacity below 100 %.
bool MP_chooseEHFullWorker(const MP_Params &params, int comboRow);

// The two symmetric difference tables of the family, over engine lookup
// storage that other operators refill: the range weight 1 / (|v| / 65535 +
// 0.001) and the signed measure of a difference (a signed root or power).
inline float (&MP_EHReciprocalLut)[MP_SHARED_LUT_SIZE] = MP_SharedLut;
inline float (&MP_EHSignedLut)[MP_SHARED_LUT_WIDE_SIZE] = MP_SharedLutWide;

// Table-job steps: for the indices i = y_begin .. y_end - 1 write entries
// 65536 + i and 65536 - i of the reciprocal table, and of the signed table
// sign(v) (|v| / 65535)^exponent (a square root for exponent 0.5).
void MP_fillEHReciprocal(const MP_Job &job);
void MP_fillEHSignedPower(const MP_Job &job, float exponent);
