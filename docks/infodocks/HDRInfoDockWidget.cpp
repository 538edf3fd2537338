#include "docks/infodocks/HDRInfoDockWidget.h"

#include "gui/toolkit/LinkOpener.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kInfoMaximum = QWIDGETSIZE_MAX;
// The width of a side dock and the least height that still shows a few
// lines; docked at the top or bottom the pane is one strip this high.
constexpr int kSideWidth = 282;
constexpr int kMinimumHeight = 200;
constexpr int kStripHeight = 188;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser(this);
    m_pContentLayout->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    // The texts come from files and the network: links go to the system's
    // browser, and only when they are web addresses.
    OpenLinksSafely(m_pTextBrowser);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
}

HDRInfoDockWidget::~HDRInfoDockWidget() = default;

void HDRInfoDockWidget::SetInfoText(const QString &html)
{
    m_strInfoText = html;
    m_pTextBrowser->setHtml(html);
}

void HDRInfoDockWidget::SetSizeConstraints(bool on)
{
    m_bSizeRules = on;
    if (on)
    {
        ApplySizeRules();
        return;
    }
    setMinimumSize(1, 1);
    setMaximumSize(kInfoMaximum, kInfoMaximum);
}

void HDRInfoDockWidget::ApplySizeRules()
{
    if (!m_bSizeRules || !isVisible())
        return;
    if (isFloating())
    {
        setMinimumSize(kSideWidth, kMinimumHeight);
        setMaximumSize(kInfoMaximum, kInfoMaximum);
        return;
    }
    auto *window = qobject_cast<QMainWindow *>(parentWidget());
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::NoDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
    {
        setMinimumWidth(1);
        setMaximumWidth(kInfoMaximum);
        setFixedHeight(kStripHeight);
        return;
    }
    setFixedWidth(kSideWidth);
    setMinimumHeight(kMinimumHeight);
    setMaximumHeight(kInfoMaximum);
}

void HDRInfoDockWidget::CentreAndHideScrollBars()
{
    for (QScrollBar *bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()})
    {
        bar->setValue(static_cast<int>(bar->maximum() * 0.5));
        bar->hide();
    }
}

void HDRInfoDockWidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRInfoDockWidget::showEvent(QShowEvent *event)
{
    if (m_bFillMode)
        CentreAndHideScrollBars();
    ApplySizeRules();
    QWidget::showEvent(event);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent *event)
{
    // A dock squeezed below the margins keeps empty panes rather than
    // negative sizes.
    const int dw = std::max(10, width());
    const int dh = std::max(30, height());
    if (m_bFillMode)
    {
        // The start pane: the browser fills the dock, without scroll bars.
        m_pContentWidget->setFixedSize(dw - 10, dh - 10);
        m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        CentreAndHideScrollBars();
    }
    else
    {
        m_pContentWidget->setFixedSize(dw - 10, dh - 30);
        m_pTextBrowser->setFixedSize(m_pContentWidget->width() - 10, m_pContentWidget->height());
    }
    QWidget::resizeEvent(event);
}
