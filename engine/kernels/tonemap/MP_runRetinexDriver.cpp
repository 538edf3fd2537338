// The driver both Retinex kernels share: it computes the stretched Retinex
// image into a result buffer of its own and mixes it into the source through
// the tonal mask (scaled by the intensity), then the layer method, opacity and
// geometry sets. Rows: 0 scale count, 1 intensity, 2 dynamic, 5 tonal mask,
// 6 layer method and opacity, 7 geometry sets.
#include "engine/kernels/tonemap/TonemapRetinex.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/tonemap/TonemapFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <cmath>

namespace
{
// Filled in two steps: the intensity before the mask table is built, the result image and the
// frame fields after the core has succeeded.
struct RetinexBlendBlock : MP_FrameBlock
{
    float intensity = 0.0f;
    const uint16_t *result = nullptr;
    // Selects the path in jobBlend that goes through MP_OpBlendPixel.
    bool blended = false;
};

// The job's range counts table entries here, not image rows. The spline row stores its values in
// pairs, and the call passes the even entries first, then the odd ones.
void jobMaskTableRunRetinexDriver(MP_Job job)
{
    const float *m = job.params->p[MP_TM_SPLINE_ROW];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_MaskLut, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
    // Scaling the table once saves a multiplication per pixel: a mask value of 0.8 at intensity
    // 0.5 is stored as 0.4, the final share of the Retinex image.
    const float intensity = job.blockAs<RetinexBlendBlock>().intensity;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_MaskLut[i] *= intensity;
}

// Mixes each pixel as (1 - a) source + a Retinex, with a looked up by the brightness of the
// source, not of the result. For a = 0.4, a source sample of 10000 and a Retinex sample of 30000
// give 18000.
void jobBlend(MP_Job job)
{
    const RetinexBlendBlock &b = job.blockAs<RetinexBlendBlock>();
    const MP_Params &p = *job.params;
    const float toUnit = 0x1.0001p-16f; // 1/65535, as MP_OpBlendPixel reads the source
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            const uint16_t *s = b.source + i;
            const uint16_t *r = b.result + i;
            uint16_t *d = b.target + i;
            // This path mixes in 0..1 units, because the mixed colour is then handed to
            // MP_OpBlendPixel along with the untouched source pixel.
            if (b.blended) {
                const float o[3] = {s[0] * toUnit, s[1] * toUnit, s[2] * toUnit};
                const float a = MP_MaskLut[MP_OpLutIndexOf((o[0] + o[1] + o[2]) * 0.33333f)];
                const float e[3] = {(1.0f - a) * o[0] + a * (r[0] * toUnit), (1.0f - a) * o[1] + a * (r[1] * toUnit),
                                    (1.0f - a) * o[2] + a * (r[2] * toUnit)};
                MP_OpBlendPixel(s, e, x, y, MP_TM_GEOMETRY_ROW, b, p, d);
            } else {
                // The sum is formed as int, so three 16-bit samples cannot overflow. White gives
                // 196605 * 0.33333, cut to 65534, just below the top of the 16-bit range.
                const float a = MP_MaskLut[MP_OpLutIndex((int)((float)(s[0] + s[1] + s[2]) * 0.33333f))];
                const float v[3] = {(float)r[0] * a + (1.0f - a) * (float)s[0],
                                    (float)r[1] * a + (1.0f - a) * (float)s[1],
                                    (float)r[2] * a + (1.0f - a) * (float)s[2]};
                d[0] = MP_OpToSample16(v[0]);
                d[1] = MP_OpToSample16(v[1]);
                d[2] = MP_OpToSample16(v[2]);
            }
        }
    }
}

// Checks and allocations come first, then the mask table, the core and last the blend. The
// destination is written only by the blend, so a return before it leaves the image there as it
// was.
int runRetinex(bool luminance, int width, int height, const uint16_t *source, uint16_t *destination,
               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int step, float start,
               float span)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // An empty image counts as done; the cores would report it as a lack of memory.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Without its tables the record would say "no set" and the effect would
    // cover the whole image instead of the sets' regions: a failure.
    if (MP_prepareGeometrySets(width, height, MP_TM_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const int scales = MP_calcRetinexScaleCount(*params);
    // Slider fractions keep a damaged record's values inside the tables.
    const float strength = MP_OpSliderFraction(*params, 1);
    const float dynamicSlider = MP_OpSliderFraction(*params, 2);
    RetinexBlendBlock block;
    // The power lifts the middle of the slider for the luminance variant, 0.5 to about 0.57, and
    // leaves 0 and 1 in place.
    block.intensity = luminance ? std::pow(strength, 0.8f) : strength;
    // Half of the slider gives 2.375 for luminance and 1.75 for colour, so a window of
    // 14.75..25.25 in the colour core. The added constants keep the window open at slider 0.
    const float dynamic = luminance ? dynamicSlider * 2.25f + 1.25f : dynamicSlider * 1.5f + 1.0f;

    const size_t samples = (size_t)width * (size_t)height * 3;
    // The Retinex image needs its own memory because the blend reads it together with the source.
    MP_WorkBlock result(samples * sizeof(uint16_t));
    MP_WorkBlock preSmoothed;
    // The weights buffer is requested only for the luminance variant; the colour core takes no
    // weights.
    if (!result || (luminance && !preSmoothed.acquire(samples * sizeof(uint16_t))))
        return MP_OUTOFMEMORY;
    // The same test as in MP_calcLumRetinexScales, so the weights are computed just when the core
    // will read them.
    const bool perPixel = luminance && MP_UI_GetLuminancePerPixel() > 0;
    // Unsmoothed weights would give another picture: report the failure.
    if (perPixel && MP_calcPreSmoothing(0.25f, source, preSmoothed.as<uint16_t>(), width, height,
                                        sourceBytesPerPixel, destinationBytesPerPixel) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_Job job;
    job.params = params;
    job.block = &block;
    // The table jobs read the intensity through job.block, so it has to be set by now.
    MP_OpRunLutJobs(jobMaskTableRunRetinexDriver, job, MP_OpLutJobCount(false));

    const int core = luminance
                         ? MP_calcLumRetinexScales(source, result.as<uint16_t>(), width, height, 3, dynamic, scales,
                                                   step, start, span, params,
                                                   perPixel ? preSmoothed.as<uint16_t>() : nullptr)
                         : MP_calcRetinexScales(source, result.as<uint16_t>(), width, height, 3, dynamic, scales,
                                                step, start, span);
    // A core without its buffers wrote no result image: nothing to blend.
    if (core != MP_SUCCESS)
        return core;

    // The job still points to this block, so jobBlend sees the fields set from here on.
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = destination;
    block.result = result.as<uint16_t>();
    // Comes before MP_OpNeedsBlend, which is given the block that this call fills.
    MP_OpReadCombo(block, *params, 6);
    block.blended = MP_OpNeedsBlend(block, *params);
    MP_OpRunOnePass(jobBlend, job, height);
    return MP_SUCCESS;
}
} // namespace

int MP_runRetinexDriver(bool luminance, int width, int height, const uint16_t *source, uint16_t *destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    // The caller's progress range is copied before the scope object is created, and the reports
    // below use these copies.
    const int step = MP_ProgressStep;
    const float start = MP_ProgressOffset;
    const float span = MP_ProgressScale;
    MP_EngineOperationScope scope(0);
    const int rc = runRetinex(luminance, width, height, source, destination, sourceBytesPerPixel,
                              destinationBytesPerPixel, params, step, start, span);
    // Sent whatever the return code, so the progress reaches the end of its range also after an
    // early return.
    ProgressUpdate(step, start + span);
    return rc;
}
