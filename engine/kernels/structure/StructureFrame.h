// What the texture overlay operators share: their operation block, the HSV
// tint of an effect colour, the light-layer composite that adds a tinted
// light layer to the image, the jobs that place a texture into a box of the
// image, and the driver steps around them (texture copy and rotation, the
// centred box, the geometry row restored before each composite pass).
//
// A driver keeps its StructureBlock on its own stack, one per call, and hands
// it to its jobs through MP_Job::block.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>

struct StructureBlock : MP_OpBlock
{
    int layerTextureWidth = 0;  // texture sampled by the placement jobs
    int layerTextureHeight = 0;
    float curveExponent = 1.0f;  // vignette coordinate curve
    float contrast = 1.0f;       // texture contrast of the double exposure
    float perspective = 0.0f;    // projection
    float lightRgb[3] = {1.0f, 1.0f, 1.0f}; // spot light colour factors
    float highlightBleach = 0.0f;
    float shadowBleach = 0.0f;
    float hueShift = 0.0f;        // turns, -0.5..0.5
    float saturationShift = 0.0f; // -1..1
    float sharpnessExponent = 1.0f; // spot texture curve
    float positionX = 0.5f;       // texture window position, 0..1
    float positionY = 0.5f;
    float dustScale = 1.0f;
    float windowScale = 1.0f;     // part of the texture the tone overlay sees
    float intensity = 0.0f;       // strength of the effect
    float mirror = 0.0f;          // projection mirror switch
    int textureWidth = 0;         // texture sampled by the overlay jobs
    int textureHeight = 0;
    int clipLeft = 0;             // placement box columns, clipped to 0..width
    int clipRight = 0;
    int boxLeft = 0;              // placement box, unclipped
    int boxRight = 0;
    int boxTop = 0;
    int boxBottom = 0;
    int dustCount = 0;
    const uint16_t *layerTexture = nullptr; // RGB16 texture of the placement jobs
    const int *dustX = nullptr;
    const int *dustY = nullptr;
    const uint16_t *jitterMap = nullptr;
    const int *dustRowMask = nullptr;
};

// HSV tint of an effect colour (channels 0..1) into `out`: hue turned by
// hueShift turns, saturation plus saturationShift limited to 0.001..1, and for
// a positive saturationShift pulled back toward the untinted colour by its
// mean. A colour with all channels 0 stays black. With the chroma floor a
// grey (chroma 0) counts as chroma 0.001, so a dark grey gets hue 0 (red) and
// a large saturation 0.001 / V; without it a grey has saturation 0.
void MP_StructureTint(const float *rgb, float hueShift, float saturationShift, bool chromaFloor, float *out);
// The HSV of an RGB colour as the tint sees it, hue in turns: with the
// chroma floor a grey counts as chroma 0.001 (black gives 0, 0, 0).
void MP_StructureToHsv(const float *rgb, bool chromaFloor, float *h, float *s, float *v);

// Light-layer composite of one channel: s the source value, e the tinted
// effect value times the intensity, k the mask value, power the power-curve
// table at s: (1 - k) s + k (e power + (1 - e) s + e), at most 1.
inline float MP_StructureLightChannel(float s, float e, float k, float power)
{
    const float out = (1.0f - k) * s + k * (e * power + (1.0f - e) * s + e);
    return out < 1.0f ? out : 1.0f;
}

// Mask index of a source pixel (channels 0..1): the luminance with the
// record's weights times 65535, truncated, modulo 65536.
int MP_StructureMaskIndex(const float *s, const MP_Params &params);

// Table job: MP_CurveLut (= MP_SharedCurveLut) from the mask spline of
// parameter row 7, MP_SharedLut[i] = (i / 65535)^powerExponent.
void MP_JobLightLayerLut(MP_Job job);

// Light-layer composite rows y_begin .. y_end - 1 of source and effect (the
// light layer) into target. Plain: written as 16-bit values, tint without the
// chroma floor. Blended (geometry sets of row 9, layer method and opacity):
// MP_JobLightLayerRowsBlend with the floor, MP_JobLightLayerRowsBlend2
// without. Pixels whose geometry opacity is 0 keep the source colour.
void MP_JobLightLayerRows(MP_Job job);
// The plain composite with or without the chroma floor (MP_JobLightLayerRows
// is the one without): where the layer pixel is black the source is copied.
void MP_LightLayerPlainRows(const MP_Job &job, bool chromaFloor);
void MP_JobLightLayerRowsBlend(MP_Job job);
void MP_JobLightLayerRowsBlend2(MP_Job job);
constexpr int MP_LIGHT_LAYER_GEOMETRY_ROW = 9;

// Texture placement: for each row y of the band with ty = (y - boxTop) /
// (boxBottom - boxTop) * layerTextureHeight in 0 .. layerTextureHeight - 1
// (upper end excluded), the columns clipLeft .. clipRight - 1 whose tx = (x -
// boxLeft) * layerTextureWidth / (boxRight - boxLeft) lies strictly inside
// 0 .. layerTextureWidth - 1 get the bilinear sample of layerTexture at (tx,
// ty) in target. Other pixels keep their value.
void MP_JobPlaceTexture(MP_Job job);
// The same over the job's columns x_begin .. x_end - 1, every one of them
// sampled (the sampler clamps to the texture).
void MP_JobPlaceTextureCols(MP_Job job);

