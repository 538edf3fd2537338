// The load-time pre-processing of an exposure: conversion into RGB16, the RAW
// brightness matching and the RAW development settings' corrections in their
// fixed order, then the preview. Every kernel runs in place on the full-size
// image with a zero-filled record of its own.
#include "model/Exposure.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_Estimators.h"
#include "model/ColourSpaceMatrices.h"
#include "model/imagefiles/ConvertToRGB48.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <iostream>

namespace
{
constexpr int kReportStep = 2;
// Pre-pass flags: which corrections the combined pass carries.
constexpr int kFlagDarkAreas = 1;
constexpr int kFlagWhiteBalance = 2;
constexpr int kFlagDeNoise = 4;
constexpr int kFlagColourSpace = 8;
// Six (x, y) points of a flat curve: the denoisers work with equal strength
// at every brightness.
constexpr float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Luminance weights and kernel exponent as every kernel of the model gets them.
void commonHeader(MP_Params &params)
{
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
}

void standardHeader(MP_Params &params, const IExposure &exposure)
{
    commonHeader(params);
    params.loopstep = MP_UI_GetDetailMode();
    params.previewscalingfactor = MP_CalcPreviewScaling((int)exposure.m_iWidth, (int)exposure.m_iHeight,
                                                        (int)exposure.m_iPreviewWidth,
                                                        (int)exposure.m_iPreviewHeight);
}

// The full-size corrections run at full detail and full scale.
void prePassHeader(MP_Params &params)
{
    commonHeader(params);
    params.loopstep = 1;
    params.previewscalingfactor = 1.0f;
}

// The panorama setting 1 for the kernels that need their edges wrapped; the
// caller's setting comes back however the block is left.
class CPanoramaScope
{
public:
    CPanoramaScope() : m_iSaved(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(1); }
    ~CPanoramaScope() { MP_UI_SetPanoramaMode(m_iSaved); }
    CPanoramaScope(const CPanoramaScope &) = delete;
    CPanoramaScope &operator=(const CPanoramaScope &) = delete;

private:
    int m_iSaved;
};

// Processor only and quiet while the brightness is matched; both settings
// come back however the block is left.
class CMatchingScope
{
public:
    CMatchingScope() : m_iForceMode(MP_UI_GetCalcForceMode()), m_iDebugLevel(MP_UI_GetDebugLevel())
    {
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        MP_UI_SetDebugLevel(0);
    }
    ~CMatchingScope()
    {
        MP_UI_SetCalcForceMode(m_iForceMode);
        MP_UI_SetDebugLevel(m_iDebugLevel);
    }
    CMatchingScope(const CMatchingScope &) = delete;
    CMatchingScope &operator=(const CMatchingScope &) = delete;

private:
    int m_iForceMode;
    int m_iDebugLevel;
};

float sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}
} // namespace

float MirrorColourTemperature(float kelvin)
{
    // The window's scale runs the other way round from the factors'
    // temperature: 1000..16500 K is mirrored about 6484.7 K (d = 0.35385185).
    constexpr float kPivot = 0.35385185f;
    if (!(kelvin >= 1000.0f && kelvin < 16500.0f))
        return kelvin;
    const float d = (kelvin - 1000.0f) / 15500.0f;
    const float m = d < kPivot ? kPivot + (kPivot - d) / kPivot * 0.64614815f
                               : kPivot - (d - kPivot) / 0.64614815f * kPivot;
    return m * 15500.0f + 1000.0f;
}

void CExposure::BalanceShadowLight(float strength)
{
    MP_Params params{};
    standardHeader(params, *this);
    params.p[0][0] = strength;
    params.p[1][0] = strength;
    params.p[2][0] = 0.0f;
    params.p[2][1] = 100.0f;
    RunKernel("MP_calcPixelBalanceShadowLight", m_pImage, m_iWidth, m_iHeight, params);
}

