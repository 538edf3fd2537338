/*
 * Applies the selective painter's effects to one picture: MP_CalcSPEffectsFrame works out the
 * region the brush touches, then a CSPEffectsRun walks through the effect families in a fixed
 * order and calls the registered hooks for the slots that count. Each step gets an SSPEffectCall
 * and works on the destination in place, so later effects build on earlier ones. The steps share
 * one scratch image, whose current content is tracked by a tag, and the copy from source to
 * destination is put off until a step needs it. Hooks have to be registered beforehand; a missing
 * one is skipped.
 */
#include "engine/masks/MP_SPEffects.h"

#include "engine/masks/MP_AmbientLight.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr int kHookCount = static_cast<int>(ESPHook::Count);
MP_SPEffectHook g_hooks[kHookCount] = {};
bool g_takesRegionCopy[kHookCount] = {};
// Kept apart from g_hooks because it returns a map; the UVMap entry in g_hooks stays null, and its
// index serves for the name and the missing report.
MP_SPUVMapHook g_uvMapHook = nullptr;
bool g_reportedMissing[kHookCount] = {};

// Indexed by the ESPHook value, so the order must follow that enum. secondStandardPass also
// indexes it with the standard slot number, which needs slots 0..14 to come first and in slot
// order.
const char *const kHookNames[kHookCount] = {
    "MP_CalcSPEffects_OriginalBlend", "MP_CalcSPEffects_Expose_Neg", "MP_CalcSPEffects_Expose",
    "MP_CalcSPEffects_ColorIntensity", "MP_CalcSPEffects_ColorIntensity_Neg", "MP_CalcSPEffects_ColorShift",
    "MP_CalcSPEffects_Sharpen", "MP_CalcSPEffects_Blur", "MP_CalcSPEffects_Details", "MP_CalcSPEffects_Details_Neg",
    "MP_CalcSPEffects_Contrast", "MP_CalcSPEffects_Contrast_Neg", "MP_CalcSPEffects_Redeyes",
    "MP_CalcSPEffects_Beauty", "MP_CalcSPEffects_EffectBlend", "MP_CalcSPEffects_ColorFilter",
    "MP_CalcSPEffects_Colorize", "MP_CalcSPCompositeTable", "MP_CalcSPComposite", "MP_CalcSPLuminanceMap",
    "MP_CalcGradientFromLuminanceMap", "MP_CalcSPPhongTable", "MP_CalcSPUVMap", "MP_CalcSPTexture",
};

bool debugOn() { return MP_UI_GetDebugLevel() != 0; }

void logStep(const char *name, double start)
{
    if (debugOn())
        std::printf("%6.2f ms - %s \r\n", MP_TimerElapsedMs(start), name);
}

void reportMissing(ESPHook hook)
{
    const int i = static_cast<int>(hook);
    if (!g_reportedMissing[i] && debugOn()) {
        g_reportedMissing[i] = true;
        std::printf("%s: no hook registered\r\n", kHookNames[i]);
    }
}

// Runs a hook; one nobody registered is skipped and named once.
void runHook(ESPHook hook, const SSPEffectCall &call)
{
    if (MP_SPEffectHook function = g_hooks[static_cast<int>(hook)])
        function(call);
    else
        reportMissing(hook);
}

// The slot's UV map, or null (also while no step is registered).
const uint8_t *runUVMapHook(const SSPEffectCall &call)
{
    if (g_uvMapHook)
        return g_uvMapHook(call);
    reportMissing(ESPHook::UVMap);
    return nullptr;
}

// What the scratch image holds.
enum class EScratch
{
    None,
    BlurredCopy,
    LuminanceMap,
    // This map and the next two are built with the same luminanceMap(k, k, 3), but each from the
    // destination as it stands at that moment. Separate tags make every one of these effects
    // rebuild the map after earlier ones have changed the picture.
    DetailsMap,
    DetailsNegMap,
    BeautyMap,
    TextureMaps
};

struct CopyBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
    int width = 0;
};

void copyRegionRows(MP_Job job)
{
    const CopyBlock &c = job.blockAs<CopyBlock>();
    const size_t values = (size_t)(job.x_end - job.x_begin) * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // Source and destination share one offset, so both must be iWidth pixels wide with three
        // 16-bit values a pixel. They must not overlap for memcpy, and the frame defers no copy
        // when both are the same image.
        const size_t offset = ((size_t)y * c.width + job.x_begin) * 3;
        std::memcpy(c.destination + offset, c.source + offset, values * sizeof(uint16_t));
    }
}

