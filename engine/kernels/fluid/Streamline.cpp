/*
 * Blurs an image along paths steered by a flow field built from that image, then composites the
 * result over it. The driver turns the parameters into a StreamlineBlock, builds the field and
 * runs the caller's two workers: trace, then composite. The block only points at the field and
 * average buffers, so both must outlive the two stages.
 */
#include "engine/kernels/fluid/Streamline.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

void MP_FluidStreamlineAverage(const StreamlineBlock &b, const MP_Params &params, int x, int y)
{
    const int W = b.width, H = b.height;
    const float t = MP_OpGeometryOpacity(x, y, b.geometryRow, b, params);
    const float nf = (float)b.traceLength * t;
    // With a trace length of 30, an opacity of 0.5 gives 15 samples, while 0.02 gives 0.6 and is
    // raised to 1. A NaN fails the first comparison and also gives 1.
    const int n = nf > 1.0f ? (nf < (float)b.traceLength ? (int)nf : b.traceLength) : 1;
    float px = (float)x + 0.5f, py = (float)y + 0.5f, vx = 0.0f, vy = 0.0f;
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int m = 0;
    for (int k = 0; k < n; ++k) {
        const float fx = floorf(px), fy = floorf(py);
        // The negated test also ends the path on a NaN position, before the casts to int. The
        // first sample is the pixel itself, so m is at least 1 when it divides below.
        if (!(fx >= 0.0f && fy >= 0.0f && fx < (float)W && fy < (float)H))
            break;
        const size_t at = ((size_t)(int)fy * W + (size_t)(int)fx) * 3;
        sum[0] += (float)b.source[at];
        sum[1] += (float)b.source[at + 1];
        sum[2] += (float)b.source[at + 2];
        ++m;
        // The field changes the velocity, not the position, so bends build up along the path. The
        // first channel drives x, the third y, and 32767 is neutral.
        vx += b.responseX * (float)((int)b.field[at] - 32767);
        vy += b.responseY * (float)((int)b.field[at + 2] - 32767) + b.pull;
        px += vx;
        py += vy;
    }
    float *out = b.average + ((size_t)y * W + x) * 3;
    const float inv = 1.0f / (float)m;
    for (int c = 0; c < 3; ++c)
        out[c] = m == 1 ? sum[c] : sum[c] * inv;
}

int MP_FluidStreamlineDriver(const SStreamlineKind &kind, int geometryRow, int width, int height,
                             const uint16_t *source, uint16_t *destination, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // One operation from the first table to the composite: the slope
    // tables, the random generator and the geometry sets are process-wide.
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    const size_t pixels = (size_t)width * (size_t)height;
    const float psf = p.previewscalingfactor > 0.0f ? p.previewscalingfactor : 0.0f;
    const float sp = sqrtf(psf);

    StreamlineBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.fieldRows = MP_FluidFieldRows(p);
    const int blur = MP_FluidFieldBlur(p, 0);
    // A scaling factor of 0.25 and a slider fraction of 0.6 give 0.5 * 0.6 * 100 = 30 samples.
    const float length = sp * MP_OpSliderFraction(p, 1) * 100.0f;
    b.traceLength = length > 1.0f ? (length < 100000.0f ? (int)length : 100000) : 1;
    // 0.5 switches the field's push off, and lower values reverse it.
    const float cohesion = (p.p[2][0] - 0.5f) * 2.0f;
    b.responseX = kind.responseXFactor * cohesion / 65535.0f;
    b.responseY = cohesion / 65535.0f;
    b.pull = kind.pull;
    b.geometryRow = geometryRow;
    MP_OpReadCombo(b, p, 3);

    MP_WorkBlock plane(pixels * sizeof(float));
    MP_WorkBlock field(pixels * 3 * sizeof(uint16_t));
    if (!plane || !field)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const int fieldCode =
        MP_FluidBuildField(source, width, height, b.fieldRows, blur, plane.as<float>(), field.as<uint16_t>(), p);
    if (fieldCode != MP_SUCCESS)
        return fieldCode;
    // Only the field build uses the plane, so releasing it here lowers the peak before the larger
    // average buffer is acquired.
    plane.release();
    MP_WorkBlock average(pixels * 3 * sizeof(float));
    if (!average)
        return MP_OUTOFMEMORY;
    b.field = field.as<uint16_t>();
    b.average = average.as<float>();

    // Trace passes along rows (or columns), their rows (or columns) handed
    // out on demand: every pixel's average is its own.
    MP_Job job;
    job.params = params;
    // An abort leaves the destination as it was: nothing is written before
    // the composite.
    if (!MP_FluidRunChunkedPasses(kind.trace, b, job, kind.alongColumns ? width : height, kind.passUnitPerThread,
                                  kind.alongColumns))
        return MP_SUCCESS;
    // Catches an abort raised after the last trace pass; it too returns MP_SUCCESS.
    if (MP_UI_GetAbort() != 0)
        return MP_SUCCESS;
    MP_Job composite;
    composite.params = params;
    composite.block = &b;
    MP_FluidRunRows(kind.composite, composite, height);
    return MP_SUCCESS;
}
