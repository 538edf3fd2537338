// The frame of the geometry kernels: every destination pixel is computed once,
// from the source position its kernel maps it to (inverse mapping), with a
// 14-bit bilinear sample there, black where the position lies outside the
// image. The result goes into a work image first and reaches the destination
// only after all bands have ended, so source and destination may be one
// buffer.
//
// A kernel fills its block's decoded fields and names its row mapper: the
// function that writes the source positions of a run of pixels of one row.
// The frame's workers call it per chunk of a row and sample the results, so a
// kernel's own row workers are a line each.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cmath>
#include <cstdint>

struct MP_GeometryBlock;

// Writes the source positions (sx[k], sy[k]) of the pixels (x0 + k, y), k =
// 0 .. count - 1, count being at most MP_GEOMETRY_MAP_CHUNK.
constexpr int MP_GEOMETRY_MAP_CHUNK = 256;
using MP_GeometryRowMapper = void (*)(const MP_GeometryBlock &block, int y, int x0, int count, float *sx, float *sy);

// The module's block, one per driver call on the driver's stack. The fields
// are those all geometry kernels share; each kernel writes the ones it reads.
struct MP_GeometryBlock : MP_OpBlock
{
    float strength = 0.0f;
    float smooth = 0.0f;
    float angle = 0.0f;      // radians
    float twist = 0.0f;      // radians per pixel of radius
    float zoom = 1.0f;       // zoom factor, or its reciprocal where a kernel says so
    float centerx = 0.0f;    // pixels, or a fraction where a kernel says so
    float centery = 0.0f;
    float lensk = 0.0f;
    float lensraw = 0.0f;
    float lightx = 0.0f;
    float lighty = 0.0f;
    float freqx = 0.0f;
    float freqy = 0.0f;
    float amplx = 0.0f;
    float amply = 0.0f;
    float size = 0.0f;
    float shiftr = 0.0f;
    float shiftg = 0.0f;
    float shiftb = 0.0f;
    float mirror = 0.0f;     // -1..1
    float refraction = 0.0f;
    float value0 = 0.0f;
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
    int texwidth = 0;
    int texheight = 0;
    const void *secondImage = nullptr;

    int geometryRow = -1;              // parameter row of the geometry sets
    bool wrap = false;                 // sample wrapped around the edges instead of black outside
    MP_GeometryRowMapper map = nullptr; // the kernel's mapping, for the frame's workers
};

// The driver steps after the kernel has read its controls into `block`:
// takes the work image (MP_OUTOFMEMORY, nothing written, when it cannot be
// had), prepares the geometry row, fills the sine table in `sineJobs` table
// jobs (0: the kernel has no table), reads the layer combo of `comboRow`,
// runs the plain or the blended worker in row passes reporting progress after
// every 8th pass, and copies the work image into the destination. An abort
// leaves the destination untouched.
int MP_GeometryRun(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                   MP_GeometryBlock &block, int comboRow, MP_JobWorker plain, MP_JobWorker blended, int sineJobs);

// What a kernel with a table of its own or another report cadence hands the
// frame: its table job (run in `tableJobs` table jobs over the 65536 entries
// before the rows; none when null) and the passes between progress reports.
struct SGeometryRunOptions
{
    MP_JobWorker tableJob = nullptr;
    int tableJobs = 0;
    int reportEvery = 8;
};
int MP_GeometryRunWith(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                       MP_GeometryBlock &block, int comboRow, MP_JobWorker plain, MP_JobWorker blended,
                       const SGeometryRunOptions &options);

// The frame's row workers for mapped kernels: the positions from the block's
// mapper, then the plain 16-bit sample or the blended pixel.
void MP_GeometryMappedRows(const MP_Job &job);
void MP_GeometryMappedRowsBlend(const MP_Job &job);

// Plain pixel: the clamped bilinear sample at (sx, sy) when 0 <= sx < width
// and 0 <= sy < height, else black. The test comes before any conversion, so
// NaN and infinite positions are black.
void MP_GeometrySamplePixel(float sx, float sy, const MP_GeometryBlock &block, uint16_t *out);

// Blended pixel (x, y): base = the source pixel, geometry opacity of the
// block's row (the base unchanged where it is 0), effect = the float sample at
// (sx, sy) or black outside, then layer method, opacity and geometry blend.
void MP_GeometryBlendPixel(int x, int y, float sx, float sy, const MP_GeometryBlock &block, const MP_Params &params,
                           uint16_t *out);

// Blended pixel (x, y) with an effect colour (0..1 per channel) the kernel
// computed itself: base = the source pixel, geometry opacity of the block's
// row (the base unchanged where it is 0), layer method, opacity and geometry
// blend.
void MP_GeometryBlendEffect(int x, int y, const float *effect, const MP_GeometryBlock &block, const MP_Params &params,
                            uint16_t *out);

// Index of a 65536-entry table from a scaled position t: the low 16 bits of
// trunc(t), so that negative values and many periods wrap around. A t that is
// not finite or leaves the 64-bit range reads entry 0 instead of an undefined
// conversion.
inline int MP_GeometryWrapIndex(float t)
{
    return std::fabs(t) < 9.2e18f ? (int)((uint64_t)(int64_t)t & 0xFFFFu) : 0;
}

// Axis index of a mirror: trunc(position), a position beyond the image
// limited to one past either edge first and a NaN position taken as -1 (no
// pixel has a partner then), so that no conversion is undefined.
int MP_GeometryMirrorAxis(float position, int size);

// Row workers of the mirrors (whole pixels, no sampling). Along x
// (`vertical` false) with the axis column e = MP_GeometryMirrorAxis(centerx),
// or along y with the axis row from centery: the pixel at index i with its
// partner m = 2e - i takes partner * |mirror| + (1 - |mirror|) * itself when
// mirror < 0, i < e and m < size, or mirror > 0, i > e and m >= 0; every
// other pixel keeps its colour. The blended worker blends that effect colour
// with the pixel.
void MP_GeometryMirrorRows(const MP_Job &job, bool vertical, bool blend);