// clamp(trunc(v / maskSize * size), 0, size) in single precision.
int toImage(int v, int maskSize, int size)
{
    // maskSize must be above 0. The ends map exactly, 0 to 0 and maskSize to size, so a full mask
    // covers the whole image; the result may equal size because it serves as an exclusive end.
    const int x = (int)((float)v / (float)maskSize * (float)size);
    return std::clamp(x, 0, size);
}

// The working state of one call.
class CSPEffectsRun
{
public:
    CSPEffectsRun(const SSePa_CalcParams &p, int *columns, int *rows, uint16_t *scratch)
        : m_p(p), m_columns(columns), m_rows(rows), m_scratch(scratch)
    {
    }

    void fillMaps()
    {
        // Each image column gets the mask column under it: with a mask 1000 wide and an image 4000
        // wide, column 3999 gives 999.75, cut to 999. The clamp needs a mask size of at least 1,
        // which the frame checks before calling.
        for (int c = 0; c < m_p.iWidth; ++c)
            m_columns[c] = std::clamp((int)((float)m_p.iMaskWidth * (float)c / (float)m_p.iWidth), 0,
                                      m_p.iMaskWidth - 1);
        for (int r = 0; r < m_p.iHeight; ++r)
            m_rows[r] = std::clamp((int)((float)m_p.iMaskHeight * (float)r / (float)m_p.iHeight), 0,
                                   m_p.iMaskHeight - 1);
    }

    void setRegion(int x0, int y0, int x1, int y1)
    {
        m_x0 = x0;
        m_y0 = y0;
        m_x1 = x1;
        m_y1 = y1;
    }

    SSPEffectCall call(int slot, int variant = 0) const
    {
        SSPEffectCall c;
        c.params = &m_p;
        c.slot = slot;
        c.x0 = m_x0;
        c.y0 = m_y0;
        c.x1 = m_x1;
        c.y1 = m_y1;
        c.columnMap = m_columns;
        c.rowMap = m_rows;
        c.scratch = m_scratch;
        c.variant = variant;
        return c;
    }

    // The region copy from the source waits for the first step that
    // touches the destination (see SSPEffectCall::copyFrom).
    void deferRegionCopy() { m_copyPending = true; }
    void finishRegionCopy()
    {
        if (m_copyPending) {
            // Clearing the flag limits the copy to once a frame; a second one would wipe out the
            // effects already applied.
            m_copyPending = false;
            MP_SPCopyRegion(m_p.pSource, call(0));
        }
    }

    void firstStandardPass();
    void composites();
    void textures();
    void colourFilters();
    void colorizes();
    void secondStandardPass();

private:
    bool standardCounts(int slot) const
    {
        return MP_SPMaskCounts(m_p.pSTD_Mask[slot], m_p.iSTD_Active[slot], m_p.fSTD_Intensity[slot]);
    }
    int longSide() const { return std::max(m_p.iWidth, m_p.iHeight); }
    // The colour filter and colorize layers that count, in order.
    void layers(uint16_t *const *masks, const int32_t *active, const float *intensity, int count, ESPHook hook,
                const char *name);
    // A Grey16 luminance map of the destination in the scratch image, `margin`
    // rows and columns beyond the region, blurred when blurRadius > 0.
    void luminanceMap(int margin, int blurRadius, int blurPasses);

    const SSePa_CalcParams &m_p;
    int *m_columns;
    int *m_rows;
    uint16_t *m_scratch;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    // Runs a step that reads or writes the destination, the region copy
    // first unless the step takes it over.
    void step(ESPHook hook, SSPEffectCall c)
    {
        // A hook that takes the copy over must fill the whole region from copyFrom, because the
        // pending flag is gone and no later step will copy. For other hooks the source is copied
        // before they run, or they would work on a stale destination.
        if (m_copyPending && g_takesRegionCopy[static_cast<int>(hook)]) {
            m_copyPending = false;
            c.copyFrom = m_p.pSource;
        }
        finishRegionCopy();
        runHook(hook, c);
    }

    EScratch m_tag = EScratch::None;
    bool m_lumCleared = false;
    bool m_copyPending = false;
};

