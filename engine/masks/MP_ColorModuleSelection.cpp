// The selection of the colour module: the value fall-off, the weight table of
// every quantised colour, the weight of one colour and the two masks. The
// table is evaluated once per quantised colour (2,097,152 cells) so that a
// pixel costs one lookup.
#include "engine/masks/MP_ColorModuleSelection.h"
#include "engine/masks/MP_ColorModuleTables.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"

#include <cstdio>

uint16_t MP_CMRGBTable[MP_CM_TABLE_CELLS];

namespace
{
// The margins the softness gives: cs on the saturation, and the same taken as
// an angle in radians for the hue, as a fraction of the circle.
struct SoftMargins
{
    float cs;
    float ch;
};
SoftMargins softMargins(float softness)
{
    const float cs = softness / 2.0f;
    return {cs, cs / 6.2831855f};
}

// Weight of a colour inside the soft limits but outside the hard window
// a..b, s0..s1: the smaller of the two partial memberships, where 0 means that
// dimension lies inside its window, squared.
inline float softWeight(float h, float s, float a, float b, float s0, float s1, SoftMargins m)
{
    const float ws = s < s0 ? 1.0f - (s0 - s) / m.cs : (s > s1 ? 1.0f - (s - s1) / m.cs : 0.0f);
    const float wh = h < a ? 1.0f - (a - h) / m.ch : (h > b ? 1.0f - (h - b) / m.ch : 0.0f);
    const float w = (wh > 0.0f && !(ws > 0.0f && ws <= wh)) ? wh : ws;
    return w * w;
}

// 1 - ((t - v) / max(0.001, t))^4 below the threshold, 1 from it up.
inline float valueFallOff(float threshold, float v)
{
    if (!(threshold > v))
        return 1.0f;
    const float c = (threshold - v) / (threshold > 0.001f ? threshold : 0.001f);
    return 1.0f - c * c * c * c;
}

struct ValueLutBlock : KernelJobBlock
{
    float threshold = 0.0f;
};

void valueLutBand(MP_Job job)
{
    const float threshold = job.blockAs<ValueLutBlock>().threshold;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = valueFallOff(threshold, (float)i * (1.0f / 65535.0f));
}

// The selection with its hue window rotated so that it does not wrap.
struct RGBTableBlock : KernelJobBlock
{
    float shift = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
    float s0 = 0.0f;
    float s1 = 0.0f;
    SoftMargins margins{0.0f, 0.0f};
    int invert = 0;
};

// Planes of equal red [y_begin, y_end).
void rgbTablePlanes(MP_Job job)
{
    const RGBTableBlock &sel = job.blockAs<RGBTableBlock>();
    const float ch = sel.margins.ch;
    const float cs = sel.margins.cs;
    const size_t first = (size_t)job.y_begin * 128 * 128;
    const size_t end = (size_t)job.y_end * 128 * 128;
    for (size_t cell = first; cell < end; ++cell) {
        const uint16_t *hsv = MP_CMHSVTable + cell * 3;
        float h = (float)hsv[0] / 65535.0f + sel.shift;
        if (h >= 1.0f)
            h -= 1.0f;
        const float s = (float)hsv[1] / 65535.0f;
        float w = 0.0f;
        if (sel.a - ch <= h && h <= sel.b + ch && sel.s0 - cs <= s && s <= sel.s1 + cs) {
            if (sel.a <= h && h <= sel.b && sel.s0 <= s && s <= sel.s1)
                w = 1.0f;
            else
                w = softWeight(h, s, sel.a, sel.b, sel.s0, sel.s1, sel.margins);
        }
        w *= MP_SharedLut[hsv[2]];
        if (sel.invert)
            w = 1.0f - w;
        MP_CMRGBTable[cell] = (uint16_t)(int)(w * 65535.0f);
    }
}

struct MaskBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *target = nullptr;
    int width = 0;
    float satMin = 0.0f;
    float satMax = 0.0f;
    float valueMin = 0.0f;
    float valueMax = 0.0f;
};

void selectionMaskRows(MP_Job job)
{
    const MaskBlock &mask = job.blockAs<MaskBlock>();
    for (int y = job.y_begin; y < job.y_end; y += job.band_count) {
        const uint16_t *in = mask.source + (size_t)y * mask.width * 3;
        uint16_t *out = mask.target + (size_t)y * mask.width;
        for (int x = 0; x < mask.width; ++x)
            out[x] = MP_CMRGBTable[MP_CM_TableCell(in[3 * x], in[3 * x + 1], in[3 * x + 2])];
    }
}

