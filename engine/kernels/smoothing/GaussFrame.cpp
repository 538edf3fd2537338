#include "engine/kernels/smoothing/GaussFrame.h"

#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstring>

namespace
{
constexpr int kGaussFrameComboRow = 1;
constexpr int kBlurPasses = 4;
} // namespace

void MP_calcPixelGaussSmooth_Rows(MP_Job job)
{
    const MP_OpBlock &b = job.blockAs<MP_OpBlock>();
    const size_t row = (size_t)b.width * 3;
    const size_t first = (size_t)job.y_begin * row;
    const size_t count = (size_t)(job.y_end - job.y_begin) * row;
    // In place the effect and the target may be one buffer: nothing to copy.
    if (b.effect != b.target)
        std::memcpy(b.target + first, b.effect + first, count * sizeof(uint16_t));
}

int MP_runGaussKernel(const SGaussKernel &kernel, int width, int height, const uint16_t *source,
                      uint16_t *destination, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS; // no pixel to blur (and no rows to report progress over)
    MP_EngineOperationScope scope(0);

    // 1. Controls.
    MP_OpBlock b;
    b.width = width;
    b.height = height;
    b.kernelSize = MP_OpBlurSize(width, height, params->p[0][0]);
    b.loopStep = params->loopstep;
    b.source = source;
    b.target = destination;
    MP_OpReadCombo(b, *params, kGaussFrameComboRow);

    // 2. The effect image.
    // A work block of the call's own: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock effectBlock;
    if (!effectBlock.acquire((size_t)width * (size_t)height * 6))
        return MP_OUTOFMEMORY;
    auto *effect = effectBlock.as<uint16_t>();

    // 3. Geometry sets. Without their tables the record would say "no set"
    // and the blur would cover the whole image: a failure, not a success.
    if (MP_prepareGeometrySets(width, height, MP_GAUSS_SMOOTH_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blend = MP_OpNeedsBlend(b, *params);

    // Plain smoothing: the result is the blurred image, so the blur writes the
    // destination and the effect image serves as its temporary. This saves a
    // copy of the whole image and an image-sized buffer; the blur takes its
    // work memory before it writes, so a failure still leaves the destination
    // as it was, and its temporary keeps an in-place call correct.
    if (!blend && kernel.plainIsEffect) {
        if (MP_MT_BlurRGB16Temp(b.kernelSize, kBlurPasses, width, height, source, destination, 6, 6, effect) !=
            MP_SUCCESS)
            return MP_OUTOFMEMORY;
        MP_ReportKernelProgress(1.0f);
        return MP_SUCCESS;
    }

    // 4. Blur size / 4 per pass; below 4 the effect image is a copy.
    if (MP_MT_BlurRGB16(b.kernelSize, kBlurPasses, width, height, source, effect, 6, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    b.effect = effect;

    // 5.-6. The worker in row passes, progress after every pass.
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunPasses(blend ? kernel.blended : kernel.plain, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
