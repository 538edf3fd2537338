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

// MP_CurveLut[i] = the mask curve of parameter row 1 (six points, x at the
// even and y at the odd positions) at i / 65535, limited to 0..1.
void MP_JobSplineLutRow1(MP_Job job);

// MP_CurveLut[i] = the mask curve of parameter row 3 (six points, x at the
// even and y at the odd positions) at i / 65535, limited to 0..1.
void MP_JobSplineLutRow3(MP_Job job);