// Rows y_begin .. y_end - 1 of target (width RGB16 pixels each) set to 0.
void MP_JobStructureClearRows(MP_Job job);

// The light-shape texture of one call: an RGB16 copy of an 8-bit slot.
struct SStructureTexture
{
    MP_WorkBlock copy;
    int width = 0;
    int height = 0;
    const uint16_t *texels() const { return copy.as<uint16_t>(); }
};
// Looks up the 8-bit RGB texture of `slot` and makes its RGB16 copy (each
// channel times 256) in `texture`. False when the slot is empty or holds
// another format, or the copy cannot be had.
bool MP_StructureCopyTexture(int slot, SStructureTexture &texture);
// Turns the copy in place by (turn - 0.5) turns about its centre
// (MP_MT_PolarWarp, no twist or zoom, black outside). Overwrites
// MP_SharedLut. False when the warp could not get its work image.
bool MP_StructureRotateTexture(SStructureTexture &texture, float turn);

// Box of a texture stretched to d times the image in each direction, centred:
// left = trunc(width / 2 - width d / 2), right = trunc(width d / 2 + width /
// 2), top and bottom likewise; the clipped columns as well.
void MP_StructureCentredBox(StructureBlock &block, float d);
// Box of the glow shape: a textureWidth x textureHeight texture scaled by f =
// max(width, height) (2.49 size + 0.01) / textureWidth, so its width is 1 % ..
// 250 % of the larger image side, centred on (positionX, positionY) of the
// block; the clipped columns as well.
void MP_StructureGlowBox(StructureBlock &block, int textureWidth, int textureHeight, float size);
// Clips the box columns to 0..width into clipLeft and clipRight.
void MP_StructureClipColumns(StructureBlock &block);
// Places block.layerTexture into block.target over the box rows clipped to
// 0..height, in thread-count bands; `columns` runs MP_JobPlaceTextureCols with
// the clipped column range, else MP_JobPlaceTexture.
SOpBands MP_StructurePlaceTexture(const StructureBlock &block, MP_Job job, bool columns);
// Clears block.target (width x height RGB16) in thread-count bands.
void MP_StructureClearTarget(const StructureBlock &block, MP_Job job);

// Restores the geometry row from `saved` (256 floats) and prepares its sets,
// so that every composite pass starts from the caller's values. False when the
// geometry tables cannot be had.
bool MP_StructurePrepareGeometry(int width, int height, int row, const float *saved, MP_Params *params);

// The steps of the light-shape layer operators: a light-shape texture from a
// slot, rotated, placed into a box of a black light layer B, composited onto
// the image twice, sharp and then blurred as a halo:
//  1. texture copy (slot empty: MP_OUTOFMEMORY, nothing written) and rotation;
//  2. the table job over the 65536 entries;
//  3. B cleared, the box (Glow's own, or the centred box of `scale`), the
//     placement (the column job when `columnPlacement`); progress 0.25;
//  4. pass 0 with the geometry row restored and prepared: source into A with
//     intensity[0], the user's layer method and opacity; progress 0.5;
//  5. B blurred in place (radius blurRadius over blurPasses passes); 0.75;
//  6. pass 1, the geometry row restored and prepared again: A with
//     intensity[1], method 0 and pass1Opacity, into the destination, or in
//     place into A that is then copied out (`windowLayout`); progress 1.
// The plain or the blended worker is chosen once from the user's combo and
// geometry and kept for both passes. Buffers: one block of the call holds A,
// B and the blur's temporary; with `windowLayout` it holds A only, B is a
// block of its own and the blur takes its own temporary.
// The driver fills the block's hueShift, saturationShift, powerExponent and
// whatever its table job and workers read; the runner fills the rest.
struct SLightLayerRun
{
    int slot = -1;
    float turn = 0.5f;               // texture rotation, 0.5 = none
    bool glowBox = false;            // box from glowSize at (positionX, positionY)
    float glowSize = 0.0f;           // 0..1: 1 % to 250 % of the larger image side
    float scale = 1.0f;              // centred box: texture stretched to scale x the image
    bool columnPlacement = false;
    MP_JobWorker tableJob = nullptr;
    int tableJobs = 1;
    MP_JobWorker plain = nullptr;
    MP_JobWorker blended = nullptr;
    int geometryRow = -1;
    int comboRow = -1;
    float intensity[2] = {0.0f, 0.0f};
    bool pass1KeepsOpacity = false;  // pass 1 with the user's opacity, else 1
    int blurRadius = 0;
    int blurPasses = 1;
    bool singleSeries = false;       // composite in one series of thread-count bands
    bool windowLayout = false;
};
// Runs the steps for `block` (the driver's, derived from StructureBlock).
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when the
// slot is empty or a buffer, the rotation, the geometry tables or the blur
// could not get their memory.
int MP_StructureRunLightLayers(int width, int height, const uint16_t *source, uint16_t *destination,
                               MP_Params *params, StructureBlock &block, const SLightLayerRun &run);

// A position coordinate p[row][slot] limited to 0..1 (NaN to 0.5, the
// centre): a record read from a file may hold anything there, and the
// positions feed texel and pixel indices.
inline float MP_StructurePosition(const MP_Params &params, int row, int slot)
{
    const float v = params.p[row][slot];
    return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : (v < 0.0f ? 0.0f : 0.5f);
}
