// The selective painter's effect pipeline: the frame that runs the effects of
// the painter's masks over the affected region in a fixed order, and the
// conventions every effect operation shares (region, mask maps, scratch image,
// bands). The effect operations themselves plug in as hooks; one that is not
// registered is skipped (and named once in the log).
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

struct SSePa_CalcParams;

// Family bits of the second argument of MP_UI_CalcSPEffects.
constexpr int MP_SP_FAMILY_STANDARD = 1;
constexpr int MP_SP_FAMILY_COLORFILTER = 2;
constexpr int MP_SP_FAMILY_COMPOSITE = 4;
constexpr int MP_SP_FAMILY_TEXTURE = 8;
constexpr int MP_SP_FAMILY_COLORIZE = 16;

// Whether a mask takes part in a step: pointer set, active flag exactly 1
// and intensity above 0.
bool MP_SPMaskCounts(const uint16_t *mask, int active, float intensity);

// What the frame hands an effect operation. Rows [y0, y1) and columns
// [x0, x1) of the image; the mask value of image pixel (c, r) is
// mask[rowMap[r] * mask width + columnMap[c]]. The scratch image holds
// width x height x 3 values; its content depends on the step (a blurred copy
// of the source, or a Grey16 luminance map followed by a gradient plane of
// two values per pixel).
struct SSPEffectCall
{
    const SSePa_CalcParams *params = nullptr;
    int slot = 0; // slot or layer index of its family
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const int *columnMap = nullptr;
    const int *rowMap = nullptr;
    uint16_t *scratch = nullptr;
    int variant = 0;    // the standard slot's smart mode
    int margin = 0;     // luminance and gradient maps: rows and columns beyond the region
    float scale = 0.0f; // gradient map: the scale of the gradients
    const uint8_t *uvMap = nullptr; // texture step: the slot's UV map, null when none could be made
    // Set only for a hook registered as taking the region copy over, when it
    // is the first step of the call: the destination's region still holds
    // what it held before the call, and the hook copies each region row from
    // here before it works on that row (every row of [y0, y1), also the ones
    // it leaves alone), so the row is read from memory once instead of being
    // copied in a pass of its own and read back.
    const uint16_t *copyFrom = nullptr;
};
using MP_SPEffectHook = void (*)(const SSPEffectCall &call);
// The UV-map step hands its map (or null) to the texture step that follows.
using MP_SPUVMapHook = const uint8_t *(*)(const SSPEffectCall &call);

// The operations the frame calls, by place. Standard slots 0..14 are their
// own hooks (slot 7 Blur, 14 EffectBlend, the others the second pass).
enum class ESPHook
{
    StandardFirst = 0,
    StandardLast = 14,
    ColorFilter,
    Colorize,
    CompositeTable,
    Composite,
    LuminanceMap, // Grey16 luminance of the destination into the scratch image
    GradientMap,  // gradient plane behind the luminance map
    PhongTable,
    UVMap, // set through MP_SetSPUVMapHook: it returns the map
    Texture,
    Count
};
void MP_SetSPEffectHook(ESPHook hook, MP_SPEffectHook function, bool takesRegionCopy = false);
void MP_SetSPUVMapHook(MP_SPUVMapHook function);
inline ESPHook MP_SPStandardHook(int slot) { return static_cast<ESPHook>(slot); }

// The band pattern of the effect operations: rows [firstRow, endRow), each
// `columns` pixels wide, handed out on demand in chunks of whole rows of at
// least MP_SP_BAND_PIXELS pixels (MP_RunRowChunks), so a thread that loses
// its core takes fewer chunks. A region too small for two chunks (a brush
// square), or a single engine thread, runs on the calling thread, where
// handing it to the pool would cost more than the work. Workers see
// band = chunk index and must not keep anything per band.
constexpr int MP_SP_BAND_PIXELS = 32768;
// False when nothing ran: a start inside a progress report of the engine
// operation running on this thread is refused on either path.
bool MP_RunSPEffectBands(MP_JobWorker worker, MP_Job templateJob, int firstRow, int endRow, int columns);
// Copies the call's region from `source` into the destination, in bands: what
// a hook that takes the region copy over (SSPEffectCall::copyFrom) runs when
// it returns without working on the rows.
void MP_SPCopyRegion(const uint16_t *source, const SSPEffectCall &call);

// The painter's effects on the record's images, for the families of
// `families`; the entry MP_UI_CalcSPEffects reaches. MP_ZEROPOINTER for a
// null record, original, source or destination, MP_OUTOFMEMORY (destination
// untouched) when the maps or the scratch image cannot be had, else 0.
int MP_CalcSPEffectsFrame(SSePa_CalcParams *params, int families);
