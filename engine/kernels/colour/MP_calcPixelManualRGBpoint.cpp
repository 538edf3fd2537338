// Manual black and white point per channel: one slider pair per channel
// (black in [0, 0.499], white in [0.501, 1]), one table each. Rows: 0-5 the
// pairs red, green, blue, 6 layer method and opacity, 7 geometry sets. The
// caller's lummin and lummax keep the blue pair.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/BwTables.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
constexpr int kManualRGBpointComboRow = 6;
constexpr int kManualRGBpointGeometryRow = MP_MANUALRGBPOINT_GEOMETRY_ROW;

void prepareManualRGBpoint(ColourJobBlock &block, const MP_Params &params)
{
    for (int c = 0; c < 3; ++c)
        MP_BwSetPoints(block, c, params.p[2 * c][0] * 0.499f, params.p[2 * c + 1][0] * 0.499f + 0.501f);
    block.setting[MP_BW_TABLES] = 3.0f;
    block.setting[MP_BW_FACTOR1] = 1.0f;
}

void blendRowsManualRGBpoint(MP_Job job)
{
    MP_BwTableBlendRows(job, kManualRGBpointGeometryRow);
}

const SColourKernel kManualRGB = {
    kManualRGBpointGeometryRow, kManualRGBpointComboRow, prepareManualRGBpoint, MP_BwTableJob, false, MP_BwTableRows, blendRowsManualRGBpoint, MP_COLOUR_ONE_PASS, false,
};
} // namespace

int MP_calcPixelManualRGBpoint(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    MP_WorkBlock tables;
    if (!tables.acquire(3 * MP_BW_TABLE_ENTRIES * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    params->lummin = params->p[4][0] * 0.499f;
    params->lummax = params->p[5][0] * 0.499f + 0.501f;
    return MP_runColourKernel(kManualRGB, width, height, source, destination, params, tables.as<uint16_t>());
}
