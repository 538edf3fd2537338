// The RAW geometry on single buffers and on the selective painter's masks.
#include "model/RAWGeometry.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "gui/toolkit/MainWindowServices.h"
#include "model/ExposureSeries.h"
#include "model/RawModuleData.h"

#include <cmath>
#include <cstdio>

namespace
{
// The progress step of the RAW development in the progress service.
constexpr int kProgressStep = 22;

// What runPlaneJob hands to the two band jobs. Width turns row numbers into indices, and buffer
// needs three values for each one in plane.
struct PlaneBlock : KernelJobBlock
{
    uint16_t *plane = nullptr;
    uint16_t *buffer = nullptr;
    int width = 0;
};
// The one block of both jobs. A job carries only its address, so it must stay unchanged until the
// bands of a run are done.
PlaneBlock g_planeBlock;

// Bands are whole rows, so no two of them write the same pixel. With width 100, rows 2 to 4 (end
// excluded) cover plane values 200 to 399 and buffer values 600 to 1199.
void spreadPlaneJob(MP_Job job)
{
    const PlaneBlock &b = job.blockAs<PlaneBlock>();
    // The cast comes before the product, so large images are multiplied as size_t and not as int.
    const size_t begin = (size_t)job.y_begin * b.width, end = (size_t)job.y_end * b.width;
    for (size_t i = begin; i < end; ++i) {
        const uint16_t v = b.plane[i];
        b.buffer[3 * i] = v;
        b.buffer[3 * i + 1] = v;
        b.buffer[3 * i + 2] = v;
    }
}

// The way back after the kernel: channel 0 alone is taken, whatever the kernel left in the other
// two.
void gatherPlaneJob(MP_Job job)
{
    const PlaneBlock &b = job.blockAs<PlaneBlock>();
    const size_t begin = (size_t)job.y_begin * b.width, end = (size_t)job.y_end * b.width;
    for (size_t i = begin; i < end; ++i)
        b.plane[i] = b.buffer[3 * i];
}

void runPlaneJob(MP_JobWorker worker, uint16_t *plane, uint16_t *buffer, int width, int height)
{
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return;
    g_planeBlock.plane = plane;
    g_planeBlock.buffer = buffer;
    g_planeBlock.width = width;
    MP_Job job;
    job.block = &g_planeBlock;
    MP_RunBandsDefault(worker, job, height);
}

// 0.5 is the neutral position, and the threshold itself already counts as different. NaN fails the
// comparison and so counts as unchanged.
bool differs(float value, float threshold) { return std::fabs(value - 0.5f) >= threshold; }

// One group of painter masks in the order of the pass, with its line text.
void passGroup(const CExposureSeries &series, const SRawModuleData &data, int width, int height,
               uint16_t *buffer, uint16_t *const *masks, int count, const char *text, float &w)
{
    for (int i = 0; i < count; ++i) {
        // Each mask overwrites the shared buffer in full. A null mask returns at once, but its
        // progress and its line still follow.
        ApplyRAWGeometry(series, data, width, height, masks[i], buffer, 1);
        w += 0.2f;
        // The sum w runs on through all groups: 15, 16, 8 and 8 masks at 0.2 and 8 composites at
        // 0.8 make 15.8, and 15.8 / 79 = 0.2 takes the progress from 0.7 to 0.9.
        ProgressUpdate(kProgressStep, 0.7f + w / 79.0f);
        std::printf("%s%d\r\n", text, i);
    }
}
} // namespace

bool IsRAWGeometryActive(const CExposureSeries &, const SRawModuleData &data) { return RawGeometryChangesImage(data); }

bool RawGeometryChangesImage(const SRawModuleData &data)
{
    const float *g = data.fGeometry;
    // Lens and rotation show the smallest changes, so they count from a tenth
    // of the other values' threshold.
    if (differs(g[0], 0.0001f) || differs(g[1], 0.0001f))
        return true;
    for (int i = 2; i < 12; ++i)
        if (differs(g[i], 0.001f))
            return true;
    return false;
}

