// The RAW adjustment module's settings as the RAW development receives them:
// the protection fields, 101 adjustment values and two switches, 106 four-byte
// values in a fixed order (the module hands the record over as one block).
// A default record is neutral: every step of the development is off.
#pragma once

#include <QString>

class QSettings;

#include <cstddef>
#include <cstdint>

// The value block: what the development reads positionally. It stays one
// standard-layout block so that it copies as one unit and the engine's slot
// order cannot drift.
struct SRawModuleValueBlock
{
    int32_t iMaskKind = 0;     // protection mask kind, <= 0 none
    int32_t iMaskShow = 0;     // 1: show the mask instead of developing
    float fMaskSoftness = 0.0f;
    float fColorTemperature = 0.34814814f;
    float fWhiteBalanceR = 0.5f;
    float fWhiteBalanceG = 0.5f;
    float fWhiteBalanceB = 0.5f;
    float fQuality = 0.0f; // noise and sharpening quality
    float fDenoiseLuminance = 0.0f;
    float fDenoiseColor = 0.0f;
    float fColorClouds = 0.0f;
    float fBanding = 0.0f;
    float fSmoothing = 0.0f;
    float fHotPixels = 0.0f;
    float fSharpen = 0.0f;
    float fColorBalanceCyanRed = 0.5f;
    float fColorBalanceMagentaGreen = 0.5f;
    float fColorBalanceYellowBlue = 0.5f;
    float fBWCorrection[8] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    float fExposure = 0.5f;
    float fExposureFine = 0.5f;
    float fBrilliance = 0.0f;
    float fBrightness = 0.5f;
    float fDynamicBrightness = 0.5f;
    float fContrast = 0.5f;
    float fShadows = 0.5f;
    float fHighlights = 0.5f;
    float fSoftContrast = 0.5f;
    float fShadowNormalise = 0.0f;
    float fHighlightNormalise = 0.0f;
    float fBlackPoint = 0.0f;
    float fWhitePoint = 1.0f;
    float fLocalContrast1 = 0.25f;
    float fLocalContrast1Low = 0.0f;
    float fLocalContrast1Mid = 0.0f;
    float fLocalContrast1High = 0.0f;
    float fLocalContrast2 = 0.25f;
    float fLocalContrast2Low = 0.0f;
    float fLocalContrast2Mid = 0.0f;
    float fLocalContrast2High = 0.0f;
    float fSoftDetail = 0.5f;
    float fChromaticZoomR = 0.5f;
    float fChromaticZoomG = 0.5f;
    float fChromaticZoomB = 0.5f;
    float fChromaticAberration = 0.0f;
    float fVibrance = 0.5f;
    float fColorIntensity = 0.5f;
    float fColorLightShadow[2] = {0.5f, 0.5f};
    float fPastel = 0.0f;
    float fBleachBypass = 0.0f;
    float fGammaR = 0.0f;
    float fGammaG = 0.0f;
    float fGammaB = 0.0f;
    float fHue = 0.5f;
    float fColorPalette[8] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    float fColorFilter[8] = {};
    float fVignette = 0.5f;
    float fGeometry[12] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    int32_t iDistortionAutofit = 0;
    float fReduceFog = 0.0f;
    float fHighlightRecovery = 0.0f;
    float fVeilingGlare = 0.0f;
    float fPolarizer = 0.0f;
    float fSepia = 0.0f;
    float fGrain = 0.0f;
    float fFractalGrain = 0.0f;
    float fGaussSmooth = 0.0f;
    float fAura = 0.0f;
    float fTiltGamma[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    int32_t iPanoramaMode = 0;
};

static_assert(sizeof(SRawModuleValueBlock) == 106 * 4, "the RAW module hands over 106 four-byte values");
static_assert(offsetof(SRawModuleValueBlock, fGeometry) == 79 * 4);
static_assert(offsetof(SRawModuleValueBlock, iPanoramaMode) == 105 * 4);

// The full record: the value block plus what a profile carries. The 101
// float values are normalised positions 0..1 of their controls' ranges; they
// are reached by number through the slot table (value slot s is four-byte
// field s + 3 of the block), which differs from the enumeration order.
struct SRawModuleData : SRawModuleValueBlock
{
    enum EValueFloat
    {
        eWHITEBALANCE_TEMPERATURE = 0,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV,
        eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_SOFTCONTRAST,
        eEXPOSE_BALANCE_SHADOWS,
        eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        eCOLOR_PASTELL,
        eCOLOR_BLEACHBYPASS,
        eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE,
        eCOLOR_HUE,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_VEILINGGLARE,
        eFX_POLFILTER,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_FRACTALGRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eCOLORFILTER_RED,
        eCOLORFILTER_ORANGE,
        eCOLORFILTER_YELLOW,
        eCOLORFILTER_YELLOGREEN,
        eCOLORFILTER_GREEN,
        eCOLORFILTER_CYAN,
        eCOLORFILTER_BLUE,
        eCOLORFILTER_PURPLE,
        eVALUE_FLOAT_COUNT // 101
    };

    enum EValueBool
    {
        eDISTORTION_AUTOFIT = 0,
        ePANORAMA_MODE,
        eVALUE_BOOL_COUNT
    };

    QString strName;      // profile name
    QString strHash;      // profile integrity value
    int32_t iType = 0;    // profile type
    int32_t iVersionMajor = 1;
    int32_t iVersionMinor = 0;

    // Values 0, switches off, soften 0.05, version 1.0, names empty. The
    // default record stays neutral instead, for the development's sake.
    void Reset();

    // Storage slot of a value, -1 for a number outside its enumeration.
    static int FloatSlot(int value);
    static int BoolSlot(int value);

    // Reads and writes clamp to [0, 1] (NaN reads as 0); a value without a
    // slot reads 0 / false and ignores writes.
    float GetFloat(int value) const;
    void SetFloat(int value, float number);
    bool GetBool(int value) const;
    void SetBool(int value, bool on);

    // True when each of the 101 values (as read) differs by less than
    // IsEqual's step and both switches agree; the protection fields, names,
    // type and versions are not compared.
    bool HasSameValues(const SRawModuleData &other) const;

    // The enumerator's identifier: the value's key in files and logs;
    // "___UNKNOWN___" for a number outside its enumeration.
    static QString FloatValueName(int value);
    static QString BoolValueName(int value);

    // The group "Param" of a settings file, keyed by value name. Only values
    // active in the RAW content registry are written (the others are logged
    // as skipped); reading takes a value that is not active, or a missing
    // key, from `fallback`. Floats come back clamped; each call changes only
    // its one value.
    void WriteToSettings(EValueFloat value, QSettings &settings) const;
    void WriteToSettings(EValueBool value, QSettings &settings) const;
    void ReadFromSettings(EValueFloat value, QSettings &settings, const SRawModuleData &fallback);
    void ReadFromSettings(EValueBool value, QSettings &settings, const SRawModuleData &fallback);
    static float ReadFloat(QSettings &settings, const QString &key, float fallback);

    // A profile file: the group "Header" (the versions, the name, the hash,
    // the type), a line naming the file, then the active values.
    void Store(QSettings &settings) const;
    // Reset, then the header (0 or empty where a key is missing) and the
    // values, those the file lacks from `fallback`.
    void Restore(QSettings &settings, const SRawModuleData &fallback);
    // Name and hash present, the expected type and hash, a major version of
    // at least 1; the first failure is logged.
    bool IsValid(const QString &expectedHash, int expectedType) const;
    static bool ReadBool(QSettings &settings, const QString &key, bool fallback);
};
