// Preparing the series before it is merged: the preparation driver, the
// exposure optimisation, the luminance weights of the merge and clearing
// the weight maps.
#include "model/ExposureSeries.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/view/MP_AdaptiveLuminance.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"
#include "model/AlignmentThread.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/Exposure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
constexpr int kOptimizeStep = 7;
// The series' worker pools run up to this many tasks at once.
constexpr int kPreparationPoolTasks = 64;
// Slider positions below this are raised: the alignment needs a minimum
// search radius and accuracy to find anything.
constexpr float kSliderFloor = 0.5f;
// Exposures closer together than this are spread before the optimisation.
constexpr float kNarrowRange = 0.1f;

bool PreparationDiagnostics() { return MP_UI_GetDebugLevel() != 0; }

void LogPreparationRule()
{
    if (PreparationDiagnostics())
        std::printf("_____________________________________________________________\r\n");
}

float RaiseLowPosition(float v) { return v < kSliderFloor ? 0.6f * v + 0.2f : v; }

QString PreparationText(const char *context, const char *text) { return QCoreApplication::translate(context, text); }
} // namespace

void CExposureSeries::RunImagePreparation(CExposure *only)
{
    const SRAWLoadSettings &s = m_RAWSettings;
    // 1.
    PublishOptionsLuminanceWeights();
    // 2.
    const bool anyAlignmentStep = s.m_pAlignmentDisplacementCheckBox || s.m_pAlignmentRotateCheckBox ||
                                  s.m_pAlignmentZoomCheckBox || s.m_pAlignmentDetailCheckBox ||
                                  s.m_pAlignmentMicroDetailsCheckBox;
    const bool aligned = s.m_pAlignmentGroupBox && anyAlignmentStep;
    if (aligned)
        CalcAlignment(2, s.m_pAlignmentDisplacementCheckBox, s.m_pAlignmentRotateCheckBox, s.m_pAlignmentZoomCheckBox,
                      s.m_pAlignmentDetailCheckBox, s.m_pAlignmentMicroDetailsCheckBox,
                      RaiseLowPosition(s.m_pAlignmentSearchRadiusSlider), RaiseLowPosition(s.m_pAlignmentAccuracySlider),
                      s.m_pAlignmentAutoCropCheckBox, s.m_pAlignmentReduceArtifactsComboBox,
                      s.m_pAlignmentAlignGeneticCheckBox, only);
    // 3.
    if (s.m_pOptimizeGroupBox && s.m_pOptimizeExposureCheckBox)
        OptimizeLatitude();
    // 4. Aligned or re-exposed loaded images: their copies are stale.
    if (aligned || s.m_pOptimizeGroupBox)
        CreateSyntheticExposures();
    // 5. A single added exposure has no ghosts of its own to find.
    if (s.m_pDeGhostGroupBox && !only)
        CalcDeGhosting(s.m_pDeGhostSlider, s.m_pDeGhostGradientSlider, s.m_pDeGhostGradientMinimumSlider, 0);
}