void CSPEffectsRun::luminanceMap(int margin, int blurRadius, int blurPasses)
{
    // The map exists only around the region; cleared once per call, so
    // blurs and gradients never read what an earlier call left.
    if (!m_lumCleared) {
        std::memset(m_scratch, 0, (size_t)m_p.iWidth * m_p.iHeight * sizeof(uint16_t));
        m_lumCleared = true;
    }
    SSPEffectCall c = call(0);
    c.margin = margin;
    double start = MP_TimerTicks();
    step(ESPHook::LuminanceMap, c);
    logStep("MP_CalcSPLuminanceMap", start);
    if (blurRadius > 0) {
        start = MP_TimerTicks();
        // A blur that cannot allocate leaves the map unblurred.
        MP_MT_BlurUnsignedShortBufferKernelSize(blurRadius, blurPasses, m_p.iWidth, m_p.iHeight, m_scratch,
                                                m_scratch, 2, 2);
        logStep("MP_MT_BlurUnsignedShortBufferKernelSize", start);
    }
}

void CSPEffectsRun::firstStandardPass()
{
    if (standardCounts(7)) {
        const double start = MP_TimerTicks();
        if (m_tag != EScratch::BlurredCopy) {
            // A kernel too small for one pixel per pass blurs nothing and
            // writes nothing: the blurred copy is then the source itself.
            const int kernel = longSide() / 10;
            // A long side of 19 gives kernel 1 and half of it 0, so the picture is copied; from 20
            // on the kernel is at least 2 and the blur runs.
            if (kernel / 2 == 0) {
                MP_MT_CopyRGB16(m_p.pSource, m_scratch, m_p.iWidth, m_p.iHeight);
                m_tag = EScratch::BlurredCopy;
            } else if (MP_MT_BlurRGB16(kernel, 2, m_p.iWidth, m_p.iHeight, m_p.pSource, m_scratch, 6, 6) == 0) {
                m_tag = EScratch::BlurredCopy;
            }
        }
        // Without a blurred copy there is nothing to blend in: Blur is skipped.
        if (m_tag == EScratch::BlurredCopy)
            step(MP_SPStandardHook(7), call(7, m_p.iSTD_SmartMode[7]));
        logStep("MP_CalcSPEffects_Blur", start);
    }
    if (standardCounts(14)) {
        const double start = MP_TimerTicks();
        step(MP_SPStandardHook(14), call(14, m_p.iSTD_SmartMode[14]));
        logStep("MP_CalcSPEffects_EffectBlend", start);
    }
}

void CSPEffectsRun::composites()
{
    for (int i = 0; i < MP_SP_COM_SLOTS; ++i) {
        if (!MP_SPMaskCounts(m_p.pCOM_Mask[i], m_p.iCOM_Active[i], m_p.fCOM_Intensity[i]) || !m_p.pCOM_Image[i])
            continue;
        double start = MP_TimerTicks();
        // Called directly, not through step(): that would trigger the plain region copy and take
        // from the composite hook the chance to merge it with its own work. It must run just
        // before this slot's composite, since the slots refill one shared luminance table.
        runHook(ESPHook::CompositeTable, call(i)); // tables only: the image is not touched
        logStep("Composite create table", start);
        start = MP_TimerTicks();
        step(ESPHook::Composite, call(i));
        if (debugOn())
            std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                        MP_TimerElapsedMs(start), i, m_p.iCOM_Active[i], m_p.fCOM_Zoom[i], m_p.fCOM_ScrollH[i],
                        m_p.fCOM_ScrollV[i]);
    }
}

