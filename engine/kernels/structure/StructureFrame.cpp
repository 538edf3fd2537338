/*
 * Builds a 16-bit light layer from a texture and composites it onto a source image, with shared
 * state passed in a StructureBlock. A texture is copied to 16 bits and may be rotated; a box is
 * then computed in image pixels and the texture is stretched into it on the target. The
 * compositing rows read that layer through the block's effect pointer, tint it and combine it with
 * the source using MP_CurveLut and MP_SharedLut. Those tables must therefore be filled, and the
 * box's columns clipped, before the jobs that use them start.
 */
#include "engine/kernels/structure/StructureFrame.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_PolarWarp.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
// Hue in turns brought into 0..1; a hue that is not a number (from a damaged
// record's shift) reads as red rather than reaching the sector cast.
float wrapTurns(float h)
{
    if (h < 0.0f)
        h += 1.0f;
    // A separate test, not an else: a tiny negative hue plus 1 rounds to exactly 1.0 and must
    // still become 0.
    if (h >= 1.0f)
        h -= 1.0f;
    // Only one turn is corrected each way, so a sum of 2.5 becomes 1.5 above and ends here as 0.
    return h >= 0.0f && h < 1.0f ? h : 0.0f;
}

// Keeps saturation within 0.001..1; NaN fails the first comparison and becomes 0.001.
float limitSaturation(float s)
{
    return s > 0.001f ? (s < 1.0f ? s : 1.0f) : 0.001f;
}
} // namespace

// With chromaFloor the conversion is done here, hue in turns: (0.2, 0.4, 0.3) has chroma 0.2 and
// green highest, so 60 * (0.5 + 2) = 150 degrees, giving h = 0.417, s = 0.5, v = 0.4.
void MP_StructureToHsv(const float *rgb, bool chromaFloor, float *h, float *s, float *v)
{
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    if (!chromaFloor) {
        MP_RGBtoHSV(r, g, b, h, s, v);
        return;
    }
    const float high = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float low = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float c = high - low;
    // A grey would divide 0 by 0 below. With the floor its hue is 0 and its saturation 0.001 /
    // high, which exceeds 1 for very dark greys until limitSaturation caps it.
    if (c <= 0.0f)
        c = 0.001f;
    if (high == 0.0f) {
        *h = *s = *v = 0.0f;
        return;
    }
    float degrees;
    // Exact comparison works because high is a copy of one of the channels; ties go to red, then
    // green.
    if (r == high)
        degrees = 60.0f * (g - b) / c;
    else if (g == high)
        degrees = 60.0f * ((b - r) / c + 2.0f);
    else
        degrees = 60.0f * ((r - g) / c + 4.0f);
    // Only the red sector goes negative, when blue exceeds green: (1, 0, 0.5) gives -30, hence
    // 330.
    if (degrees < 0.0f)
        degrees += 360.0f;
    *h = degrees / 360.0f;
    *s = c / high;
    *v = high;
}

void MP_StructureTint(const float *rgb, float hueShift, float saturationShift, bool chromaFloor, float *out)
{
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    // 1. Black light stays black whatever the shifts say.
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    // 2. To HSV, hue in turns.
    float h, s, v;
    MP_StructureToHsv(rgb, chromaFloor, &h, &s, &v);
    // 3. and 4. Shift and back to RGB.
    MP_HSVtoRGB(wrapTurns(h + hueShift), limitSaturation(s + saturationShift), v, &out[0], &out[1], &out[2]);
    // 5. More saturation is pulled back toward the light's own colour, the
    // more the brighter it is, so bright light keeps its colour.
    if (saturationShift > 0.0f) {
        // The mean is the weight of the untinted light: at 0.1 the result keeps 90 % of the tinted
        // colour, at 0.8 only 20 %.
        const float m = (r + g + b) * 0.33333f;
        for (int c = 0; c < 3; ++c)
            out[c] = (1.0f - m) * out[c] + m * rgb[c];
    }
}

int MP_StructureMaskIndex(const float *s, const MP_Params &params)
{
    // Full brightness 1.0 maps to 65535. The mask wraps rather than clamps, so the index follows
    // brightness only while the weighted sum stays within 0..1.
    const float l = s[0] * params.lumr + s[1] * params.lumg + s[2] * params.lumb;
    return MP_TruncToInt(l * 65535.0f) & 0xFFFF;
}

// Fills both tables the light layer rows read, the spline in MP_CurveLut and the power curve in
// MP_SharedLut, so it has to finish before those rows run.
void MP_JobLightLayerLut(MP_Job job)
{
    MP_SplineLutRows(job, 7, MP_CurveLut);
    MP_JobPowerLut(job);
}

