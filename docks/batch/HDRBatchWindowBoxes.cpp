// The batch window's slots for its series boxes: opening one as a project,
// removing one and disabling one by its index.
#include "docks/batch/HDRBatchWindow.h"

#include "docks/batch/HDRBatchExposureWidget.h"

#include <QGroupBox>
#include <QTimer>

#include <algorithm>

namespace
{
// The window closes a moment after the menu or double-click that asked for
// it, once that event's handling has returned.
constexpr int kCloseDelayMs = 5;
} // namespace

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    auto *box = qobject_cast<HDRBatchExposureWidget *>(sender());
    if (box && std::find(m_SeriesBoxes.begin(), m_SeriesBoxes.end(), box) != m_SeriesBoxes.end())
    {
        box->RebuildFileList();
        m_SeriesToOpen = box->GetFileList();
    }
    QTimer::singleShot(kCloseDelayMs, this, &QWidget::close);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    auto *box = qobject_cast<HDRBatchExposureWidget *>(sender());
    const auto found = std::find(m_SeriesBoxes.begin(), m_SeriesBoxes.end(), box);
    if (box && found != m_SeriesBoxes.end())
        disableBatchExposure(quint32(found - m_SeriesBoxes.begin()));
}

void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    // A request for a box that is no longer listed (the list was cleared
    // since) is dropped.
    if (qsizetype(index) >= m_SeriesBoxes.size() || !m_SeriesBoxes[qsizetype(index)])
        return;
    HDRBatchExposureWidget *box = m_SeriesBoxes[qsizetype(index)];
    // 1.
    HideBatchHoverLabel();
    // 2. The box keeps its place in the list.
    box->setChecked(false);
    box->hide();
    box->DeleteSeries();
    // 3. Hidden boxes still count.
    const auto listed = std::count_if(m_SeriesBoxes.begin(), m_SeriesBoxes.end(),
                                      [](const HDRBatchExposureWidget *b) { return b != nullptr; });
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QStringLiteral(": %1").arg(listed));
}
