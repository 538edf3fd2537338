/*
 * Keeps an image's crop settings and turns an aspect preset id into a proportion A : B. SetRatio
 * finds the id by its position in a constant table, or takes the image's own proportions for
 * eFREE_AB_FIXED, and SetValues clamps both numbers and records the id. SCropData holds one such
 * ratio beside its rectangle, scale and text settings; its reset puts these back to defaults but
 * keeps the image proportions.
 */
#include "model/imagefiles/CropData.h"

namespace
{
struct SAspectValues
{
    float fA;
    float fB;
};

// A : B of every preset in id order. Row 0 (free) passes -1, which the clamp
// stores as 1; row 1 stands for the image's own proportions and is never
// read; row 29 is a square on purpose (24 : 24, not 24 : 18).
constexpr SAspectValues kAspectValues[CAspectRatio::kCount] = {
    {-1.0f, -1.0f},
    {0.0f, 0.0f},
    {1.0f, 1.0f},
    {10.0f, 7.0f},
    {7.0f, 10.0f},
    {13.0f, 9.0f},
    {9.0f, 13.0f},
    {13.0f, 10.0f},
    {10.0f, 13.0f},
    {15.0f, 10.0f},
    {10.0f, 15.0f},
    {18.0f, 13.0f},
    {13.0f, 18.0f},
    {19.0f, 13.0f},
    {13.0f, 19.0f},
    {24.0f, 18.0f},
    {18.0f, 24.0f},
    {30.0f, 20.0f},
    {20.0f, 30.0f},
    {4.0f, 3.0f},
    {3.0f, 4.0f},
    {6.0f, 6.0f},
    {7.0f, 6.0f},
    {6.0f, 7.0f},
    {9.0f, 6.0f},
    {6.0f, 9.0f},
    {17.0f, 13.0f},
    {13.0f, 17.0f},
    {28.0f, 28.0f},
    {24.0f, 24.0f},
    {11.0f, 8.0f},
    {8.0f, 11.0f},
    {2.0f, 1.0f},
    {1.0f, 2.0f},
    {3.0f, 2.0f},
    {2.0f, 3.0f},
    {4.0f, 3.0f},
    {3.0f, 4.0f},
    {29.7f, 21.0f},
    {21.0f, 29.7f},
    {35.3f, 25.0f},
    {25.0f, 35.3f},
    {32.4f, 22.9f},
    {22.9f, 32.4f},
    {27.2f, 19.2f},
    {19.2f, 27.2f},
    {16.18f, 10.0f},
    {10.0f, 16.18f},
    {14.8f, 10.0f},
    {10.0f, 14.8f},
    {23.5f, 12.5f},
    {12.5f, 23.5f},
    {15.24f, 10.16f},
    {10.16f, 15.24f},
    {17.78f, 12.7f},
    {12.7f, 17.78f},
    {3.0f, 2.0f},
    {2.0f, 3.0f},
    {4.0f, 3.0f},
    {3.0f, 4.0f},
    {5.0f, 3.0f},
    {3.0f, 5.0f},
    {5.0f, 4.0f},
    {4.0f, 5.0f},
    {16.0f, 9.0f},
    {9.0f, 16.0f},
    {16.0f, 10.0f},
    {10.0f, 16.0f},
    {17.0f, 10.0f},
    {10.0f, 17.0f},
    {25.0f, 16.0f},
    {16.0f, 25.0f},
};
// SetRatio indexes the table with the id, so a new preset needs its row at the same position as
// its enum entry.
static_assert(CAspectRatio::eMONITOR_16x25 + 1 == CAspectRatio::kCount, "one row per preset id");

constexpr float kMinValue = 1.0f;
constexpr float kMaxValue = 999.99f;

// Each side is limited on its own: 0.5 becomes 1 and 1200 becomes 999.99.
float ClampValue(float v)
{
    return v < kMinValue ? kMinValue : (v > kMaxValue ? kMaxValue : v);
}
} // namespace

void CAspectRatio::SetValues(float a, float b, ERatios id)
{
    eRatio = id;
    fValueA = ClampValue(a);
    fValueB = ClampValue(b);
}

// Id 3 gives 10 : 7. An id outside 0..kCount-1 leaves both values at -1 and eRatio as it was, so
// -1 marks a refused id; an accepted one goes through the clamp, which turns -1 into 1.
void CAspectRatio::SetRatio(int32_t id)
{
    fValueA = -1.0f;
    fValueB = -1.0f;
    if (id < 0 || id >= kCount)
        return;
    // The table row of this id is 0 : 0 and would clamp to 1 : 1, so fImageA and fImageB stand in
    // and must be set beforehand.
    if (id == eFREE_AB_FIXED)
        SetValues(fImageA, fImageB, eFREE_AB_FIXED);
    else
        SetValues(kAspectValues[id].fA, kAspectValues[id].fB, static_cast<ERatios>(id));
}

SCropData::SCropData()
{
    // These come before SetDefaults, which reads them and carries them over its reset of `aspect`.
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
    // The fresh CAspectRatio below drops the chosen preset and its values, and would drop the
    // image proportions too without these copies.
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
