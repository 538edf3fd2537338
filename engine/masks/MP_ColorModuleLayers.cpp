#include "engine/masks/MP_ColorModuleLayers.h"

#include "engine/masks/MP_ColorModuleTables.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/image/MP_Copy.h"

#include <cmath>
#include <cstdio>

namespace
{
// Counter reading at the end of the last call, for the debug line.
double g_lastCallEnd = 0.0;

struct LayerBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
    int width = 0;
    bool firstLayer = false;
    SColorModuleLayerShift shift;
};

inline float clamp01ColorModuleLayers(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }
inline MP_Float4 clamp01ColorModuleLayers(MP_Float4 x)
{
    x = x < 0.0f ? MP_Float4{} : x;
    return x > 1.0f ? MP_Float4{} + 1.0f : x;
}

// One pixel: steps 1 to 8 of the layer. Unselected colours cost the lookup
// (and a copy in the first layer).
inline void layerPixel(const LayerBlock &layer, const uint16_t *in, uint16_t *out)
{
    const SColorModuleLayerShift &m = layer.shift;
    const float w = (float)MP_CMRGBTable[MP_CM_TableCell(in[0], in[1], in[2])] / 65535.0f;
    if (!(w > 0.0f)) {
        if (layer.firstLayer) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
        return;
    }
    const float o[3] = {(float)in[0] / 65535.0f, (float)in[1] / 65535.0f, (float)in[2] / 65535.0f};
    float h, s, v;
    MP_RGBtoHSVInline(o[0], o[1], o[2], h, s, v);
    h += m.fHueShift;
    if (h < 0.0f)
        h += 1.0f;
    if (h > 1.0f)
        h -= 1.0f;
    s = clamp01ColorModuleLayers((s + m.fSatShift - 0.5f) * m.fSatContrast + 0.5f);
    v = clamp01ColorModuleLayers(v + m.fValShift);
    float c[3];
    MP_HSVtoRGBInline(h, s, v, c[0], c[1], c[2]);
    for (int k = 0; k < 3; ++k) {
        const float moved = ((c[k] - 0.5f) * m.fValContrast + 0.5f) * w + (1.0f - w) * o[k];
        out[k] = (uint16_t)(int)(clamp01ColorModuleLayers(moved) * 65535.0f);
    }
}

