// The series' part of a project: its sizes and the state of its first
// exposure as keys, and that exposure's pixel data as data files in the
// project's data folder, written on a worker thread. Only exposure 0 is
// stored: the synthetic exposures are derived from it again after loading
// (ExposureSeriesLoadProject.cpp reads the section back).
#include "model/ExposureSeries.h"

#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "model/AlignmentThread.h"
#include "model/Exposure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <iostream>

namespace
{
constexpr int kSaveStep = 9;

// The lookup context is fixed here, so callers wrap their literals in QT_TRANSLATE_NOOP with the
// same "CExposureSeries": lupdate can't collect a text that reaches translate() as a variable.
// Under another context the lookup finds nothing and the German source text is shown.
QString TranslateProject(const char *text)
{
    return QCoreApplication::translate("CExposureSeries", text);
}

// The pattern goes to asprintf with one int, so it must hold exactly one integer conversion.
// "CMap%04i.dat" with index 0 gives CMap0000.dat inside dataPath.
QString SavedDataFilePath(const QString &dataPath, const char *pattern, int index)
{
    return dataPath + QDir::separator() + QString::asprintf(pattern, index);
}

void WriteExposureKeys(QSettings &settings, const CExposure &exposure, int index)
{
    // The trailing slash makes each exposure a QSettings group of its own: index 0 writes
    // "Exposure0000/FileName" and so on. Group and key names are the stored format, so a change
    // here must be matched where the section is read.
    const QString group = QString::asprintf("Exposure%04i/", index);
    settings.setValue(group + "FileName", exposure.GetFileName());
    settings.setValue(group + "FilePath", exposure.GetFilePath());
    settings.setValue(group + "Active", exposure.m_bActive);
    settings.setValue(group + "Master", exposure.m_bMaster);
    settings.setValue(group + "Dark", exposure.m_bDark);
    settings.setValue(group + "Flat", exposure.m_bFlat);
    settings.setValue(group + "Synthetic", exposure.m_bSynthetic);
    settings.setValue(group + "GlobalWeight", QVariant(exposure.m_fGlobalWeight));
    settings.setValue(group + "ExposureValue", QVariant(exposure.m_fExposureValue));
    settings.setValue(group + "AvgLuminance", QVariant(exposure.m_fAvgLuminance));
}
} // namespace

// Writes the keys first, then lets the pool write the pixel files and judges success by the tasks'
// results. Without settings it returns false before touching anything. An empty series still gets
// its size keys, loses its old data files and counts as saved.
bool CExposureSeries::SaveProject(QSettings *settings, const QString &dataPath)
{
    if (!settings)
        return false;
    // 1.
    ProgressMessageText(kSaveStep, TranslateProject(QT_TRANSLATE_NOOP("CExposureSeries", "Speichere Projektdatei.")), 0);
    // 2.
    const unsigned size = unsigned(m_vExposures.size());
    // Counts the whole series, synthetic exposures included, although only exposure 0 gets a key
    // group: a series of 5 stores Size 5 beside a lone Exposure0000.
    settings->setValue("ExposureSeries/Size", QVariant(size));
    settings->setValue("ExposureSeries/Width", QVariant(m_iWidth));
    settings->setValue("ExposureSeries/Height", QVariant(m_iHeight));
    settings->setValue("ExposureSeries/WidthPrev", QVariant(m_iPreviewWidth));
    settings->setValue("ExposureSeries/HeightPrev", QVariant(m_iPreviewHeight));
    settings->setValue("ExposureSeries/ScalingFactor", QVariant(MP_UI_GetPreviewScale()));
    // 3.
    const double start = MP_TimerTicks();
    std::cout << "_____________________________________________________________" << std::endl;
    std::cout << "Save Project" << std::endl;
    MP_UI_FreeScratchBuffer();
    // 4.
    const int threads = MP_EstimateMaxThreadBuffers((int)m_iWidth, (int)m_iHeight, 14);
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "Using up to " << threads << " threads at 32BIT" << std::endl;
    CAlignmentThreadPool pool;
    pool.Init(threads);
    // 5. Stale first chunks go first, so a failed write leaves no old image
    // under these names.
    const QString imagePath = SavedDataFilePath(dataPath, "CMap%04i.dat", 0);
    const QString weightPath = SavedDataFilePath(dataPath, "MWMap%04i.dat", 0);
    // On a first save there is nothing to remove; remove() then just returns false, which is
    // ignored.
    QFile::remove(imagePath);
    QFile::remove(weightPath);
    // 6.
    if (!m_vExposures.empty()) {
        CExposure *first = m_vExposures.front();
        WriteExposureKeys(*settings, *first, 0);
        CAlignmentThread *thread = pool.AddThread(kTaskWriteExposureFiles);
        thread->m_pExposure = first;
        thread->m_strPath = imagePath;
        thread->m_strPath2 = weightPath;
        thread->m_iIndex = 0;
        // The division is guarded by the empty check above. With 4 exposures the text ends in
        // "1/4" and the progress value is 0.75 / 4 = 0.1875.
        ProgressSendMessage(kSaveStep,
                            TranslateProject(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenbild wird komprimiert")) +
                                QStringLiteral(" ... %1/%2").arg(1).arg(size),
                            0, 0.75f / float(size));
    }
    // 7.
    ProgressMessageText(kSaveStep, TranslateProject(QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld")), 1);
    // The task's exposure and paths must be set before this call, and its result is read only
    // afterwards.
    pool.RunAll();
    // 8.
    bool failed = false;
    // A result of 0 means success. Without tasks the loop has no pass and failed stays false.
    for (const CAlignmentThread *thread : pool.m_vecThreads) {
        if (thread->m_iResult == 0)
            continue;
        failed = true;
        ProgressMessageText(kSaveStep,
                            TranslateProject(QT_TRANSLATE_NOOP("CExposureSeries", "Dateifehler:")) + QStringLiteral(" ") +
                                TranslateProject(QT_TRANSLATE_NOOP("CExposureSeries", "Eine Datei konnte nicht geschrieben werden")),
                            2);
    }
    if (!failed)
        ProgressMessageText(kSaveStep, TranslateProject(QT_TRANSLATE_NOOP("CExposureSeries", "Projekt gespeichert")), 0);
    // 9.
    std::printf("%11.4f ms Save Project time\r\n", MP_TimerElapsedMs(start));
    pool.Clear();
    // Speaks for the data files only: after a failed write the keys set above remain in settings.
    return !failed;
}
