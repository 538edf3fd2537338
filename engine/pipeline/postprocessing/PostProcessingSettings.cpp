#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"

SPostProcessingEngineValues SPostProcessingEngineValues::FromEngine()
{
    SPostProcessingEngineValues values;
    values.iDetailMode = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&values.fLumRed, &values.fLumGreen, &values.fLumBlue);
    values.fKernelExponent = MP_UI_GetKernelExponent();
    values.iRealtimePreview = MP_UI_GetRealtimePreview();
    values.iGalleryMode = MP_UI_GetGalleryMode();
    values.iDebugLevel = MP_UI_GetDebugLevel();
    values.iBatchMode = MP_UI_GetBatchMode();
    return values;
}
