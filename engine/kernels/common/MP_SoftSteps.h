// Soft local contrast: each step compares every pixel's luminance with a
// heavily blurred 15-bit plane (its surroundings), turns that into one gain
// per pixel and multiplies the channels by it, weighted by a "Maskierung"
// curve. The soft operators of the contrast family and the iterative tone
// mapping share the plane, the blur, the gains and the final rows here.
// Rows of soft contrast and soft detail: 0 smoothing, 1 strength, 2 curve,
// 3 layer method and opacity, 4 geometry sets.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

constexpr int MP_SOFT_CURVE_ROW = 2;
constexpr int MP_SOFT_LAYER_ROW = 3;
constexpr int MP_SOFT_GEOMETRY_ROW = 4;

// The block of the soft steps. The plane worker reads `source`; the final
// workers read `source` and write `target`, which may be the same image.
struct MP_SoftBlock : MP_FrameBlock
{
    float strength = 0.0f;                // S
    bool invert = false;                  // the plane is stored as 32767 - value
    uint16_t *plane = nullptr;            // 15-bit surroundings
    const uint16_t *lumWeights = nullptr; // per-pixel weights (RGB16 layout), or null
    float lum[3] = {0.0f, 0.0f, 0.0f};    // the record's luminance weights
    int geometryRow = MP_SOFT_GEOMETRY_ROW;
    float mix = 0.0f;                     // a member's own mix weight, where it has one
};

// 1/65535 as the frame reads samples.
constexpr float MP_SOFT_FROM16 = 0x1.0001p-16f;

// Per-pass radius of the two box passes over the plane: trunc(max(width,
// height) * k * 0.5), left to right in single precision.
int MP_SoftPlaneRadius(int width, int height, float k);

// Jobs per pass of a plane pass on a small image: 2 below 125000 pixels (when
// there are more than 2 threads), 4 below 250000 (more than 4), 8 below 500000
// (more than 8), else the thread count.
int MP_SoftPlaneBands(int width, int height);

// Blurs the plane in place with two box passes of radius r (total 2r), with
// wrap-around at all four edges in panorama mode, else with clamped edges
// through `temporary` (width x height values; null: the blur takes its own).
// r <= 0 leaves the plane as it is. MP_OUTOFMEMORY when a temporary cannot be
// had: the plane is then unusable and the caller fails before it writes.
int MP_SoftBlurPlane(int width, int height, uint16_t *plane, uint16_t *temporary, int r);

// The overlay gain with |S| = absS of luminance L against its surroundings A
// (both 0..1): ov = 2 L A below L = 0.5, else 1 - 2 (1 - L)(1 - A);
// g = 1 - |S| + |S| ov / (L + 0.001), at least 0.
inline float MP_SoftOverlayGain(float absS, float L, float A)
{
    const float ov = L < 0.5f ? 2.0f * L * A : 1.0f - 2.0f * (1.0f - L) * (1.0f - A);
    const float g = 1.0f - absS + absS * ov / (L + 0.001f);
    return g > 0.0f ? g : 0.0f;
}

// Luminance of pixel i with normalised channels c: the pixel's own weights
// (each / 32767) where the block has them, else the record's.
inline float MP_SoftLuminance(const MP_SoftBlock &b, size_t i, const float *c)
{
    if (b.lumWeights) {
        const uint16_t *w = b.lumWeights + i * 3;
        return (w[0] * (1.0f / 32767.0f)) * c[0] + (w[1] * (1.0f / 32767.0f)) * c[1] +
               (w[2] * (1.0f / 32767.0f)) * c[2];
    }
    return b.lum[0] * c[0] + b.lum[1] * c[1] + b.lum[2] * c[2];
}

// The row loop of the soft final workers: pixel(i, x, y, C, c, out) for each
// pixel i = (x, y) of the job's rows, C its source pixel, c the channels as
// 0..1, out its target pixel.
template <class Pixel> inline void MP_SoftRows(const MP_Job &job, Pixel &&pixel)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t i = (size_t)y * (size_t)b.width + (size_t)x;
            const uint16_t *C = b.source + i * 3;
            const float c[3] = {C[0] * MP_SOFT_FROM16, C[1] * MP_SOFT_FROM16, C[2] * MP_SOFT_FROM16};
            pixel(i, x, y, C, c, b.target + i * 3);
        }
    }
}

// The gained part mixed in by the mask h, per channel: (1 - h) c + h min(g c,
// 1), the gain g given per channel.
inline void MP_SoftMix(const float *c, const float *g, float h, float *e)
{
    for (int k = 0; k < 3; ++k) {
        const float gc = g[k] * c[k];
        e[k] = (1.0f - h) * c[k] + h * (gc < 1.0f ? gc : 1.0f);
    }
}

// An effect colour into the target pixel: through the frame's blend with the
// source pixel C (the block's geometry row and layer settings), or, plain,
// truncated to 16 bits.
void MP_SoftWriteEffect(bool blended, const MP_Job &job, const uint16_t *C, const float *e, int x, int y,
                        uint16_t *out);

