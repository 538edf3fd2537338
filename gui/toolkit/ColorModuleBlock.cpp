#include "gui/toolkit/ColorModuleBlock.h"

#include "engine/masks/MP_MaskEngineEntries.h"

namespace
{
// Read and written on the GUI thread only, so it needs no lock.
ColorModuleBlockProvider &Provider()
{
    static ColorModuleBlockProvider provider;
    return provider;
}
} // namespace

void SetColorModuleBlockProvider(ColorModuleBlockProvider provider)
{
    Provider() = std::move(provider);
}

SColorModuleCalcParams ColorModuleExternalBlock()
{
    const ColorModuleBlockProvider &provider = Provider();
    return provider ? provider() : SColorModuleCalcParams();
}
