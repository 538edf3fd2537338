// Half-strength black and white point: the mean of the stretched and the
// source value, for analysis kernels that blend the stretch in by half.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/BwTables.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
// (table[v] + v) >> 1: the integer mean, rounding down.
void halfRows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    const uint16_t *src = b.source;
    uint16_t *dst = b.target;
    const uint16_t *lut = b.lut;
    for (size_t i = first; i < end; ++i)
        dst[i] = (uint16_t)(((uint32_t)lut[src[i]] + src[i]) >> 1);
}

const SColourKernel kBwPointHalf = {
    -1, -1, MP_BwPointsFromRecord, MP_BwTableJob, true, halfRows, nullptr, MP_COLOUR_ONE_PASS, false,
};
} // namespace

int MP_calcPixelbwpointHalf(int width, int height, uint16_t *source, uint16_t *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    MP_WorkBlock table;
    if (!table.acquire(MP_BW_TABLE_ENTRIES * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    return MP_calcPixelbwpointHalfWithTable(width, height, source, destination, params, table.as<uint16_t>());
}

int MP_calcPixelbwpointHalfWithTable(int width, int height, const uint16_t *source, uint16_t *destination,
                                     MP_Params *params, uint16_t *table)
{
    return MP_runColourKernel(kBwPointHalf, width, height, source, destination, params, table);
}
