// The selective painter's effects, the colour module's layers and the stencil
// copies as the post-processing pipeline calls them. Their engines are built
// later; until they register their functions here each entry answers
// MP_NODRIVER and leaves the image untouched, and the flags that switch their
// stages on (MP_UI_Set...Active) stay 0.
#pragma once

#include <cstddef>
#include <cstdint>

// What the pipeline fills in its copy of the selective painter's record
// before the effects run; the painter's masks, buffers and effect settings
// follow these fields when the painter is built.
struct SSePa_CalcParams
{
    int32_t iPositionX = -1; // -1: no brush position (the whole image)
    int32_t iPositionY = -1;
    int32_t iWidth = 0;
    int32_t iHeight = 0;
    const uint16_t *pSeriesImage = nullptr; // the exposure series' merged image
    const uint16_t *pSource = nullptr;      // RGB16
    uint16_t *pDestination = nullptr;       // RGB16, may be the source
    // The painter's masks, Grey16 planes of iMaskWidth x iMaskHeight (null
    // when absent), by family, and the RGB16 image of each composite mask.
    int32_t iMaskWidth = 0;
    int32_t iMaskHeight = 0;
    uint16_t *pSTD_Mask[15] = {};
    uint16_t *pCF_Mask[8] = {};
    uint16_t *pCZ_Mask[8] = {};
    uint16_t *pCOM_Mask[8] = {};
    uint16_t *pCOM_Image[8] = {};
    uint16_t *pTXT_Mask[16] = {};
};

// The colour module's calculation record: the image, then the layers by
// number 0..9 in the order of the colour window's list (inactive layers hold
// zeros). A plain record of fixed layout; the colour window keeps its own
// copy with one further int, its calculation mode.
constexpr int MP_CM_MAX_LAYERS = 10;
struct SColorModuleCalcParams
{
    int32_t iWidth = 0;
    int32_t iHeight = 0;
    const uint16_t *pSource = nullptr; // RGB16, read by the first active layer
    uint16_t *pDestination = nullptr;  // RGB16, written by every layer; may be the source
    int32_t iActive[MP_CM_MAX_LAYERS] = {};
    float fSrcHueMin[MP_CM_MAX_LAYERS] = {}; // hue window 0..1; min > max wraps through red
    float fSrcHueMax[MP_CM_MAX_LAYERS] = {};
    float fSrcSatMin[MP_CM_MAX_LAYERS] = {};
    float fSrcSatMax[MP_CM_MAX_LAYERS] = {};
    float fSrcVal[MP_CM_MAX_LAYERS] = {};      // value threshold
    float fSrcSoftness[MP_CM_MAX_LAYERS] = {}; // 0..1
    int32_t iInverted[MP_CM_MAX_LAYERS] = {};
    float fDstHue[MP_CM_MAX_LAYERS] = {}; // where the centre of the hue window goes
    float fDstSat[MP_CM_MAX_LAYERS] = {};
    float fDstVal[MP_CM_MAX_LAYERS] = {};
    float fDstSatContrast[MP_CM_MAX_LAYERS] = {}; // 0..1, 0.5 neutral
    float fDstValContrast[MP_CM_MAX_LAYERS] = {}; // 0..1, 0.5 neutral
};
static_assert(offsetof(SColorModuleCalcParams, pSource) == 8);
static_assert(offsetof(SColorModuleCalcParams, iActive) == 24);
static_assert(offsetof(SColorModuleCalcParams, iInverted) == 24 + 7 * 40);
static_assert(offsetof(SColorModuleCalcParams, fDstValContrast) == 24 + 12 * 40);
static_assert(sizeof(SColorModuleCalcParams) == 24 + 13 * 40);

// The stencil painter's used stencils: patch k is copied from the circle
// around (x1, y1) to (x2, y2) with radius `radius` (all 0..1 of the image).
constexpr int MP_MAX_STENCILS = 500;
struct MP_StencilList
{
    int32_t count = 0;
    float x1[MP_MAX_STENCILS] = {};
    float y1[MP_MAX_STENCILS] = {};
    float x2[MP_MAX_STENCILS] = {};
    float y2[MP_MAX_STENCILS] = {};
    float radius[MP_MAX_STENCILS] = {};
};

// The three entries; a null entry is one that is not built yet.
using MP_CalcSPEffectsEntry = int (*)(SSePa_CalcParams *params, int effects);
using MP_CalcCMEffectsEntry = int (*)(SColorModuleCalcParams *params);
using MP_StencilCopyListEntry = int (*)(int count, const float *x1, const float *y1, const float *radius,
                                        const float *x2, const float *y2, int width, int height,
                                        const uint16_t *source, uint16_t *destination);
struct SMaskEngineEntries
{
    MP_CalcSPEffectsEntry calcSPEffects = nullptr;
    MP_CalcCMEffectsEntry calcCMEffects = nullptr;
    MP_StencilCopyListEntry stencilCopyList = nullptr;
};
// Replaces all three entries (tests put fakes in and take them out again).
void MP_SetMaskEngineEntries(const SMaskEngineEntries &entries);
SMaskEngineEntries MP_GetMaskEngineEntries();

// Runs the selective painter's effects onto the record's destination.
int MP_UI_CalcSPEffects(SSePa_CalcParams *params, int effects);
// Runs the colour module's layers on the record's image.
int MP_UI_CalcCMEffects(SColorModuleCalcParams *params);
// Copies one soft-edged circular patch per stencil whose values all lie in 0..1.
int MP_StencilCopyList(int count, const float *x1, const float *y1, const float *radius, const float *x2,
                       const float *y2, int width, int height, const uint16_t *source, uint16_t *destination);
