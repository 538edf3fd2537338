// The post-processing and presets docks registered as the batch window's
// docks (gui/toolkit/BatchDocks.h).
#pragma once

void RegisterProgramBatchDocks();