// Four neighbouring pixels with exactly the operations of layerPixel, lane by
// lane (branches become selects), so both give the same bits. Four
// unselected pixels cost only their lookups.
inline void layerPixels4(const LayerBlock &layer, const uint16_t *in, uint16_t *out)
{
    const SColorModuleLayerShift &m = layer.shift;
    MP_Float4 r, g, b;
    MP_LoadRGB16x4(in, r, g, b);
    const MP_Int4 raw[3] = {__builtin_convertvector(r, MP_Int4), __builtin_convertvector(g, MP_Int4),
                            __builtin_convertvector(b, MP_Int4)};
    const MP_Int4 cell = (raw[0] >> 9) * 16384 + (raw[1] >> 9) * 128 + (raw[2] >> 9);
    const MP_Float4 w = MP_ToFloat4(MP_Gather4(MP_CMRGBTable, cell)) / 65535.0f;
    const MP_Int4 selected = w > 0.0f;
    if (!(selected[0] | selected[1] | selected[2] | selected[3])) {
        if (layer.firstLayer)
            for (int i = 0; i < 12; ++i)
                out[i] = in[i];
        return;
    }
    const MP_Float4 o[3] = {r / 65535.0f, g / 65535.0f, b / 65535.0f};
    // HSV by the swaps of MP_RGBtoHSVInline.
    MP_Float4 x = o[0], y = o[1], z = o[2];
    const MP_Int4 swapYZ = y < z;
    const MP_Float4 y1 = MP_Select4(swapYZ, z, y);
    z = MP_Select4(swapYZ, y, z);
    y = y1;
    MP_Float4 k = MP_Select4(swapYZ, MP_Float4{} - 1.0f, MP_Float4{});
    const MP_Int4 swapXY = x < y;
    const MP_Float4 x1 = MP_Select4(swapXY, y, x);
    y = MP_Select4(swapXY, x, y);
    x = x1;
    k = MP_Select4(swapXY, -1.0f / 3.0f - k, k);
    const MP_Float4 chroma = x - MP_Select4(y < z, y, z);
    const MP_Float4 hue = k + (y - z) / (6.0f * chroma + 1e-20f);
    MP_Float4 h = MP_Select4(hue < 0.0f, -hue, hue);
    MP_Float4 s = chroma / (x + 1e-20f);
    MP_Float4 v = x;
    // Move hue, saturation and value.
    h += m.fHueShift;
    h = MP_Select4(h < 0.0f, h + 1.0f, h);
    h = MP_Select4(h > 1.0f, h - 1.0f, h);
    s = clamp01ColorModuleLayers((s + m.fSatShift - 0.5f) * m.fSatContrast + 0.5f);
    v = clamp01ColorModuleLayers(v + m.fValShift);
    // Back to RGB by the sectors of MP_HSVtoRGBInline.
    const MP_Float4 h6 = h * 6.0f;
    MP_Int4 sector = __builtin_convertvector(h6, MP_Int4);
    sector = MP_Select4(MP_ToFloat4(sector) > h6, sector - 1, sector);
    const MP_Float4 f = h6 - MP_ToFloat4(sector);
    const MP_Float4 p = v * (1.0f - s);
    const MP_Float4 q = v * (1.0f - s * f);
    const MP_Float4 t = v * (1.0f - s * (1.0f - f));
    MP_Int4 i = sector % 6;
    i = MP_Select4(i < 0, i + 6, i);
    const MP_Int4 grey = s == 0.0f;
    const MP_Float4 c[3] = {
        MP_Select4(grey | (i == 0) | (i == 5), v, MP_Select4(i == 1, q, MP_Select4(i == 4, t, p))),
        MP_Select4(grey | (i == 1) | (i == 2), v, MP_Select4(i == 0, t, MP_Select4(i == 3, q, p))),
        MP_Select4(grey | (i == 3) | (i == 4), v, MP_Select4(i == 2, t, MP_Select4(i == 5, q, p))),
    };
    // Contrast, blend, and the unselected lanes as they came.
    MP_Int4 result[3];
    for (int ch = 0; ch < 3; ++ch) {
        const MP_Float4 moved = ((c[ch] - 0.5f) * m.fValContrast + 0.5f) * w + (1.0f - w) * o[ch];
        const MP_Int4 value = __builtin_convertvector(clamp01ColorModuleLayers(moved) * 65535.0f, MP_Int4);
        result[ch] = MP_Select4(selected, value, raw[ch]);
    }
    for (int lane = 0; lane < 4; ++lane)
        for (int ch = 0; ch < 3; ++ch)
            out[3 * lane + ch] = (uint16_t)result[ch][lane];
}

#if defined(__x86_64__)
// Eight neighbouring pixels in 256-bit lanes with the operations of
// layerPixels4 (and so of layerPixel), lane by lane; for processors with AVX2.
typedef float LayerF8 __attribute__((vector_size(32)));
typedef int32_t LayerI8 __attribute__((vector_size(32)));

