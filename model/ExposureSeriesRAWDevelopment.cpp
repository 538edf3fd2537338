// The series' RAW development of one image: the protection mask, the steps of
// the step table in order on the destination, the brilliance mix and the
// final mix through the mask.
#include "model/ExposureSeries.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/RAWDevelopmentSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace
{
// The engine's kernels share process-wide state: the RAW module's preview
// thread and the series' development must never develop at once.
std::mutex g_developmentLock;

// One set of mix parameters shared by all bands of a mix; the pixel pointers are borrowed from the
// caller of mixFixed14.
struct MixBlock : KernelJobBlock
{
    const uint16_t *copy = nullptr;
    uint16_t *image = nullptr;
    int width = 0;
    int k = 0; // share of the developed image in 1/16384
};
// A single instance, so two mixes must not overlap; CalcRAWDevelopment, the only caller here,
// mixes while it holds g_developmentLock.
MixBlock g_mixBlock;

void mixJob(MP_Job job)
{
    const MixBlock &b = job.blockAs<MixBlock>();
    const size_t begin = (size_t)job.y_begin * b.width * 3, end = (size_t)job.y_end * b.width * 3;
    // The shares add up to 16384, so the result stays within 0..65535 and the largest sum, 65535 *
    // 16384, still fits an int. With k = 4096, an image value of 40000 and a copy value of 20000
    // give 25000.
    const int k = b.k, rest = 16384 - b.k;
    for (size_t i = begin; i < end; ++i)
        b.image[i] = (uint16_t)((k * (int)b.image[i] + rest * (int)b.copy[i]) >> 14);
}

// image = (k * image + (16384 - k) * copy) >> 14 per channel.
void mixFixed14(const uint16_t *copy, uint16_t *image, int width, int height, int k)
{
    // When the scope is refused, the image keeps the unmixed result of the step.
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return;
    g_mixBlock.copy = copy;
    g_mixBlock.image = image;
    g_mixBlock.width = width;
    g_mixBlock.k = k;
    MP_Job job;
    job.block = &g_mixBlock;
    MP_RunBandsDefault(mixJob, job, height);
}

// The brilliance share k = trunc(sqrt(brilliance) * 16384), kept within
// 0..16384 so that a value outside 0..1 (or NaN) cannot overflow the mix.
int brillianceShare(float brilliance)
{
    // A brilliance of 0.25 gives 8192, an even mix. The root of a negative value is NaN, which the
    // negated comparison below also turns into 0.
    const float k = std::sqrt(brilliance) * 16384.0f;
    if (!(k > 0.0f))
        return 0;
    return k >= 16384.0f ? 16384 : (int)k;
}
} // namespace

