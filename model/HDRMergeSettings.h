// What a merge takes from the HDR operator dock: the operator's kernel name,
// its eleven parameter slots (the layout of the series' own block) and the
// compression's relative value. The GUI thread copies it from the dock when
// it starts work; a worker (the batch run) merges from this copy and never
// reads the dock's widgets.
#pragma once

#include "model/HDRInputState.h"

#include <QString>

struct HDRMergeSettings
{
    QString strKernel;
    // Slot k, element s; the dock fills element 0 of each slot with a slider.
    float fParameters[kHDRParameterSets][kHDRParameterValues] = {};
    // The compression slider's place 0..1 in its range.
    float fCompression = 0.0f;
};
