// Automatic black and white point: the caller measures the image's luminance
// range into lummin and lummax, the kernel stretches it to the full range and
// layers the result. Rows: 0 layer method and opacity, 1 geometry sets.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/BwTables.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
constexpr int kAutomaticbwpointComboRow = 0;
constexpr int kAutomaticbwpointGeometryRow = MP_AUTOMATICBWPOINT_GEOMETRY_ROW;

void blendRowsAutomaticbwpoint(MP_Job job)
{
    MP_BwTableBlendRows(job, kAutomaticbwpointGeometryRow);
}

const SColourKernel kAutomatic = {
    kAutomaticbwpointGeometryRow, kAutomaticbwpointComboRow, MP_BwPointsFromRecord, MP_BwTableJob, false, MP_BwTableRows, blendRowsAutomaticbwpoint, MP_COLOUR_ONE_PASS, false,
};
} // namespace

int MP_calcPixelautomaticbwpoint(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    MP_WorkBlock table;
    if (!table.acquire(MP_BW_TABLE_ENTRIES * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    return MP_runColourKernel(kAutomatic, width, height, source, destination, params, table.as<uint16_t>());
}

int MP_calcPixelautomaticbwpointWithTable(int width, int height, const uint16_t *source, uint16_t *destination,
                                          MP_Params *params, uint16_t *table)
{
    return MP_runColourKernel(kAutomatic, width, height, source, destination, params, table);
}
