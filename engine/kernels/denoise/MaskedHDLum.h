// The masked HD luminance kernels: the non-local-means filter of the HD
// denoise or sharpen written into an effect image, a Grey16 mask computed from
// the image's own luminance (a detail measure or the 8 x 8 block grid of
// block-compressed images), and source and effect mixed per pixel through the
// mask in 16-bit fixed point, so that where the mask is 0 the source stays bit
// for bit. An optional display paints the mask over the result.
//
// Rows: 0 strength, 1 quality, 2 mask strength, 3 mask smoothing (0..50 px),
// 4 luminance addition (0.5 neutral), 5 invert (from 0.6 on), 6 mask display,
// 7 mask curve, 8 layer method and opacity, 9 geometry sets.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

#include <cstdint>

// The layer row; the curve and geometry rows are in DenoiseKernels.h.
constexpr int MP_MASKED_HDLUM_LAYER_ROW = 8;

// The blend stage's block: the frame's source, effect and target, the mask and
// the gain trunc(maskgain * 256).
struct SMaskBlendBlock : MP_FrameBlock
{
    const uint16_t *mask = nullptr;
    int gain = 256;
};

// trunc(maskgain * 256), limited to 0 .. 2^24 (NaN gives 0): a stored
// strength beyond the slider's travel may not turn the mask into a
// wrap-around or a negative weight.
int MP_MaskBlendGain(float maskgain);

// Rows y_begin .. y_end - 1, all in integers: g = (mask * gain) >> 10, and per
// channel dest = s + (((f - s) * g) >> 14) limited to 0..65535, s the source
// and f the effect value; the shifts floor. Products in 64 bits: with a gain
// above about 1.33 x 256 the 32-bit product (f - s) * g would overflow. Each
// pixel's source is read before its destination is written, so the target
// may be the source.
void MP_JobMaskBlend(MP_Job job);

// The values the masked drivers derive from their rows.
struct SMaskSettings
{
    float strength = 0.0f;  // m = p[2][0]
    float radius = 0.0f;    // r = p[3][0] * 50 * preview scale, pixels
    float lumAdd = 0.0f;    // sign(p[4][0] - 0.5) ((p[4][0] - 0.5) 2)^2, -1..1
    int invert = 0;         // trunc(p[5][0] + 0.4)
    int showmask = 0;       // trunc(p[6][0] * 16384), 0..16384
    float maskgain = 1.0f;  // 1 + 0.75 p[0][0], or 1
};
SMaskSettings MP_MaskSettings(const MP_Params &params, bool gainFromStrength);

enum class EMaskKind
{
    Detail,    // detail measure; normalised, blurred when r >= 0.001, normalised again
    BlockGrid, // block grid; blurred and normalised only when r >= 0.001
};

struct SMaskedHDLumKernel
{
    SHDLumKernel filter;
    EMaskKind mask;
    bool gainFromStrength; // maskgain 1 + 0.75 s, else 1
    bool effectInScratch;  // effect behind the plane in the call's one block, else a block of its own
};

// The driver of the masked kernels. Every buffer (scratch, effect, per-pixel
// luminance weights, the filter's distance buffers and geometry tables, the
// mask blur's work planes) is had before the destination is written:
// MP_OUTOFMEMORY with the destination untouched otherwise. The source is read
// until the blend, which reads each pixel before it writes the same pixel of
// the destination, so both may be one buffer.
int MP_runMaskedHDLumKernel(const SMaskedHDLumKernel &kernel, int width, int height, const uint16_t *source,
                            uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                            MP_Params *params);
