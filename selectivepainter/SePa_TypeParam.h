// The family-specific parameters of one mask slot ("Type_<Family>_<nn>"):
// the smart mode of a Standard mask, the image and its placement of a
// Composite mask, the texture and its mapping of a Texture mask, the target
// colour of a Colorize mask. Slider values are stored relative to their
// range (keys ending in "Rel"); the ranges below are the one table the
// record, the engine block and the mask panels all read.
#pragma once

#include "selectivepainter/SePa_Params.h"

#include <QColor>
#include <QString>

#include <cstdint>

// A slider parameter's absolute range and default, 32-bit as the engine
// takes them.
struct SSePa_Range
{
    float fMin;
    float fMax;
    float fDefault;
};

// (default - min) / (max - min) clamped to 0..1; 0 for an empty range.
float SePa_RelativeDefault(const SSePa_Range &range);
// min + rel x (max - min), clamped to the range.
float SePa_ToAbsolute(const SSePa_Range &range, float rel);

// A mask's intensity (SSePa_MaskBufferParam::fIntensityRel).
inline constexpr SSePa_Range kSePa_IntensityRange{0.0f, 1.0f, 1.0f};

struct SSePa_TypeParam;

// One relative slider field of the record: its key (= its name), the family
// it belongs to and its range.
struct SSePa_TypeRangeEntry
{
    const char *pKey;
    int32_t eFamily; // CSePa_MaskDescription::EType
    float SSePa_TypeParam::*pField;
    SSePa_Range range;
};

// The eight Composite fields, then the seventeen Texture fields, each in the
// order they are saved.
const SSePa_TypeRangeEntry *SePa_TypeRanges(int *count);
// The entry of `key`, null when there is none.
const SSePa_TypeRangeEntry *SePa_FindTypeRange(const char *key);

struct SSePa_TypeParam : SSePa_ParamBase
{
    SSePa_TypeParam() { Reset(); }
    SSePa_TypeParam(int32_t groupCode, int32_t index) : SSePa_ParamBase(groupCode, index) { Reset(); }

    // Standard
    bool bSTD_SmartMode = true;
    // Composite
    QString strCOM_ImagePath; // "TransferedImage" after a paste from the transfer window
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    int32_t iCOM_OriginalWidth = 0;
    int32_t iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_ContrastRel = 0.5f;
    float fCOM_SaturationRel = 0.5f;
    float fCOM_TemperaturRel = 0.35f;
    float fCOM_AspectRel = 0.5f;
    // Texture
    int32_t iTXT_TextureIdx = -1; // -1 = none
    int32_t iTXT_TextureQuality = 0; // 0..4
    float fTXT_ScaleRel = 0.0f;
    float fTXT_ScaleHRel = 0.5f;
    float fTXT_ScaleVRel = 0.5f;
    float fTXT_OffsetHRel = 0.5f;
    float fTXT_OffsetVRel = 0.5f;
    float fTXT_PerspectiveHRel = 0.5f;
    float fTXT_PerspectiveVRel = 0.5f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ContrastRel = 0.5f;
    float fTXT_GammaRRel = 0.5f;
    float fTXT_GammaGRel = 0.5f;
    float fTXT_GammaBRel = 0.5f;
    float fTXT_ImageStructureRel = 0.2f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.5f;
    float fTXT_ColorSourceRel = 0.5f;
    // Colorize (absolute values)
    QColor ColCOLORIZE_DstColor{128, 128, 128, 255};
    float fCOLORIZE_Luminance = 1.0f;
    float fCOLORIZE_Brightness = 0.5f;
    float fCOLORIZE_Contrast = 0.5f;

    // The settings a user edits back to their defaults; the composite image,
    // its original size, tiling, automatic aspect and the chosen texture stay.
    void Reset();
    // Reset, and the kept fields emptied too (no image, no texture).
    void Clear();
    // Opens the record's own group and writes its family's keys only.
    void SaveData(QSettings &settings) const;
    // Clear, then its family's keys from its group; a missing
    // "bSTD_SmartMode" reads false, a quality above 4 reads 4.
    void LoadData(QSettings &settings);
    // Whether any edited setting differs (the Defaults buttons ask it against
    // a reset record); the kept fields are not compared.
    bool IsDifferent(const SSePa_TypeParam &other) const;

private:
    int32_t Family() const;
};
