/*
 * Fills a band of the sine table; entries depend only on their own index.
 */
#include "engine/runtime/core/MP_SineTable.h"

#include "engine/runtime/core/MP_Tables.h"

void MP_JobSineLut(MP_Job job)
{
    constexpr float kTwoPi = 6.28318530717958647692f;
    for (int k = job.y_begin; k < job.y_end; ++k)
        MP_SharedLut[k] = std::sin((float)k * (1.0f / 65535.0f) * kTwoPi);
}