__attribute__((target("avx2"))) void layerPixels8(const LayerBlock &layer, const uint16_t *in, uint16_t *out)
{
    const SColorModuleLayerShift &m = layer.shift;
    LayerI8 raw[3];
    for (int lane = 0; lane < 8; ++lane)
        for (int ch = 0; ch < 3; ++ch)
            raw[ch][lane] = in[3 * lane + ch];
    const LayerI8 cell = (raw[0] >> 9) * 16384 + (raw[1] >> 9) * 128 + (raw[2] >> 9);
    LayerI8 weights;
    for (int lane = 0; lane < 8; ++lane)
        weights[lane] = MP_CMRGBTable[cell[lane]];
    const LayerF8 w = __builtin_convertvector(weights, LayerF8) / 65535.0f;
    const LayerI8 selected = w > 0.0f;
    bool any = false;
    for (int lane = 0; lane < 8; ++lane)
        any |= selected[lane] != 0;
    if (!any) {
        if (layer.firstLayer)
            for (int i = 0; i < 24; ++i)
                out[i] = in[i];
        return;
    }
    const LayerF8 zero = {}, one = zero + 1.0f;
    const LayerF8 o[3] = {__builtin_convertvector(raw[0], LayerF8) / 65535.0f,
                          __builtin_convertvector(raw[1], LayerF8) / 65535.0f,
                          __builtin_convertvector(raw[2], LayerF8) / 65535.0f};
    // HSV by the swaps of MP_RGBtoHSVInline.
    LayerF8 x = o[0], y = o[1], z = o[2];
    const LayerI8 swapYZ = y < z;
    const LayerF8 y1 = swapYZ ? z : y;
    z = swapYZ ? y : z;
    y = y1;
    LayerF8 k = swapYZ ? zero - 1.0f : zero;
    const LayerI8 swapXY = x < y;
    const LayerF8 x1 = swapXY ? y : x;
    y = swapXY ? x : y;
    x = x1;
    k = swapXY ? -1.0f / 3.0f - k : k;
    const LayerF8 chroma = x - (y < z ? y : z);
    const LayerF8 hue = k + (y - z) / (6.0f * chroma + 1e-20f);
    LayerF8 h = hue < 0.0f ? -hue : hue;
    LayerF8 s = chroma / (x + 1e-20f);
    LayerF8 v = x;
    // Move hue, saturation and value.
    h += m.fHueShift;
    h = h < 0.0f ? h + 1.0f : h;
    h = h > 1.0f ? h - 1.0f : h;
    s = (s + m.fSatShift - 0.5f) * m.fSatContrast + 0.5f;
    s = s < 0.0f ? zero : s;
    s = s > 1.0f ? one : s;
    v = v + m.fValShift;
    v = v < 0.0f ? zero : v;
    v = v > 1.0f ? one : v;
    // Back to RGB by the sectors of MP_HSVtoRGBInline.
    const LayerF8 h6 = h * 6.0f;
    LayerI8 sector = __builtin_convertvector(h6, LayerI8);
    sector = __builtin_convertvector(sector, LayerF8) > h6 ? sector - 1 : sector;
    const LayerF8 f = h6 - __builtin_convertvector(sector, LayerF8);
    const LayerF8 p = v * (1.0f - s);
    const LayerF8 q = v * (1.0f - s * f);
    const LayerF8 t = v * (1.0f - s * (1.0f - f));
    LayerI8 i = sector % 6;
    i = i < 0 ? i + 6 : i;
    const LayerI8 grey = s == 0.0f;
    const LayerF8 c[3] = {
        (grey | (i == 0) | (i == 5)) ? v : ((i == 1) ? q : ((i == 4) ? t : p)),
        (grey | (i == 1) | (i == 2)) ? v : ((i == 0) ? t : ((i == 3) ? q : p)),
        (grey | (i == 3) | (i == 4)) ? v : ((i == 2) ? t : ((i == 5) ? q : p)),
    };
    // Contrast, blend, and the unselected lanes as they came.
    LayerI8 result[3];
    for (int ch = 0; ch < 3; ++ch) {
        LayerF8 moved = ((c[ch] - 0.5f) * m.fValContrast + 0.5f) * w + (1.0f - w) * o[ch];
        moved = moved < 0.0f ? zero : moved;
        moved = moved > 1.0f ? one : moved;
        const LayerI8 value = __builtin_convertvector(moved * 65535.0f, LayerI8);
        result[ch] = selected ? value : raw[ch];
    }
    for (int lane = 0; lane < 8; ++lane)
        for (int ch = 0; ch < 3; ++ch)
            out[3 * lane + ch] = (uint16_t)result[ch][lane];
}

// Pixels [x, width) of a row, eight at a time; returns where it stopped.
__attribute__((target("avx2"))) int layerRowAvx2(const LayerBlock &layer, const uint16_t *in, uint16_t *out, int x)
{
    for (; x + 8 <= layer.width; x += 8)
        layerPixels8(layer, in + 3 * x, out + 3 * x);
    return x;
}
#endif

// Rows [y_begin, y_end).
void layerRows(MP_Job job)
{
    const LayerBlock &layer = job.blockAs<LayerBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = layer.source + (size_t)y * layer.width * 3;
        uint16_t *out = layer.destination + (size_t)y * layer.width * 3;
        int x = 0;
#if defined(__x86_64__)
        if (MP_UseAvx2())
            x = layerRowAvx2(layer, in, out, x);
#endif
        for (; x + 4 <= layer.width; x += 4)
            layerPixels4(layer, in + 3 * x, out + 3 * x);
        for (; x < layer.width; ++x)
            layerPixel(layer, in + 3 * x, out + 3 * x);
    }
}

