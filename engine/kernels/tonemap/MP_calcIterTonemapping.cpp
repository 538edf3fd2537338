// The iterative tone mapping: a local tone-mapping step repeated on a work
// copy of the image, each time mixed in only partly, and each followed by a
// detail step whose size grows from iteration to iteration (soft detail with a
// shadow-weighted mask in the contrast flavour, soft contrast with a mid-tone
// mask in the brilliance flavour). Then the tonal mask of row 5, the layer
// method and opacity of row 6 and the geometry sets of row 7 are applied
// against the untouched source.
#include "engine/kernels/tonemap/TonemapIter.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SoftSteps.h"
#include "engine/kernels/tonemap/TonemapFrame.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kLayerRow = 6;

void setSpline(MP_Params &p, int row, const float (&y)[6])
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * (float)k;
        p.p[row][2 * k + 1] = y[k];
    }
}

void setCombo(MP_Params &p, int row)
{
    std::memset(p.p[row], 0, sizeof(p.p[row]));
    p.p[row][1] = 100.0f;
}

void jobMaskTableCalcIterTonemapping(MP_Job job)
{
    const float *m = job.params->p[MP_TM_SPLINE_ROW];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_MaskLut, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
}

struct MaskBlendBlock : MP_FrameBlock
{
    int weights[3] = {0, 0, 0}; // luminance weights in 14 fraction bits
};

void jobMaskBlend(MP_Job job)
{
    const MaskBlendBlock &b = job.blockAs<MaskBlendBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (size_t i = row; i < row + (size_t)b.width * 3; i += 3) {
            const uint16_t *s = b.source + i;
            uint16_t *d = b.target + i;
            const int64_t L = ((int64_t)b.weights[0] * s[0] + (int64_t)b.weights[1] * s[1] +
                               (int64_t)b.weights[2] * s[2]) >> 14;
            // A curve from a damaged record can hold NaN or huge values: NaN
            // masks nothing, the rest is limited far beyond any real curve.
            const float mask = MP_MaskLut[MP_OpLutIndex((int)std::clamp<int64_t>(L, 0, 65535))];
            const int64_t m = mask == mask ? (int64_t)(std::clamp(mask, -1024.0f, 1024.0f) * 16384.0f) : 0;
            for (int c = 0; c < 3; ++c) {
                const int64_t v = m * d[c] + (16384 - m) * s[c];
                d[c] = v < 0 ? 0 : (v >= (int64_t(1) << 30) ? 65535 : (uint16_t)(v >> 14));
            }
        }
    }
}

// The engine's standard final blend of the source and an effect image.
void MP_JobLayerBlend(MP_Job job)
{
    MP_OpBlendEffectImageRows(job, MP_TM_GEOMETRY_ROW);
}
} // namespace

void MP_calcSplineMaskBlend(int width, int height, const uint16_t *source, uint16_t *image, const MP_Params *params)
{
    const float *m = params->p[MP_TM_SPLINE_ROW];
    bool identity = true;
    for (int k = 0; k < 6; ++k)
        identity = identity && m[2 * k + 1] > 0.999f;
    if (identity)
        return;
    MP_Job job;
    job.params = params;
    MaskBlendBlock block;
    job.block = &block;
    MP_OpRunLutJobs(jobMaskTableCalcIterTonemapping, job, MP_OpLutJobCount(false));
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = image;
    block.weights[0] = MP_OpFixedWeight(params->lumr, 16383.0f);
    block.weights[1] = MP_OpFixedWeight(params->lumg, 16383.0f);
    block.weights[2] = MP_OpFixedWeight(params->lumb, 16383.0f);
    MP_OpRunOnePass(jobMaskBlend, job, height);
}