void CSPEffectsRun::textures()
{
    for (int i = 0; i < MP_SP_TXT_SLOTS; ++i) {
        if (!MP_SPMaskCounts(m_p.pTXT_Mask[i], m_p.iTXT_Active[i], m_p.fTXT_Intensity[i]) ||
            m_p.iTXT_TextureIdx[i] < 0 || m_p.iTXT_TextureIdx[i] > 1279)
            continue;
        // The maps are built once and shared by every texture slot of the call.
        if (m_tag != EScratch::TextureMaps) {
            // About 2 % of the long side, 80 for 4000 pixels. There is no lower limit here: at 40
            // pixels k is 0 and the map stays unblurred.
            const int k = (int)((float)longSide() * 0.02f);
            luminanceMap(k, k, 2);
            SSPEffectCall c = call(i);
            c.margin = 1;
            const float ratio =
                (float)longSide() / (float)std::max(m_p.iMaskWidth, m_p.iMaskHeight);
            // An image smaller than the mask gives a scale below 1: at half the size it is 0.5 to
            // the power 0.9, about 0.54. An image as large as the mask or larger gives 1.
            c.scale = std::clamp(std::pow(ratio, 0.9f), 0.001f, 1.0f);
            const double start = MP_TimerTicks();
            step(ESPHook::GradientMap, c);
            logStep("MP_CalcGradientFromLuminanceMap", start);
            // Later slots reuse the maps although the textures before them have changed the
            // destination, so all textures work from the picture as it was before the first.
            m_tag = EScratch::TextureMaps;
        }
        double start = MP_TimerTicks();
        step(ESPHook::PhongTable, call(i));
        logStep("Phongtable", start);
        start = MP_TimerTicks();
        SSPEffectCall texture = call(i);
        texture.uvMap = runUVMapHook(texture);
        logStep("Create UV-Map", start);
        start = MP_TimerTicks();
        step(ESPHook::Texture, texture);
        if (debugOn())
            std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", MP_TimerElapsedMs(start),
                        i, m_p.iTXT_TextureIdx[i], m_p.fTXT_Scale[i], m_p.fTXT_Specularity[i]);
    }
}

void CSPEffectsRun::layers(uint16_t *const *masks, const int32_t *active, const float *intensity, int count,
                           ESPHook hook, const char *name)
{
    for (int i = 0; i < count; ++i) {
        if (!MP_SPMaskCounts(masks[i], active[i], intensity[i]))
            continue;
        const double start = MP_TimerTicks();
        step(hook, call(i));
        if (debugOn())
            std::printf("%6.2f ms - %s, Layer: %i \r\n", MP_TimerElapsedMs(start), name, i);
    }
}

void CSPEffectsRun::colourFilters()
{
    layers(m_p.pCF_Mask, m_p.iCF_Active, m_p.fCF_Intensity, MP_SP_CF_LAYERS, ESPHook::ColorFilter,
           "MP_CalcSPEffects_ColorFilter");
}

void CSPEffectsRun::colorizes()
{
    layers(m_p.pCZ_Mask, m_p.iCZ_Active, m_p.fCZ_Intensity, MP_SP_CZ_LAYERS, ESPHook::Colorize,
           "MP_CalcSPEffects_Colorize");
}

void CSPEffectsRun::secondStandardPass()
{
    // The order in which these slots act on the picture, so rearranging it changes the result.
    // Slots 7 and 14 are absent because firstStandardPass has dealt with them already, and Sharpen
    // comes last, after the colour and contrast steps.
    static const int kOrder[] = {0, 12, 13, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6};
    for (int slot : kOrder) {
        if (!standardCounts(slot))
            continue;
        const double start = MP_TimerTicks();
        // Sharpen reads the plain luminance map; Details, Details_Neg and
        // Beauty each a blurred one of the current destination.
        const int k = std::max(3, (int)((float)longSide() * 0.02f));
        EScratch needed = EScratch::None;
        if (slot == 6)
            needed = EScratch::LuminanceMap;
        else if (slot == 8)
            needed = EScratch::DetailsMap;
        else if (slot == 9)
            needed = EScratch::DetailsNegMap;
        else if (slot == 13)
            needed = EScratch::BeautyMap;
        if (needed != EScratch::None && m_tag != needed) {
            // Sharpen's map takes one pixel around the region and no blur. The others use k both
            // as margin and as blur radius, so the blur near the region's edge finds brightness
            // from outside it; k is 3 for a long side of 100 pixels and 80 for 4000.
            if (needed == EScratch::LuminanceMap)
                luminanceMap(1, 0, 0);
            else
                luminanceMap(k, k, 3);
            m_tag = needed;
        }
        step(MP_SPStandardHook(slot), call(slot, m_p.iSTD_SmartMode[slot]));
        logStep(kHookNames[slot], start);
    }
}

