// The non-local-means core shared by the HD luminance denoise and sharpen
// kernels. For every pixel the filter compares the luminance of a diamond
// patch around it with the patches around each candidate of a diamond search
// window, turns the patch distance into a weight through the Gaussian table
// in MP_SharedLut and averages the candidates' full colours by those weights.
// The kernels differ in patch radius K, search radius L, the number of row
// stripes and the output step: the denoise mixes the estimate in by its mask
// curve, the sharpen pushes the pixel away from it.
//
// Work data, all filled before the first stripe: the RGBL plane (four floats
// per pixel, R, G, B in 0..1 and the luminance L) followed by a packed copy of
// L for the vectorised distance sweep, both in the engine scratch buffer; the
// weight table and the mask curve; one candidate-distance buffer per job.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstddef>
#include <cstdint>

// The patch diamond |u| + |v| <= K in the order rows first, then columns:
// the order of SHDFilterBlock::fastPatch.
template <int K> struct SHDDiamond
{
    static constexpr int count = 2 * K * K + 2 * K + 1;
    int u[count];
    int v[count];
    constexpr SHDDiamond() : u(), v()
    {
        int n = 0;
        for (int dv = -K; dv <= K; ++dv) {
            const int a = K - (dv < 0 ? -dv : dv);
            for (int du = -a; du <= a; ++du) {
                u[n] = du;
                v[n] = dv;
                ++n;
            }
        }
    }
};

// Patch and search radius of one run and its stripe factor (the stripes are
// MP_OpRunStripesOnDemand's count times this factor).
struct SHDLumWindow
{
    int K = 1;
    int L = 1;
    int stripeFactor = 1;
    int quality = 0; // the slider's step 0..9 (U2HD: the same rounding, unused)
};

// How a kernel maps its quality slider p[1][0] (limited to 0..1) onto the
// window. quality q = trunc(p * 9 + 0.1), 0..9.
enum class EHDLumWindow
{
    HD,     // K 1 for q 0 and 1, else 2; L = q + 1
    IterHD, // K 1; L = q + 1
    UHD,    // K 2; L = q + 11; stripe factor max(1, L / 8)
    U2HD,   // K 2; L = trunc(p * 49 + 1.001), 1..50; stripe factor max(1, L / 8)
};
SHDLumWindow MP_HDLumWindow(EHDLumWindow kind, const MP_Params &params);

// Width h of the Gaussian weight table from the strength p[0][0] (limited to
// 0..1) and the preview scale f: 0.000001 + c s^2 f (1 - sqrt(1 - f)), c 0.09
// for the luminance filters and 0.27 for the per-channel ones.
float MP_HDLumFilterWidth(const MP_Params &params, float factor = 0.09f);

// The block of the HD filter module, shared by its jobs.
struct SHDFilterBlock : MP_OpBlock
{
    const float *rgbl = nullptr;      // 4 floats per pixel
    const float *lum = nullptr;       // L alone, packed
    float *distances = nullptr;       // one slice of `distanceStride` floats per job (MP_Job::band)
    int distanceStride = 0;
    float h = 0.000001f;
    float a = 1.0f;                   // sigma of the patch weights
    int K = 1;
    int L = 1;
    int curveRow = 2;
    int geometryRow = 4;
    float patch[11][11] = {};         // w(u, v) = exp(-(u^2 + v^2) / a^2), index [v + 5][u + 5]
    float fastPatch[13] = {};         // 65535 * w / sum of w over the full diamond, in diamond order
};

// Rows [y_begin, y_end) of the RGBL plane (and the packed L) from the block's
// RGB16 source: c / 65535 per channel and L = lumr R + lumg G + lumb B.
void MP_JobRGBLPlane(MP_Job job);
// Table entries [y_begin, y_end): the weight table MP_SharedLut[i] =
// exp(-(i / 65535)^2 / h^2) and the mask curve of the block's curve row into
// MP_CurveLut.
void MP_JobDeNoiseLumLut(MP_Job job);
// The same job under the name the HD chroma filter and the sharpeners use;
// their drivers set the block's curve row to 2.
inline constexpr MP_JobWorker MP_JobHDWeightLut = MP_JobDeNoiseLumLut;
// And under the masked sharpener's name; its driver sets the curve row to 7.
inline constexpr MP_JobWorker MP_calcPixelMaskHDLumSharpen_Lut = MP_JobDeNoiseLumLut;

