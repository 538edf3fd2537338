#include "engine/kernels/analysis/LuminanceCurves.h"

#include "engine/kernels/common/MP_OpFrame.h"

#include <algorithm>
#include <iterator>

SDynamicLuminanceCurve MP_calcDynamicLuminanceCurve(float intensity, float compression)
{
    // l: how far the mid-tones brighten (-1..1); c: how much the curve's
    // middle flattens, lifting the lower points and lowering the upper ones.
    const float l = (intensity - 0.5f) * 2.0f;
    const float d = intensity - 0.5f;
    const float c = (d < 0.0f ? -d : d) * 2.0f * compression;
    // Darkening and brightening bend the curve by different amounts.
    const float down[4] = {0.15f, 0.24f, 0.26f, 0.19f};
    const float up[4] = {0.16f, 0.21f, 0.19f, 0.14f};
    const float base[4] = {0.2f + 0.16f * c, 0.4f + 0.08f * c, 0.6f - 0.08f * c, 0.8f - 0.16f * c};
    SDynamicLuminanceCurve curve;
    for (int k = 0; k < 4; ++k)
        curve.y[k] = base[k] + (l < 0.0f ? down[k] : up[k]) * l;
    return curve;
}

SCurvePoints MP_makeCurvePoints(const float *x, const float *y)
{
    SCurvePoints points = {{0.0f, 0.0f}};
    for (int k = 0; k < 4; ++k) {
        points.v[2 + 2 * k] = x[k];
        points.v[3 + 2 * k] = y[k];
    }
    points.v[10] = 1.0f;
    points.v[11] = 1.0f;
    return points;
}

namespace
{
// Layer row 1 plain and row 2 (the called operator's geometry row) empty.
void plainRows(MP_Params &record)
{
    record.p[1][0] = 0.0f;
    record.p[1][1] = 100.0f;
    std::fill(std::begin(record.p[2]), std::end(record.p[2]), 0.0f);
}
} // namespace

void MP_setDynamicLuminanceCurveRecord(MP_Params &record, const MP_Params &caller,
                                       const SDynamicLuminanceCurve &curve)
{
    record = caller;
    const float x[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const SCurvePoints points = MP_makeCurvePoints(x, curve.y);
    std::copy(std::begin(points.v), std::end(points.v), record.p[0]);
    plainRows(record);
}

void MP_setDynamicLuminanceStretchRecord(MP_Params &record, const MP_Params &caller)
{
    record = caller;
    record.p[0][0] = 0.0f;
    plainRows(record);
}

bool MP_dynamicLuminanceBlends(const MP_Params &prepared)
{
    MP_FrameBlock block;
    MP_OpReadCombo(block, prepared, MP_DYNLUM_COMBO_ROW);
    return MP_OpNeedsBlend(block, prepared);
}