// Counts the slots whose flag is exactly 1. The number can exceed the effects that run, since a
// slot without a mask or with zero intensity is included; it serves the ambient light test and the
// log.
int countActive(const SSePa_CalcParams &p)
{
    int count = 0;
    for (int i = 0; i < MP_SP_STD_SLOTS; ++i)
        count += p.iSTD_Active[i] == 1;
    for (int i = 0; i < MP_SP_CF_LAYERS; ++i)
        count += p.iCF_Active[i] == 1;
    for (int i = 0; i < MP_SP_CZ_LAYERS; ++i)
        count += p.iCZ_Active[i] == 1;
    for (int i = 0; i < MP_SP_COM_SLOTS; ++i)
        count += p.iCOM_Active[i] == 1;
    for (int i = 0; i < MP_SP_TXT_SLOTS; ++i)
        count += p.iTXT_Active[i] == 1;
    return count;
}
} // namespace

bool MP_SPMaskCounts(const uint16_t *mask, int active, float intensity)
{
    // A flag other than 1 counts as off, and a NaN intensity fails the comparison and is off too.
    return mask != nullptr && active == 1 && intensity > 0.0f;
}

void MP_SetSPEffectHook(ESPHook hook, MP_SPEffectHook function, bool takesRegionCopy)
{
    const int i = static_cast<int>(hook);
    if (i >= 0 && i < kHookCount && hook != ESPHook::UVMap) {
        g_hooks[i] = function;
        // A null function unregisters the hook. Its copy flag must then be false, or step() would
        // hand the region copy to a hook that never runs and the destination would miss the
        // source.
        g_takesRegionCopy[i] = function && takesRegionCopy;
    }
}

void MP_SetSPUVMapHook(MP_SPUVMapHook function) { g_uvMapHook = function; }

bool MP_RunSPEffectBands(MP_JobWorker worker, MP_Job templateJob, int firstRow, int endRow, int columns)
{
    const int rows = endRow - firstRow;
    if (rows <= 0)
        return true;
    templateJob.y_begin = firstRow;
    const int64_t width = std::max(columns, 1);
    const int threads = MP_UI_GetThreadCount();
    if (threads > 1 && (int64_t)rows * width >= 2 * (int64_t)MP_SP_BAND_PIXELS) {
        // Chunks of whole rows, at least MP_SP_BAND_PIXELS each, to whichever thread is free.
        const int minimumRows = (int)((MP_SP_BAND_PIXELS + width - 1) / width);
        // The larger of the two sizes wins, so narrow regions get more rows per chunk: if
        // MP_SP_BAND_PIXELS were 10000, 3000 columns would need at least 4 rows. A run that
        // reports no chunks counts as work not done.
        return MP_RunRowChunks(worker, templateJob, rows, std::max(MP_RowChunkSize(rows, threads), minimumRows),
                               threads).chunks > 0;
    }
    // One band on the calling thread, behind the same door as the bands.
    const MP_EngineOperationScope operation(0, "an effect band");
    if (operation.Refused())
        return false;
    templateJob.y_end = endRow;
    templateJob.band = 0;
    templateJob.band_count = 1;
    worker(templateJob);
    return true;
}

void MP_SPCopyRegion(const uint16_t *source, const SSPEffectCall &call)
{
    if (call.x1 <= call.x0 || call.y1 <= call.y0)
        return;
    CopyBlock block;
    block.source = source;
    block.destination = call.params->pDestination;
    block.width = call.params->iWidth;
    MP_Job job;
    job.block = &block;
    job.x_begin = call.x0;
    job.x_end = call.x1;
    MP_RunSPEffectBands(copyRegionRows, job, call.y0, call.y1, call.x1 - call.x0);
}

