// Kaleidoscope: folds the picture around a centre into a rotational pattern.
// Each of n - 1 mirror passes lays the image, turned by one of n sectors
// (with a twist growing with the radius and a slight shrink), over itself and
// keeps the brighter value; a black-and-white-point stretch finishes it.
// Rows: 0 corners, 1 twist, 2 zoom, 3 contrast, 4 centre, 5 layer combo,
// 6 geometry sets (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_SineTable.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kKaleidoskopGeometryRow = MP_KALEIDOSKOP_GEOMETRY_ROW;
constexpr int kKaleidoskopComboRow = 5;

struct KaleidoskopBlock : MP_OpBlock
{
    const uint16_t *input = nullptr; // the image the pass reads
    uint16_t *output = nullptr;      // the image the pass writes
    float centerX = 0.0f;
    float centerY = 0.0f;
    float rotation = 0.0f; // radians, one sector back plus the animation turn
    float twist = 0.0f;    // radians per pixel of radius
    float shrink = 1.0f;   // 0.9995 / zoom
};

// A position fraction limited to 0..1 (NaN to 0), so the centre stays a
// finite point of the image.
float positionFractionKaleidoskop(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// One mirror pass over the band's rows: each pixel keeps, per channel, the
// brighter of itself and the wrapped bilinear sample one sector further on.
void MP_calcPixelKaleidoskop_MirrorRows(MP_Job job)
{
    const KaleidoskopBlock &b = job.blockAs<KaleidoskopBlock>();
    const float *sine = MP_SharedLut;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float dy = (float)y - b.centerY;
        const uint16_t *in = b.input + (size_t)y * b.width * 3;
        uint16_t *out = b.output + (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const float dx = (float)x - b.centerX;
            const float d = sqrtf(dx * dx + dy * dy) * b.shrink;
            const int phase = MP_SineIndex(atan2f(dy, dx) + b.rotation + d * b.twist);
            const float sx = b.centerX - d * sine[phase];
            const float sy = d * sine[MP_CosineIndex(phase)] + b.centerY;
            int sample[3];
            MP_tex2D16intBilinearIntSeemless(sx, sy, b.width, b.height, b.input, sample);
            for (int c = 0; c < 3; ++c) {
                const int own = in[3 * x + c];
                out[3 * x + c] = (uint16_t)(sample[c] > own ? sample[c] : own);
            }
        }
    }
}

// Runs the contrast stretch with its share of the progress (0.8 .. 0.9 of
// this operator's range), then restores the mapping.
int stretchContrast(int width, int height, uint16_t *image, uint16_t *target, int sourceBpp, int destinationBpp,
                    MP_Params &privateRecord)
{
    const int step = MP_ProgressStep;
    const float offset = MP_ProgressOffset, scale = MP_ProgressScale;
    MP_SetProgressMapping(step, offset + 0.8f * scale, 0.1f * scale);
    const int code = MP_calcPixelWeighedBW(width, height, image, target, sourceBpp, destinationBpp, &privateRecord);
    MP_SetProgressMapping(step, offset, scale);
    return code;
}
} // namespace

int MP_calcPixelKaleidoskop(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;
    // 1. A private record for the contrast stretch, which writes its points
    // into the record it is given.
    MP_Params privateRecord = p;

    KaleidoskopBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    const int corners = (int)(MP_OpSliderFraction(p, 0) * 13.0f + 3.05f + 0.001f); // 3 .. 16
    float preview = p.previewscalingfactor;
    preview = preview > 0.0f ? preview : 1.0f; // an unset record must not divide by zero
    b.twist = ((1.0f - MP_OpSliderFraction(p, 1)) - 0.5f) * 0.0007f / preview;
    const float zoom = powf(MP_OpSliderFraction(p, 2), 1.8f) + 1.0f;
    b.shrink = 1.0f / zoom * 0.9995f;
    const float contrast = MP_OpSliderFraction(p, 3) * 0.99f + 0.01f;
    b.centerX = (float)width * positionFractionKaleidoskop(p.p[4][0]);
    b.centerY = (float)height * positionFractionKaleidoskop(p.p[4][1]);
    b.rotation = ((1.0f - (0.5f / (float)corners * 2.0f + 0.5f)) - 0.75f) * 2.0f * 3.1415927f +
                 0.37f * MP_GetAnimationTime();
    MP_OpReadCombo(b, p, kKaleidoskopComboRow);

    // 2. The two images the passes alternate between.
    const size_t values = (size_t)width * (size_t)height * 3;
    MP_WorkBlock blockA, blockB;
    if (!blockA.acquire(values * sizeof(uint16_t)) || !blockB.acquire(values * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *imageA = blockA.as<uint16_t>();
    uint16_t *imageB = blockB.as<uint16_t>();

    // 3. The sine table the sample positions read.
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work = MP_OpRunLutJobs(MP_JobSineLut, job, MP_OpLutJobCount(false));

    // 4. Mirror passes: source -> B, then B -> A and A -> B in turn.
    const int passes = MP_OpRowPassCount(height);
    for (int j = 0; j < corners - 1; ++j) {
        b.input = j == 0 ? source : (j % 2 == 1 ? imageB : imageA);
        b.output = j % 2 == 1 ? imageA : imageB;
        MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelKaleidoskop_MirrorRows, job, height, passes, MP_OP_NO_PROGRESS));
        MP_ReportKernelProgress((float)(j + 1) * 0.8f / (float)corners);
    }

    // 5. Contrast, from the last image written into A (in place when n is odd).
    privateRecord.p[0][0] = contrast;
    privateRecord.p[1][0] = 0.0f;
    privateRecord.p[1][1] = 100.0f;
    std::memset(privateRecord.p[2], 0, sizeof privateRecord.p[2]);
    uint16_t *last = corners % 2 == 1 ? imageA : imageB;
    // Without its histogram the stretch writes nothing, and A would hold an
    // older pass: a failure, with the destination untouched.
    if (stretchContrast(width, height, last, imageA, sourceBytesPerPixel, destinationBytesPerPixel, privateRecord) ==
        MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_ReportKernelProgress(0.9f);

    // 6. The look over the source: composite or copy. After an abort the
    // images hold rows of an earlier operation; the destination keeps its input.
    if (MP_prepareGeometrySets(width, height, kKaleidoskopGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (MP_OpNeedsBlend(b, *params)) {
        if (!work.aborted) {
            b.effect = imageA;
            MP_OpRunPasses(MP_JobCompositeRow6, job, height, passes, MP_OP_NO_PROGRESS);
        }
    } else {
        MP_OpCopyResult(work, imageA, destination, width, height);
    }
    // 7.
    MP_ReportKernelProgress(1.0f);
    return 0;
}