void CExposure::MatchRawLuminance(float previewLuminance)
{
    // 1.
    const CMatchingScope scope;
    // 2. A negative preview luminance: no embedded preview (not a RAW file).
    if (m_RAWSettings.m_pRAWjpgprvlumCheckBox && previewLuminance >= 0.0f) {
        m_fExposureValue = 0.5f;
        const float average = MP_GetAverageLuminanceFull((float)m_iWidth, (float)m_iHeight, m_pImage);
        const float d = previewLuminance - average;
        const float g = std::clamp(std::pow(std::fabs(d), 0.175f) * sign(d) * 0.5f + 0.5f, 0.01f, 1.0f);
        ReExpose(g);
        // The matched image counts as the exposure as loaded.
        m_fExposureValue = 0.5f;
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", previewLuminance, average, m_fAvgLuminance, g);
        if (m_RAWSettings.m_pRAWNormalizeCheckBox)
            BalanceShadowLight(0.4f);
        if (m_RAWSettings.m_pRAWOptimizeCheckBox) {
            MP_Params params{};
            standardHeader(params, *this);
            params.p[0][0] = 0.0f;
            params.p[1][0] = 0.0f;
            params.p[1][1] = 100.0f;
            RunKernel("MP_calcPixelWeighedBW", m_pImage, m_iWidth, m_iHeight, params);
        }
    } else if (m_RAWSettings.m_pRAWNormalizeCheckBox) {
        // 3.
        BalanceShadowLight(0.25f);
    }
}

void CExposure::LuminanceDeNoise(int quality)
{
    // 1.
    MP_Params params{};
    prePassHeader(params);
    // 2. An estimate the engine refused (asked inside a progress report of
    // the operation running here) leaves the image undenoised, as the
    // refused kernel would.
    const std::optional<float> estimate = MP_EstimateDeNoise((int)m_iWidth, (int)m_iHeight, m_pImage, 2);
    if (!estimate)
        return;
    const float noise = *estimate;
    // 3. Dark images get a smaller exponent, which strengthens the denoising.
    float exponent = 0.1f;
    if (m_RAWSettings.m_pDenoiseDarkCheckBox) {
        const float luminance = MP_UI_GetAverageLuminance((float)m_iWidth, (float)m_iHeight, m_pImage);
        exponent = 0.12f - (1.0f - luminance) * 0.04f;
    }
    // 4.
    const float sigma =
        std::clamp(std::pow(m_RAWSettings.m_pDenoiseSlider, exponent) * std::pow(noise, 0.75f), 0.0f, 1.0f);
    params.p[0][0] = sigma;
    // 5.
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "DeNoiseLumHD -> sigma: " << noise << " -> " << sigma << std::endl;
    // 6.
    params.p[1][0] = quality == 2 ? 0.445f : 0.112f;
    std::memcpy(params.p[2], kFlatCurve, sizeof(kFlatCurve));
    params.p[3][0] = 0.0f;
    params.p[3][1] = 100.0f;
    // 7.
    RunKernel("MP_calcPixelDeNoiseLumHD", m_pImage, m_iWidth, m_iHeight, params);
}