int MP_CalcSPEffectsFrame(SSePa_CalcParams *params, int families)
{
    // 1. Start time; nothing to work on.
    const double start = MP_TimerTicks();
    if (!params || !params->pSeriesImage || !params->pSource || !params->pDestination)
        return MP_ZEROPOINTER;
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return MP_NESTEDRUN;
    const SSePa_CalcParams &p = *params;
    // Negative sizes become 0; cast to size_t below they would turn into huge requests.
    const int width = std::max(p.iWidth, 0);
    const int height = std::max(p.iHeight, 0);
    // 2. Active masks (pointers and intensities not looked at).
    const int active = countActive(p);
    // 3. Maps and scratch image.
    MP_WorkBlock columns, rows, scratch;
    if (!columns.acquire((size_t)width * sizeof(int)) || !rows.acquire((size_t)height * sizeof(int)) ||
        !scratch.acquire((size_t)width * height * 6))
        return MP_OUTOFMEMORY;
    // Masks of no size cannot be sampled: no effect runs then.
    const bool masks = p.iMaskWidth > 0 && p.iMaskHeight > 0;
    CSPEffectsRun run(p, columns.as<int>(), rows.as<int>(), scratch.as<uint16_t>());
    if (masks)
        run.fillMaps();
    // 4. Region in mask coordinates: the brush square, or everything.
    int ambientActive = 0, ambientType = 0;
    float ambientIntensity = 0.0f, ambientSoftness = 0.0f;
    MP_UI_GetSPAmbientLight(&ambientActive, &ambientType, &ambientIntensity, &ambientSoftness);
    const bool ambient = ambientActive > 0 && ambientType > 0 && active > 0;
    int left = 0, top = 0, right = p.iMaskWidth, bottom = p.iMaskHeight;
    if (p.iPositionX >= 0 && p.iPositionY >= 0 && !ambient) {
        // r is half the side of the brush square: size 0.1 gives 70, so at position 300 the square
        // spans 230 to 370. A negative position keeps the whole mask, and so does ambient light,
        // which is computed on the full picture.
        const int r = (int)(p.fBrushSize * 707.0f);
        left = std::clamp(p.iPositionX - r, 0, p.iMaskWidth);
        right = std::clamp(p.iPositionX + r, 0, p.iMaskWidth);
        top = std::clamp(p.iPositionY - r, 0, p.iMaskHeight);
        bottom = std::clamp(p.iPositionY + r, 0, p.iMaskHeight);
    }
    // 5. Region in image coordinates; the effects start from the source.
    const int x0 = masks ? toImage(left, p.iMaskWidth, width) : 0;
    const int x1 = masks ? toImage(right, p.iMaskWidth, width) : width;
    const int y0 = masks ? toImage(top, p.iMaskHeight, height) : 0;
    const int y1 = masks ? toImage(bottom, p.iMaskHeight, height) : height;
    run.setRegion(x0, y0, x1, y1);
    if (p.pSource != p.pDestination && x1 > x0 && y1 > y0)
        run.deferRegionCopy();
    // 6. The image before the effects, for the ambient light.
    if (ambient) {
        const double step = MP_TimerTicks();
        // Must come before the first effect: when source and destination are the same image, the
        // effects overwrite the picture this needs.
        MP_UpdateAutoAdaptBuffer(p.pSource, width, height);
        logStep("MP_UpdateAutoAdaptBuffer", step);
    }
    // 7-12. The families in their fixed order.
    if (masks) {
        // The standard flag opens both ends of the sequence: Blur and EffectBlend run before the
        // other families, the remaining standard slots after them.
        if (families & MP_SP_FAMILY_STANDARD)
            run.firstStandardPass();
        if (families & MP_SP_FAMILY_COMPOSITE)
            run.composites();
        if (families & MP_SP_FAMILY_TEXTURE)
            run.textures();
        if (families & MP_SP_FAMILY_COLORFILTER)
            run.colourFilters();
        if (families & MP_SP_FAMILY_COLORIZE)
            run.colorizes();
        if (families & MP_SP_FAMILY_STANDARD)
            run.secondStandardPass();
    }
    // Has to happen before the ambient light step, which works on the destination. With masks of
    // no size this is what gives the destination the plain source.
    run.finishRegionCopy(); // when no step touched the destination
    // 13. The maps and the scratch image go back.
    columns.release();
    // `run` keeps pointers into these blocks, so no step may go through it from here on.
    rows.release();
    scratch.release();
    // 14. The change spills into its surroundings.
    if (ambient) {
        const double step = MP_TimerTicks();
        MP_CalcAutoAdaptToImage(p.pDestination, MP_GetAutoAdaptDifferenceBuffer(), MP_GetAutoAdaptBlurBuffer(), width,
                                height, ambientIntensity, ambientType, (int)(ambientSoftness * 100.0f));
        logStep("MP_CalcAutoAdaptToImage", step);
    }
    // 15.
    if (debugOn())
        std::printf("%6.2f ms - MP_UI_CalcSPEffects Full (Active: %d) \r\n", MP_TimerElapsedMs(start), active);
    return MP_SUCCESS;
}
