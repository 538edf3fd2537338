// Median threshold bitmaps (MTB): one byte per pixel giving the brightness
// band (level 0 = darkest .. L-1) of the pixel within the image's own
// luminance distribution. Exposures of one scene give nearly the same map, so
// the alignment compares maps instead of pixel values.
//
// Group convention: an operation with a `group` argument runs on the calling
// thread when the group is negative, otherwise as row bands in task group
// `group` (0..63) with that group's record (MP_AlignGroup.h). Two operations
// must never use one group at the same time.
#pragma once

#include <cstdint>

// Entries of the luminance index: (wr*R + wg*G + wb*B) >> 16 with weights in
// 1/16384 lies in 0..16383.
constexpr int MP_MTB_INDEX_COUNT = 16384;

// A channel at or above this is clipped; a pixel with every channel at or
// below MP_MTB_BLACK_UP_TO is black.
constexpr uint16_t MP_MTB_CLIPPED_FROM = 65280;
constexpr uint16_t MP_MTB_BLACK_UP_TO = 64;

// The engine's luminance weights in 1/16384 (trunc(weight x 16384)), brought
// back into range when they sum to more than 16384, so that
// (wr*R + wg*G + wb*B) >> 16 stays a valid index.
void MP_MTBLuminanceWeights(int *wr, int *wg, int *wb);
// The weights a map judged on `weights` (three, in 1/16384, or null for the
// luminance) is built with, brought into the same range.
void MP_MTBJudgedWeights(const int *weights, int *wr, int *wg, int *wb);

// The percentages of a picture below each level border of the maps
// MP_align_mtb_size draws, lowest first; returns how many (at most 5).
int MP_MTBBorderPercents(int percents[5]);
// Whether a bracket that burns out `burntOut` of the picture (a share, in
// every channel a map weighs) gets the clip border of MP_CreateMTBMatchedOn.
bool MP_MTBTakesClipBorder(double burntOut);

// Builds the map of an RGB16 image with MP_align_mtb_size levels (2, 6, or 4
// for any other value). A pixel with a channel at or above
// MP_MTB_CLIPPED_FROM is burnt out and counts as white (the top index), in
// the histogram and in the map. The fractions (0..1 of the index range) of
// the 17 %, 50 % and top quantiles go to low, mid, high; null pointers are
// skipped.
void MP_CreateMTB(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                  float *high);
// As MP_CreateMTB, with the image's level borders put where the master's
// fall: each border where the share of the image's pixels below it comes
// nearest the share of the master's pixels below the master's border. Brackets
// of 8-bit samples are quantised differently (a dark one coarsely), and by its
// own quantiles a bracket puts a border across a smooth gradient rows away
// from the master's. The fractions are the image's own quantiles, as
// MP_CreateMTB gives them. Without a master (or with the image itself) it is
// MP_CreateMTB. `unsure` (MP_MTB_INDEX_COUNT entries, or null) gets 1 for the
// luminance indexes next to a border, whose pixels cannot tell on which side
// of the master's border they lie (the populated bins either side of it and
// the empty indexes between them), and 0 elsewhere.
// With `claimLeastLevel` burnt-out pixels (the top index) take the level
// where the master's share below them falls, when that is lower than the
// top level: a bright bracket that clips more of the picture than the
// master's top level holds would otherwise claim the top level for all of
// them, and the edge of its clipped area would read as a border the master
// has elsewhere. The alignment judges every move on maps built so.
// `claimed` (may be null) says whether they did: false when the map is the
// one built without the claim.
// `levelTable` (MP_MTB_INDEX_COUNT entries, or null) gets the level of every
// luminance index the map was built with.
void MP_CreateMTBMatched(int group, const uint16_t *image, const uint16_t *master, uint8_t *mtb, int width,
                         int height, float *low, float *mid, float *high, uint8_t *unsure = nullptr,
                         uint8_t *levelTable = nullptr, bool claimLeastLevel = false, bool *claimed = nullptr);
// Maps an image through a level table of MP_CreateMTBMatched: the same
// borders for a moved copy of the image it was built for, whose blended
// pixels would otherwise shift its quantiles. Burnt-out pixels take the top
// index, as in the builders.
void MP_ApplyMTBLevels(int group, const uint16_t *image, uint8_t *mtb, int width, int height,
                       const uint8_t *levelTable);
