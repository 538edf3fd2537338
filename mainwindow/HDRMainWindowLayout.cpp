// The arrangement of the main window: its docks and tool bars, the default
// layout, the start-screen state, the four display modes, the switch into
// edit mode and the content of the main tool bar.
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/project/IProject.h"
#include "app/shellwindows/HDRWelcomeWindow.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/LayoutHooks.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QToolBar>
#include <QWidgetAction>

#include <span>

namespace
{

// What each display mode shows of the four editing docks, which dock it
// raises and whose title it highlights; the post-processing action is
// checked exactly when the presets and post-processing docks are shown.
// Row 0 stands for every mode outside 1..4.
struct SDisplayMode
{
    bool exposure, hdrOperator, presets, postProcessing;
    QDockWidget *HDRMainWindow::*raised;
    QDockWidget *HDRMainWindow::*highlighted;
};

const SDisplayMode kDisplayModes[] = {
    {false, false, false, false, nullptr, nullptr},
    {true, true, false, false, nullptr, nullptr},
    {true, true, false, false, &HDRMainWindow::m_pHDROperatorDock, nullptr},
    {false, false, true, true, &HDRMainWindow::m_pPresetsDockWidget, &HDRMainWindow::m_pPresetsDockWidget},
    {false, false, true, true, &HDRMainWindow::m_pPostProcessingDockWidget, &HDRMainWindow::m_pPostProcessingDockWidget},
};

// The modes the four editing docks select when they become visible.
struct SDockMode
{
    QDockWidget *HDRMainWindow::*dock;
    int mode;
};

const SDockMode kDockModes[] = {
    {&HDRMainWindow::m_pExposureSeriesDock, 1},
    {&HDRMainWindow::m_pHDROperatorDock, 2},
    {&HDRMainWindow::m_pPresetsDockWidget, 3},
    {&HDRMainWindow::m_pPostProcessingDockWidget, 4},
};

// Main tool bar contents, in order.
enum class EBarItem
{
    eAction,
    eSeparator,
    eLogo,
    // The send-to-family action and its product box, only while a family
    // product is installed.
    eFamily
};

struct SBarItem
{
    EBarItem kind;
    QAction *HDRMainWindow::*action;
};

constexpr SBarItem kSeparator{EBarItem::eSeparator, nullptr};

const SBarItem kStartModeBar[] = {
    {EBarItem::eLogo, nullptr},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::exposureSeriesBrowseAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::historyShowAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::loadImageAct},
    {EBarItem::eAction, &HDRMainWindow::openProjectAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::batchProcessingAct},
};

const SBarItem kEditModeBar[] = {
    {EBarItem::eAction, &HDRMainWindow::newProjectAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::historyShowAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::saveProjectAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::rawModuleAct},
    {EBarItem::eAction, &HDRMainWindow::postProcessingAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::saveResultImageAct},
    {EBarItem::eAction, &HDRMainWindow::printResultImageAct},
    {EBarItem::eFamily, nullptr},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::sendResultImageToAct},
    {EBarItem::eAction, &HDRMainWindow::createExposureSeriesAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::setUndoAct},
    {EBarItem::eAction, &HDRMainWindow::timelineWindowAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::panoramaViewAct},
    {EBarItem::eAction, &HDRMainWindow::compareWindowAct},
    kSeparator,
    {EBarItem::eAction, &HDRMainWindow::showHistogramAct},
};

// Empties a tool bar and deletes the separators it made; the window's own
// actions and widget actions stay for the next filling.
void ClearToolBar(QToolBar *bar)
{
    const QList<QAction *> actions = bar->actions();
    bar->clear();
    for (QAction *action : actions)
    {
        if (action->parent() == bar)
            delete action;
    }
}

// A widget action that carries `widget` into tool bars; it owns the widget
// from here on (a tool bar's removal hides it and gives it back).
QWidgetAction *WidgetAction(QWidget *widget, QObject *parent)
{
    auto *action = new QWidgetAction(parent);
    action->setDefaultWidget(widget);
    return action;
}

void SetHighlighted(QDockWidget *dock, bool highlighted)
{
    if (auto *titled = qobject_cast<HDRDockWidget *>(dock))
        titled->setTitleHighlighted(highlighted);
}

// A dock's geometry is read before it is first shown: the widget's own.
void MoveTo(QWidget *widget, int x, int y)
{
    if (widget)
        widget->move(x, y);
}
} // namespace

