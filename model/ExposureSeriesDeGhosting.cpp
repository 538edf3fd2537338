// De-ghosting weights of the series. Until the ghost detection of the series
// is built this stand-in only notes that it was asked.
#include "model/ExposureSeries.h"

#include "engine/runtime/core/MP_RunState.h"

#include <cstdio>

void CExposureSeries::CalcDeGhosting(float, float, float, int)
{
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("CExposureSeries::CalcDeGhosting(): not built\r\n");
}
