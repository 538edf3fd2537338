#include "model/CurrentExposureSeries.h"

CExposureSeries *g_pCurrentExposureSeries = nullptr;
