// What the dynamic-luminance drivers share: the private records they hand to
// the curve and the stretch, and the choice of the final blend. The caller's
// record is never handed on: the called operators rewrite the rows they
// read, so each call gets a fresh copy.
#pragma once

#include "engine/kernels/analysis/AnalysisKernels.h"

// Rows of the dynamic-luminance operators.
constexpr int MP_DYNLUM_INTENSITY_ROW = 0;
constexpr int MP_DYNLUM_COMPRESSION_ROW = 1;
constexpr int MP_DYNLUM_COMBO_ROW = 2;

// `record` = the caller's record with the curve's six points in row 0
// ((0, 0), (0.2, y0) ... (0.8, y3), (1, 1)), layer row 1 = method 0 at 100 %
// and row 2 all zero: the curve operator then runs plain, without geometry.
void MP_setDynamicLuminanceCurveRecord(MP_Params &record, const MP_Params &caller,
                                       const SDynamicLuminanceCurve &curve);

// `record` = the caller's record with spread 0 in row 0, layer row 1 =
// method 0 at 100 % and row 2 all zero: the weighted black and white point
// then stretches plain.
void MP_setDynamicLuminanceStretchRecord(MP_Params &record, const MP_Params &caller);

// Blended when the layer method of row 2 is above 0, its opacity below 100 %
// or a geometry set of `prepared` (row 3 prepared) is active.
bool MP_dynamicLuminanceBlends(const MP_Params &prepared);