void pickabilityMaskRows(MP_Job job)
{
    const MaskBlock &mask = job.blockAs<MaskBlock>();
    for (int y = job.y_begin; y < job.y_end; y += job.band_count) {
        const uint16_t *in = mask.source + (size_t)y * mask.width * 3;
        uint16_t *out = mask.target + (size_t)y * mask.width;
        for (int x = 0; x < mask.width; ++x) {
            const float r = (float)in[3 * x] / 65535.0f;
            const float g = (float)in[3 * x + 1] / 65535.0f;
            const float b = (float)in[3 * x + 2] / 65535.0f;
            const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
            const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
            float saturation = 0.0f;
            if (mx != 0.0f) {
                const float chroma = mx - mn > 0.0f ? mx - mn : 0.001f;
                saturation = chroma / mx;
            }
            const bool pickable = saturation >= mask.satMin && saturation <= mask.satMax && mx >= mask.valueMin &&
                                  mx <= mask.valueMax;
            out[x] = pickable ? 0 : 65535;
        }
    }
}
} // namespace

void MP_CM_CreateValueLut(float threshold)
{
    ValueLutBlock block;
    block.threshold = threshold;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(valueLutBand, job, 65536);
}

void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float threshold, float softness,
                          int invert)
{
    (void)threshold; // read through the value fall-off built for it
    RGBTableBlock block;
    block.margins = softMargins(softness);
    const float ch = block.margins.ch;
    // Rotate the hue window so that it starts at ch and does not wrap; the
    // cells' hues are rotated by the same shift.
    float a = hueMin;
    float b = hueMax;
    float shift = 0.0f;
    if (a > b || ch + b >= 1.0f) {
        shift = ch + 1.0f - a;
        b += shift;
        if (b >= 1.0f)
            b -= 1.0f;
        a = ch;
    } else if (a - ch < 0.0f) {
        shift = ch - a;
        b += shift;
        if (b >= 1.0f)
            b -= 1.0f;
        a = ch;
    }
    block.shift = shift;
    block.a = a;
    block.b = b;
    block.s0 = satMin;
    block.s1 = satMax;
    block.invert = invert;
    // The HSV table may still be in its start-up build.
    MP_CM_AwaitHSVTable();
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(rgbTablePlanes, job, 128);
}

float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float threshold, float softness, int invert)
{
    // 1. The colour's hue, saturation and value.
    float h, s, v;
    MP_RGBtoHSVInline(r, g, b, h, s, v);
    // 2. A window through red is turned to start at 0.
    float h0 = hueMin;
    float h1 = hueMax;
    if (h0 > h1) {
        h = h + 1.0f - h0;
        if (h >= 1.0f)
            h -= 1.0f;
        h1 = h1 + 1.0f - h0;
        h0 = 0.0f;
    }
    float w = 0.0f;
    if (h0 <= h && h <= h1 && satMin <= s && s <= satMax) {
        // 3. Inside the hard window.
        w = 1.0f;
    } else if (softness > 0.0f) {
        // 4. Inside the soft limits, the hue taken the short way round.
        const SoftMargins m = softMargins(softness);
        if (h > h1 + m.ch)
            h -= 1.0f;
        else if (h < h0 - m.ch)
            h += 1.0f;
        if (h0 - m.ch < h && h < h1 + m.ch && satMin - m.cs < s && s < satMax + m.cs)
            w = softWeight(h, s, h0, h1, satMin, satMax, m);
    }
    // 5. Value fall-off of a weight above 0.
    if (w > 0.0f)
        w *= valueFallOff(threshold, v);
    // 6. Invert.
    return invert ? 1.0f - w : w;
}

int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float threshold,
                                      float softness, int invert, const uint16_t *source, uint16_t *target,
                                      int width, int height)
{
    const double start = MP_TimerTicks();
    // The door before the shared tables are rebuilt.
    const MP_EngineOperationScope operation(0, "MP_CM_CreateGrey16MaskBySelection");
    if (operation.Refused())
        return MP_NESTEDRUN;
    if (!source || !target)
        return MP_ZEROPOINTER;
    MP_CM_CreateValueLut(threshold);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, threshold, softness, invert);
    MaskBlock block;
    block.source = source;
    block.target = target;
    block.width = width;
    MP_Job job;
    job.block = &block;
    MP_RunInterleavedRowsDefault(selectionMaskRows, job, height);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valueMin, float valueMax,
                                        const uint16_t *source, uint16_t *target, int width, int height)
{
    const double start = MP_TimerTicks();
    const MP_EngineOperationScope operation(0, "MP_CM_CreateGrey16MaskByPickablilty");
    if (operation.Refused())
        return MP_NESTEDRUN;
    if (!source || !target)
        return MP_ZEROPOINTER;
    MaskBlock block;
    block.source = source;
    block.target = target;
    block.width = width;
    block.satMin = satMin;
    block.satMax = satMax;
    block.valueMin = valueMin;
    block.valueMax = valueMax;
    MP_Job job;
    job.block = &block;
    MP_RunInterleavedRowsDefault(pickabilityMaskRows, job, height);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}
