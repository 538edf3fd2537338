// The show/hide actions of the optional docks, the frame colour's text and
// full screen.
#include "mainwindow/HDRMainWindow.h"

#include "app/statistic/HDRStatistic.h"
#include "mainwindow/LayoutHooks.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>

namespace
{
// The actions that full screen disables and its end enables again.
QAction *HDRMainWindow::*const kFullscreenActions[] = {
    &HDRMainWindow::postProcessingAct,    &HDRMainWindow::showInfoAct,
    &HDRMainWindow::showExifAct,          &HDRMainWindow::showHistogramAct,
    &HDRMainWindow::showHistogramMenuAct, &HDRMainWindow::restoreDefaultWindowStateAct,
};
} // namespace

void HDRMainWindow::showInfoClicked()
{
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// Only the check mark: the dock follows at the next showInfoClicked or
// ShowInfoDock.
void HDRMainWindow::showInfoClickedExternal(bool show) { showInfoAct->setChecked(show); }

void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }

void HDRMainWindow::ShowInfoDock(bool checked)
{
    {
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(checked);
    }
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::exifDockClosed() { showExifAct->setChecked(false); }

// The tool-bar and menu actions mirror each other; whichever was used sets
// the other and the dock.
void HDRMainWindow::showHistogramClicked()
{
    QAction *used = qobject_cast<QAction *>(sender());
    QAction *other = used == showHistogramAct ? showHistogramMenuAct
                     : used == showHistogramMenuAct ? showHistogramAct
                                                    : nullptr;
    if (other)
    {
        other->setChecked(used->isChecked());
        m_pHistogramDock->setVisible(used->isChecked());
    }
    if (m_pHistogramDock->isVisible())
        CountUsage("m_iHistogramViewed", 1);
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::OnCompareWindowAct()
{
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pCompareDock->isVisible())
        CountUsage("m_iCompareWindowViewed", 1);
}

void HDRMainWindow::OnCompareWindowClosed() { compareWindowAct->setChecked(false); }

void HDRMainWindow::OnTimelineWindowAct() { m_pTimelineDock->setVisible(timelineWindowAct->isChecked()); }

void HDRMainWindow::OnTimelineWindowClosed() { timelineWindowAct->setChecked(false); }

void HDRMainWindow::frameColorClicked(bool ambient)
{
    frameColorAct->setText(ambient ? QCoreApplication::translate("HDRMainWindow", "Rahmenfarbe: Ambient")
                                   : QCoreApplication::translate("HDRMainWindow", "Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::FullscreenWidgets(QWidget *widgets[kFullscreenWidgetCount]) const
{
    QWidget *const all[kFullscreenWidgetCount] = {
        m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
        m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    toolBar,
        m_pCompareDock,        m_pTimelineDock};
    std::copy(all, all + kFullscreenWidgetCount, widgets);
}

void HDRMainWindow::SetFullscreenActionsEnabled(bool enabled)
{
    for (QAction *HDRMainWindow::*member : kFullscreenActions)
        (this->*member)->setEnabled(enabled);
}

// The start panel and the image tool bar keep their state either way.
void HDRMainWindow::showFullscreenClicked()
{
    QWidget *widgets[kFullscreenWidgetCount];
    FullscreenWidgets(widgets);
    ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);

    if (showFullscreenAct->isChecked())
    {
        m_FullscreenGeometry = geometry();
        m_bFullscreenWasMaximized = isMaximized();
        m_bFullscreenWasFit = view.IsFitToScreenChecked();
        showFullScreen();
        if (!view.IsFitToScreenChecked())
            view.ToggleFitToScreen();
        for (int i = 0; i < kFullscreenWidgetCount; ++i)
        {
            // The widget's own state: a dock behind another tab counts as
            // shown, as it is again afterwards.
            m_abFullscreenVisible[i] = !widgets[i]->isHidden();
            widgets[i]->hide();
        }
        SetFullscreenActionsEnabled(false);
        return;
    }

    setGeometry(m_FullscreenGeometry);
    if (m_bFullscreenWasMaximized)
        showMaximized();
    else
        showNormal();
    // The zoom the user had: a picture fitted before stays fitted.
    if (m_bFullscreenWasFit)
        view.FitToScreenAndCheck();
    else
        view.ClickActualSize();
    for (int i = 0; i < kFullscreenWidgetCount; ++i)
        widgets[i]->setVisible(m_abFullscreenVisible[i]);
    SetFullscreenActionsEnabled(true);
}
