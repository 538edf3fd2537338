#include "model/imagefiles/CropData.h"

SCropData::SCropData()
{
    aspect.fImageA = 1.0f;
    aspect.fImageB = 1.0f;
    SetDefaults();
}

void SCropData::SetDefaults()
{
    bCrop = false;
    rectCrop = SClampedRectF();
    rectCrop.Set(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fHelplineRatio = -1.0f;
    bCenterMark = false;
    bCenterCrop = false;
    bHelplineFlipX = false;
    bHelplineFlipY = false;
    iHelplineType = 0;
    const float imageA = aspect.fImageA;
    const float imageB = aspect.fImageB;
    aspect = CAspectRatio();
    aspect.fImageA = imageA;
    aspect.fImageB = imageB;
    bTextBottom = true;
    bTextBackground = false;
    bScale = false;
    fScale = 1.0f;
    iScalePreset = -1;
    iSourceWidth = -1;
    iSourceHeight = -1;
    iTargetWidth = -1;
    iTargetHeight = -1;
    iUserWidth = -1;
    iUserHeight = -1;
    iTextSize = 1;
    strText.clear();
    strFont = QStringLiteral("Arial");
}