// Geometry sets of the block's row (MP_OUTOFMEMORY when their tables cannot
// be had, before anything is written), the job record for the block, and the
// curve table by `curveJob` in `curveJobs` jobs (none for 0).
int MP_SoftPrepare(MP_SoftBlock &block, MP_Params *params, MP_JobWorker curveJob, int curveJobs, MP_Job &job);

// The final row passes: the blended worker where a layer method, an opacity
// below 1 or geometry sets ask for it, else the plain one; progress after
// every `reportEvery`-th pass.
void MP_SoftRunFinal(const MP_Job &job, const MP_SoftBlock &block, const MP_Params &params, MP_JobWorker plain,
                     MP_JobWorker blended, int reportEvery);

// Plane rows from the block's source: (wr R + wg G + wb B) >> 15 with the
// record's weights in 14 bits, or with the pixel's own weights each product
// halved, then >> 15; 32767 - value where the block inverts.
void MP_calcPixelSoftContrast_Lum(MP_Job job);

// Final rows of soft contrast: overlay gain g, mask h = curve at L; plain f =
// 1 - h + h g on the 16-bit values, blended (1 - h) c + h min(g c, 1).
void MP_calcPixelSoftContrast_Rows(MP_Job job);
void MP_calcPixelSoftContrast_RowsBlend(MP_Job job);
// Final rows of soft detail: g = 1 - S + S sqrt(L / (A + 0.001)), signed and
// unbounded; plain clamp(C (1 - h + h g)), blended (1 - h) c + h clamp(g c).
void MP_calcPixelSoftDetail_Rows(MP_Job job);
void MP_calcPixelSoftDetail_RowsBlend(MP_Job job);

// How a member runs the soft steps.
struct MP_SoftPlan
{
    MP_JobWorker plain = nullptr;   // final workers
    MP_JobWorker blended = nullptr;
    int curveJobs = 0;              // table jobs of the curve of row 2; 0: no curve
    int planeBands = 0;             // jobs per plane pass; 0: the plane in one pass
    int reportEvery = 8;            // progress cadence of the final passes
    bool blur = true;               // false: the plane stays unblurred
    float radiusFactor = 0.0f;      // k of MP_SoftPlaneRadius
    float preSmoothing = 0.0f;      // strength handed to the pre-smoothing
};

// The soft steps on a filled block (image, plane, strength, inversion,
// luminance weights, layer settings, geometry row): geometry sets, per-pixel
// weights (when the option is on and `weights` is given), curve, plane, blur
// (through `temporary`, or its own when null), final rows. MP_OUTOFMEMORY,
// the target unwritten, when the geometry tables, the pre-smoothing or the
// blur fail: the step would otherwise give another picture and call it done.
int MP_runSoftSteps(const MP_SoftPlan &plan, MP_SoftBlock &block, MP_Params *params, uint16_t *weights,
                    uint16_t *temporary, int sourceBytesPerPixel, int destinationBytesPerPixel);

// Soft contrast, S = 8 p[1][0] - 4, in place on `image` (`source` is not
// read). `plane` (width x height) and `weights` (width x height x 3) are
// required, else -1 at once; `temporary` (width x height) serves the blur,
// and without it the plane stays unblurred. Allocates nothing. MP_OUTOFMEMORY
// with the image unwritten when the geometry tables, the pre-smoothing or
// the blur fail.
int MP_calcPixelSoftContrastIter(int width, int height, const uint16_t *source, uint16_t *image,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                 uint16_t *plane, uint16_t *weights, uint16_t *temporary);
// Soft detail, S = 2 p[1][0] - 1, likewise; all three buffers are required,
// else the full progress is reported and -1 returned.
int MP_calcPixelSoftDetailIter(int width, int height, const uint16_t *source, uint16_t *image,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                               uint16_t *plane, uint16_t *weights, uint16_t *temporary);

// A member's block for an image: strength S (the plane inverted for S < 0),
// the record's luminance weights, the geometry row and the layer settings of
// the combo row. The plane is set by the caller.
void MP_SoftFillBlock(MP_SoftBlock &block, int width, int height, const uint16_t *source, uint16_t *target,
                      float strength, int geometryRow, int comboRow, const MP_Params &params);
// The blocks of soft contrast and soft detail for an image and their rows:
// S, inversion (contrast, S < 0), luminance weights, layer row 3, geometry
// row 4. The plane is set by the caller.
void MP_SoftContrastBlock(MP_SoftBlock &block, int width, int height, const uint16_t *source, uint16_t *target,
                          const MP_Params &params);
void MP_SoftDetailBlock(MP_SoftBlock &block, int width, int height, const uint16_t *source, uint16_t *target,
                        const MP_Params &params);
// Their plans: final workers, radius factor k (contrast 0.25 p[0][0], detail
// 0.25 p[0][0] + 0.01, the slider limited to 0..1) and pre-smoothing
// strength; the job counts and progress cadence are the caller's.
MP_SoftPlan MP_SoftContrastPlan(const MP_Params &params);
MP_SoftPlan MP_SoftDetailPlan(const MP_Params &params);
