/*
 * Copies the engine's global settings into one plain struct, so that the stages work from fixed
 * values while the engine's own may change. FromEngine only reads, and the caller owns the
 * returned copy.
 */
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"

SPostProcessingEngineValues SPostProcessingEngineValues::FromEngine()
{
    // Starts from the member initializers, and each field is then overwritten. A field added to
    // the struct needs a line here too, or it keeps its initializer whatever the engine holds.
    SPostProcessingEngineValues values;
    values.iDetailMode = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&values.fLumRed, &values.fLumGreen, &values.fLumBlue);
    values.fKernelExponent = MP_UI_GetKernelExponent();
    values.iRealtimePreview = MP_UI_GetRealtimePreview();
    values.iGalleryMode = MP_UI_GetGalleryMode();
    values.iDebugLevel = MP_UI_GetDebugLevel();
    values.iBatchMode = MP_UI_GetBatchMode();
    values.iFilmTypePrePost = MP_UI_GetFilmTypPrePost();
    values.iTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    values.iTM3d = MP_UI_GetTM3d();
    values.iStencilActive = MP_UI_GetStencilActive();
    values.iSelectivePainterActive = MP_UI_GetSelectivePainterActive();
    values.iColorModuleActive = MP_UI_GetColorModuleActive();
    values.iDialogOpen = MP_UI_GetDialogOpen();
    values.iModuleWindowOpen = MP_UI_GetModuleWindowOpen();
    return values;
}
