/*
 * Gives the dock's two operator lists their context menus and turns a chosen entry into a signal,
 * leaving the work behind it to whoever is connected. The actions are created once with the list
 * and reused, while the menu around them is built anew for each opening. Building the menu also
 * stores the item under the cursor, which the add action later hands on, so it has to come before
 * the click. The second list extends the first with filter entries whose icons mirror the check
 * states of the dock's buttons.
 */
#include "postprocessing/dock/OperatorListWidgets.h"

#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include <memory>

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget *parent) : QListWidget(parent)
{
    m_pAddAct = CreateAction("KontextMenuTMadd", tr("hinzufügen"));
}

HDRTonemappingListWidget::~HDRTonemappingListWidget() = default;

// The list is the action's parent, so the action outlives each menu that shows it. All actions
// share one slot, which tells them apart by sender(); a new action therefore also needs a branch
// in contextClick.
QAction *HDRTonemappingListWidget::CreateAction(const char *iconName, const QString &text)
{
    auto *action = new QAction(DockIcon(iconName), text, this);
    connect(action, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
    return action;
}

QMenu *HDRTonemappingListWidget::buildContextMenu(QListWidgetItem *item)
{
    // Stored before the null test, so a click on empty space also clears the item of an earlier
    // opening.
    m_pContextItem = item;
    if (!item)
        return nullptr;
    auto *menu = new QMenu(this);
    menu->addAction(m_pAddAct);
    return menu;
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu has the list as parent and would otherwise pile up there with each opening.
    // Deleting it leaves the actions intact, as addAction with an existing action doesn't take
    // ownership. exec blocks until the menu closes, so the menu lives long enough.
    const std::unique_ptr<QMenu> menu(buildContextMenu(itemAt(event->pos())));
    if (menu)
        menu->exec(event->globalPos());
    // The scroll area's own handling leaves the event unaccepted.
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget *dock)
    : HDRTonemappingListWidget(dock), m_pDock(dock)
{
    m_pFilterAllAct = CreateAction("FilterListAllActive", tr("m_pFilterAllAct"));
    // The category actions start without an icon name, because buildContextMenu sets their icons
    // at each opening.
    m_pFilterEnhanceAct = CreateAction(nullptr, tr("m_pFilterEnhanceAct"));
    m_pFilterGeometryAct = CreateAction(nullptr, tr("m_pFilterGeometryAct"));
    m_pFilterExposureAct = CreateAction(nullptr, tr("m_pFilterExposureAct"));
    m_pFilterColorizeAct = CreateAction(nullptr, tr("m_pFilterColorizeAct"));
    m_pFilterSmoothAct = CreateAction(nullptr, tr("m_pFilterSmoothAct"));
    m_pFilterArtisticAct = CreateAction(nullptr, tr("m_pFilterArtisticAct"));
    m_pFilterMaskAct = CreateAction(nullptr, tr("m_pFilterMaskAct"));
    m_pFilterPanoramaAct = CreateAction(nullptr, tr("m_pFilterPanoramaAct"));
    m_pFilterNoneAct = CreateAction("FilterListAllInActive", tr("m_pFilterNoneAct"));
}

HDRPostProcessListWidget::~HDRPostProcessListWidget() = default;

// Unlike the base version this returns a menu over empty space too, since the filters need no
// item.
QMenu *HDRPostProcessListWidget::buildContextMenu(QListWidgetItem *item)
{
    // 1. The item the actions will act on.
    m_pContextItem = item;
    auto *menu = new QMenu(this);
    // 2. Adding exists only over an item.
    if (item)
    {
        menu->addAction(m_pAddAct);
        menu->addSeparator();
    }
    // 3. All on, all off.
    menu->addAction(m_pFilterAllAct);
    menu->addAction(m_pFilterNoneAct);
    menu->addSeparator();
    // 4. and 5. Each category entry shows its button's state, read anew at
    // every opening.
    const struct
    {
        QAction *action;
        const QPushButton *button;
        const char *active, *inactive;
        bool separatorBefore;
    } entries[] = {
        {m_pFilterMaskAct, m_pDock->m_pMaskButton, "FilterListMaskActive", "FilterListMaskInActive", false},
        {m_pFilterEnhanceAct, m_pDock->m_pEnhanceButton, "FilterListEnhanceActive", "FilterListEnhanceInActive",
         false},
        {m_pFilterGeometryAct, m_pDock->m_pGeometryButton, "FilterListGeometryActive",
         "FilterListGeometryInActive", false},
        {m_pFilterExposureAct, m_pDock->m_pExposureButton, "FilterListLuminanceActive",
         "FilterListLuminanceInActive", false},
        {m_pFilterColorizeAct, m_pDock->m_pColorizeButton, "FilterListColorActive", "FilterListColorInActive",
         false},
        {m_pFilterSmoothAct, m_pDock->m_pSmoothButton, "FilterListSmoothActive", "FilterListSmoothInActive", false},
        {m_pFilterArtisticAct, m_pDock->m_pArtisticButton, "FilterListArtisticActive",
         "FilterListArtisticInActive", false},
        {m_pFilterPanoramaAct, m_pDock->m_pPanoramaButton, "FilterListPanoramaActive",
         "FilterListPanoramaInActive", true},
    };
    for (const auto &entry : entries)
    {
        if (entry.separatorBefore)
            menu->addSeparator();
        // A button that doesn't exist counts as unchecked. With the mask button checked, for
        // example, the entry gets "FilterListMaskActive", otherwise "FilterListMaskInActive".
        const bool checked = entry.button && entry.button->isChecked();
        entry.action->setIcon(DockIcon(checked ? entry.active : entry.inactive));
        menu->addAction(entry.action);
    }
    return menu;
}

// Filter choices are only announced here: neither the buttons nor the icons change in this slot.
// Without a sender matching one of the actions, nothing is emitted.
void HDRPostProcessListWidget::contextClick()
{
    const QObject *action = sender();
    if (action == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
    else if (action == m_pFilterAllAct)
        emit contextFilterAll();
    else if (action == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (action == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (action == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (action == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (action == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (action == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (action == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (action == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (action == m_pFilterNoneAct)
        emit contextFilterNone();
}
