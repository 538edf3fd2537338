#include "gui/toolkit/SelectivePainterBlock.h"

#include "engine/masks/MP_MaskEngineEntries.h"

namespace
{
// Read and written on the GUI thread only, so it needs no lock.
SelectivePainterBlockProvider &SelectivePainterProvider()
{
    static SelectivePainterBlockProvider provider;
    return provider;
}
} // namespace

void SetSelectivePainterBlockProvider(SelectivePainterBlockProvider provider)
{
    SelectivePainterProvider() = std::move(provider);
}

SSePa_CalcParams SelectivePainterExternalBlock()
{
    const SelectivePainterBlockProvider &provider = SelectivePainterProvider();
    return provider ? provider() : SSePa_CalcParams();
}
