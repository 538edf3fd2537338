// The batch window's side of a run: the start decision, the snapshot the
// run's thread works from, the stop button, and the clean-up at the end,
// which also completes a way out the user took during the run.
#include "docks/batch/HDRBatchWindow.h"

#include "docks/batch/BatchRunPlan.h"
#include "docks/batch/HDRBatchExposureWidget.h"
#include "docks/batch/HDRBatchProcessThread.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "gui/toolkit/BatchDocks.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressThread.h"
#include "gui/toolkit/ProgressWindow.h"
#include "gui/toolkit/PushButtons.h"
#include "model/RAWDevelopmentWindowStandIn.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>

#include <algorithm>
#include <utility>

namespace
{
constexpr int kRunBatchStep = 11;

// An absolute path of an existing folder.
bool UsableTarget(const QString &folder)
{
    return !folder.isEmpty() && !QDir::isRelativePath(folder) && QFileInfo(folder).isDir();
}
} // namespace

void HDRBatchWindow::startClicked()
{
    if (runInProgress())
        return;
    // 1. Boxes count only while a source folder is set.
    const auto boxes = m_strSourcePath.isEmpty()
                           ? 0
                           : std::count_if(m_SeriesBoxes.begin(), m_SeriesBoxes.end(),
                                           [](const HDRBatchExposureWidget *box) { return box != nullptr; });
    if (boxes == 0)
    {
        selectSource();
        if (m_strSourcePath.isEmpty())
            return;
    }
    // 2.
    if (!UsableTarget(m_pTargetPathLineEdit->text()))
    {
        selectTarget();
        if (!UsableTarget(m_pTargetPathLineEdit->text()))
            return;
    }
    // 3. One step with the end of loading and of the previews pass.
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    if (m_bLoading || !m_bPreviewsDone)
    {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    StartBatchProcessing();
}

void HDRBatchWindow::StartBatchProcessing()
{
    if (runInProgress())
        return;
    // 1.
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    // 2. Frozen: the loading and merging inside report only through the
    // run's own step.
    ProgressRegisterStep(kRunBatchStep, true);
    ProgressMessageText(kRunBatchStep, tr("Progress Stapelverarbeitung starten"), 1);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    // 3.
    m_pRunPlan = MakeRunPlan();
    SetRunControlsEnabled(false);
    // 4.
    if (HDRProgressWindow *window = m_pProgressThread->window())
        connect(window->showCancelButton(true), &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    // 5.
    m_pProcessThread = new HDRBatchProcessThread(this, m_pRunPlan);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure, Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    m_pProcessThread->start(QThread::InheritPriority);
}

std::shared_ptr<const BatchRunPlan> HDRBatchWindow::MakeRunPlan()
{
    auto plan = std::make_shared<BatchRunPlan>();
    // Every list entry keeps its index: the run names boxes by it.
    for (HDRBatchExposureWidget *box : m_SeriesBoxes)
    {
        SBatchRunBox entry;
        if (box)
        {
            // From here on a box is described by its file list only.
            box->RebuildFileList();
            box->DeleteSeries();
            entry.bTicked = box->isCheckable() && box->isChecked();
            entry.strTitle = box->title();
            entry.files = box->GetFileList();
        }
        plan->boxes.push_back(std::move(entry));
    }
    plan->strTargetFolder = QDir::cleanPath(m_pTargetPathLineEdit->text());
    plan->strExtension = m_pFormatComboBox->currentData().toString();
    plan->bHDR32 = hdr32Mode();
    if (g_pHDROperatorDock)
        plan->merge = g_pHDROperatorDock->mergeSettings();
    IBatchDocks &docks = MainWindowServices::Get().batchDocks();
    const SPresetTile tile = docks.presetTileAt(g_iBatchPresetTile.load());
    if (tile.stack)
        plan->stack = *tile.stack;
    plan->postProcessing.engine = SPostProcessingEngineValues::FromEngine();
    docks.FillPostProcessingSettings(plan->postProcessing);
    plan->raw = ProgramRAWLoadSettingsWindow().Snapshot();
    return plan;
}

void HDRBatchWindow::SetRunControlsEnabled(bool enabled)
{
    for (QWidget *control : {static_cast<QWidget *>(m_pSourceGroupBox), static_cast<QWidget *>(m_pTargetGroupBox),
                             static_cast<QWidget *>(m_pFilterGroupBox), static_cast<QWidget *>(m_pProcessingGroupBox),
                             static_cast<QWidget *>(m_pDefaultButton), static_cast<QWidget *>(m_pStartButton),
                             m_pSeriesContent})
        control->setEnabled(enabled);
    if (enabled)
        return;
    // No menu and no enlarged picture of a box the run is developing.
    HideBatchHoverLabel();
    for (HDRBatchExposureWidget *box : m_SeriesBoxes)
        if (box)
            box->m_bEditable = false;
}

void HDRBatchWindow::progressCancelRequested()
{
    if (!m_bCancelRequested.exchange(true))
        ProgressMessageText(kRunBatchStep, tr("Wird abgebrochen"), 1);
}

bool HDRBatchWindow::PutOffLeave(int result)
{
    if (!runInProgress())
        return false;
    // The run's thread is developing a box: leaving now would free the
    // boxes and reset the engine under it.
    progressCancelRequested();
    if (m_iLeaveAfterRun < 0)
        m_iLeaveAfterRun = result;
    return true;
}

void HDRBatchWindow::batchProcessFinished()
{
    if (!m_pProcessThread)
        return;
    const QString summary = RunSummary(*m_pProcessThread, m_pRunPlan ? m_pRunPlan->strTargetFolder : QString());
    ReleaseRun();
    SetRunControlsEnabled(true);
    defaultClicked();
    // The reset empties both folder fields; without this line the window
    // would not say that the run ended or where its files went. The next
    // folder choice replaces it.
    m_pStatusLabel->setText(summary);
    // A way out taken during the run is completed now.
    const int leave = std::exchange(m_iLeaveAfterRun, -1);
    if (leave == QDialog::Rejected)
        reject();
    else if (leave >= 0)
        done(leave);
}

QString HDRBatchWindow::RunSummary(const HDRBatchProcessThread &run, const QString &targetFolder)
{
    QString text = run.Stopped() ? tr("Stapelverarbeitung abgebrochen.") : tr("Stapelverarbeitung beendet.");
    text += QLatin1Char(' ') + tr("Gespeicherte Bilder: %1").arg(run.WrittenCount());
    if (run.FailedCount() > 0)
        text += QLatin1String(", ") + tr("fehlgeschlagen: %1").arg(run.FailedCount());
    text += QLatin1String(". ") + tr("Zielordner: %1").arg(QDir::toNativeSeparators(targetFolder));
    return text;
}

void HDRBatchWindow::AbandonRun()
{
    if (!m_pProcessThread)
        return;
    m_bCancelRequested = true;
    disconnect(m_pProcessThread, nullptr, this, nullptr);
    // The run's thread may be waiting for the GUI thread (the merge asks it
    // for the weight preset): serve it until the thread has ended.
    while (!m_pProcessThread->wait(10))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ReleaseRun();
}

void HDRBatchWindow::ReleaseRun()
{
    m_pProcessThread->Join();
    // Closing the scope may wait for the user to read an error; the run
    // counts as in progress until it is closed.
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    m_pRunPlan.reset();
}
