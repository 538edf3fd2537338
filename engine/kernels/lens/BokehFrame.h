// What the bokeh blur and the bokeh light share: their operation block, the
// driver skeleton (texture, turned shape, reduced source, tables, gather at
// the reduced size, final stage at full size) and the band jobs of the
// reduced stage. Each driver brings its tables and its final workers.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

// A run of equal shape weight in one window row of the plain aperture:
// window columns begin .. end - 1.
struct SBokehRun
{
    int begin = 0;
    int end = 0;
    float weight = 0.0f;
};

// A gather job's pixel whose window rows it visits together with its
// neighbours': its column, geometry opacity and sums.
struct SBokehSlot
{
    double sum[4];
    int x;
    float f;
};

// width and height (inherited) are those of the current stage: reduced for
// the samples and the gather, full for the final stage; source and target
// likewise (reduced source and result, then the caller's images).
struct MP_BokehBlock : MP_FrameBlock
{
    int reducedWidth = 0;
    int reducedHeight = 0;
    int texWidth = 0;                  // t
    int texHeight = 0;                 // u
    const uint8_t *shape = nullptr;    // shape plane, t x (u + 2) bytes
    float *samples = nullptr;          // per reduced pixel R w, G w, B w, w (16-bit units)
    const uint16_t *reducedResult = nullptr; // the gather's result, read by the final stage
    float beta = 0.0f;
    float sigma = 0.0f;
    float light = 0.0f;                // L
    int aperture = 0;                  // gather window without geometry (BokehLight's plain pass)
    // Running sums of the samples along each reduced row (W' + 1 records of
    // four values), and the runs of equal weight of the window rows at the
    // aperture runAperture: a run adds weight x (sum at end - sum at begin).
    double *prefix = nullptr;
    const SBokehRun *runs = nullptr;
    const int *rowFirstRun = nullptr; // per window row, index into runs
    const int *rowRunCount = nullptr; // per window row; -1: visit the row pixel by pixel
    int runAperture = 0;
    SBokehSlot *slots = nullptr; // slotsPerJob per gather job (band)
    int slotsPerJob = 0;
};

// The driver's part: its weight table job (run over the 65536 entries after
// the texture turn, powerExponent = 2 L for the blur, 8 L for the light;
// the light's in at most 16 jobs), then its workers.
struct SBokehPolicy
{
    bool bokehLight = false;
    MP_JobWorker tableJob = nullptr;
    MP_JobWorker plainGather = nullptr;  // no layer, opacity or geometry
    MP_JobWorker blendGather = nullptr;
    MP_JobWorker plainFinal = nullptr;
    MP_JobWorker blendFinal = nullptr;
};

// The driver skeleton: -1 for an empty or unfit texture slot or a missing
// buffer (nothing written); a reduced size of 0 copies the source.
int MP_runBokeh(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                const SBokehPolicy &policy);

// Sample plane over the job's reduced rows: the block's source colour in
// 16-bit units times its gather weight MP_SharedLut[lum], and the weight;
// and the rows' running sums of them.
void MP_JobBokehSamples(MP_Job job);

// The runs of equal shape weight of every window row of a d x d window not
// cut on the left, for MP_BokehGatherPixel: rowFirst and rowCount hold d
// entries, runs MP_BokehRunCapacity(d).
int MP_BokehRunCapacity(int d);
void MP_BokehBuildRuns(const MP_BokehBlock &b, int d, SBokehRun *runs, int *rowFirst, int *rowCount);

// The gather with geometry: per reduced pixel of the job's rows and columns
// (band, band + band_count, ...), the weighted mean of the samples inside the
// aperture at trunc(t f^2 beta) (even), mixed with the source by f.
void MP_JobBokehGather(MP_Job job);

// The gather of reduced row y for the job's columns. plainAperture: every
// pixel takes the block's aperture (odd or even, from x - (d >> 1)) at f =
// 1; otherwise the aperture and f of the geometry opacity. Windows at the
// run aperture not cut on the left are visited window row by window row for
// all of them at once; the others by MP_BokehGatherPixel.
void MP_BokehGatherRow(const MP_Job &job, int y, bool plainAperture);

// One reduced pixel (x, y) of the gather with a window of d x d from column
// and row x - g, y - g, mixed with the source colour by f, into the block's
// target.
void MP_BokehGatherPixel(const MP_BokehBlock &b, int x, int y, int d, int g, float f);

// C' of the final stage: the bilinear sample of the reduced result at the
// full-size pixel (x, y), moved towards its grey by sigma.
void MP_BokehFinalColour(const MP_BokehBlock &b, int x, int y, float *colour);

// One full-size pixel of the blended final stage, up to its effect.
struct SBokehFinalPixel
{
    const uint16_t *o16 = nullptr; // source pixel
    uint16_t *out = nullptr;       // destination pixel
    float I = 1.0f;                // geometry opacity
    float o[3] = {};               // source colour 0..1
    float c[3] = {};               // C'
};
// The blended final stage's first steps for pixel (x, y): the geometry
// opacity I (1 without sets); where I <= 0 the source pixel is written and
// the answer is false. Otherwise the source colour and C', and true.
bool MP_BokehFinalPixel(const MP_BokehBlock &b, const MP_Params *params, int x, int y, SBokehFinalPixel &px);