// The rows do not follow the order of fGeometry: g[1] lands in row 3, behind g[2] and g[3]. A new
// value needs its row chosen here by hand.
void FillRAWGeometrySlots(MP_Params &params, const SRawModuleData &data)
{
    const float *g = data.fGeometry;
    params.p[0][0] = g[0];
    params.p[1][0] = g[2];
    params.p[2][0] = g[3];
    params.p[3][0] = g[1];
    // Centred on zero, so the neutral 0.5 arrives as 0.
    params.p[4][0] = g[4] - 0.5f;
    params.p[5][0] = g[9];
    params.p[6][0] = g[10];
    params.p[6][1] = g[11];
    params.p[7][0] = 0.5f;
    params.p[7][1] = 0.5f;
    params.p[8][0] = (float)data.iDistortionAutofit;
    // These four run the other way round in the kernel's slots: 0.7 becomes 0.3, while the neutral
    // 0.5 stays 0.5.
    for (int i = 0; i < 4; ++i)
        params.p[9][i] = 1.0f - g[5 + i];
}

void ApplyRAWGeometry(const CExposureSeries &series, const SRawModuleData &data, int width, int height,
                      uint16_t *plane, uint16_t *buffer, int mode)
{
    if (!plane || !buffer || width <= 0 || height <= 0)
        return;
    if (mode == 1)
        runPlaneJob(spreadPlaneJob, plane, buffer, width, height);
    MP_Params params{};
    params.previewscalingfactor = MP_CalcPreviewScaling((int)series.m_iWidth, (int)series.m_iHeight, width, height);
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetDetailMode();
    FillRAWGeometrySlots(params, data);
    // The buffer is source and target at once, so the spread must be finished before this call and
    // the gather may only start after it.
    series.KernelRunner().RunKernel("MP_calcPixelRAWGeometry", width, height, buffer, buffer, 6, 6, &params, -1,
                                    0.0f, 0.0f, true, true);
    if (mode == 1)
        runPlaneJob(gatherPlaneJob, plane, buffer, width, height);
}

void ApplyRAWGeometryToPainterMasks(const CExposureSeries &series, const SRawModuleData &data)
{
    const int debugLevel = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(0);
    const SSePa_CalcParams *painter = MainWindowServices::Get().selectivePainterParams();
    if (painter && IsRAWGeometryActive(series, data)) {
        // Only the record is copied; the masks behind its pointers are still the painter's own and
        // are changed in place.
        const SSePa_CalcParams record = *painter;
        const int width = record.iMaskWidth, height = record.iMaskHeight;
        MP_WorkBlock work;
        // Six bytes a pixel, three channels of two: a 1000 x 800 mask needs 4,800,000. If the
        // memory is not granted, the masks stay as they are.
        if (width > 0 && height > 0 && work.acquire((size_t)width * (size_t)height * 6)) {
            uint16_t *buffer = work.as<uint16_t>();
            float w = 0.0f;
            passGroup(series, data, width, height, buffer, record.pSTD_Mask, 15, "RAWAdjust EffectMask: ", w);
            for (int i = 0; i < 8; ++i) {
                ApplyRAWGeometry(series, data, width, height, record.pCOM_Mask[i], buffer, 1);
                // The composite's image is already RGB16 and is worked on directly. It is passed
                // as plane too, only to get past the null check; mode 3 neither spreads nor
                // gathers.
                ApplyRAWGeometry(series, data, width, height, record.pCOM_Image[i], record.pCOM_Image[i], 3);
                w += 0.8f;
                ProgressUpdate(kProgressStep, 0.7f + w / 79.0f);
                std::printf("RAWAdjust CompositeMask: %d\r\n", i);
            }
            passGroup(series, data, width, height, buffer, record.pTXT_Mask, 16, "RAWAdjust TextureMask: ", w);
            passGroup(series, data, width, height, buffer, record.pCF_Mask, 8, "RAWAdjust ColorFilterMask: ", w);
            passGroup(series, data, width, height, buffer, record.pCZ_Mask, 8, "RAWAdjust ColorizeMask: ", w);
            ProgressUpdate(kProgressStep, 0.9f);
            std::fflush(stdout);
        }
    }
    // Reached on every path, including a missing painter or inactive geometry, so the caller's
    // level returns.
    MP_UI_SetDebugLevel(debugLevel);
}
