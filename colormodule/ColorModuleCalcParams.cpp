/*
 * Turns the window's layer records into the flat slot block the engine reads, and compares two
 * such blocks. Both builders follow the same order: set the mode, clear the rest, then let
 * FillLayerSlots write the active layers. The pipeline's builder stops there, while the window's
 * builder also enters the source and destination pictures. One table of member pointers drives
 * both the copying and the comparing of the float settings.
 */
#include "colormodule/ColorModuleCalcParams.h"

#include "colormodule/ColorLayerSettings.h"
#include "gui/toolkit/HelperExceptions.h"

#include <algorithm>

namespace ColorModule
{
namespace
{
using Block = ::SColorModuleCalcParams;

// The float slot arrays with the record field each one takes.
struct SFloatSlot
{
    float (Block::*array)[MP_CM_MAX_LAYERS];
    float SColorLayerSettings::*field;
};
// Together with iActive and iInverted, handled by hand, these eleven rows make up the 13 slot
// arrays. A float setting without a row here would be neither handed to the engine nor noticed by
// IsEqual.
const SFloatSlot kFloatSlots[] = {
    {&Block::fSrcHueMin, &SColorLayerSettings::m_fSrcHueMin},
    {&Block::fSrcHueMax, &SColorLayerSettings::m_fSrcHueMax},
    {&Block::fSrcSatMin, &SColorLayerSettings::m_fSrcSatMin},
    {&Block::fSrcSatMax, &SColorLayerSettings::m_fSrcSatMax},
    {&Block::fSrcVal, &SColorLayerSettings::m_fSrcVal},
    {&Block::fSrcSoftness, &SColorLayerSettings::m_fSrcSoftness},
    {&Block::fDstHue, &SColorLayerSettings::m_fDstHue},
    {&Block::fDstSat, &SColorLayerSettings::m_fDstSat},
    {&Block::fDstVal, &SColorLayerSettings::m_fDstVal},
    {&Block::fDstSatContrast, &SColorLayerSettings::m_fDstSatContrast},
    {&Block::fDstValContrast, &SColorLayerSettings::m_fDstValContrast},
};
} // namespace

void SColorModuleCalcParams::Clear()
{
    const ECalcMode mode = eMode;
    static_cast<Block &>(*this) = Block();
    eMode = mode;
}

bool SColorModuleCalcParams::IsEqual(const Block &other) const
{
    if (iWidth != other.iWidth || iHeight != other.iHeight || pSource != other.pSource ||
        pDestination != other.pDestination)
        return false;
    for (int i = 0; i < MP_CM_MAX_LAYERS; ++i) {
        if (iActive[i] != other.iActive[i] || iInverted[i] != other.iInverted[i])
            return false;
        // Written as a negated == so that a NaN counts as a difference. A block holding a NaN is
        // therefore unequal even to itself.
        for (const SFloatSlot &slot : kFloatSlots)
            if (!((this->*slot.array)[i] == (other.*slot.array)[i]))
                return false;
    }
    return true;
}

void FillLayerSlots(Block &block, const std::vector<SColorLayerSettings> &layers, int limit)
{
    // Layers past the tenth are dropped. With 12 layers and limit -1, count and end are both 10;
    // with 5 layers and limit 3, positions 0, 1 and 2 are visited.
    const int count = std::min<int>(int(layers.size()), MP_CM_MAX_LAYERS);
    const int end = limit < 0 ? count : std::min(limit, count);
    for (int p = 0; p < end; ++p) {
        const SColorLayerSettings &layer = layers[size_t(p)];
        // The slot index is the list position, so a switched-off layer leaves a gap instead of
        // moving later layers up: with layers 0 and 2 active, slot 1 keeps iActive 0.
        if (!layer.m_bActive)
            continue;
        block.iActive[p] = 1;
        for (const SFloatSlot &slot : kFloatSlots)
            (block.*slot.array)[p] = layer.*slot.field;
        block.iInverted[p] = layer.m_bInverted ? 1 : 0;
    }
}

const SColorModuleCalcParams &BuildExternalCalcParams(SColorModuleCalcParams &block,
                                                      const std::vector<SColorLayerSettings> &layers)
{
    // Set before Clear, which keeps the mode and resets everything else.
    block.eMode = eEXTERNAL;
    block.Clear();
    FillLayerSlots(block, layers, -1);
    return block;
}

SColorModuleCalcParams &BuildViewCalcParams(SColorModuleCalcParams &block,
                                            const std::vector<SColorLayerSettings> &layers, int limit, bool mask,
                                            const SColorModuleImage &source, const SColorModuleImage &destination)
{
    block.eMode = mask ? eMASK : eRESULT;
    block.Clear();
    FillLayerSlots(block, layers, limit);
    if (source.IsValid() && destination.IsValid()) {
        // The buffers are sized from the source when the window opens: a
        // mismatch means the source changed under the open window.
        if (source.width != destination.width || source.height != destination.height)
            throw Helper::CExceptionInvalidImageMetric();
        block.iWidth = source.width;
        block.iHeight = source.height;
        block.pSource = source.pixels;
        block.pDestination = destination.pixels;
    }
    return block;
}
} // namespace ColorModule