namespace
{
// The composite colour of pixel (x, y) from the source colour s (read
// exactly) and the job's light layer. Where the layer is black the light adds
// nothing and the source comes back as it is (where the float sum of the
// formula's terms could fall a step short).
inline void lightLayerPixel(const MP_Job &job, int x, int y, const float *s, float *out, bool chromaFloor)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    const uint16_t *layer = b.effect + ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    if ((layer[0] | layer[1] | layer[2]) == 0) {
        out[0] = s[0];
        out[1] = s[1];
        out[2] = s[2];
        return;
    }
    float light[3], e[3];
    MP_OpReadExact(layer, light);
    MP_StructureTint(light, b.hueShift, b.saturationShift, chromaFloor, e);
    // Both tables are indexed by the source, not the light: the curve once per pixel by weighted
    // brightness, the power table per channel.
    const float k = MP_CurveLut[MP_StructureMaskIndex(s, *job.params)];
    for (int c = 0; c < 3; ++c)
        out[c] = MP_StructureLightChannel(s[c], e[c] * b.intensity, k, MP_SharedLut[MP_OpLutIndexOf(s[c])]);
}

// The row runners take a plain function pointer without room for a flag, so each chromaFloor
// setting gets its own wrapper.
void lightLayerWithFloor(const MP_Job &job, int x, int y, const float *s, float *out)
{
    lightLayerPixel(job, x, y, s, out, true);
}

void lightLayerWithoutFloor(const MP_Job &job, int x, int y, const float *s, float *out)
{
    lightLayerPixel(job, x, y, s, out, false);
}
} // namespace

void MP_JobLightLayerRows(MP_Job job)
{
    MP_LightLayerPlainRows(job, false);
}

void MP_LightLayerPlainRows(const MP_Job &job, bool chromaFloor)
{
    MP_OpPixelRows(job, chromaFloor ? lightLayerWithFloor : lightLayerWithoutFloor);
}

// Matches MP_LightLayerPlainRows called with true; MP_JobLightLayerRowsBlend2 is the partner of
// MP_JobLightLayerRows. Mixing the pairs would tint grey light differently with and without a
// geometry.
void MP_JobLightLayerRowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_LIGHT_LAYER_GEOMETRY_ROW, lightLayerWithFloor);
}

void MP_JobLightLayerRowsBlend2(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_LIGHT_LAYER_GEOMETRY_ROW, lightLayerWithoutFloor);
}

namespace
{
// Maps image pixels back to texels through the unclipped box. With a box from row 100 to 228 and a
// texture 64 high, row 164 reads ty = 32, while rows 226 and 227 reach 63 or more and are skipped,
// as the bilinear sample needs a following texel row. Skipped pixels keep what the target held, so
// a layer meant to be black there must be cleared first.
inline void placeRow(const StructureBlock &b, int y, int first, int end, bool testColumns)
{
    const float ty = ((float)y - (float)b.boxTop) / ((float)b.boxBottom - (float)b.boxTop) *
                     (float)b.layerTextureHeight;
    // Not negated: a NaN (empty box) skips the row too.
    if (!(ty >= 0.0f && ty < (float)(b.layerTextureHeight - 1)))
        return;
    const float boxWidth = (float)b.boxRight - (float)b.boxLeft;
    uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
    for (int x = first; x < end; ++x) {
        const float tx = ((float)x - (float)b.boxLeft) * (float)b.layerTextureWidth / boxWidth;
        // The lower bound is strict, unlike the one for rows: a column exactly on the box's left
        // edge is not drawn.
        if (testColumns && !(tx > 0.0f && tx < (float)(b.layerTextureWidth - 1)))
            continue;
        MP_tex2D16intBilinearShort(tx, ty, b.layerTextureWidth, b.layerTextureHeight, b.layerTexture,
                                   out + 3 * (size_t)x);
    }
}
} // namespace

void MP_JobPlaceTexture(MP_Job job)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        placeRow(b, y, b.clipLeft, b.clipRight, true);
}

// Takes its column range from the job instead of the block and writes each column in it without
// the edge test.
void MP_JobPlaceTextureCols(MP_Job job)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        placeRow(b, y, job.x_begin, job.x_end, false);
}

void MP_JobStructureClearRows(MP_Job job)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    const size_t rowValues = (size_t)b.width * 3;
    std::memset(b.target + (size_t)job.y_begin * rowValues, 0,
                (size_t)(job.y_end - job.y_begin) * rowValues * sizeof(uint16_t));
}