void HDRMainWindow::CountUsage(const char *counter, int value)
{
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        statistic->Add(QString::fromLatin1(counter), value);
}

void HDRMainWindow::CreateLayoutObjects()
{
    for (QDockWidget *dock : {m_pExposureSeriesDock, m_pHDROperatorDock, m_pExifDock, m_pHistogramDock,
                              m_pPostProcessingDockWidget, m_pPresetsDockWidget, m_pInfoDockWidget,
                              m_pInfoDockWidgetStart, m_pCompareDock, m_pTimelineDock})
        dock->setVisible(dock == m_pInfoDockWidgetStart);
}

// Default layout, steps D1 to D16.
void HDRMainWindow::restoreDefaultWindowState()
{
    CountUsage("m_iWindowsResetted", 1);

    toolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    for (QDockWidget *dock : {m_pHDROperatorDock, m_pExposureSeriesDock, m_pPresetsDockWidget})
    {
        dock->setFloating(false);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
    m_pPostProcessingDockWidget->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);

    // D4, D5: the exif dock takes its minimum size.
    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    m_pExifDock->setFloating(true);
    m_pExifDock->setVisible(showExifAct->isChecked());
    // A dock never shown has no layout minimum applied yet: resizing to
    // (0, 0) alone would leave it 0 pixels high, and the histogram below it
    // would be placed over it.
    m_pExifDock->resize(0, 0);
    m_pExifDock->resize(m_pExifDock->size().expandedTo(m_pExifDock->minimumSizeHint()));
    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    m_pHistogramDock->setFloating(true);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());

    // D6, D7: the information dock waits for an image; the start panel
    // stands in for it until then.
    m_pInfoDockWidget->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->hide();
    ILayoutDock::Of(m_pInfoDockWidget).SetSizeConstraints(g_pCurrentExposureSeries != nullptr);
    m_pInfoDockWidgetStart->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    // D8, D9: toggled, so that the frame colour's handlers run.
    if (frameColorAct->isChecked())
        frameColorAct->toggle();
    ILayoutImageView::Of(m_pImagePreview).SetAdditionalFunctionsChecked(false);

    // D10, D11: 80 % of the screen, centred on its available part.
    const QRect screen = IDesktopScreen::Get().Geometry();
    resize(static_cast<int>(static_cast<float>(screen.width()) * 0.8f),
           static_cast<int>(static_cast<float>(screen.height()) * 0.8f));
    const QRect available = IDesktopScreen::Get().AvailableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
    move(frame.topLeft());

    // D12 to D15: the floating docks near the window's top corners.
    const QPoint p = pos();
    const int w = width();
    MoveTo(m_pExifDock, p.x() + w - m_pExifDock->width() - 40, p.y() + 120);
    MoveTo(m_pHistogramDock, p.x() + w - m_pHistogramDock->width() - 40, p.y() + m_pExifDock->height() + 170);

    addDockWidget(Qt::LeftDockWidgetArea, m_pCompareDock);
    m_pCompareDock->setFloating(true);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    MoveTo(m_pCompareDock, p.x() + 40, p.y() + 120);
    ILayoutDock::Of(m_pCompareDock).UpdateDockSize(true);

    m_pTimelineDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    MoveTo(m_pTimelineDock, p.x() + 40, p.y() + 120);
    ILayoutDock::Of(m_pTimelineDock).AdjustFloatingSize(true);

    // D16: information and timeline share the bottom area as tabs.
    tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->resetShowAlways();
}

void HDRMainWindow::ResetDockStates()
{
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    {
        const QSignalBlocker blocker(m_pHDROperatorDock);
        ILayoutDock::Of(m_pHDROperatorDock).resetParameters();
    }
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    m_pCurrentPostProcessing = nullptr;
    for (QWidget *widget : {static_cast<QWidget *>(m_pExifDock), static_cast<QWidget *>(m_pHistogramDock),
                            m_pImagePreview, static_cast<QWidget *>(toolBarImage),
                            static_cast<QWidget *>(m_pCompareDock), static_cast<QWidget *>(m_pTimelineDock)})
    {
        if (widget)
            widget->hide();
    }
}

