// The colour window's engine block: the engine's colour-module record (the
// image and ten layer slots, one per list position) plus the mode that says
// which builder filled it. The window flattens its layer records into it
// whenever the layers are applied; the engine reads everything but the mode.
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"

#include <cstdint>
#include <vector>

struct SColorLayerSettings;

namespace ColorModule
{
enum ECalcMode : int32_t
{
    eNONE = 0,     // cleared: at start and after the window's Clear
    eEXTERNAL = 1, // every active layer, no image: the pipeline fills it in
    eRESULT = 2,   // the window's result picture
    eMASK = 3,     // the picture that enters one layer, for its modified mask
};

struct SColorModuleCalcParams : ::SColorModuleCalcParams
{
    ECalcMode eMode = eNONE;

    // Size, images and all 13 x 10 slot entries to zero; the mode stays.
    void Clear();
    // Equal engine parts: sizes, image addresses and every slot, floats by
    // value (a NaN never equals). The mode is not compared.
    bool IsEqual(const ::SColorModuleCalcParams &other) const;
};
// The engine part comes first, unchanged, so a copy sliced to it is what
// the engine reads; the mode follows it.
static_assert(sizeof(SColorModuleCalcParams) == sizeof(::SColorModuleCalcParams) + 8);

// Fills the slot of every active layer at a position below `limit` (every
// position when `limit` is negative) from its record; other slots stay as
// they are (zero after Clear).
void FillLayerSlots(::SColorModuleCalcParams &block, const std::vector<SColorLayerSettings> &layers, int limit);

// The pipeline's block: mode eEXTERNAL, every active layer, no image.
const SColorModuleCalcParams &BuildExternalCalcParams(SColorModuleCalcParams &block,
                                                      const std::vector<SColorLayerSettings> &layers);

// An RGB16 picture the window calculates from or into; valid with pixels
// and a positive size.
struct SColorModuleImage
{
    uint16_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    bool IsValid() const { return pixels && width > 0 && height > 0; }
};
// The window's own block: mode eMASK (mask) or eRESULT, the active layers
// below `limit` (all when negative), and the images when both are valid (all
// four image fields zero otherwise). Throws Helper::CExceptionInvalidImageMetric
// when both are valid but differ in size.
SColorModuleCalcParams &BuildViewCalcParams(SColorModuleCalcParams &block,
                                            const std::vector<SColorLayerSettings> &layers, int limit, bool mask,
                                            const SColorModuleImage &source, const SColorModuleImage &destination);
} // namespace ColorModule
