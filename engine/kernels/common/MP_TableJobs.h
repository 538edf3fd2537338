// Table jobs that kernels of several families start: each fills its part
// y_begin .. y_end - 1 of a shared 65536-entry table, so any split of the
// entries among jobs fills the whole table. Start them with
// MP_OpRunLutJobs (MP_OpFrame.h).
#pragma once

#include "engine/runtime/core/MP_Params.h"

// MP_SharedLut[i] = powf(i * (1/65535), E), E the powerExponent of the job's
// block (an MP_FrameBlock). Entry 65535 is 1; entry 0 is 0 for E > 0 and 1
// for E = 0.
void MP_JobPowerLut(MP_Job job);
// The same power curve into MP_CurveLut, for kernels that weigh a pixel by it
// while MP_SharedLut holds another table (or stays free for a later stage).
void MP_JobPowerCurveLut(MP_Job job);
// The power curve's entries y_begin .. y_end - 1 into `table`: the routine
// behind both jobs.
void MP_PowerLutRows(const MP_Job &job, float *table);

// The spline table job of every instance: table[i] for i in y_begin ..
// y_end - 1 = the curve of parameter row `row` (six points, x at the even
// and y at the odd positions) at i / 65535, limited to 0..1.
void MP_SplineLutRows(const MP_Job &job, int row, float *table);

// MP_CurveLut[i] = the mask curve of parameter row 1 (six points, x at the
// even and y at the odd positions) at i / 65535, limited to 0..1.
void MP_JobSplineLutRow1(MP_Job job);

// MP_CurveLut[i] = the mask curve of parameter row 2 (six points, x at the
// even and y at the odd positions) at i / 65535, limited to 0..1.
void MP_JobSplineLutRow2(MP_Job job);
// The same curve into MP_SharedLut, for kernels that keep MP_CurveLut for
// another table.
void MP_JobSplineSharedLutRow2(MP_Job job);

// MP_CurveLut[i] = the mask curve of parameter row 3 (six points, x at the
// even and y at the odd positions) at i / 65535, limited to 0..1.
void MP_JobSplineLutRow3(MP_Job job);

// MP_SharedLut[i] = the curve of parameter row 3 at i / 65535: the mask
// table of the operators that keep MP_CurveLut for another curve.
void MP_JobSharedSplineLutRow3(MP_Job job);

// MP_CurveLut[i] = the mask curve of parameter row 5, and of row 7: the
// texture overlays whose mask spline sits there.
void MP_JobSplineLutRow5(MP_Job job);
void MP_JobSplineLutRow7(MP_Job job);

// The bilateral smoothers' signed tables for the differences d = +-i, i in
// [begin, end): MP_SignedPowerLut[65536 +- i] = powf(i / 65535, exponent) and
// MP_SignedRangeWeightLut[65536 +- i] = 1 / (i / 65535 + 0.05), 20 for equal
// luminances and about 0.95 for the largest difference.
void MP_FillSignedPowerRange(int begin, int end, float exponent);

// The bilateral range weight alone, 1 / (i / 65535 + 0.05) at table[65536
// +- i] for i in [begin, end): table has MP_RANGE_WEIGHT_LUT_SIZE entries.
void MP_FillSignedRangeWeights(float *table, int begin, int end);

// Mask curve of row 2 into MP_CurveLut, then MP_FillSignedPowerRange with the
// powerExponent of the job's block (an MP_FrameBlock).
void MP_JobSplinePowerLut(MP_Job job);

// MP_SharedLut[i] = (i / 65535)^E * (1 + E / 2), E the powerExponent of the
// job's block: a light factor that reaches 1 + E / 2 where the light meets the
// surface head-on.
void MP_JobPowerLutScaled(MP_Job job);

// Band job over the rows y_begin .. y_end - 1 of the block's source (an
// MP_FrameBlock): luminancePlane gets, per pixel, V / 65535 as a float, V =
// (R l_r + G l_g + B l_b) >> 14 with the record's luminance weights as 14-bit
// integers l = trunc(lum * 16384).
void MP_JobLuminancePlaneFloat(MP_Job job);
