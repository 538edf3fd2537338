// The directional-gradient core of the light kernels (light tuner, photo
// reflector): the luminance around a pixel seen as a relief, its weighted
// slope towards the right and towards the bottom, which the kernels compare
// with a light vector. Neighbours are read only from the float luminance
// plane, so source and destination may be one buffer.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include <cstdint>

// The block of a light kernel: frame members (luminancePlane, powerExponent)
// and the kernel's decoded settings.
struct LightJobBlock : MP_FrameBlock
{
    int kernelSize = 1;  // ks, 1 .. MP_LIGHT_MAX_KERNEL
    bool panorama = false;
    float light[3] = {};  // lx, ly, lz
    float lightLength = 0.0f; // |L|
    float colour[3] = {};
};

// Kernel size limit: the weight tables and the footprint table hold offsets
// -500 .. 500 only, and a record read from a file may ask for more.
constexpr int MP_LIGHT_MAX_KERNEL = MP_KERNEL_WEIGHT_RADIUS;

// trunc(k) limited to 1 .. MP_LIGHT_MAX_KERNEL, NaN to 1.
int MP_LightKernelSize(float k);

// Fills the entries -r .. r, r = max(ks, reach) limited to 500, of
// MP_KernelWeights and MP_KernelWeightsAbs with sign(k) exp(-k^2 / ks^2) /
// (pi ks^2) and its absolute value.
void MP_FillGaussSlopeWeights(int ks, int reach);

// The weighted slopes (Gx, Gy) of pixel (x, y) with centre value c0: rows
// always clipped to the image, columns clipped or, in panorama mode, wrapped;
// each sum divided by its absolute weight sum where that is positive.
void MP_LightGradient(const LightJobBlock &b, const MP_Params &params, int x, int y, float c0, float &gx,
                      float &gy);

// The shared driver steps: kernel size ks, the luminance plane in work memory,
// the geometry sets of `geometryRow`, the footprint for ks, the plane stage,
// the weights and, where `lutJob` is given, the light factor table; then the
// row passes with progress after every pass. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched.
int MP_runLightKernel(LightJobBlock &block, int width, int height, const uint16_t *source, uint16_t *destination,
                      MP_Params *params, int geometryRow, int comboRow, MP_JobWorker lutJob, MP_JobWorker plain,
                      MP_JobWorker blended);
