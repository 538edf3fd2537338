// Floyd-Steinberg dither: each channel is reduced to Q levels and the
// quantisation error spread to the right and lower neighbours, more into
// bright receivers than dark ones. Sequential on the calling thread; works on
// the image in the destination. Rows: 0 intensity (Q), 1 layer method and
// opacity, 2 geometry sets.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/morphology/ErrorShares.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kDitherFSComboRow = 1;
constexpr int kDitherFSProgressRows = 512;
} // namespace

float MP_calcDitherFSLevels(float intensity)
{
    return (1.0f - std::pow(intensity, 0.001f)) * 65503.0f + 32.0f;
}

int MP_calcPixelDitherFS(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                         MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1.-2. The working copy S and the geometry sets.
    const size_t pixels = (size_t)width * (size_t)height;
    // The call's own work block: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock workBlock;
    if (!workBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    auto *work = workBlock.as<uint16_t>();
    if (MP_prepareGeometrySets(width, height, MP_DITHER_FS_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. The image is dithered where it lies, in the destination: a separate
    // source is brought there first, so the result never depends on what the
    // destination held before.
    if (source != destination)
        MP_MT_CopyRGB16(source, destination, width, height);
    uint16_t *image = destination;
    std::memcpy(work, image, pixels * 6);

    // 4. Plain or blended; an opacity above 99.9 % counts as full.
    MP_FrameBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, *params, kDitherFSComboRow);
    const bool blend = b.layerMethod >= 1 || b.opacity <= 0.999f || params->geometry_needed != 0;
    const float levels = MP_calcDitherFSLevels(MP_OpSliderFraction(*params, 0));
    const float invLevels = 1.0f / levels;

    // 5. Every pixel in order; its error feeds pixels still to come.
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const size_t p = (size_t)i * width + j;
            uint16_t *pixel = image + p * 3;
            const float m = MP_OpGeometryOpacity(j, i, MP_DITHER_FS_GEOMETRY_ROW, b, *params);
            if (m <= 0.0f)
                continue; // the input stays, and no error leaves this pixel
            const bool right = j < width - 1, down = i < height - 1, lowerLeft = j > 0 && down;
            float q[3];
            for (int c = 0; c < 3; ++c) {
                const float v = work[p * 3 + c] / 65535.0f;
                q[c] = (float)(int)(v * levels) * invLevels;
                const int e = (int)((v - q[c]) * 512.0f);
                if (e <= 0)
                    continue;
                // Each share is weighted by the receiver's own (unprocessed)
                // value: bright pixels take more of the error than dark ones.
                if (right)
                    MP_AddErrorShare(work[(p + 1) * 3 + c], (e * image[(p + 1) * 3 + c] * 7) >> 11);
                if (lowerLeft)
                    MP_AddErrorShare(work[(p + width - 1) * 3 + c], (e * image[(p + width - 1) * 3 + c] * 3) >> 11);
                if (down)
                    MP_AddErrorShare(work[(p + width) * 3 + c], (e * image[(p + width) * 3 + c] * 5) >> 11);
                if (right && down)
                    MP_AddErrorShare(work[(p + width + 1) * 3 + c], (e * image[(p + width + 1) * 3 + c]) >> 11);
            }
            if (blend) {
                const float o[3] = {pixel[0] * 1.5259022e-05f, pixel[1] * 1.5259022e-05f,
                                    pixel[2] * 1.5259022e-05f};
                MP_OpBlendEffect(o, q, m, b, pixel);
            } else {
                for (int c = 0; c < 3; ++c)
                    pixel[c] = MP_OpToSample(q[c]);
            }
        }
        if (i % kDitherFSProgressRows == 0)
            MP_ReportKernelProgress((float)i / (float)height);
    }
    return MP_SUCCESS;
}