// 2 x contrast, or 1.9 x contrast + 0.05, taken to its square root below 1 so
// that the lower half of the slider acts as gently as the upper.
float contrastFactor(float x) { return x < 1.0f ? std::sqrt(x) : x; }
} // namespace

SColorModuleLayerShift MP_CM_LayerShift(const SColorModuleCalcParams &params, int i)
{
    const float h0 = params.fSrcHueMin[i];
    const float h1 = params.fSrcHueMax[i];
    const float s0 = params.fSrcSatMin[i];
    const float s1 = params.fSrcSatMax[i];
    // Centre of the hue window; one through red has its centre across 0.
    const float centre = h0 <= h1 ? (h0 + h1) / 2.0f : std::fmod((h1 + 1.0f + h0) / 2.0f, 1.0f);
    SColorModuleLayerShift shift;
    shift.fHueShift = params.fDstHue[i] - centre;
    shift.fSatShift = (params.fDstSat[i] - (s0 + s1) / 2.0f) * ((s1 - s0) / 2.0f + 1.0f);
    shift.fValShift = params.fDstVal[i] - params.fSrcVal[i];
    shift.fSatContrast = contrastFactor(2.0f * params.fDstSatContrast[i]);
    shift.fValContrast = contrastFactor(1.9f * params.fDstValContrast[i] + 0.05f);
    return shift;
}

void MP_CM_CalcCMLayer(const SColorModuleCalcParams &params, const SColorModuleLayerShift &shift, bool firstLayer)
{
    LayerBlock block;
    block.source = firstLayer ? params.pSource : params.pDestination;
    block.destination = params.pDestination;
    block.width = params.iWidth;
    block.firstLayer = firstLayer;
    block.shift = shift;
    MP_Job job;
    job.block = &block;
    // Small chunks of rows on demand: a thread that loses its core takes
    // fewer of them instead of holding up the layer.
    const int threads = MP_UI_GetThreadCount();
    MP_RunRowChunks(layerRows, job, params.iHeight, MP_RowChunkSize(params.iHeight, threads), threads);
}

int MP_CM_CalcCMEffects(SColorModuleCalcParams *params)
{
    // 1. Start time, and the time since the last call ended.
    const double start = MP_TimerTicks();
    const bool debug = MP_UI_GetDebugLevel() != 0;
    if (debug) {
        std::printf("---------------------------------------------------\r\n");
        std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_TimerElapsedMs(g_lastCallEnd));
    }
    // 2. Nothing to work on. Inside a progress report of the operation
    // running on this thread the engine refuses the call before the tables
    // are rebuilt: the running operation's tables and the destination stay.
    const MP_EngineOperationScope operation(0, "MP_CM_CalcCMEffects");
    if (operation.Refused())
        return MP_NESTEDRUN;
    if (!params || !params->pSource || !params->pDestination)
        return MP_ZEROPOINTER;
    const bool hasPixels = params->iWidth > 0 && params->iHeight > 0;
    // 3. The active layers in order, each on the output of the one before.
    bool firstLayer = true;
    for (int i = 0; i < MP_CM_MAX_LAYERS && hasPixels; ++i) {
        if (params->iActive[i] == 0)
            continue;
        const double tableStart = MP_TimerTicks();
        MP_CM_CreateValueLut(params->fSrcVal[i]);
        MP_CM_CreateRGBTable(params->fSrcHueMin[i], params->fSrcHueMax[i], params->fSrcSatMin[i],
                             params->fSrcSatMax[i], params->fSrcVal[i], params->fSrcSoftness[i],
                             params->iInverted[i]);
        if (debug)
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_TimerElapsedMs(tableStart));
        const double layerStart = MP_TimerTicks();
        MP_CM_CalcCMLayer(*params, MP_CM_LayerShift(*params, i), firstLayer);
        firstLayer = false;
        if (debug)
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_TimerElapsedMs(layerStart));
    }
    // 4. No layer: the destination still receives the image.
    if (firstLayer && hasPixels && params->pDestination != params->pSource)
        MP_MT_CopyRGB16(params->pSource, params->pDestination, params->iWidth, params->iHeight);
    // 5. Total time; the end of this call for the next one's first line.
    if (debug)
        std::printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_TimerElapsedMs(start));
    g_lastCallEnd = MP_TimerTicks();
    return MP_SUCCESS;
}
