// The RAW development of the whole series: each loaded exposure in turn, its
// preview scaled from the developed image, then the selective masks and the
// synthetic exposures made again from the developed master.
#include "model/RAWSeriesDevelopment.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/image/MP_Resize.h"
#include "gui/toolkit/ProgressService.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/RAWGeometry.h"
#include "model/RawModuleData.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace
{
// The progress step of the RAW development.
constexpr int kSeriesProgressStep = 22;
// The share of the progress the images take when the selective masks follow.
constexpr float kImageShareWithMasks = 0.7f;

// Holds no state and only forwards, so one instance can serve every series.
class CProgramDeveloper : public IRAWSeriesDeveloper
{
public:
    void DevelopImage(CExposureSeries &series, const SRawModuleData &data, int width, int height, uint16_t *image,
                      int step, float start, float span, float total) override
    {
        // The same pointer is source and target: the developed picture replaces the loaded one.
        series.CalcRAWDevelopment(data, width, height, image, image, step, start, span, total);
    }
    void SetTitle(const QString &title) override { ProgressSetTitle(title); }
    void CalcMasks(CExposureSeries &series, const SRawModuleData &data) override
    {
        ApplyRAWGeometryToPainterMasks(series, data);
    }
};

// Used for both the count and the loop, so k reaches n at the last image. Synthetic exposures are
// left out because they are made again at the end from the developed ones.
bool Developed(const CExposure &exposure)
{
    return !exposure.m_bSynthetic && !exposure.m_bDark && !exposure.m_bFlat;
}
} // namespace

IRAWSeriesDeveloper &ProgramRAWSeriesDeveloper()
{
    static CProgramDeveloper developer;
    return developer;
}

void DevelopRAWSeries(CExposureSeries &series, const SRawModuleData *settings, IRAWSeriesDeveloper &developer)
{
    // Without settings nothing at all happens; the synthetic exposures are not made again either.
    if (!settings)
        return;
    // 1. The development gets its own copy: the module may change its record
    // while the series works.
    const SRawModuleData data = *settings;
    // 0.7 is also where the mask pass starts its own progress, so the two constants belong
    // together.
    const float a = IsRAWGeometryActive(series, data) ? kImageShareWithMasks : 1.0f;
    // 2.
    const int debugLevel = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(0);
    // At least 1, because n divides the progress below even when no exposure qualifies.
    const int n = std::max<int>(
        1, int(std::count_if(series.m_vExposures.begin(), series.m_vExposures.end(),
                             [](const CExposure *exposure) { return Developed(*exposure); })));
    MP_UI_ResetProgress();
    int k = 1;
    // 3.
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    for (CExposure *exposure : series.m_vExposures) {
        if (!Developed(*exposure))
            continue;
        const double started = MP_TimerTicks();
        // The arg calls bind to the literal alone, so a percent sign in the translated title is
        // left untouched.
        const QString counted = title + QStringLiteral(" %1/%2").arg(k).arg(n);
        developer.SetTitle(counted);
        // An exposure without an image is not developed but still takes its number and its share
        // of the progress.
        if (exposure->m_pImage) {
            const int w = (int)exposure->m_iWidth, h = (int)exposure->m_iHeight;
            const SRawModuleData fresh = data;
            // For the second of four images with a = 0.7, start and span are both 0.175 and total
            // is 2.8.
            developer.DevelopImage(series, fresh, w, h, exposure->m_pImage, kSeriesProgressStep, float(k - 1) * a / float(n),
                                   a / float(n), float(n) * a);
            // Must follow the development, since the preview is scaled from the whole developed
            // image. A missing or empty preview is skipped.
            if (exposure->m_pPreviewImage && ExposurePixelCount(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight))
                MP_MT_Resize((int)exposure->m_iPreviewWidth, (int)exposure->m_iPreviewHeight,
                             (int)exposure->m_iPreviewWidth, w, h, 0.0f, 0.0f, (float)w, (float)h, exposure->m_pImage,
                             exposure->m_pPreviewImage);
        }
        // Set again so that the title shows the count whatever the development left there.
        developer.SetTitle(counted);
        ProgressUpdate(kSeriesProgressStep, float(k) * a / float(n));
        std::printf("RAW-Adjust %d/%d: %f ms\r\n", k, n, MP_TimerElapsedMs(started));
        ++k;
    }
    // 4.
    const double masksStarted = MP_TimerTicks();
    // Called even when the geometry is inactive; the program's developer tests that itself and
    // then leaves the masks alone.
    developer.CalcMasks(series, SRawModuleData(data));
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", MP_TimerElapsedMs(masksStarted));
    std::fflush(stdout);
    // 5.
    series.CreateSyntheticExposures();
    // Restored only now, so the synthetic exposures are also made at level 0.
    MP_UI_SetDebugLevel(debugLevel);
}

// The leading :: is needed: inside the class the plain name finds this member and not the free
// function with three parameters.
void CExposureSeries::DevelopRAWSeries(const SRawModuleData *settings)
{
    ::DevelopRAWSeries(*this, settings, ProgramRAWSeriesDeveloper());
}
