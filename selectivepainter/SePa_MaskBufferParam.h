// The parameter record of one mask buffer: besides whether the mask holds
// content, whether it takes part in the effects, its strength and the blend
// mode its effect is laid over the picture with. Saved in the mask's own
// group "Mask_<Family>_<nn>".
#pragma once

#include "selectivepainter/SePa_Params.h"

struct SSePa_MaskBufferParam : SSePa_BufferParam
{
    bool bActive = false;
    float fIntensityRel = 1.0f; // relative to the range 0..1, default 1
    int32_t iLayerFX = 0;       // index into the mask panel's blend modes

    void Reset() override;
    void SaveData(QSettings &settings) const override;
    // Files of major version 1 kept the three mask keys of Standard,
    // Composite and Texture masks in the slot's Type group; they are read
    // there, and the caller's group is open again afterwards.
    void LoadData(QSettings &settings, const int *majorVersion) override;
};
