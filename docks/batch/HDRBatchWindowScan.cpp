// The batch window's folder scan: the slots that start it over, listing the
// folder, the load threads in waves, taking their results on the GUI thread
// and the series boxes made from them.
#include "docks/batch/HDRBatchWindow.h"

#include "docks/batch/BatchFileList.h"
#include "docks/batch/HDRBatchExposureWidget.h"
#include "docks/batch/HDRBatchLoadThread.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "model/ExposureBatch.h"
#include "model/ExposureSeries.h"
#include "model/RAWDevelopmentWindowStandIn.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
// Threads per wave in the single-image mode (the mode box's value 1).
constexpr int kSingleImageMode = 1;
constexpr int kSingleImageWave = 32;
// From this many files on the list area is made compact (and no previews
// are computed).
constexpr int kCompactFileCount = 250;
// Share of the progress bar that loading fills; the previews pass fills
// the rest.
constexpr double kScanLoadShare = 0.8;
// The box is this much narrower than the window (scroll bar and margins).
constexpr int kBoxWidthMargin = 110;
// While the list is this short its content is resized at every box, so the
// first boxes show at once.
constexpr int kAdjustedBoxes = 10;

void PrintList(const char *lead, const QStringList &paths)
{
    std::printf("%s%d\n", lead, (int)paths.size());
    for (const QString &path : paths)
        std::printf("    %s\n", qPrintable(path));
}
} // namespace

void HDRBatchWindow::pathChanged(const QString & /*path*/)
{
    // Only the source folder decides; an edit of the target field lands
    // here too.
    const QString source = m_pSourcePathLineEdit->text();
    if (QDir::isRelativePath(source) || !QFileInfo(source).isDir())
    {
        StopLoading();
        StopPreviews();
        m_strSourcePath.clear();
        ClearSeries();
        m_pStatusLabel->setText(FolderPrompt());
        return;
    }
    if (source == m_strSourcePath)
        return;
    m_strSourcePath = source;
    ScanSourceFolder();
}

void HDRBatchWindow::filterTextChanged()
{
    const QString text = m_pFilterTextLineEdit->text();
    if (text == m_strFilterText)
        return;
    m_strFilterText = text;
    reloadClicked();
}

void HDRBatchWindow::recursiveClicked() { reloadClicked(); }

void HDRBatchWindow::extensionSelected(int /*index*/) { reloadClicked(); }

void HDRBatchWindow::matchModeSelected(int /*index*/) { reloadClicked(); }

void HDRBatchWindow::reloadClicked()
{
    StopLoading();
    StopPreviews();
    ClearSeries();
    ScanSourceFolder();
}