// Returns false both for an unavailable texture and for a failed allocation; width and height are
// set only on success. The copy belongs to the texture struct, so later steps can change it
// without touching the loaded texels.
bool MP_StructureCopyTexture(int slot, SStructureTexture &texture)
{
    const uint8_t *texels = MP_OpTextureTexels(slot, 3, 1, 1);
    if (texels == nullptr)
        return false;
    const int width = MP_GetTextureWidth(slot);
    const int height = MP_GetTextureHeight(slot);
    const size_t values = (size_t)width * (size_t)height * 3;
    if (!texture.copy.acquire(values * sizeof(uint16_t)))
        return false;
    uint16_t *copy = texture.copy.as<uint16_t>();
    // The shift turns 255 into 65280, not 65535, so a white texel stays slightly below full scale.
    for (size_t i = 0; i < values; ++i)
        copy[i] = (uint16_t)(texels[i] << 8);
    texture.width = width;
    texture.height = height;
    return true;
}

// Turns the copy in place, so it must already be acquired. The last argument is 0 where the stone
// operator passes 1 for wrap-around.
bool MP_StructureRotateTexture(SStructureTexture &texture, float turn)
{
    uint16_t *copy = texture.copy.as<uint16_t>();
    return MP_MT_PolarWarp(texture.width, texture.height, copy, copy, turn, 0.5f, 0.0f, 0.5f, 0.5f, 0) ==
           MP_SUCCESS;
}

// Only the clip range is limited to the image. The box keeps its full extent, because placeRow
// derives the texture scale from it; call this again after any change to the box.
void MP_StructureClipColumns(StructureBlock &block)
{
    block.clipLeft = MP_ClampI(block.boxLeft, 0, block.width);
    block.clipRight = MP_ClampI(block.boxRight, 0, block.width);
}

// d is the box's share of each image side: at width 1000, d = 0.5 gives columns 250..750, and d =
// 2 gives -500..1500, clipped to 0..1000.
void MP_StructureCentredBox(StructureBlock &block, float d)
{
    const float w = (float)block.width;
    const float h = (float)block.height;
    block.boxLeft = MP_TruncToInt(w * 0.5f - w * d * 0.5f);
    block.boxRight = MP_TruncToInt(w * d * 0.5f + w * 0.5f);
    block.boxTop = MP_TruncToInt(h * 0.5f - h * d * 0.5f);
    block.boxBottom = MP_TruncToInt(h * d * 0.5f + h * 0.5f);
    MP_StructureClipColumns(block);
}

// Scales the texture to 0.01..2.5 times the longer image side for size 0..1, keeping its
// proportions. A 200 x 100 texture on a 1000 x 600 image at size 0.4 gets f = 5.03, a box about
// 1006 by 503 around the position.
void MP_StructureGlowBox(StructureBlock &block, int textureWidth, int textureHeight, float size)
{
    const float m = (float)(block.width > block.height ? block.width : block.height);
    const float f = m * (2.49f * size + 0.01f) / (float)textureWidth;
    const float w = (float)block.width, h = (float)block.height;
    const float halfWidth = (float)textureWidth * 0.5f * f;
    const float halfHeight = (float)textureHeight * 0.5f * f;
    block.boxLeft = MP_TruncToInt(w * block.positionX - halfWidth);
    block.boxRight = MP_TruncToInt(halfWidth + w * block.positionX);
    block.boxTop = MP_TruncToInt(h * block.positionY - halfHeight);
    block.boxBottom = MP_TruncToInt(halfHeight + h * block.positionY);
    MP_StructureClipColumns(block);
}

// Returns default bands, with nothing run, when the box misses the image. The job holds only a
// pointer to the block, which must outlive the chunks.
SOpBands MP_StructurePlaceTexture(const StructureBlock &block, MP_Job job, bool columns)
{
    SOpBands bands;
    const int top = MP_ClampI(block.boxTop, 0, block.height);
    const int bottom = MP_ClampI(block.boxBottom, 0, block.height);
    if (bottom <= top || block.clipRight <= block.clipLeft)
        return bands;
    job.block = &block;
    job.y_begin = top;
    job.x_begin = block.clipLeft;
    job.x_end = block.clipRight;
    // Rows in chunks on demand: the box can cover a few rows or the image.
    bands.started =
        MP_RunRowChunksDefault(columns ? MP_JobPlaceTextureCols : MP_JobPlaceTexture, job, bottom - top).chunks;
    return bands;
}

void MP_StructureClearTarget(const StructureBlock &block, MP_Job job)
{
    job.block = &block;
    job.y_begin = 0;
    MP_RunRowChunksDefault(MP_JobStructureClearRows, job, block.height);
}

// Overwrites the whole parameter row with the saved values before building the geometry sets from
// it, so saved must hold a full row. Only MP_OUTOFMEMORY counts as failure; other return codes
// give true.
bool MP_StructurePrepareGeometry(int width, int height, int row, const float *saved, MP_Params *params)
{
    std::memcpy(params->p[row], saved, sizeof(params->p[row]));
    return MP_prepareGeometrySets(width, height, row, params) != MP_OUTOFMEMORY;
}