int MP_calcIterTonemapping(int width, int height, const uint16_t *source, uint16_t *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int brilliance,
                           int contrast)
{
    (void)contrast; // the flavour is brilliance or not
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    int N = 4;
    float S = 3.0f;
    float E = 1.0f;
    MP_UI_GetTMDefaults(&N, &S, &E, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr);
    N = std::max(1, N);
    const float I = params->p[1][0] * 0.99f + 0.01f;
    const float B = (float)N * 0.25f;

    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock scratchB(pixels * 3 * sizeof(uint16_t));
    MP_WorkBlock plane(pixels * sizeof(uint16_t));
    MP_WorkBlock scratchA(pixels * 3 * sizeof(uint16_t));
    MP_WorkBlock work(pixels * 3 * sizeof(uint16_t));
    if (!scratchB || !plane || !scratchA || !work)
        return MP_OUTOFMEMORY;

    // The steps report within their own share of the slice, so that a step's
    // end report never runs ahead of the iteration.
    const float start = MP_ProgressOffset;
    const float span = MP_ProgressScale;
    const float step = span / (2.0f * (float)N);
    MP_ProgressScale = step;

    // A failing step would leave the work image half done and the run would
    // look like a success: the run fails instead, with dst and the slice as
    // they were.
    auto fail = [&] {
        MP_ProgressScale = span;
        MP_ProgressOffset = start;
        return MP_OUTOFMEMORY;
    };
    const float C = std::min(1.0f, (brilliance ? 0.25f : 0.4f) / B);
    uint16_t *image = work.as<uint16_t>();
    for (int i = 0; i < N; ++i) {
        MP_Params P = *params;
        setSpline(P, MP_TM_SPLINE_ROW, {C, C, C, C, C, C});
        setCombo(P, kLayerRow);
        std::memset(P.p[MP_TM_GEOMETRY_ROW], 0, sizeof(P.p[MP_TM_GEOMETRY_ROW]));
        if (MP_calcPixelTMiterpass(width, height, i == 0 ? source : image, image, sourceBytesPerPixel,
                                   destinationBytesPerPixel, &P, plane.as<uint16_t>(),
                                   scratchA.as<uint16_t>()) != MP_SUCCESS)
            return fail();
        MP_ProgressOffset += step;

        P.p[0][0] = std::pow((float)(i + 1) / (float)N, E) * S;
        setCombo(P, MP_SOFT_LAYER_ROW);
        std::memset(P.p[MP_SOFT_GEOMETRY_ROW], 0, sizeof(P.p[MP_SOFT_GEOMETRY_ROW]));
        if (brilliance) {
            P.p[1][0] = 0.5f - std::min(0.5f, I * 0.1f / B);
            setSpline(P, MP_SOFT_CURVE_ROW, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
            if (MP_calcPixelSoftContrastIter(width, height, image, image, destinationBytesPerPixel,
                                             destinationBytesPerPixel, &P, plane.as<uint16_t>(),
                                             scratchA.as<uint16_t>(), scratchB.as<uint16_t>()) != MP_SUCCESS)
                return fail();
        } else {
            P.p[1][0] = 0.5f + std::min(0.5f, I * 0.5f / B);
            setSpline(P, MP_SOFT_CURVE_ROW, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
            if (MP_calcPixelSoftDetailIter(width, height, image, image, destinationBytesPerPixel,
                                           destinationBytesPerPixel, &P, plane.as<uint16_t>(),
                                           scratchA.as<uint16_t>(), scratchB.as<uint16_t>()) != MP_SUCCESS)
                return fail();
        }
        MP_ProgressOffset += step;
    }
    MP_ProgressScale = span;
    MP_ProgressOffset = start + span;

    MP_calcSplineMaskBlend(width, height, source, image, params);

    // Without its tables the record would say "no set" and the blend would
    // cover the whole image: a failure, with the slice as it was.
    if (MP_prepareGeometrySets(width, height, MP_TM_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return fail();
    MP_FrameBlock block;
    block.width = width;
    block.height = height;
    MP_OpReadCombo(block, *params, kLayerRow);
    if (MP_OpNeedsBlend(block, *params)) {
        block.source = source;
        block.effect = image;
        block.target = destination;
        MP_Job job;
        job.params = params;
        job.block = &block;
        MP_OpRunOnePass(MP_JobLayerBlend, job, height);
    } else {
        std::memcpy(destination, image, pixels * 3 * sizeof(uint16_t));
    }
    return MP_SUCCESS;
}
