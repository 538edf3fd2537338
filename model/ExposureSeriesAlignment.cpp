// Alignment of the loaded exposures to the master. Until the alignment
// passes are built this stand-in only notes that it was asked.
#include "model/ExposureSeries.h"

#include "engine/runtime/core/MP_RunState.h"

#include <cstdio>

void CExposureSeries::CalcAlignment(int, bool, bool, bool, bool, bool, float, float, bool, int, bool, CExposure *)
{
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("CExposureSeries::CalcAlignment(): not built\r\n");
}
