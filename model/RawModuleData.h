// The RAW adjustment module's settings as the RAW development receives them:
// the protection fields, 101 adjustment values and two switches, 106 four-byte
// values in a fixed order (the module hands the record over as one block).
// A default record is neutral: every step of the development is off.
#pragma once

#include <cstddef>
#include <cstdint>

struct SRawModuleData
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

static_assert(sizeof(SRawModuleData) == 106 * 4, "the RAW module hands over 106 four-byte values");
static_assert(offsetof(SRawModuleData, fGeometry) == 79 * 4);
static_assert(offsetof(SRawModuleData, iPanoramaMode) == 105 * 4);
