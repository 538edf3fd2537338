/*
 * Keeps two replaceable callbacks in function-local statics, one giving a parameter block and one
 * giving a picture. Each setter overwrites its callback, and the matching getter calls it or falls
 * back to an empty answer.
 */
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

PostProcessingResultSource &ResultSource()
{
    static PostProcessingResultSource source;
    return source;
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

void SetPostProcessingResultSource(PostProcessingResultSource source) { ResultSource() = std::move(source); }

uint16_t *GetPostProcessingResult(int &width, int &height)
{
    width = 0;
    height = 0;
    const PostProcessingResultSource &source = ResultSource();
    uint16_t *pixels = source ? source(width, height) : nullptr;
    // A source may have written a size before returning null, so both are zeroed again here.
    if (!pixels)
        width = height = 0;
    return pixels;
}