void CExposureSeries::OptimizeLatitude()
{
    // 1. The optimisation's own lines are not wanted in the log.
    MP_UI_SetDebugLevel(0);
    const double start = MP_TimerTicks();
    ProgressRegisterStep(kOptimizeStep, false);
    ProgressSetTitle(PreparationText("ProgressWindowTitle", "Belichtungsoptimierung"));
    ProgressSendMessage(kOptimizeStep, PreparationText("CExposureSeries", "Berechne Belichtungsreihen Optimierung"), 0,
                        0.0f);
    ProgressMessageText(kOptimizeStep, PreparationText("CExposureSeries", "Belichtungen werden ermittelt"), 0);
    // 2.
    const float exponent = MP_UI_GetOptimizeLatitudeExponent();
    LogPreparationRule();
    if (PreparationDiagnostics())
        std::printf("OptimizeLatitude (GammaCorrection)-> Exponent: %g\r\n", exponent);
    // 3. Measured on the previews; NaN marks an exposure that is not measured.
    const int pw = (int)m_iPreviewWidth, ph = (int)m_iPreviewHeight;
    const size_t listSize = m_vExposures.size();
    std::vector<float> luminance(listSize, std::nanf(""));
    float low = 1.0f, high = 0.0f;
    int measured = 0;
    for (size_t i = 0; i < listSize; ++i) {
        const CExposure *exposure = m_vExposures[i];
        if (!exposure->m_bSynthetic && exposure->m_pPreviewImage) {
            luminance[i] = MP_GetAverageLuminanceFull((float)pw, (float)ph, exposure->m_pPreviewImage);
            low = std::min(low, luminance[i]);
            high = std::max(high, luminance[i]);
            ++measured;
        }
        ProgressUpdate(kOptimizeStep, float(i + 1) * 0.1f / float(listSize));
    }
    if (PreparationDiagnostics())
        std::printf("Bilder:%d Min: %g Max:%g\r\n", measured, low, high);
    // 4. Nearly equal exposures get a range to spread over.
    if (high - low < kNarrowRange) {
        low = std::pow(low, 1.6666666f);
        high = std::pow(high, 0.6f);
        if (PreparationDiagnostics())
            std::printf("Belichtungsdistanz vergrößern Min: %g Max:%g\r\n", low, high);
    }
    // 5. A block of the call, held while the exposures are matched, only
    // proves that the memory is there.
    MP_WorkBlock reserve;
    if (measured >= 3 && reserve.acquire((size_t)std::max(pw, 0) * (size_t)std::max(ph, 0) * 6)) {
        if (PreparationDiagnostics())
            std::printf("Using up to %d threads at 32BIT\r\n", MP_EstimateMaxThreadBuffers(pw, ph, 7));
        CAlignmentThreadPool pool;
        pool.Init(kPreparationPoolTasks);
        int k = 0;
        for (size_t i = 0; i < listSize; ++i) {
            CExposure *exposure = m_vExposures[i];
            const float l = luminance[i];
            // NaN (not measured) fails both comparisons.
            if (l >= low && l <= high) {
                const float target = low + (high - low) * std::pow(float(k) / float(measured - 1), exponent);
                if (PreparationDiagnostics())
                    std::printf("%s: %6.4f dlum: %6.4f\r\n", qPrintable(exposure->GetFileName()), l, target);
                CAlignmentThread *task = pool.AddThread(kTaskMatchExposure);
                task->m_pExposure = exposure;
                task->m_iIndex = (int)i;
                task->m_iWidth = (int)m_iWidth;
                task->m_iHeight = (int)m_iHeight;
                task->m_iWidth2 = pw;
                task->m_iHeight2 = ph;
                task->m_pSource = exposure->m_pImage;
                task->m_pTarget = exposure->m_pImage;
                task->m_pSource2 = exposure->m_pPreviewImage;
                task->m_pTarget2 = exposure->m_pPreviewImage;
                task->m_fMatch1 = l;
                task->m_fMatch2 = target;
                ++k;
            }
            ProgressUpdate(kOptimizeStep, float(i + 1) * 0.7f / float(listSize) + 0.1f);
        }
        pool.RunAll();
        if (PreparationDiagnostics())
            for (size_t i = 0; i < listSize; ++i)
                if (!std::isnan(luminance[i]))
                    std::printf("%s: %6.4f\r\n", qPrintable(m_vExposures[i]->GetFileName()),
                                MP_GetAverageLuminanceFull((float)pw, (float)ph, m_vExposures[i]->m_pPreviewImage));
    }
    // 6.
    ProgressSendMessage(kOptimizeStep, PreparationText("CExposureSeries", "Belichtungsreihen Optimierung abgeschlossen"), 0,
                        1.0f);
    if (PreparationDiagnostics())
        std::printf("%6.2f ms OptimizeLatitude Full\r\n", MP_TimerElapsedMs(start));
    MP_UI_SetDebugLevel(1);
}

void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    const CExposure *master = nullptr;
    for (const CExposure *exposure : m_vExposures)
        if (exposure->m_bMaster)
            master = exposure;
    // A master whose full-size image was given back (preview mode) has
    // nothing to measure: the user's weights then.
    if (IOptions::Get().Bool("luminance/auto") && master && master->m_pImage) {
        const double start = MP_TimerTicks();
        MP_CalcAdaptiveLuminanceWeights(master->m_pImage, (int)master->m_iWidth, (int)master->m_iHeight, 1);
        if (PreparationDiagnostics())
            std::printf("%11.4f ms CreateLuminanceRGBFromMaster\r\n", MP_TimerElapsedMs(start));
        return;
    }
    PublishOptionsLuminanceWeights();
}

void CExposureSeries::ClearWeightMaps()
{
    for (CExposure *exposure : m_vExposures) {
        if (exposure->m_pWeightMap)
            std::memset(exposure->m_pWeightMap, 0,
                        (size_t)ExposurePixelCount(exposure->m_iWidth, exposure->m_iHeight) * sizeof(int16_t));
        if (exposure->m_pPreviewWeightMap)
            std::memset(exposure->m_pPreviewWeightMap, 0,
                        (size_t)ExposurePixelCount(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight) *
                            sizeof(int16_t));
    }
}
