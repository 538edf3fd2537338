// Pixel samplers: nearest and bilinear fetches at non-integer positions from
// interleaved three-channel images (16-bit, or 8-bit read in the 16-bit scale
// as value * 256), clamped to the image or wrapped around (panorama mode).
// All interpolation is integer with 14-bit weights (16384 = 1.0), vertical
// first, then horizontal. Float results are the 16-bit-scale value times the
// single-precision 1/65535, so 8-bit white reads 65280 / 65535 = 0.99611.
//
// Every member takes (x, y, width, height, source): x is the column, y the row,
// rows are packed (pixel (x, y) starts at (y * width + x) * 3). Clamped members
// extrapolate from columns 0 and 1 for -1 < x < 0 (truncation gives column 0
// and a negative weight); unsigned-clamp members send any coordinate of -1 or
// less to the last column or row. Callers pass valid images of at least 1 x 1.
#pragma once

#include <cstddef>
#include <cstdint>

// --- 16-bit bilinear, clamped ---------------------------------------------
void MP_tex2D16intBilinear(float x, float y, int width, int height, const uint16_t *source, float out[3]);
float MP_tex2D16intBilinearR(float x, float y, int width, int height, const uint16_t *source);
float MP_tex2D16intBilinearG(float x, float y, int width, int height, const uint16_t *source);
float MP_tex2D16intBilinearB(float x, float y, int width, int height, const uint16_t *source);
// 16-bit-scale integers; extrapolated positions may leave 0..65535.
void MP_tex2D16intBilinearInt3(float x, float y, int width, int height, const uint16_t *source, int out[3]);
// As Int3 with the unsigned clamp.
void MP_tex2D16intBilinearInt(float x, float y, int width, int height, const uint16_t *source, int out[3]);
// Adds the three 16-bit-scale values to the accumulators.
void MP_tex2D16intBilinearAdd(float x, float y, int width, int height, const uint16_t *source, int totals[3]);
// 16-bit outputs are limited to 0..65535 (an extrapolated value never wraps).
void MP_tex2D16intBilinearShort(float x, float y, int width, int height, const uint16_t *source, uint16_t out[3]);
// Channels 0 and 1 only.
void MP_tex2D16intBilinear2(float x, float y, int width, int height, const uint16_t *source, uint16_t out[2]);
// Channel 1 only, 16-bit scale.
int MP_tex2D16intBilinearChannel(float x, float y, int width, int height, const uint16_t *source);

// --- 8-bit bilinear, clamped (results in the 16-bit scale) -------------------
void MP_tex2D8intBilinear(float x, float y, int width, int height, const uint8_t *source, float out[3]);
void MP_tex2D8intBilinear2(float x, float y, int width, int height, const uint8_t *source, float out[2]);
int MP_tex2D8intBilinearG(float x, float y, int width, int height, const uint8_t *source);

// --- bilinear, wrapped around both edges -------------------------------------
void MP_tex2D16intBilinearSeemless(float x, float y, int width, int height, const uint16_t *source, float out[3]);
void MP_tex2D16intBilinearIntSeemless(float x, float y, int width, int height, const uint16_t *source, int out[3]);
float MP_tex2D16intBilinearGSeemless(float x, float y, int width, int height, const uint16_t *source);
void MP_tex2D8intBilinearSeemless(float x, float y, int width, int height, const uint8_t *source, float out[3]);
float MP_tex2D8intBilinearGSeemless(float x, float y, int width, int height, const uint8_t *source);
unsigned int MP_tex2D8intBilinearGSeemlessInt(float x, float y, int width, int height, const uint8_t *source);
// Adds five wrapped bilinear samples (16-bit scale) to `totals`, in this order:
// A channel 0, A channel 1, A channel 2, B channel 0, B channel 2. A coordinate
// beyond 10 sizes is first reduced by the floating-point remainder.
void MP_tex2D8intAccumulateSeemless(float x, float y, int width, int height, const uint8_t *imageA,
                                    const uint8_t *imageB, int totals[5]);
// The same for `count` coordinates at once: sample i is added to totals[i].
// Gives the same sums as the single call; reduces far coordinates without
// the library remainder where the exact quotient fits.
void MP_tex2D8intAccumulateSeemlessN(const float *x, const float *y, int count, int width, int height,
                                     const uint8_t *imageA, const uint8_t *imageB, int (*totals)[5]);