// Column-interleaved workers (job l filters the columns x_begin + n *
// band_count of rows [y_begin, y_end)); Patch1 for K = 1, Patch2 for K = 2.
// Denoise: f = (1 - e) c + e / sum(w) * sum(w c), e the mask curve at L.
void MP_JobDeNoiseLumPatch1(MP_Job job);
void MP_JobDeNoiseLumPatch2(MP_Job job);
void MP_JobDeNoiseLumPatch1Blend(MP_Job job);
void MP_JobDeNoiseLumPatch2Blend(MP_Job job);
// Sharpen: c + 1.2 m (c - est), m the mask curve at L, est the weighted mean.
void MP_JobHDLumSharpenPatch1(MP_Job job);
void MP_JobHDLumSharpenPatch2(MP_Job job);
void MP_JobHDLumSharpenPatch1Blend(MP_Job job);
void MP_JobHDLumSharpenPatch2Blend(MP_Job job);

// Per-channel workers (HDChromaFilter.cpp), same column interleaving, any K
// of the block: every channel weighs a candidate by its own patch distance.
// Denoise: m est + (1 - m) c; sharpen: m (2c - est) + (1 - m) c, clamped.
void MP_JobChromaDeNoiseRows(MP_Job job);
void MP_JobChromaDeNoiseRowsBlend(MP_Job job);
void MP_calcPixelHDSharpen_Rows(MP_Job job);
void MP_calcPixelHDSharpen_RowsBlend(MP_Job job);

// One kernel of the family as the runner drives it.
struct SHDLumKernel
{
    EHDLumWindow window;
    int curveRow;
    int layerRow;
    int geometryRow;
    MP_JobWorker plain1, plain2, blend1, blend2; // by patch radius 1 or 2
    float widthFactor = 0.09f;                   // see MP_HDLumFilterWidth
    // 0: stripes of rows (MP_OpRunStripesOnDemand). Otherwise row passes of
    // thread-count bands, P = max(1, trunc(height / R)) with the rows unit R
    // = trunc(64 T / rowsUnitDivisor); progress after every pass when the
    // search is wide (quality >= 5, or L >= 5 for U2HD), else after every
    // 4th pass.
    int rowsUnitDivisor = 0;
};

// The row passes of a kernel with a rows unit (see SHDLumKernel): the pass
// count and the report cadence for MP_OpRunPasses.
struct SHDLumPasses
{
    int passes = 1;
    int reportEvery = 1;
};
SHDLumPasses MP_HDLumPasses(const SHDLumKernel &kernel, const SHDLumWindow &window, int height, int threads);

// The driver of every kernel of the family. Takes the scratch buffer and the
// job distance buffers before anything is written: MP_OUTOFMEMORY with the
// destination untouched when any is missing. Then the geometry sets, the
// tables, the plane and the stripes; the workers write `destination`
// directly and read only the plane, so it may be the source.
int MP_runHDLumKernel(const SHDLumKernel &kernel, int width, int height, const uint16_t *source,
                      uint16_t *destination, MP_Params *params);

// The filter stage alone, for drivers that keep its result apart (the masked
// kernels). `plane` is the caller's scratch of MP_HDLumPlaneBytes bytes (the
// RGBL plane, the packed L and the padding the interior sweep reads past the
// last column). OutOfMemory when the plane is null or a job's distance buffer
// or the geometry tables cannot be had: nothing written. Aborted when the
// abort flag kept the tables, the plane or a stripe from running: `target`
// may be partly written. Done: every pixel of `target` is written.
enum class EHDLumStage
{
    Done,
    OutOfMemory,
    Aborted,
};
size_t MP_HDLumPlaneBytes(int width, int height);
EHDLumStage MP_runHDLumFilter(const SHDLumKernel &kernel, int width, int height, const uint16_t *source,
                              uint16_t *target, MP_Params *params, float *plane);