void HDRMainWindow::ShowDocksForMode(int mode)
{
    QDockWidget *const docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                  m_pPostProcessingDockWidget};
    for (QDockWidget *dock : docks)
    {
        if (!dock)
            return;
    }
    const SDisplayMode &row = kDisplayModes[mode >= 1 && mode <= 4 ? mode : 0];

    // Blocked, so that showing a dock does not select a mode in turn.
    for (QDockWidget *dock : docks)
        dock->blockSignals(true);
    m_pExposureSeriesDock->setVisible(row.exposure);
    m_pHDROperatorDock->setVisible(row.hdrOperator);
    m_pPresetsDockWidget->setVisible(row.presets);
    m_pPostProcessingDockWidget->setVisible(row.postProcessing);
    for (QDockWidget *dock : {m_pPresetsDockWidget, m_pPostProcessingDockWidget})
        SetHighlighted(dock, row.highlighted && this->*row.highlighted == dock);
    if (row.raised)
        (this->*row.raised)->raise();
    postProcessingAct->setChecked(row.postProcessing);
    for (QDockWidget *dock : docks)
        dock->blockSignals(false);

    ILayoutDock::Of(m_pHDROperatorDock).setDynamicRange();
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    for (const SDockMode &row : kDockModes)
    {
        if (sender() && sender() == this->*row.dock)
        {
            ShowDocksForMode(row.mode);
            return;
        }
    }
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    if (!g_bProjectLoading && postProcessingAct->isChecked())
        ShowDocksForMode(3);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (!g_bProjectLoading && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        ShowDocksForMode(4);
}

void HDRMainWindow::SwitchToEditMode(bool fromProject, bool projectInPostProcessing)
{
    const bool merge = fromProject && !projectInPostProcessing;
    CExposureSeries *series = g_pCurrentExposureSeries;

    MP_UI_SetExposureEditMode(0);
    updateExposureDisplay(false, true, false);
    ILayoutDock::Of(m_pExifDock).SetExposure(series ? series->m_pMaster : nullptr);

    m_pExposureSeriesDock->setVisible(merge);
    m_pHDROperatorDock->setVisible(merge);
    m_pExifDock->setVisible(showExifAct->isChecked());
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    m_pPresetsDockWidget->setVisible(!merge);
    m_pPostProcessingDockWidget->setVisible(!merge);

    m_pCurrentPostProcessing = nullptr;
    ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
    if (m_pImagePreview)
        m_pImagePreview->show();
    toolBarImage->show();
    view.SetPreviewModeButtonVisible(MP_UI_GetPreviewScale() < 1.0f);
    if (series && HasHDRInputChanged(series, true))
        view.SetRefreshNeeded(false);
    ILayoutDock::Of(m_pExposureSeriesDock).ScrollToTop();

    ILayoutDock::Of(m_pInfoDockWidget).SetSizeConstraints(true);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    showInfoAct->setEnabled(true);
    m_pInfoDockWidgetStart->hide();

    for (QAction *action : {saveProjectAsAct, frameColorAct, setUndoAct, timelineWindowAct})
        action->setEnabled(true);
    UpdateImageToolBar(true);
    if (!m_bSystemTexturesLoaded)
        LoadSystemTextures();

    if (merge)
        ShowDocksForMode(1);
    else
        postProcessing();
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::UpdateImageToolBar(bool editMode)
{
    ClearToolBar(toolBar);
    for (const SBarItem &item : editMode ? std::span<const SBarItem>(kEditModeBar) : std::span<const SBarItem>(kStartModeBar))
    {
        switch (item.kind)
        {
        case EBarItem::eAction:
            toolBar->addAction(this->*item.action);
            break;
        case EBarItem::eSeparator:
            toolBar->addSeparator();
            break;
        case EBarItem::eLogo:
            if (!m_pLogoAction)
                m_pLogoAction = WidgetAction(logoButton, this);
            // The bar takes the widget in first: the action holds it without
            // a parent, and shown then it would appear as a window of its own.
            toolBar->addAction(m_pLogoAction);
            logoButton->setVisible(true);
            break;
        case EBarItem::eFamily:
            if (m_slPlexariNames.isEmpty())
                break;
            toolBar->addAction(sendResultImageToPlexariAct);
            if (!m_pPlexariAction)
                m_pPlexariAction = WidgetAction(plexariComboBox, this);
            toolBar->addAction(m_pPlexariAction);
            plexariComboBox->setVisible(true);
            plexariComboBox->adjustSize();
            plexariComboBox->setFixedWidth(plexariComboBox->width());
            break;
        }
    }
    setFocus();
}