bool CExposure::PreProcess(FIBITMAP *&bitmap, float previewLuminance)
{
    // 1.
    ReleaseImages();
    ReleaseLuminanceMaps();
    // A bitmap of another size would be written past the image.
    if (!bitmap || FreeImage_GetWidth(bitmap) != m_iWidth || FreeImage_GetHeight(bitmap) != m_iHeight) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    // 2.
    if (!Allocate()) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    // 3. A bitmap the conversion refuses leaves the image unwritten.
    const bool converted = ConvertToRGB48(bitmap, m_pImage, true);
    FreeImage_Unload(bitmap);
    bitmap = nullptr;
    if (!converted) {
        ReleaseImages();
        return false;
    }
    // 4.
    MatchRawLuminance(previewLuminance);
    const SRAWLoadSettings &raw = m_RAWSettings;
    const float slider = raw.m_pDenoiseSlider;
    // 5.
    if (raw.m_pDenoiseGroupBox && (raw.denoiseQuality == 1 || raw.denoiseQuality == 2))
        LuminanceDeNoise(raw.denoiseQuality);
    // 6.
    MP_Params prePass{};
    prePassHeader(prePass);
    // 7.
    if (raw.m_pDenoiseGroupBox && raw.m_pDenoiseHotPixelCheckBox) {
        Report(m_strFileName, kReportStep, QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"), 0);
        const CPanoramaScope panorama;
        MP_Params hotPixels = prePass;
        hotPixels.p[0][0] = 1.0f;
        std::memcpy(hotPixels.p[1], kFlatCurve, sizeof(kFlatCurve));
        hotPixels.p[2][0] = 0.0f;
        hotPixels.p[2][1] = 100.0f;
        RunKernel("MP_calcPixelDeNoiseMedian", m_pImage, m_iWidth, m_iHeight, hotPixels);
    }
    // 8.
    int flags = 0;
    prePass.p[1][0] = 0.0f;
    // 9.
    if (raw.m_pOptimizeGroupBox && raw.m_pOptimizeDarkGreyCheckBox) {
        Report(m_strFileName, kReportStep, QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"), 0);
        flags = kFlagDarkAreas;
        prePass.p[1][0] = 1.0f;
    }
    // 10.
    prePass.p[2][0] = prePass.p[2][1] = prePass.p[2][2] = 1.0f;
    // 11.
    if (raw.m_pWhiteBalanceGroupBox) {
        Report(m_strFileName, kReportStep, QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"), 0);
        flags += kFlagWhiteBalance;
        MP_TimerStart();
        const float kelvin = MirrorColourTemperature(raw.colorTemperature);
        MP_GetWhiteValue(kelvin, (float)m_iWidth, (float)m_iHeight, m_pImage, &prePass.p[2][0], &prePass.p[2][1],
                         &prePass.p[2][2]);
        std::printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\r\n", MP_TimerStop(), kelvin,
                    prePass.p[2][0], prePass.p[2][1], prePass.p[2][2]);
    }
    // 12.
    prePass.p[0][0] = -1.0f;
    // 13.
    if (raw.m_pDenoiseGroupBox && raw.denoiseQuality == 0) {
        Report(m_strFileName, kReportStep, QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"), 0);
        flags += kFlagDeNoise;
        prePass.p[0][0] = std::sqrt(slider);
        if (raw.m_pDenoiseDarkCheckBox) {
            const double start = MP_TimerTicks();
            const float luminance = MP_UI_GetAverageLuminance((float)m_iWidth, (float)m_iHeight, m_pImage);
            prePass.p[0][0] += (1.0f - prePass.p[0][0]) * (1.0f - luminance);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\r\n", MP_TimerElapsedMs(start),
                        luminance, prePass.p[0][0]);
        }
    }
    // 14. An index outside the list reads as sRGB, which converts nothing.
    std::memcpy(prePass.p[3], ColourSpaceMatrices[0], sizeof(ColourSpaceMatrices[0]));
    std::memcpy(prePass.p[4], XYZToSRGBMatrix, sizeof(XYZToSRGBMatrix));
    const int space = raw.m_pColorspaceComboBox;
    if (raw.m_pColorspaceGroupBox && space > 0 && space < kColourSpaceCount) {
        std::memcpy(prePass.p[3], ColourSpaceMatrices[space], sizeof(ColourSpaceMatrices[space]));
        flags += kFlagColourSpace;
    }
    // 15. A conversion alone takes the lighter kernel.
    if (flags == kFlagColourSpace) {
        RunKernel("MP_calcPixelColorSpaceConversion", m_pImage, m_iWidth, m_iHeight, prePass);
    } else if (flags > 0) {
        const CPanoramaScope panorama;
        RunKernel("MP_calcPixelCombinedPrePass", m_pImage, m_iWidth, m_iHeight, prePass);
    }
    // 16. The series aligns the full-size images and then rebuilds the previews.
    if (raw.m_pAlignmentGroupBox &&
        (raw.m_pAlignmentDisplacementCheckBox || raw.m_pAlignmentZoomCheckBox || raw.m_pAlignmentRotateCheckBox ||
         raw.m_pAlignmentDetailCheckBox || raw.m_pAlignmentMicroDetailsCheckBox))
        return true;
    // 17.
    MP_MT_Resize((int)m_iPreviewWidth, (int)m_iPreviewHeight, (int)m_iPreviewWidth, (int)m_iWidth, (int)m_iHeight,
                 0.0f, 0.0f, (float)m_iWidth, (float)m_iHeight, m_pImage, m_pPreviewImage);
    return true;
}
