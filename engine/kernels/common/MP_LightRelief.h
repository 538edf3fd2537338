// The directional-gradient core of the light kernels (light tuner, soft
// relief, photo reflector) and the artistic relief surfaces (wax, foil): the
// luminance around a pixel seen as a relief, its weighted slope towards the
// right and towards the bottom, which the kernels compare with a light
// vector. Neighbours are read only from the float luminance
// plane, so source and destination may be one buffer.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include <cstdint>

// Kernel size limit: the footprint table holds rows -500 .. 500 only (and the
// weight tables the columns -501 .. 501 its odd half widths reach), and a
// record read from a file may ask for more.
constexpr int MP_LIGHT_MAX_KERNEL = MP_KERNEL_WEIGHT_RADIUS;

// The block of a light kernel: frame members (luminancePlane, powerExponent)
// and the kernel's decoded settings.
struct LightJobBlock : MP_FrameBlock
{
    int kernelSize = 1;  // ks, 1 .. MP_LIGHT_MAX_KERNEL
    bool panorama = false;
    float light[3] = {};  // lx, ly, lz
    float lightLength = 0.0f; // |L|
    float colour[3] = {};
    float tintStrength = 0.0f;  // soft relief's t
    float slopeScale = 1.0f;    // factor on both normalised slopes
    uint16_t *greyPlane = nullptr; // soft relief's smoothed half-range luminance

    // Sums over the footprint from prefix sums of the plane's integer grid
    // (plane value times gridScale, a whole number): columnPrefix row r holds
    // the sums of rows 0 .. r - 1 per column, rowPrefix row y the sums of
    // columns 0 .. c - 1 of row y (width + 1 entries). Both wrap modulo 2^32;
    // a window's sum is exact as their difference. Null where the footprint
    // or the image does not allow the fast path.
    float gridScale = 65535.0f;
    const uint32_t *columnPrefix = nullptr;
    const uint32_t *rowPrefix = nullptr;
    int reach = 0; // widest half width K of the footprint
    // Rows of column offset k (0 .. K): the row offsets -v .. v, v =
    // columnReach[k], -1 where the column holds none.
    int16_t columnReach[MP_LIGHT_MAX_KERNEL + 2] = {};
};

// trunc(k) limited to 1 .. MP_LIGHT_MAX_KERNEL, NaN to 1.
int MP_LightKernelSize(float k);

// Fills the entries -r .. r, r = max(ks, reach) limited to 501, of
// MP_KernelWeights and MP_KernelWeightsAbs with sign(k) exp(-k^2 / ks^2) /
// (pi ks^2) and its absolute value.
void MP_FillGaussSlopeWeights(int ks, int reach);

// The soft relief's weights: sign(k) ks / (|k| + 1), filled like
// MP_FillGaussSlopeWeights.
void MP_FillHarmonicSlopeWeights(int ks, int reach);

// Pixels per call of MP_LightGradientRow that the row workers use.
constexpr int MP_LIGHT_TILE = 256;

// The slopes (Gx, Gy) of the pixels xBegin .. xEnd - 1 of row y, the same as
// MP_LightGradient per pixel; c0[i] is the centre value of pixel xBegin + i,
// the results go to gx[i] and gy[i]. Away from the side edges the sums come
// from the prefix sums, each row offset and column offset a few reads.
void MP_LightGradientRow(const LightJobBlock &b, const MP_Params &params, int y, int xBegin, int xEnd,
                         const float *c0, float *gx, float *gy);

// A kernel's effect colours of the pixels x0 .. x0 + n - 1 of row y (n <=
// MP_LIGHT_TILE): three floats per pixel into `effect`, in 0..1 units.
using MP_LightTileEffect = void (*)(const LightJobBlock &block, const MP_Params &params, int y, int x0, int n,
                                    float *effect);

// Row workers over the rows of a job in tiles of MP_LIGHT_TILE pixels. Plain:
// each effect clamped to 0..1 and truncated to 16 bits. Blended: the
// geometry opacity of `geometryRow` (where it is 0 the base colour), layer
// method and opacity through the frame's blending.
void MP_LightPlainRows(const MP_Job &job, MP_LightTileEffect effect);
void MP_LightBlendedRows(const MP_Job &job, int geometryRow, MP_LightTileEffect effect);

// The weighted slopes (Gx, Gy) of pixel (x, y) with centre value c0: rows
// always clipped to the image, columns clipped or, in panorama mode, wrapped;
// each sum divided by its absolute weight sum where that is positive, and then
// times the block's slopeScale.
void MP_LightGradient(const LightJobBlock &b, const MP_Params &params, int x, int y, float c0, float &gx,
                      float &gy);

// The light factors of the pixels x0 .. x0 + n - 1 of row y (n <=
// MP_LIGHT_TILE), centred on the plane's own values: MP_SharedLut at
// trunc(|a| 65535) (limited to the table), a = (Gx lx + Gy ly + lz) /
// (sqrt(Gx^2 + Gy^2 + 1) |L|) the cosine between the slope normal and the
// light. |a| can round just above 1, hence the limit.
void MP_LightFactorTile(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *f);

// Shading by the light factor: the plain rows write each channel times its
// pixel's factor, limited to 65535 and truncated; the effect colours
// (MP_LightTileEffect, for MP_LightBlendedRows) are the same products in
// 0..1 units, not limited.
void MP_LightShadeRows(MP_Job job);
void MP_LightShadeEffects(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *e);

// How a plane stage ended: the plane is complete, the abort flag stopped it
// (the driver returns without writing) or a buffer could not be had.
enum class MP_LightStage
{
    Done,
    Aborted,
    OutOfMemory
};

// What tells the light kernels apart in the shared driver.
struct SLightKernelSteps
{
    int geometryRow = 0;
    int comboRow = 0;
    // Work memory per pixel after the float plane, handed to planeStage.
    size_t extraBytesPerPixel = 0;
    // The plane's values are whole multiples of 1 / gridScale.
    float gridScale = 65535.0f;
    // Fills block.luminancePlane; null: MP_JobLuminancePlaneFloat in bands.
    MP_LightStage (*planeStage)(LightJobBlock &block, const MP_Job &job, void *extra) = nullptr;
    void (*fillWeights)(int ks, int reach) = MP_FillGaussSlopeWeights;
    // The footprint: false fills lx for ks (MP_calcKernelWidths); true reads
    // the half widths the caller left in the record, which may have been
    // filled for another radius (rows beyond it count with their centre
    // column only).
    bool footprintFromRecord = false;
    // The light factor table job (null: none) and whether it keeps to at
    // most 16 jobs.
    MP_JobWorker lutJob = nullptr;
    bool lutAtMost16 = false;
    MP_JobWorker plain = nullptr;
    MP_JobWorker blended = nullptr;
};

// The shared driver steps: the luminance plane (and the kernel's extra
// planes) in work memory, the geometry sets of the geometry row, the
// footprint (for ks, or the record's), the plane stage, the weights and,
// where a table job is given, the light factor table; then the row passes with progress after
// every pass. The block holds ks, the exponent, the light vector and the
// colour settings. Returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination
// untouched.
int MP_runLightKernel(LightJobBlock &block, int width, int height, const uint16_t *source, uint16_t *destination,
                      MP_Params *params, const SLightKernelSteps &steps);
