// Reading the series' part of a project back: its sizes and its first
// exposure from the keys, that exposure's pixel data from the data files on
// a worker thread, then fresh previews and the synthetic exposures. The
// sizes come from a file and are checked before anything is allocated.
#include "model/ExposureSeries.h"

#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "model/AlignmentThread.h"
#include "model/Exposure.h"
#include "model/SeriesProjectSizes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr int kProjectLoadStep = 10;
constexpr int kLoadPoolTasks = 64;
// A series holds one loaded exposure; the others are derived from it.
constexpr int kStoredExposures = 1;
// The most pixels a loaded image may have (the load path scales down to it).
constexpr uint64_t kLoadPixelCap = 715827881;

QString Translate(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }

QString DataFilePath(const QString &dataPath, const char *pattern, int index)
{
    return dataPath + QDir::separator() + QString::asprintf(pattern, index);
}

void LogLoadThreadEstimate(int width, int height, int buffers)
{
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("Using up to %d threads at 32BIT\r\n", MP_EstimateMaxThreadBuffers(width, height, buffers));
}

// A number from the file; NaN and infinities (a damaged or hand-made file)
// read as 0, like a missing key, so that no merge weight becomes NaN.
float FiniteValue(const QSettings &settings, const QString &key)
{
    const float value = settings.value(key).toFloat();
    return std::isfinite(value) ? value : 0.0f;
}

void ReadExposureKeys(const QSettings &settings, CExposure &exposure, int index)
{
    const QString group = QString::asprintf("Exposure%04i/", index);
    exposure.m_strFileName = settings.value(group + "FileName").toString();
    exposure.m_strFilePath = settings.value(group + "FilePath").toString();
    exposure.m_bActive = settings.value(group + "Active").toBool();
    exposure.m_bMaster = settings.value(group + "Master").toBool();
    exposure.m_bDark = settings.value(group + "Dark").toBool();
    exposure.m_bFlat = settings.value(group + "Flat").toBool();
    exposure.m_bSynthetic = settings.value(group + "Synthetic").toBool();
    exposure.m_fGlobalWeight = FiniteValue(settings, group + "GlobalWeight");
    exposure.m_fExposureValue = FiniteValue(settings, group + "ExposureValue");
    exposure.m_fAvgLuminance = FiniteValue(settings, group + "AvgLuminance");
}
} // namespace

bool ProjectSeriesSizesValid(int width, int height, int previewWidth, int previewHeight)
{
    if (width <= 0 || height <= 0 || previewWidth <= 0 || previewHeight <= 0)
        return false;
    if (previewWidth > width || previewHeight > height)
        return false;
    return uint64_t(width) * uint64_t(height) <= kLoadPixelCap;
}

void CExposureSeries::LoadProject(QSettings *settings, const QString &dataPath)
{
    // 1.
    ProgressMessageText(kProjectLoadStep, Translate(QT_TRANSLATE_NOOP("CExposureSeries", "Lade Projektdatei.")), 0);
    if (!settings)
        return;
    // 2. Sizes from the file are taken only when they are sound; an
    // exposure is never allocated with others.
    const int n = settings->value("ExposureSeries/Size").toInt();
    const int width = settings->value("ExposureSeries/Width").toInt();
    const int height = settings->value("ExposureSeries/Height").toInt();
    const int previewWidth = settings->value("ExposureSeries/WidthPrev").toInt();
    const int previewHeight = settings->value("ExposureSeries/HeightPrev").toInt();
    const bool sizesValid = ProjectSeriesSizesValid(width, height, previewWidth, previewHeight);
    if (sizesValid) {
        m_iWidth = (unsigned)width;
        m_iHeight = (unsigned)height;
        m_iPreviewWidth = (unsigned)previewWidth;
        m_iPreviewHeight = (unsigned)previewHeight;
    }
    // The engine limits the scale to 0..1 (NaN to 0).
    MP_UI_SetPreviewScale(settings->value("ExposureSeries/ScalingFactor").toFloat());
    // 3.
    double start = MP_TimerTicks();
    std::printf("_____________________________________________________________\r\n");
    std::printf("Load Project\r\n");
    MP_UI_FreeScratchBuffer();
    // 4.
    const int stored = std::min(std::max(n, 0), kStoredExposures);
    auto fail = [this] {
        for (CExposure *e : m_vExposures)
            delete e;
        m_vExposures.clear();
        m_pMaster = nullptr;
        ProgressMessageText(kProjectLoadStep, Translate(QT_TRANSLATE_NOOP("CExposureSeries", "Projekt could not be loaded")), 2);
    };
    if (stored > 0 && !sizesValid) {
        fail();
        return;
    }
    for (int i = 0; i < stored; ++i) {
        auto *exposure = new CExposure();
        Equip(*exposure);
        m_vExposures.push_back(exposure);
        ReadExposureKeys(*settings, *exposure, i);
        exposure->m_iWidth = m_iWidth;
        exposure->m_iHeight = m_iHeight;
        exposure->m_iPreviewWidth = m_iPreviewWidth;
        exposure->m_iPreviewHeight = m_iPreviewHeight;
        if (!exposure->Allocate()) {
            fail();
            return;
        }
        // A data file that is missing or short leaves black, not the
        // memory's old content.
        std::memset(exposure->m_pImage, 0, (size_t)ExposurePixelCount(m_iWidth, m_iHeight) * 3 * sizeof(uint16_t));
        if (exposure->m_bMaster)
            m_pMaster = exposure;
    }
    // 5.
    {
        LogLoadThreadEstimate((int)m_iWidth, (int)m_iHeight, 14);
        CAlignmentThreadPool pool;
        pool.Init(kLoadPoolTasks);
        for (int i = 0; i < stored; ++i) {
            CAlignmentThread *task = pool.AddThread(kTaskReadExposureFiles);
            task->m_pExposure = m_vExposures[(size_t)i];
            task->m_strPath = DataFilePath(dataPath, "CMap%04i.dat", i);
            task->m_strPath2 = DataFilePath(dataPath, "MWMap%04i.dat", i);
            task->m_iIndex = i;
            ProgressSendMessage(kProjectLoadStep,
                                Translate(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenbild wird dekomprimiert")) +
                                    QStringLiteral(" ... %1/%2").arg(i + 1).arg(n),
                                0, float(i + 1) * 0.8f / float(n));
        }
        // 6.
        ProgressMessageText(kProjectLoadStep, Translate(QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld")), 1);
        pool.RunAll();
    }
    // 7.
    ProgressSendMessage(kProjectLoadStep, Translate(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Previewbilder")), 0, 0.8f);
    std::printf("%11.4f ms time for Load\r\n", MP_TimerElapsedMs(start));
    // 8.
    start = MP_TimerTicks();
    {
        LogLoadThreadEstimate((int)m_iWidth, (int)m_iHeight, 1);
        CAlignmentThreadPool pool;
        pool.Init(kLoadPoolTasks);
        for (size_t i = 0; i < m_vExposures.size(); ++i) {
            CAlignmentThread *task = pool.AddThread(kTaskRebuildPreviews);
            task->m_pExposure = m_vExposures[i];
            task->m_iIndex = (int)i;
        }
        pool.RunAll();
    }
    // 9.
    ProgressSendMessage(kProjectLoadStep, Translate(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge synthetische Bilder")), 0, 0.92f);
    CreateSyntheticExposures();
    // 10.
    ProgressSendMessage(kProjectLoadStep, Translate(QT_TRANSLATE_NOOP("CExposureSeries", "Projekt geladen")), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\r\n", MP_TimerElapsedMs(start));
}
