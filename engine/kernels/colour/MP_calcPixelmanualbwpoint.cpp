// Manual black and white point from two sliders: the black point in
// [0, 0.499], the white point in [0.501, 1], so the range never closes.
// Rows: 0 black slider, 1 white slider, 2 layer method and opacity,
// 3 geometry sets. The points stay in the caller's lummin and lummax.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/BwTables.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
constexpr int kManualbwpointComboRow = 2;
constexpr int kManualbwpointGeometryRow = MP_MANUALBWPOINT_GEOMETRY_ROW;

void blendRowsManualbwpoint(MP_Job job)
{
    MP_BwTableBlendRows(job, kManualbwpointGeometryRow);
}

const SColourKernel kManual = {
    kManualbwpointGeometryRow, kManualbwpointComboRow, MP_BwPointsFromRecord, MP_BwTableJob, false, MP_BwTableRows, blendRowsManualbwpoint, MP_COLOUR_ONE_PASS, false,
};
} // namespace

int MP_calcPixelmanualbwpoint(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    int result = MP_OUTOFMEMORY;
    MP_WorkBlock table;
    if (table.acquire(MP_BW_TABLE_ENTRIES * sizeof(uint16_t))) {
        params->lummin = params->p[0][0] * 0.499f;
        params->lummax = params->p[1][0] * 0.499f + 0.501f;
        result = MP_runColourKernel(kManual, width, height, source, destination, params, table.as<uint16_t>());
    }
    // The operator's progress range ends here whatever happened.
    MP_ReportKernelProgress(1.0f);
    return result;
}
