// The series' protection masks: the kind's mask kernels run directly on the
// image, with the mask and the unprocessed copy left in the optimizer buffers
// for the caller's mix.
#include "model/ExposureSeries.h"

#include "engine/masks/MaskKernels.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_Copy.h"
#include "model/ProtectionMaskKinds.h"

#include <cstring>

namespace
{
// The mask kernels called directly, by their entries in the kernel list; a
// kernel without a built driver answers MP_NODRIVER and changes nothing. The
// two amount variants have no operator and so no row of the list: they are
// called by their own functions.
class CMaskKernelEntries : public IKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool, bool) override
    {
        if (!kernelName)
            return MP_NODRIVER;
        if (std::strcmp(kernelName, "MP_calcPixelMaskDetailExt") == 0)
            return MP_calcPixelMaskDetailExt(width, height, source, destination, sourceBytesPerPixel,
                                             destinationBytesPerPixel, params);
        if (std::strcmp(kernelName, "MP_calcPixelMaskExpVignetteExt") == 0)
            return MP_calcPixelMaskExpVignetteExt(width, height, source, destination, sourceBytesPerPixel,
                                                  destinationBytesPerPixel, params);
        if (!MP_FindKernel(kernelName))
            return MP_NODRIVER;
        return MP_calcPixelDispatch(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                    destinationBytesPerPixel, params, progressStep, progressOffset, progressScale);
    }
};

IKernelRunner &programRunner()
{
    static COpenCLKernelRunner runner;
    return runner;
}

IKernelRunner &maskEntries()
{
    static CMaskKernelEntries entries;
    return entries;
}
} // namespace

IKernelRunner &CExposureSeries::KernelRunner() const
{
    return m_pKernelRunner ? *m_pKernelRunner : programRunner();
}

IKernelRunner &CExposureSeries::MaskKernelRunner() const
{
    return m_pMaskKernelRunner ? *m_pMaskKernelRunner : maskEntries();
}

void CExposureSeries::CalcMaskByKind(uint16_t *image, int width, int height, int seriesWidth, int seriesHeight,
                                     int show, int kind, float softening)
{
    if (kind < 1)
        return;
    // Without an image or the buffers there is nothing to protect; the mask
    // kernels would refuse anyway.
    if (!image || width <= 0 || height <= 0)
        return;
    if (MP_UI_AllocOptimizerBuffers(width, height, 1) != MP_SUCCESS)
        return;
    MP_MT_CopyRGB16(image, MP_UI_GetOptimizerImageBuffer(), width, height);

    MP_Params params{};
    params.loopstep = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = MP_CalcPreviewScaling(seriesWidth, seriesHeight, width, height);
    params.kernel_exponent = MP_UI_GetKernelExponent();

    SMaskPass passes[2];
    const int count = MaskKindPasses(kind, passes);
    const float S = show != 0 ? 1.0f : 0.0f;
    IKernelRunner &runner = MaskKernelRunner();
    for (int i = 0; i < count; ++i) {
        // Only the last pass may paint its mask over the image.
        FillMaskPass(params, passes[i], softening, i + 1 == count ? S : 0.0f);
        runner.RunKernel(MaskKernelName(passes[i].kernel), width, height, image, image, 6, 6, &params, -1, 0.0f,
                         0.0f, false, false);
    }
}