void HDRBatchWindow::ScanSourceFolder()
{
    // 1. Every load of this scan uses the RAW settings of now.
    StopLoading();
    m_ScanSettings = ProgramRAWLoadSettingsWindow().Snapshot();
    // 2. The listing of a large folder takes a moment: show why.
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    if (isVisible())
        repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // 3.
    const bool debug = MP_UI_GetDebugLevel() != 0;
    if (debug)
        std::printf("LoadPath: %s\n", qPrintable(m_strSourcePath));
    // 4.
    const QStringList listed = ListBatchFolder(m_strSourcePath, m_pRecursiveCheckBox->isChecked());
    // 5.
    if (debug)
        PrintList("Batchfiles before Extension Filter: ", listed);
    // 6. and 7.
    const QStringList kept =
        FilterBatchFiles(listed, m_pExtensionComboBox->currentData().toInt(), m_pFilterTextLineEdit->text());
    // 8.
    if (debug)
        PrintList("Batchfiles after Extension Filter: ", kept);
    // 9.
    if (kept.isEmpty())
    {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    // 10.
    if (kept.size() >= kCompactFileCount)
    {
        AdjustSeriesAreaHeight(true);
        if (isVisible())
            repaint();
    }
    // 11.
    m_LoadThreads.reserve(size_t(kept.size()));
    for (const QString &path : kept)
    {
        auto *thread = new HDRBatchLoadThread(path, m_ScanSettings);
        const quint64 serial = thread->m_iSerial;
        connect(
            thread, &QThread::finished, this, [this, serial]() { loadThreadFinished(serial); },
            Qt::QueuedConnection);
        m_LoadThreads.push_back(thread);
    }
    // 12.
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    // 13.
    m_bLoading = StartLoadThreads();
    if (m_bLoading)
    {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

bool HDRBatchWindow::StartLoadThreads()
{
    QMutexLocker lock(&m_Mutex);
    const int mode = m_pMatchModeComboBox->currentData().toInt();
    int limit = mode == kSingleImageMode ? kSingleImageWave : mode;
    if (limit == 0)
        limit = std::max(1, MP_UI_GetThreadCount());
    int started = 0;
    for (HDRBatchLoadThread *thread : m_LoadThreads)
    {
        if (started >= limit)
            break;
        if (thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_iRunningLoads += started;
    return started > 0;
}

void HDRBatchWindow::loadThreadFinished(quint64 serial)
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bLoading)
        return;
    // 1.
    const auto found = std::find_if(m_LoadThreads.begin(), m_LoadThreads.end(),
                                    [serial](const HDRBatchLoadThread *t) { return t->m_iSerial == serial; });
    if (found != m_LoadThreads.end())
    {
        HDRBatchLoadThread *thread = *found;
        // finished() leaves the thread just before it ends; its writes are
        // the window's only after the join.
        thread->Join();
        // 1.1
        auto *exposure = new CExposureBatch();
        exposure->SetRAWLoadSettings(m_ScanSettings);
        if (exposure->SetSource(thread->m_strFilePath, thread->m_pBitmap) &&
            exposure->Prepare(thread->m_pBitmap, thread->m_fExposureValue))
            AddSeriesBox(exposure, serial);
        else
            delete exposure;
        // 1.2
        for (HDRBatchExposureWidget *box : m_SeriesBoxes)
            if (box->m_pSeries)
                box->m_pSeries->FreeFullSizeImage();
        // 1.3
        if (thread->m_pBitmap)
            FreeImage_Unload(thread->m_pBitmap);
        thread->m_pBitmap = nullptr;
        // 1.4
        ++m_iFinishedLoads;
        m_pProgressBar->setValue(
            int(m_pProgressBar->maximum() * kScanLoadShare * m_iFinishedLoads / double(m_LoadThreads.size())));
        --m_iRunningLoads;
    }
    // 2.
    if (m_iRunningLoads > 0 || StartLoadThreads())
        return;
    for (HDRBatchExposureWidget *box : m_SeriesBoxes)
        box->RefreshExposureLabels(true);
    m_pProgressBar->setValue(int(m_pProgressBar->maximum() * kScanLoadShare));
    m_bLoading = false;
    // Boxes kept from an earlier scan are connected already.
    for (HDRBatchExposureWidget *box : m_SeriesBoxes)
    {
        connect(box, &HDRBatchExposureWidget::openSeriesAsProject, this,
                &HDRBatchWindow::contextMenuOpenSeriesAsProject, Qt::UniqueConnection);
        connect(box, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries,
                Qt::UniqueConnection);
        box->m_bEditable = true;
    }
    CalculatePreviews(-1, -1, true);
}

HDRBatchExposureWidget *HDRBatchWindow::AddSeriesBox(CExposureBatch *exposure, quint64 order)
{
    // 1. and 2. Loads finish in any order; the box goes where its file
    // stands in the sorted list, so the window shows the files in order from
    // the top and the run takes them in that order.
    auto *box = new HDRBatchExposureWidget(m_bBrowserMode != 0, m_pSeriesContent);
    box->m_iListOrder = order;
    const auto place = std::find_if(m_SeriesBoxes.begin(), m_SeriesBoxes.end(), [order](const HDRBatchExposureWidget *b) {
        return b && b->m_iListOrder > order;
    });
    const auto index = qsizetype(place - m_SeriesBoxes.begin());
    m_pSeriesLayout->insertWidget(int(index), box);
    box->setFixedWidth(width() - kBoxWidthMargin);
    m_SeriesBoxes.insert(index, box);
    // 3. A new box's series is empty, so it always takes the image.
    if (!box->AddExposure(exposure))
        delete exposure;
    // 4.
    const QString resolution = tr("Auflösung: %1 x %2 Pixel<br/>")
                                   .arg(box->m_pSeries ? box->m_pSeries->m_iWidth : 0u)
                                   .arg(box->m_pSeries ? box->m_pSeries->m_iHeight : 0u);
    box->setToolTip(QStringLiteral("<H4><p>") + resolution + box->toolTip() + QStringLiteral("</p></H4><p></p>"));
    // 5.
    {
        const QSignalBlocker blocker(m_pSeriesGroupBox);
        m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QStringLiteral(": %1").arg(m_SeriesBoxes.size()));
    }
    // 6.
    if (m_SeriesBoxes.size() <= kAdjustedBoxes)
        m_pSeriesContent->adjustSize();
    // 7.
    HideBatchHoverLabel();
    return box;
}

void HDRBatchWindow::StopLoading()
{
    // 1. Every thread goes, also after loading ended (then all have
    // finished): the list is the threads' only owner.
    {
        QMutexLocker lock(&m_Mutex);
        for (HDRBatchLoadThread *thread : m_LoadThreads)
        {
            // No further end reaches the window; an end already queued
            // carries a serial that is gone from the list.
            disconnect(thread, nullptr, this, nullptr);
            // A running load is waited for, never terminated; an unstarted
            // one returns at once.
            thread->Join();
            delete thread; // unloads a bitmap nobody took
        }
    }
    // 2.
    m_LoadThreads.clear();
    m_iFinishedLoads = 0;
    m_iRunningLoads = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::ClearSeries()
{
    // 1.
    m_bCancelRequested = false;
    // 2. The box takes its series with it.
    for (qsizetype i = m_SeriesBoxes.size() - 1; i >= 0; --i)
    {
        HDRBatchExposureWidget *box = m_SeriesBoxes[i];
        m_pSeriesLayout->removeWidget(box);
        delete box;
    }
    // 3.
    m_SeriesBoxes.clear();
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle);
    // 4.
    HideBatchHoverLabel();
}
