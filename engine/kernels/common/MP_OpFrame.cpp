#include "engine/kernels/common/MP_OpFrame.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

void MP_OpReadCombo(MP_OpBlock &block, const MP_Params &params, int comboRow)
{
    block.layerMethod = MP_TruncToInt(params.p[comboRow][0]);
    block.opacity = params.p[comboRow][1] * 0.01f;
}

bool MP_OpNeedsBlend(const MP_OpBlock &block, const MP_Params &params)
{
    return params.geometry_needed != 0 || (float)block.layerMethod > 0.0f || block.opacity < 1.0f;
}

int MP_OpRunFixedPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes)
{
    MP_EngineOperationScope scope(0);
    const int threads = MP_UI_GetThreadCount();
    const float bandsPerPass = (float)threads * (float)passes;
    int started = 0;
    templateJob.y_begin = 0;
    for (int q = 0; q < passes; ++q) {
        const float passStart = (float)q / (float)passes * (float)height;
        int end = 0;
        for (int j = 1; j <= threads; ++j) {
            end = (int)((float)j * (float)height / bandsPerPass + passStart);
            // The last band always ends at the last row: in single precision
            // the sum can round just below the height, which would leave the
            // last row unwritten.
            if (end > height || (q == passes - 1 && j == threads))
                end = height;
            if (end > templateJob.y_begin) {
                templateJob.y_end = end;
                StartTask(worker, templateJob);
                templateJob.y_begin = end;
                ++started;
            }
        }
        WaitForTasks();
        MP_ReportKernelProgress((float)end / (float)height);
    }
    return started;
}

void MP_OpBlendPixel(const uint16_t *sourcePixel, const float *effect, int x, int y, int geometryRow,
                     const MP_OpBlock &block, const MP_Params &params, uint16_t *out)
{
    // 1/65535 as the float the device code uses (0x10001p-32): a source value
    // kept through this conversion can come back one unit lower.
    const float toUnit = 0x1.0001p-16f;
    float s[3] = {sourcePixel[0] * toUnit, sourcePixel[1] * toUnit, sourcePixel[2] * toUnit};
    float e[3] = {effect[0], effect[1], effect[2]};
    float opacity = 1.0f;
    if (params.geometry_needed != 0)
        opacity = MP_calcGeometryMethodOpacity(x, y, block.width, block.height, geometryRow, &params);
    float result[3];
    if (opacity <= 0.0f) {
        result[0] = s[0];
        result[1] = s[1];
        result[2] = s[2];
    } else {
        MP_calcLayerMethodOpacity(result, s, e, block.layerMethod, block.opacity);
        if (opacity < 1.0f) {
            float layered[3] = {result[0], result[1], result[2]};
            MP_calcGeometryMethodBlend(result, s, layered, opacity);
        }
    }
    for (int c = 0; c < 3; ++c)
        out[c] = (uint16_t)MP_TruncToInt(result[c] * 65535.0f);
}
