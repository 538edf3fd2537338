#include "model/CurrentExposureSeries.h"

thread_local CExposureSeries *g_pCurrentExposureSeries = nullptr;
