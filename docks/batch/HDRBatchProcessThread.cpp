// The batch run's worker loop: for each box from the last to the first,
// develop it (or merge it to 32-bit floats), write it under a name that
// loses no earlier result, and report the progress with the time left.
#include "docks/batch/HDRBatchProcessThread.h"

#include "docks/batch/BatchResultWriters.h"
#include "docks/batch/BatchRunPlan.h"
#include "docks/batch/HDRBatchExposureWidget.h"
#include "docks/batch/HDRBatchWindow.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Timer.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <FreeImage.h>

#include <QFileInfo>

#include <algorithm>

namespace
{
// Every report of the run goes to this step code.
constexpr int kThreadBatchStep = 11;
// Results are written at the best JPEG quality.
constexpr int kResultQuality = 100;

// The file whose metadata the result gets: the series' master image.
QString MasterPath(const CExposureSeries &series, const SBatchRunBox &box)
{
    if (series.m_pMaster)
        return series.m_pMaster->GetFilePath();
    return box.files.empty() ? QString() : box.files.front().strFilePath;
}
} // namespace

HDRBatchProcessThread::HDRBatchProcessThread(HDRBatchWindow *window, std::shared_ptr<const BatchRunPlan> plan)
    : m_pWindow(window), m_pPlan(std::move(plan))
{
}

void HDRBatchProcessThread::RunTask()
{
    const BatchRunPlan &plan = *m_pPlan;
    IBatchResultWriters &writers = IBatchResultWriters::Get();
    // 1.
    const int count = int(plan.boxes.size());
    const int active =
        int(std::count_if(plan.boxes.begin(), plan.boxes.end(), [](const SBatchRunBox &b) { return b.bTicked; }));
    int done = 0;
    double totalMs = 0.0;
    MP_UI_SetAnimCount(0.0f);
    // Stored names of the 32-bit files written so far: a later box of the
    // same title must not replace them.
    QStringList written;
    // 2.
    for (int i = count - 1; i >= 0; --i)
    {
        // 2.1 A late read only delays the stop by one box.
        if (m_pWindow->m_bCancelRequested.load())
        {
            m_bStopped = true;
            break;
        }
        const SBatchRunBox &box = plan.boxes[size_t(i)];
        // 2.2
        if (box.bTicked)
        {
            IOptionsWindow::luminanceWeights();
            MP_AdvanceRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double start = MP_TimerTicks();
            std::unique_ptr<CExposureSeries> series;
            bool saved = false;
            if (!plan.bHDR32)
            {
                const uint16_t *pixels = HDRBatchExposureWidget::CreateResult(plan, box, series);
                if (pixels)
                {
                    const QString path =
                        NextFreeOutputName(plan.strTargetFolder, box.strTitle, plan.strExtension, false, written);
                    ProgressMessageText(kThreadBatchStep, tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(),
                                        0);
                    saved = writers.WriteResultImage(path, pixels, kResultQuality, int(series->m_iWidth),
                                                     int(series->m_iHeight), MasterPath(*series, box));
                }
            }
            else
            {
                FIBITMAP *bitmap = HDRBatchExposureWidget::CreateHDR32Result(plan, box, series);
                if (bitmap)
                {
                    const QString stored =
                        NextFreeOutputName(plan.strTargetFolder, box.strTitle, plan.strExtension, true, written);
                    const QString path = HDRWriterPath(stored, plan.strExtension);
                    ProgressMessageText(kThreadBatchStep, tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(),
                                        0);
                    saved = writers.WriteHDRImage(path, bitmap);
                    if (saved)
                        written << stored;
                    FreeImage_Unload(bitmap);
                }
                else
                {
                    ProgressMessageText(kThreadBatchStep, tr("Zu wenig Arbeitsspeicher"), 2);
                }
            }
            ++(saved ? m_iWritten : m_iFailed);
            // The full-size series goes at once: at most one exists.
            series.reset();
            const double elapsed = MP_TimerElapsedMs(start);
            ++done;
            totalMs += elapsed;
            ProgressMessageText(kThreadBatchStep, BatchProgressLine(done, active, totalMs), 1);
        }
        // 2.3
        emit removeBatchExposure(quint32(i));
        // 2.4
        ProgressMessage(kThreadBatchStep, 1.0f - float(i) / float(count));
    }
}
