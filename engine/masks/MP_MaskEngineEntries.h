// The selective painter's effects, the colour module's layers, the stencil
// copies and the stencil source search as their callers reach them. Engine
// start registers their engines (MP_RegisterEngineStartHooks); until then, and
// while a test has taken them out, each entry answers MP_NODRIVER and leaves
// the image untouched, and the flags that switch their
// stages on (MP_UI_Set...Active) stay 0.
#pragma once

#include <cstddef>
#include <cstdint>

// The selective painter's calculation record, a structure of arrays filled
// by the painter before every calculation (pointers null, flags and values 0
// and texture indices -1 where it writes nothing). A mask counts for an
// effect only when its pointer is set, its active flag is exactly 1 and its
// intensity is above 0. The pipeline's copy replaces the position, the size
// and the images by its own.
constexpr int MP_SP_STD_SLOTS = 15;
constexpr int MP_SP_CF_LAYERS = 8;
constexpr int MP_SP_CZ_LAYERS = 8;
constexpr int MP_SP_COM_SLOTS = 8;
constexpr int MP_SP_TXT_SLOTS = 16;
struct SSePa_CalcParams
{
    int32_t iPositionX = -1; // brush centre in mask pixels; -1: the whole image
    int32_t iPositionY = -1;
    float fBrushSize = 0.0f; // the recomputed square reaches trunc(size * 707) mask pixels
    int32_t iWidth = 0;
    int32_t iHeight = 0;
    const uint16_t *pSeriesImage = nullptr; // RGB16, the image before post-processing
    const uint16_t *pSource = nullptr;      // RGB16
    uint16_t *pDestination = nullptr;       // RGB16, may be the source
    // Every mask (Grey16) and composite image (RGB16) is iMaskWidth x iMaskHeight.
    int32_t iMaskWidth = 0;
    int32_t iMaskHeight = 0;
    // Standard family: the slot decides the effect.
    uint16_t *pSTD_Mask[MP_SP_STD_SLOTS] = {};
    int32_t iSTD_Active[MP_SP_STD_SLOTS] = {};
    float fSTD_Intensity[MP_SP_STD_SLOTS] = {}; // 0..1
    int32_t iSTD_SmartMode[MP_SP_STD_SLOTS] = {};
    // Colour filter family.
    uint16_t *pCF_Mask[MP_SP_CF_LAYERS] = {};
    int32_t iCF_Active[MP_SP_CF_LAYERS] = {};
    float fCF_Intensity[MP_SP_CF_LAYERS] = {};
    // Colorize family.
    uint16_t *pCZ_Mask[MP_SP_CZ_LAYERS] = {};
    int32_t iCZ_Active[MP_SP_CZ_LAYERS] = {};
    float fCZ_Intensity[MP_SP_CZ_LAYERS] = {};
    int32_t iCZ_LayerFX[MP_SP_CZ_LAYERS] = {};
    float fCZ_Red[MP_SP_CZ_LAYERS] = {}; // destination colour 0..1
    float fCZ_Green[MP_SP_CZ_LAYERS] = {};
    float fCZ_Blue[MP_SP_CZ_LAYERS] = {};
    float fCZ_Luminance[MP_SP_CZ_LAYERS] = {};
    float fCZ_Brightness[MP_SP_CZ_LAYERS] = {};
    float fCZ_Contrast[MP_SP_CZ_LAYERS] = {};
    // Composite family.
    uint16_t *pCOM_Mask[MP_SP_COM_SLOTS] = {};
    uint16_t *pCOM_Image[MP_SP_COM_SLOTS] = {};
    int32_t iCOM_Active[MP_SP_COM_SLOTS] = {};
    float fCOM_Intensity[MP_SP_COM_SLOTS] = {};
    float fCOM_Zoom[MP_SP_COM_SLOTS] = {};    // 0.5..1.5
    float fCOM_ScrollH[MP_SP_COM_SLOTS] = {}; // -1..1
    float fCOM_ScrollV[MP_SP_COM_SLOTS] = {};
    int32_t iCOM_Tiling[MP_SP_COM_SLOTS] = {};
    float fCOM_Luminance[MP_SP_COM_SLOTS] = {}; // 0.1..1.9
    float fCOM_Contrast[MP_SP_COM_SLOTS] = {};
    float fCOM_Saturation[MP_SP_COM_SLOTS] = {};
    float fCOM_Temperature[MP_SP_COM_SLOTS] = {};
    int32_t iCOM_AutoAspect[MP_SP_COM_SLOTS] = {};
    float fCOM_Aspect[MP_SP_COM_SLOTS] = {}; // 0.1..1.9
    int32_t iCOM_OriginalWidth[MP_SP_COM_SLOTS] = {};
    int32_t iCOM_OriginalHeight[MP_SP_COM_SLOTS] = {};
    int32_t iCOM_LayerFX[MP_SP_COM_SLOTS] = {};
    // Texture family.
    uint16_t *pTXT_Mask[MP_SP_TXT_SLOTS] = {};
    int32_t iTXT_Active[MP_SP_TXT_SLOTS] = {};
    float fTXT_Intensity[MP_SP_TXT_SLOTS] = {};
    int32_t iTXT_TextureIdx[MP_SP_TXT_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t iTXT_Quality[MP_SP_TXT_SLOTS] = {}; // 0..4
    float fTXT_Unused[MP_SP_TXT_SLOTS] = {};    // cleared by the painter, read by no effect
    float fTXT_Scale[MP_SP_TXT_SLOTS] = {};     // 1..20
    float fTXT_ScaleH[MP_SP_TXT_SLOTS] = {};    // -1..1, as the seven below
    float fTXT_ScaleV[MP_SP_TXT_SLOTS] = {};
    float fTXT_PerspectiveH[MP_SP_TXT_SLOTS] = {};
    float fTXT_PerspectiveV[MP_SP_TXT_SLOTS] = {};
    float fTXT_OffsetH[MP_SP_TXT_SLOTS] = {};
    float fTXT_OffsetV[MP_SP_TXT_SLOTS] = {};
    float fTXT_Luminance[MP_SP_TXT_SLOTS] = {}; // 0..2
    float fTXT_Contrast[MP_SP_TXT_SLOTS] = {};  // -1..1
    float fTXT_GammaR[MP_SP_TXT_SLOTS] = {};    // 0..1
    float fTXT_GammaG[MP_SP_TXT_SLOTS] = {};
    float fTXT_GammaB[MP_SP_TXT_SLOTS] = {};
    float fTXT_ColorSource[MP_SP_TXT_SLOTS] = {};    // 0..1
    float fTXT_Specularity[MP_SP_TXT_SLOTS] = {};    // 1..256
    float fTXT_ImageStructure[MP_SP_TXT_SLOTS] = {}; // 0..2
    float fTXT_DistortH[MP_SP_TXT_SLOTS] = {};       // -1..1
    float fTXT_DistortV[MP_SP_TXT_SLOTS] = {};
    int32_t iTXT_LayerFX[MP_SP_TXT_SLOTS] = {};
};
static_assert(offsetof(SSePa_CalcParams, fBrushSize) == 8);
static_assert(offsetof(SSePa_CalcParams, pSeriesImage) == 24);
static_assert(offsetof(SSePa_CalcParams, pSTD_Mask) == 56);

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

// The four entries; a null entry is one no room has registered.
using MP_CalcSPEffectsEntry = int (*)(SSePa_CalcParams *params, int effects);
using MP_CalcCMEffectsEntry = int (*)(SColorModuleCalcParams *params);
using MP_StencilCopyListEntry = int (*)(int count, const float *x1, const float *y1, const float *radius,
                                        const float *x2, const float *y2, int width, int height, uint16_t *target,
                                        const uint16_t *source);
using MP_StencilFindBestMatchEntry = int (*)(float scale, int count, int index, const float *x, const float *y,
                                             const float *radius, int width, int height, const uint16_t *image,
                                             float *sourceX, float *sourceY);
struct SMaskEngineEntries
{
    MP_CalcSPEffectsEntry calcSPEffects = nullptr;
    MP_CalcCMEffectsEntry calcCMEffects = nullptr;
    MP_StencilCopyListEntry stencilCopyList = nullptr;
    MP_StencilFindBestMatchEntry stencilFindBestMatch = nullptr;
};
// Replaces all four entries (tests put fakes in and take them out again).
void MP_SetMaskEngineEntries(const SMaskEngineEntries &entries);
SMaskEngineEntries MP_GetMaskEngineEntries();

// Runs the selective painter's effects onto the record's destination.
int MP_UI_CalcSPEffects(SSePa_CalcParams *params, int effects);
// Runs the colour module's layers on the record's image.
int MP_UI_CalcCMEffects(SColorModuleCalcParams *params);
// Copies one soft-edged circular patch per stencil whose values all lie in
// 0..1, from `source` (around x2, y2) onto `target` (around x1, y1); the two
// may be one image, then later stencils see the earlier ones' result.
int MP_StencilCopyList(int count, const float *x1, const float *y1, const float *radius, const float *x2,
                       const float *y2, int width, int height, uint16_t *target, const uint16_t *source);
// Searches `image` for the best source of stencil `index` of the list (target
// x, y and radius relative 0..1) and writes its relative position, -1 and -1
// when there is none. MP_ZEROPOINTER for a missing array or output.
int MP_StencilFindBestMatch(float scale, int count, int index, const float *x, const float *y, const float *radius,
                            int width, int height, const uint16_t *image, float *sourceX, float *sourceY);