void CExposureSeries::CalcRAWDevelopment(const SRawModuleData &data, int width, int height, const uint16_t *source,
                                         uint16_t *destination, int progressStep, float progressStart,
                                         float progressSpan, float progressDivisor)
{
    const std::lock_guard<std::mutex> lock(g_developmentLock);
    // 1.
    MP_UI_ResetProgress();
    // Leaves before any engine setting is changed, so this path has nothing to restore.
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    const double started = MP_TimerTicks();
    const int debugLevel = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(0);
    if (source != destination)
        MP_MT_CopyRGB16(source, destination, width, height);
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(data.iPanoramaMode);
    const int seriesWidth = (int)m_iWidth, seriesHeight = (int)m_iHeight;

    // 2.
    if (data.iMaskKind > 0)
        CalcMaskByKind(destination, width, height, seriesWidth, seriesHeight, data.iMaskShow, data.iMaskKind,
                       data.fMaskSoftness);

    // While the mask is shown, the steps and the final blend are both skipped, so no development
    // alters the destination.
    if (data.iMaskShow == 0) {
        // 3.
        const SRawStep *steps = RawDevelopmentSteps();
        // A quality of 0 gives 0.001 and 0.1, a quality of 1 gives 1.0 and 3.1. The brightness is
        // measured later, just before a brilliance step.
        SRawDevelopValues values{&data, MP_CalcPreviewScaling(seriesWidth, seriesHeight, width, height),
                                 std::min(data.fQuality + 0.001f, 1.0f), data.fQuality * 3.0f + 0.1f, 0.0f};
        bool on[kRawStepCount];
        bool anyOn = false;
        // Starts above zero so that the progress divisions below stay finite even if the weights
        // of the enabled steps are all 0.
        float total = 0.001f;
        for (int i = 0; i < kRawStepCount; ++i) {
            // Decided for all steps in advance, because the first progress position already needs
            // the total weight.
            on[i] = steps[i].on(data, steps[i].arg);
            if (on[i]) {
                anyOn = true;
                total += RawStepWeight(steps[i], values.u);
            }
        }
        // One parameter block serves all steps: what one fill writes stays in place for the next
        // unless that overwrites it.
        MP_Params params{};
        params.previewscalingfactor = values.P;
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        params.kernel_exponent = MP_UI_GetKernelExponent();
        params.loopstep = MP_UI_GetDetailMode();

        // A divisor of 0 would place every step at infinity.
        const float divisor = progressDivisor != 0.0f ? progressDivisor : 1.0f;
        IKernelRunner &runner = KernelRunner();
        float done = 0.0f;
        for (int i = 0; i < kRawStepCount && anyOn; ++i) {
            const SRawStep &step = steps[i];
            // Tested before the on check, so a disabled step still refreshes the weights, from the
            // destination as developed so far.
            if (step.flags & kRawStepRefreshWeights)
                PublishLuminanceWeights(destination, width, height, true);
            if (!on[i])
                continue;
            // Holds the pixels from before a brilliance step, for this pass only. It stays empty
            // for other steps or when memory is short, and then the step's result is kept unmixed.
            MP_WorkBlock before;
            if (step.flags & kRawStepBrillianceMix) {
                values.brightness = MP_UI_GetAverageLuminance((float)width, (float)height, destination);
                if (before.acquire((size_t)width * (size_t)height * 6))
                    MP_MT_CopyRGB16(destination, before.as<uint16_t>(), width, height);
            }
            // Must follow the brightness measurement above, since fill reads the values.
            step.fill(params, values, step.arg);
            const float weight = RawStepWeight(step, values.u);
            // Runs in place on the destination. With weights 1 and 3 and a divisor of 2, the
            // second step starts at about progressStart + 0.125.
            runner.RunKernel(step.kernel, width, height, destination, destination, 6, 6, &params, progressStep,
                             progressStart + done / total / divisor,
                             RawStepSpan(step, values.u) / total * progressSpan, true, true);
            if (before)
                mixFixed14(before.as<uint16_t>(), destination, width, height, brillianceShare(data.fBrilliance));
            done += weight;
        }

        // 4.
        const long long held = (long long)MP_UI_GetOptimizerBufferWidth() * MP_UI_GetOptimizerBufferHeight();
        // Blends only if the optimizer buffers hold at least as many pixels as the image, as the
        // blend would otherwise read past them. The product is taken in 64 bits to avoid overflow.
        if (data.iMaskKind > 0 && held >= (long long)width * height)
            MP_MT_BlendByMask16(width, height, MP_UI_GetOptimizerImageBuffer(), destination,
                                MP_UI_GetOptimizerMaskBuffer());
    }

    // 5.
    MP_UI_FreeOptimizerBuffers(0);
    // The engine settings are process-wide, so the caller's values are put back before the lock is
    // released.
    MP_UI_SetDebugLevel(debugLevel);
    MP_SetProgress(1.0f);
    MP_UI_SetPanoramaMode(panorama);
    // Tests the saved level, since the engine's own was 0 during the development.
    if (debugLevel != 0) {
        std::printf("CalcRAWAdjustOnBuffer: %f ms\r\n", MP_TimerElapsedMs(started));
        std::fflush(stdout);
    }
}
