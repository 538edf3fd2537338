// Black and white point from the caller's record: every channel value is
// stretched so that lummin becomes black and lummax white. Callers measure
// or choose the points themselves and read no layer settings.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/BwTables.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
const SColourKernel kBwPoint = {
    -1, -1, MP_BwPointsFromRecord, MP_BwTableJob, true, MP_BwTableRows, nullptr, MP_COLOUR_ONE_PASS, false,
};
} // namespace

int MP_calcPixelbwpoint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    // A table of its own: direct callers may hold the scratch buffer.
    MP_WorkBlock table(MP_BW_TABLE_ENTRIES * sizeof(uint16_t));
    if (!table)
        return MP_OUTOFMEMORY;
    return MP_calcPixelbwpointWithTable(width, height, source, destination, params, table.as<uint16_t>());
}

int MP_calcPixelbwpointWithTable(int width, int height, const uint16_t *source, uint16_t *destination,
                                 MP_Params *params, uint16_t *table)
{
    return MP_runColourKernel(kBwPoint, width, height, source, destination, params, table);
}
