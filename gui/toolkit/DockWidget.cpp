#include "gui/toolkit/DockWidget.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{
// Dock width: a base plus an extra for each desktop class.
constexpr int kBaseWidth = 282;
// The content widget leaves room for the scroll area's frame.
constexpr int kContentInset = 10;
} // namespace

int DockWidthClass()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    if (screenWidth >= 3840)
        return 250;
    if (screenWidth >= 2560)
        return 140;
    return 60;
}

HDRDockWidget::HDRDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kBaseWidth + DockWidthClass());
    m_strTitle = title;

    m_pContentWidget = new QWidget();
    m_pContentWidget->setFixedWidth(width() - kContentInset);

    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The content grows with the sections added later; the scroll area then
    // scrolls what does not fit.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pContentWidget);

    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    setWidget(m_pScrollArea);

    m_pTitleBarLayout = new QVBoxLayout();
    m_pTitleBarLayout->setContentsMargins(4, 5, 4, 5);

    setWindowTitle(title);
}

HDRDockWidget::~HDRDockWidget()
{
    // A title-bar layout that no widget took over has no owner but us.
    if (m_pTitleBarLayout && !m_pTitleBarLayout->parent())
        delete m_pTitleBarLayout;
}

void HDRDockWidget::setTitleHighlighted(bool highlighted)
{
    if (!highlighted)
    {
        setWindowTitle(m_strTitle);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<"));
    QString text;
    infoText(text);
    MainWindowServices::Get().setInfoText(text);
}
