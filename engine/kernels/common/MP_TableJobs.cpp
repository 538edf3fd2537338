#include "engine/kernels/common/MP_TableJobs.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <cmath>

void MP_JobPowerLut(MP_Job job)
{
    const float exponent = job.blockAs<MP_FrameBlock>().powerExponent;
    // 1.5259022e-05 is 1/65535 in single precision; i * it reaches exactly 1
    // at i = 65535, so the top entry is 1 for every exponent.
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = std::pow((float)i * 1.5259022e-05f, exponent);
}

void MP_JobSplineLutRow1(MP_Job job)
{
    const float *m = job.params->p[1];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
}

void MP_JobSplineLutRow3(MP_Job job)
{
    const float *m = job.params->p[3];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
}
