// The engine runtime builds no table of a room above it itself: each room's
// builder is handed to MP_UI_Init here, the one library that sees them all.
#include "engine/pipeline/MP_EngineStart.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPTextureEffects.h"
#include "engine/masks/MP_AmbientLight.h"
#include "engine/masks/MP_ColorModuleLayers.h"
#include "engine/masks/MP_ColorModuleTables.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/masks/MP_Stencils.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/start/MP_Engine.h"
#include "engine/view/MP_ColorWheel.h"

void MP_RegisterEngineStartHooks()
{
    MP_RegisterStartHook(MP_StartHook::StencilPreset, [] {
        MP_UI_SetStencilPreset(1);
        return MP_SUCCESS;
    });
    MP_RegisterStartHook(MP_StartHook::ColorModuleTable, [] {
        MP_CM_StartHSVTable();
        return MP_SUCCESS;
    });
    MP_RegisterStartHook(MP_StartHook::ColorWheel, MP_BuildColorWheelPicture);
    MP_RegisterStartHook(MP_StartHook::PickerBackground, MP_RenderPickerBackground);
    MP_RegisterExitHook(MP_ExitHook::AutoAdaptBuffers, MP_UI_FreeAutoAdaptBuffers);
    // The pipeline's painter and colour-module stages; their switches
    // (MP_UI_SetSelectivePainterActive, MP_UI_SetColorModuleActive) stay off
    // until the painter and the colour window exist.
    SMaskEngineEntries entries = MP_GetMaskEngineEntries();
    entries.calcSPEffects = MP_CalcSPEffectsFrame;
    MP_RegisterSPStandardEffects();
    MP_RegisterSPColourEffects();
    MP_RegisterSPTextureEffects();
    entries.calcCMEffects = MP_CM_CalcCMEffects;
    // The stencil painter's and the texture creator's search and copies; the
    // edge preview stretches with a colour kernel the mask engine cannot reach.
    entries.stencilCopyList = MP_StencilCopyListEngine;
    entries.stencilFindBestMatch = MP_StencilFindBestMatchEngine;
    MP_SetStencilPreviewStretch(MP_calcPixelautomaticbwpoint);
    MP_SetMaskEngineEntries(entries);
}
