// The colour module's layers applied to an RGB16 image: each active layer
// selects a colour range and moves it (hue rotated so that the centre of its
// hue window lands on the destination hue, saturation shifted and scaled,
// value shifted, contrast of the result), blended by the selection weight.
// Layers apply one after another, each to the output of the previous one.
#pragma once

struct SColorModuleCalcParams;

// What one layer does to a selected colour, derived from its record entries.
struct SColorModuleLayerShift
{
    float fHueShift = 0.0f;
    float fSatShift = 0.0f;
    float fValShift = 0.0f;
    float fSatContrast = 1.0f;
    float fValContrast = 1.0f;
};
SColorModuleLayerShift MP_CM_LayerShift(const SColorModuleCalcParams &params, int layer);

// One layer over the image, with the layer's selection already in
// MP_CMRGBTable. The first active layer reads the source and writes the
// destination (copying unselected pixels); later layers work in place on the
// destination.
void MP_CM_CalcCMLayer(const SColorModuleCalcParams &params, const SColorModuleLayerShift &shift, bool firstLayer);

// Every active layer of the record; with none, the source is copied into a
// separate destination. 0, or MP_ZEROPOINTER with nothing written when the
// record or an image is null, MP_NESTEDRUN with nothing written when the
// engine refused the call (started inside a progress report of the operation
// running on this thread). The entry MP_UI_CalcCMEffects reaches.
int MP_CM_CalcCMEffects(SColorModuleCalcParams *params);