// MP_ApplyMTBLevels for a map judged on `weights` (MP_CreateMTBMatchedOn; null:
// the luminance).
void MP_ApplyMTBLevelsOn(int group, const int *weights, const uint16_t *image, uint8_t *mtb, int width, int height,
                         const uint8_t *levelTable);
// Gives every pixel of the map whose pixel in `image` is clipped (a channel
// at or above MP_MTB_CLIPPED_FROM) or black (as MP_CountMTBAgreementExposed
// tells them), or whose luminance index is marked in `unsure` (may be null),
// the value MP_MTB_UNEXPOSED, which no level equals: such a pixel's level says
// nothing about where the picture's edges lie, so in a comparison it never
// agrees, wherever it lands. With the map's `levelTable` (may be null) a
// pixel clipped in some channels but not all keeps its vote when its
// luminance with those channels at the ceiling, the least its true one can
// be, already maps to the level a burnt-out pixel gets; its byte then takes
// MP_MTB_AT_LEAST. In row bands of the group (the calling thread for a negative group).
void MP_MarkUnexposedMTB(int group, const uint16_t *image, uint8_t *mtb, int width, int height,
                         const uint8_t *unsure = nullptr, const uint8_t *levelTable = nullptr);
// MP_CreateMTBMatched and MP_MarkUnexposedMTB on a picture judged with
// `weights` (three, in 1/16384, or null for the luminance weights) instead of
// the luminance weights: a channel of weight 0 is left out, and neither
// clips nor blackens a pixel. A bracket whose sky is clipped in blue and
// whose object is clipped in red shows both on the channel clipped least.
// Judged on `weights` (set), a bracket that burns out more of the picture
// than the master's top level holds gets a border at the share of its pixels
// that are not burnt out, in place of the borders at or near it above: its
// burnt-out pixels are then the top level, exactly the master's brightest
// pixels, and vote on both sides of their edge. `exactBurntOut` (may be null)
// says whether it did; the master's map it is judged against must then be
// MP_CreateMTBReferenceOn's, and the marking must be told.
// A pixel is burnt out for such a map when every channel it weighs is at the
// ceiling; one clipped in some of them only ranks by its luminance with
// those at the ceiling. On a single channel the two are the same.
void MP_CreateMTBMatchedOn(int group, const int *weights, const uint16_t *image, const uint16_t *master,
                           uint8_t *mtb, int width, int height, float *low, float *mid, float *high,
                           uint8_t *unsure = nullptr, uint8_t *levelTable = nullptr, bool claimLeastLevel = false,
                           bool *claimed = nullptr, bool *exactBurntOut = nullptr);
// With `exactBurntOut` (a map built with the clip border) a pixel burnt out
// in every channel the map weighs keeps its level and votes, and one clipped
// in some of them only claims the level its luminance with those at the
// ceiling, the least its true one can be, falls in (MP_MTB_AT_LEAST).
void MP_MarkUnexposedMTBOn(int group, const int *weights, const uint16_t *image, uint8_t *mtb, int width, int height,
                           const uint8_t *unsure = nullptr, const uint8_t *levelTable = nullptr,
                           bool exactBurntOut = false);
// The master's map on `weights` by its own quantiles, with the clip border
// of MP_CreateMTBMatchedOn where `image`, the bracket it judges, calls for
// one: the reference a bracket judged on those weights is compared with.
void MP_CreateMTBReferenceOn(int group, const int *weights, const uint16_t *master, const uint16_t *image,
                             uint8_t *mtb, int width, int height);
constexpr uint8_t MP_MTB_UNEXPOSED = 0xFF;
// Set (the level in the bits below it) on a byte whose pixel is clipped
// in some channels: its true level is at least the byte's, so it agrees with
// any level of the other map at or above that.
constexpr uint8_t MP_MTB_AT_LEAST = 0x80;
// Whether a voting byte `m` (not MP_MTB_UNEXPOSED) agrees with `reference`.
inline bool MP_MTBAgrees(uint8_t m, uint8_t reference)
{
    // In byte lanes without a branch, so that the vote loops stay
    // vectorised: m ^ flag is above every level for a plain byte (leaving
    // reference == m) and the byte's level for a flagged one (leaving
    // reference >= level).
    const uint8_t cap = (uint8_t)(m ^ MP_MTB_AT_LEAST);
    const uint8_t level = (uint8_t)(m & (uint8_t)~MP_MTB_AT_LEAST);
    return (reference < cap ? reference : cap) == level;
}
// Two levels: 1 from the 95 % quantile up; the histogram counts every pixel.
void MP_CreateMTB2(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                   float *high);
// Four levels at the 17, 50, 83 % quantiles; the histogram samples a grid of
// about 400 x 400 pixels once a side reaches 800.
void MP_CreateMTB4(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                   float *high);
// Six levels at the 17, 33, 50, 66, 83 % quantiles; sampling as MTB4.
void MP_CreateMTB6(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                   float *high);
// Maps rows [firstRow, endRow) of the image through a level table of
// MP_MTB_INDEX_COUNT entries: byte = table[(wr*R + wg*G + wb*B) >> 16], with
// no special rank for clipped pixels.
void MP_MT_ApplyMTBTable(int group, const uint16_t *image, uint8_t *mtb, int width, int height, int firstRow,
                         int endRow, int wr, int wg, int wb, const uint8_t *levelTable);

