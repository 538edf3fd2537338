/*
 * Adds a reset menu to the operator list and lets the dock refresh the gradient label at paint
 * time. The list remembers the entry under the mouse when the menu is requested, and the action's
 * handler sends that entry on in a signal, so the reset itself is left to the receiver.
 */
#include "docks/hdroperator/OperatorListWidgets.h"

#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "gui/toolkit/MenuRunner.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget *parent) : QListWidget(parent)
{
    // Built once with the list as parent; each request puts the same action into a temporary menu.
    m_pContextResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault"), QIcon()),
                                        tr("zurücksetzen"), this);
    connect(m_pContextResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

_QListWidgetWithContextMenu::~_QListWidgetWithContextMenu() = default;

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem)
    {
        QMenu menu(this);
        menu.addAction(m_pContextResetAction);
        RunMenu(menu, event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // sender() is null in a direct call, so then nothing is emitted.
    if (sender() == m_pContextResetAction)
        emit itemContextResetClicked(m_pContextItem);
}

gradientQLabel::gradientQLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

gradientQLabel::~gradientQLabel() = default;

void gradientQLabel::paintEvent(QPaintEvent *event)
{
    // Made by the dock before the dock is announced; a paint in between has
    // nothing to render from.
    if (g_pHDROperatorDock)
        g_pHDROperatorDock->deGhostGradientLabelUpdate();
    QLabel::paintEvent(event);
}
