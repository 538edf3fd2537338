// Kernel timings: on the first start and every 20th start after it the
// program measures, for the kernels whose device version is not always
// faster, whether a run that may use the OpenCL device beats a run forced
// onto the processor on this machine, and sets their force-CPU flags
// (KernelRegistry.h; kernel.ini keeps the answers, KernelSettings.h).
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/OpenCLLog.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include <cstdint>
#include <memory>
#include <new>

namespace
{

// The measurement image: RGB16, 700 x 700 (500 x 500 for the HD denoiser,
// which is much slower per pixel).
constexpr int kSide = 700;
constexpr int kDenoiseSide = 500;
constexpr size_t kValues = size_t(kSide) * kSide * 3;
// The processor must win by 2 %: a device that is merely as fast keeps the
// kernel (it frees the processor). Compared as the single-precision value.
constexpr double kProcessorWinsBelow = double(0.98f);
// Pixels per kernel pack: the unit of the OpenCL launch budget.
constexpr int kPixelPerKernelPack = 8192;

// Source values 0 .. 32766 from a small fixed generator: the measurement
// needs plausible pixel data, not any particular sequence.
void FillSource(uint16_t *values, size_t count)
{
    uint32_t state = 1;
    for (size_t i = 0; i < count; ++i) {
        state = state * 214013u + 2531011u;
        values[i] = uint16_t(((state >> 16) & 0x7FFFu) % 32767u);
    }
}

// Six curve points (x, y) on the identity line.
constexpr float kIdentityCurve[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};

// The standard parameters S: a light first slider and an identity curve.
void SetStandardParameters(MP_Params &params)
{
    params.p[0][0] = 0.4f;
    for (int i = 0; i < 12; ++i)
        params.p[1][i] = kIdentityCurve[i];
    params.p[2][0] = 0.0f;
    params.p[2][1] = 100.0f;
    for (float &value : params.p[3])
        value = 0.0f;
    params.p[4][0] = 0.0f;
    params.p[4][1] = 100.0f;
}

} // namespace

void OpenCLManager::compareKernelSpeeds()
{
    // 1. Timer and the log header.
    const double start = clockMs();
    MP_StartLog("%s", kOpenCLLogSeparator);
    MP_StartLog("Checking kernel specific execution speeds");

    // 2. Without buffers nothing is measured and the flags keep their values.
    std::unique_ptr<uint16_t[]> source(new (std::nothrow) uint16_t[kValues]);
    std::unique_ptr<uint16_t[]> destination(new (std::nothrow) uint16_t[kValues]);
    if (source && destination) {
        // 3. and 4. Fill the test image and a record as the operator would send it.
        FillSource(source.get(), kValues);
        auto params = std::make_unique<MP_Params>();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->loopstep = MP_UI_GetDetailMode();

        // 5. Copy overhead: the same kernel with and without the transfers.
        const char *const copyKernel = "MP_calcPixelColorIntensity";
        auto run = [&](bool upload, bool readBack) {
            SetStandardParameters(*params);
            runKernel(copyKernel, kSide, kSide, source.get(), destination.get(), 6, 6, params.get(), -1, 0.0f, 0.0f,
                      upload, readBack);
        };
        MP_StartLog("Calulating GPU buffer copy time ...");
        run(true, true); // warm-up: program and buffers are ready afterwards
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        double t0 = clockMs();
        run(true, true);
        const double withCopy = clockMs() - t0;
        run(true, false); // leaves the result on the device
        t0 = clockMs();
        run(false, false);
        const double withoutCopy = clockMs() - t0;
        const double copyTime = withCopy - withoutCopy;
        MP_StartLog("Time with Buffercopy: %f", withCopy);
        MP_StartLog("Time without Buffercopy: %f", withoutCopy);
        MP_StartLog("Time Buffercopy: %f", copyTime);

        // 6. Each change is made on top of what the previous run left.
        auto compare = [&](const char *name, int side) {
            return compareKernel(name, side, side, source.get(), destination.get(), 6, 6, params.get(), false, false,
                                 copyTime);
        };
        MP_Params &p = *params;
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        MP_KernelForceCPU[0] = compare("MP_calcPixelReExposePicture", kSide);
        p.p[0][0] = 0.4f;
        MP_KernelForceCPU[1] = compare("MP_calcPixelSyntheticExposePicture", kSide);
        SetStandardParameters(p);
        MP_KernelForceCPU[2] = compare("MP_calcPixelColorIntensity", kSide);
        SetStandardParameters(p);
        p.p[0][0] = 0.5f;
        MP_KernelForceCPU[3] = compare("MP_calcPixelDeNoiseMedian", kSide);
        SetStandardParameters(p);
        p.p[0][0] = 0.5f;
        MP_KernelForceCPU[4] = compare("MP_calcPixelSharpen", kSide);
        for (int i = 0; i <= 8; ++i)
            p.p[0][i] = 0.5f;
        MP_KernelForceCPU[5] = compare("MP_calcPixelColorSpaceConversion", kSide);
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.445f;
        for (int i = 0; i < 12; ++i)
            p.p[2][i] = kIdentityCurve[i];
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        for (float &value : p.p[4])
            value = 0.0f;
        // The HD sharpener shares the denoiser's device code and its answer.
        MP_KernelForceCPU[6] = compare("MP_calcPixelDeNoiseLumHD", kDenoiseSide);
        MP_KernelForceCPU[7] = MP_KernelForceCPU[6];
    }
    // 7. and 8. The measurement runs leave their last result on the device
    // (readBack clear) for a host buffer that is freed here: the device
    // copy goes too, so that no later run takes the measurement image for
    // its own.
    releaseDeviceSlots();
    source.reset();
    destination.reset();
    MP_StartLog("compareKernelSpeeds: %f ms", clockMs() - start);
}

int OpenCLManager::compareKernel(const char *kernelName, int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                                 MP_Params *params, bool upload, bool readBack, double copyTimeMs)
{
    // 1. The runs write no timing lines. The caller's level comes back at
    // the end (it is 1 at program start).
    const int debugLevel = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(0);

    // 2. and 3. The processor run, timed.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double t0 = clockMs();
    runKernel(kernelName, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params, -1,
              0.0f, 0.0f, upload, readBack);
    const double processorTime = clockMs() - t0;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    t0 = clockMs();
    runKernel(kernelName, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params, -1,
              0.0f, 0.0f, upload, readBack);
    const double deviceTime = clockMs() - t0;

    // 4. The device run saved the copy the processor run includes. A device
    // time of 0 gives an infinite or undefined ratio: the device keeps it.
    const double ratio = (processorTime + copyTimeMs) / deviceTime;
    const int processorWins = ratio < kProcessorWinsBelow ? 1 : 0;
    if (processorWins != 0)
        MP_StartLog("%s --> CPU: %f vs GPU: %f", kernelName, processorTime, deviceTime);
    else
        MP_StartLog("%s --> GPU: %f vs CPU: %f", kernelName, deviceTime, processorTime);

    // 5. Back to the caller's debug level.
    MP_UI_SetDebugLevel(debugLevel);
    return processorWins;
}

void OpenCLManager::calculatePixelPerKernelPack()
{
    MP_UI_SetMaxPixelPerKernelPack(kPixelPerKernelPack);
    MP_StartLog("%s", kOpenCLLogSeparator);
    MP_StartLog("Calculating PixelPerKernelPack");
    MP_StartLog("MaxPixelPerKernelPack: %d", MP_UI_GetMaxPixelPerKernelPack());
    MP_StartLog("%s", kOpenCLLogSeparator);
}
