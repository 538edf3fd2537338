// The stencil painter's edge display: a seam left by a badly matched stencil
// is a line of local contrast, so the preview shows the root mean square
// difference of every pixel's (slightly blurred) grey value to its eight
// neighbours, through a strength-dependent curve, over a faint copy of the
// picture; the automatic black and white point then spreads it over the full
// range.
#include "engine/masks/MP_Stencils.h"

#include "engine/runtime/blur/MP_BoxBlurByParams.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace
{
std::atomic<MP_StencilStretchFunction> g_stretch{nullptr};

// The grey plane holds (R + 2G + B) / 8, at most 32767: it fits the signed
// plane the box blur works on.
struct SEdgeBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *target = nullptr;
    int16_t *grey = nullptr;
    int width = 0;
    int height = 0;
    float exponent = 0.0f; // of the curve, 2c
    int blend = 0;         // weight b of the edge value, 0..256
};

void greyRowsStencilPreviewEdges(MP_Job job)
{
    const auto &b = job.blockAs<SEdgeBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *p = b.source + (size_t)y * b.width * 3;
        int16_t *g = b.grey + (size_t)y * b.width;
        for (int x = 0; x < b.width; ++x, p += 3)
            g[x] = (int16_t)(((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 3);
    }
}

void curveEntries(MP_Job job)
{
    const auto &b = job.blockAs<SEdgeBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = std::pow((float)i * 1.5259022e-05f, b.exponent) * 65535.0f;
}

void edgeRowsStencilPreviewEdges(MP_Job job)
{
    const auto &b = job.blockAs<SEdgeBlock>();
    const int lastX = b.width - 1;
    const int lastY = b.height - 1;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int16_t *rows[3] = {b.grey + (size_t)std::max(y - 1, 0) * b.width, b.grey + (size_t)y * b.width,
                                  b.grey + (size_t)std::min(y + 1, lastY) * b.width};
        const uint16_t *s = b.source + (size_t)y * b.width * 3;
        uint16_t *t = b.target + (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const int columns[3] = {std::max(x - 1, 0), x, std::min(x + 1, lastX)};
            const int64_t e = rows[1][x];
            int64_t sum = 0;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    if (r == 1 && c == 1)
                        continue;
                    const int64_t d = e - rows[r][columns[c]];
                    sum += d * d;
                }
            // 1.1642243e-10 = 1 / (8 x 32767^2): the root mean square
            // difference scaled from the grey range to 0..65535.
            const int index =
                std::min(65535, (int)(65535.0f * std::sqrt((float)sum * 1.1642243e-10f)));
            const int m = b.blend * (int)MP_SharedLut[index];
            for (int c = 0; c < 3; ++c)
                t[3 * x + c] = (uint16_t)(((int)s[3 * x + c] * (256 - b.blend) + m) >> 8);
        }
    }
}

// Step 7: the stretch with a fresh record, the header from the engine's settings.
void stretch(int width, int height, uint16_t *target)
{
    const MP_StencilStretchFunction run = g_stretch.load();
    if (!run)
        return;
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.previewscalingfactor = 1.0f;
    MP_GetMinMaxLuminance((float)width, (float)height, target, &params.lummin, &params.lummax);
    params.p[0][0] = 0.0f;
    params.p[0][1] = 100.0f; // full strength
    run(width, height, target, target, 6, 6, &params);
}
} // namespace

void MP_SetStencilPreviewStretch(MP_StencilStretchFunction function)
{
    g_stretch = function;
}

void MP_StencilPreviewEdges(float strength, int width, int height, const uint16_t *source, uint16_t *target)
{
    if (!source || !target || width <= 0 || height <= 0)
        return;
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return;
    // 1. The grey plane.
    MP_WorkBlock grey((size_t)width * height * sizeof(int16_t));
    if (!grey)
        return;
    // A strength beyond 0..1 would give the picture a negative weight and
    // wrap the channels around (NaN counts as 0).
    const float s = strength > 0.0f ? std::min(strength, 1.0f) : 0.0f;
    SEdgeBlock block;
    block.source = source;
    block.target = target;
    block.grey = grey.as<int16_t>();
    block.width = width;
    block.height = height;
    block.exponent = 2.0f * (0.8f - 0.5f * s);
    block.blend = (int)(256.0f * (0.96f + 0.04f * s));
    MP_Job job;
    job.block = &block;
    // 2.
    MP_RunBandsDefault(greyRowsStencilPreviewEdges, job, height);
    // 3. Total radius 6 in 2 passes.
    MP_Params blur;
    std::memset(&blur, 0, sizeof(blur));
    blur.p[0][0] = 6.0f;
    blur.p[1][0] = 2.0f;
    if (MP_BoxBlurByParams(width, height, block.grey, block.grey, 2, 2, &blur) != MP_SUCCESS)
        return;
    // 4. The curve.
    MP_RunBandsDefault(curveEntries, job, MP_LUT_SIZE);
    // 5. Edge values over the picture.
    MP_RunBandsDefault(edgeRowsStencilPreviewEdges, job, height);
    // 6.
    grey.release();
    // 7.
    stretch(width, height, target);
}