// The five samples of MP_tex2D8intAccumulateSeemless over a run of positions,
// from both images packed per texel (x, y), with x1 and y1 its right and
// lower neighbours as the wrap finds them: columns[t] holds A channel 0, 1,
// 2 and B channel 0 of (x, y) in bytes 0-3 and of (x, y1) in bytes 4-7;
// corners[t] holds B channel 2 of (x, y), (x, y1), (x1, y) and (x1, y1) in
// bytes 0-3. A sample then fetches two column words and one corner word
// instead of twenty bytes. Packs the rows [firstRow, endRow) of both
// width x height arrays.
void MP_PackSeemlessTexels(const uint8_t *imageA, const uint8_t *imageB, int width, int height, int firstRow,
                           int endRow, uint64_t *columns, uint32_t *corners);
// Adds the five sums at (x[i], y[i]) to totals[c * stride + i], c in the
// order of MP_tex2D8intAccumulateSeemless: the same sums as that call gives
// at each position, eight positions at a time with AVX2 where it is allowed.
void MP_tex2D8intAccumulateSeemlessPacked(const float *x, const float *y, int count, int width, int height,
                                          const uint64_t *columns, const uint32_t *corners, int *totals,
                                          size_t stride);

// --- bilinear over a shared grid: one axis worked out once ------------------
// A picture resampled over an image shares each column's and each row's
// coordinate among many samples: the pixel pair and 14-bit weight of an axis
// are found once, and the run fetch gives exactly what the single samplers
// give at those positions.
struct SSampleAxis
{
    int32_t i0, i1, f; // first and second pixel index, 14-bit weight of the second
};
// As the ...Seemless samplers (wrapped) and MP_tex2D16intBilinearInt3 (clamped) see v.
SSampleAxis MP_SampleAxisWrapped(float v, int size);
SSampleAxis MP_SampleAxisClamped(float v, int size);
// out[3k + c] = channel c of the 16-bit bilinear sample at (columns[k], row).
void MP_tex2D16intBilinearIntRun(const uint16_t *source, int width, SSampleAxis row, const SSampleAxis *columns,
                                 int count, int *out);
// --- nearest -----------------------------------------------------------------
void MP_tex2D16intNearestInt(float x, float y, int width, int height, const uint16_t *source, int out[3]); // unsigned clamp
void MP_tex2D16intClip(float x, float y, int width, int height, const uint16_t *source, int out[3]);       // clamp
void MP_tex2D8intClip(float x, float y, int width, int height, const uint8_t *source, int out[3]);         // value << 8
void MP_tex2D16intSeemless(float x, float y, int width, int height, const uint16_t *source, float out[3]); // wrap

// --- zoomed display: weights from the 256-entry MP_ZoomTable -------------------
void MP_tex2D16intZoom(float x, float y, int width, int height, const uint16_t *source, uint16_t out[3]);
// Row samplers write `width` RGB16 triples to `outRow`, sampling at
// xStart, xStart + xStep, ... on row y of a width x height source.
void MP_tex2D16intZoomRow(float xStart, float xStep, float y, int width, int height, const uint16_t *source,
                          uint16_t *outRow);
// Outputs whose truncated x lies outside 0..width-1 are left unwritten.
void MP_tex2D16intZoomRowClip(float xStart, float xStep, float y, int width, int height, const uint16_t *source,
                              uint16_t *outRow);

// Column table of the indexed rows: per output column four int32 values
// {x0 * 3, x1 * 3, weight, valid}; `table` holds width * 4 entries.
constexpr int MP_ZOOM_COLUMN_ENTRY = 4;
void MP_calcZoomColumnTable(float xStart, float xStep, int width, int32_t *table);
void MP_tex2D16intZoomRowIndexed(const int32_t *columnTable, float y, int width, int height, const uint16_t *source,
                                 uint16_t *outRow);
// Only entries with valid = 1 are written.
void MP_tex2D16intZoomRowIndexedClip(const int32_t *columnTable, float y, int width, int height,
                                     const uint16_t *source, uint16_t *outRow);