// Box smoothing over a 2r x 2r window (r - 1 before the pixel, r after, edges
// repeated), the fraction dropped after each pass. Radius 2 on a map wider and
// taller than 4 takes the banded 4 x 4 path, anything else MP_SmoothMTB; both
// give the same bytes. `scratch` holds width x height bytes. A map that cannot
// be smoothed (radius < 1, one pixel wide, no memory) is left as it is.
void MP_ReduceMTB(int group, int radius, int width, int height, uint8_t *mtb, uint8_t *scratch);
// On the calling thread; `group` is ignored.
void MP_SmoothMTB(int group, int radius, int width, int height, uint8_t *mtb, uint8_t *scratch);
// Radius 2, both passes as row bands of the group.
void MP_MT_SmoothMTB4x4(int group, int width, int height, uint8_t *mtb, uint8_t *scratch);

// Share of equal bytes on the grid of every fourth row and column (1 = same
// maps); 0 for a missing or empty map.
float MP_CountMTBAgreement(const uint8_t *mapA, const uint8_t *mapB, int width, int height);
// As MP_CountMTBAgreement, but a sample whose pixel in `imageB` (the RGB16
// image map B was built from) is burnt out (every channel at or above
// MP_MTB_CLIPPED_FROM) or almost black (every channel at or below
// MP_MTB_BLACK_UP_TO), or whose byte in B is MP_MTB_UNEXPOSED, does not vote: its level says nothing about where the
// picture's edges lie. With no voting sample it is MP_CountMTBAgreement.
// `voting` (may be null) gets the number of samples the share was taken over.
// `step` (at least 1) spaces the sampled rows and columns.
float MP_CountMTBAgreementExposed(const uint8_t *mapA, const uint8_t *mapB, const uint16_t *imageB, int width,
                                  int height, int64_t *voting = nullptr, int step = 4);
// The counts of MP_CountMTBAgreementExposed over rows [firstRow, endRow) of
// its grid (every `step`-th row and column from 0), added to `equal` and
// `voting`: a part of the picture, for a count cut into row bands. A null
// `imageB` says B was marked (MP_MarkUnexposedMTB, which makes burnt-out and
// black pixels MP_MTB_UNEXPOSED): its bytes alone then decide, without
// reading the image.
void MP_CountMTBAgreementExposedRows(const uint8_t *mapA, const uint8_t *mapB, const uint16_t *imageB, int width,
                                     int firstRow, int endRow, int step, int64_t &equal, int64_t &voting);
// Share of equal bytes over all pixels; 0 for a missing or empty map.
float MP_CountMTBAgreementFull(const uint8_t *mapA, const uint8_t *mapB, int width, int height);
// Share of equal bytes of A and B (`same`) and of A and B turned by 180 degrees
// (`turned`), as bands on the global task group. Writes nothing for a missing
// or empty map; null outputs are skipped.
void MP_MT_CompareMTB(const uint8_t *mapA, const uint8_t *mapB, int width, int height, float *same, float *turned);
// Builds the image's map into `mtb`, smooths it with radius 2 (`scratch` of
// width x height bytes) and returns MP_CountMTBAgreementFull against the
// reference map, which must have been built and smoothed the same way.
float MP_CalcMTBSimilarity(int group, const uint8_t *referenceMap, uint8_t *mtb, uint8_t *scratch,
                           const uint16_t *image, int width, int height);

// How many work buffers of width x height x bytesPerPixel (each with 64 KiB to
// spare) fit into the memory the system can hand out now: 1..64; 64 when a
// buffer has no size. Sizes the alignment thread pools.
int MP_EstimateMaxThreadBuffers(int width, int height, int bytesPerPixel);
