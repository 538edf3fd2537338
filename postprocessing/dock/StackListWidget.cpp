/*
 * Builds the context menu of the operator list, routes its actions and reports reorderings in one
 * form. A request stores the row under the pointer in m_pContextItem, runs a fresh menu, and
 * contextClick then changes that row or emits a signal. Drops and context moves share one path:
 * SnapshotItems before the move, CommitReorder after it, which fills g_StackReorderIndices and
 * emits orderChanged() if the order differs. The two calls must stay paired, because the commit
 * frees the array and relies on the row count stored by the snapshot.
 */
#include "postprocessing/dock/StackListWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>

#include <memory>

// Rewritten in full by each commit, even when nothing moved: a drop that leaves three rows in
// place yields 0, 1, 2.
QList<int> g_StackReorderIndices;

_QListWidget::_QListWidget(QWidget *parent) : QListWidget(parent)
{
    m_pActivateAct = CreateAction("KontextMenuInactive", QT_TR_NOOP("aktivieren"));
    m_pDeactivateAct = CreateAction("KontextMenuActive", QT_TR_NOOP("deaktivieren"));
    m_pFilterAllActivateAct = CreateAction("StacklistAllActive", QT_TR_NOOP("m_pFilterAllActivateAct"));
    m_pFilterAllToggleAct = CreateAction("StacklistUptothis", QT_TR_NOOP("m_pFilterAllToggleAct"));
    m_pFilterAllSingleAct = CreateAction("StacklistOnlythis", QT_TR_NOOP("m_pFilterAllSingleAct"));
    m_pFilterAllDeactivateAct = CreateAction("StacklistAllInActive", QT_TR_NOOP("m_pFilterAllDeactivateAct"));
    m_pCopyAct = CreateAction("KontextMenuDuplicate", QT_TR_NOOP("kopieren"));
    m_pResetAct = CreateAction("KontextMenuToDefault", QT_TR_NOOP("zurücksetzen"));
    m_pMoveTopAct = CreateAction("KontextMenuTop", QT_TR_NOOP("zum Listenanfang"));
    m_pMoveBottomAct = CreateAction("KontextMenuBottom", QT_TR_NOOP("zum Listenende"));
    m_pRemoveAct = CreateAction("KontextMenuDelete", QT_TR_NOOP("entfernen"));
    m_pRemoveAllAct = CreateAction("KontextMenuDeleteAll", QT_TR_NOOP("alle entfernen"));
}

_QListWidget::~_QListWidget() = default;

// The list is the parent of the action, so the actions outlive the menus that show them. The text
// is translated once, here; the constructor's QT_TR_NOOP only marks it for extraction.
QAction *_QListWidget::CreateAction(const char *iconName, const char *text)
{
    auto *action = new QAction(QIcon::fromTheme(QString::fromLatin1(iconName), QIcon()), tr(text), this);
    connect(action, &QAction::triggered, this, &_QListWidget::contextClick);
    return action;
}

// Commit one snapshot before taking the next: m_iSnapshotRows holds the length of the latest array
// only.
QListWidgetItem **_QListWidget::SnapshotItems()
{
    const int rows = count();
    auto **snapshot = new QListWidgetItem *[rows];
    for (int row = 0; row < rows; ++row)
        snapshot[row] = item(row);
    m_iSnapshotRows = rows;
    return snapshot;
}

// Finds the old row of each item by comparing pointers with the snapshot. If C moves to the top of
// A, B, C, the rows become C, A, B and the recorded indices 2, 0, 1.
void _QListWidget::CommitReorder(QListWidgetItem **snapshot)
{
    // Only internal moves reach the list, so it has as many rows as the
    // snapshot; a row the snapshot lacks would count as changed, with -1.
    const int rows = count();
    bool changed = rows != m_iSnapshotRows;
    g_StackReorderIndices.clear();
    g_StackReorderIndices.reserve(rows);
    for (int row = 0; row < rows; ++row)
    {
        const QListWidgetItem *current = item(row);
        if (!snapshot || row >= m_iSnapshotRows || snapshot[row] != current)
            changed = true;
        int oldRow = -1;
        for (int old = 0; snapshot && old < m_iSnapshotRows; ++old)
        {
            if (snapshot[old] == current)
            {
                oldRow = old;
                break;
            }
        }
        g_StackReorderIndices.append(oldRow);
    }
    // The signal goes out last, when the indices are complete, since slots read them from the
    // global list.
    delete[] snapshot;
    m_iSnapshotRows = 0;
    if (changed)
        emit orderChanged();
}

void _QListWidget::MoveContextItem(bool toTop)
{
    // Without a context item, or with one that is no longer in the list, the row is -1 and nothing
    // moves.
    const int row = m_pContextItem ? this->row(m_pContextItem) : -1;
    if (row < 0)
        return;
    // 1. The order before the move.
    QListWidgetItem **snapshot = SnapshotItems();
    // 2. to 5. The dock learns of the move only through orderChanged(), not
    // through the change of the current row.
    const bool wasBlocked = blockSignals(true);
    QListWidgetItem *moved = takeItem(row);
    // The item is already out of the list, so count() is one lower: moving A to the end of A, B, C
    // gives 2, and inserting at 2 appends it.
    const int target = toTop ? 0 : count();
    insertItem(target, moved);
    setCurrentRow(target);
    // Must come before the commit, or orderChanged() would be blocked too. Restoring the former
    // state keeps a block set by a caller.
    blockSignals(wasBlocked);
    // 6. Record the reordering and announce it when the order changed.
    CommitReorder(snapshot);
}

void _QListWidget::contextClick()
{
    // The actions share this slot, so only the sender tells them apart; a direct call matches none
    // of them.
    const QObject *action = sender();
    if (action == m_pActivateAct)
    {
        if (m_pContextItem)
            m_pContextItem->setCheckState(Qt::Checked);
    }
    else if (action == m_pDeactivateAct)
    {
        if (m_pContextItem)
            m_pContextItem->setCheckState(Qt::Unchecked);
    }
    else if (action == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (action == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (action == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (action == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (action == m_pCopyAct)
        emit itemContextCopyClicked(m_pContextItem);
    else if (action == m_pResetAct)
        emit itemContextResetClicked(m_pContextItem);
    else if (action == m_pMoveTopAct)
        MoveContextItem(true);
    else if (action == m_pMoveBottomAct)
        MoveContextItem(false);
    else if (action == m_pRemoveAct)
        emit itemContextRemoveClicked(m_pContextItem);
    else if (action == m_pRemoveAllAct)
        emit itemContextRemoveAllClicked();
}

QMenu *_QListWidget::buildContextMenu(QListWidgetItem *item)
{
    m_pContextItem = item;
    auto *menu = new QMenu(this);
    // 1. Switch the row on or off.
    if (item)
    {
        menu->addAction(item->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu->addSeparator();
    }
    // 2. The stack's on/off switches; the two that need a row only over one.
    menu->addAction(m_pFilterAllActivateAct);
    if (item)
    {
        menu->addAction(m_pFilterAllToggleAct);
        menu->addAction(m_pFilterAllSingleAct);
    }
    menu->addAction(m_pFilterAllDeactivateAct);
    if (item)
    {
        // 3. The row's own entries; a move only where the row can go.
        menu->addSeparator();
        menu->addAction(m_pCopyAct);
        menu->addAction(m_pResetAct);
        menu->addSeparator();
        const int row = this->row(item);
        bool moveAdded = false;
        // The first of three rows gets only the move to the bottom, the last only the move to the
        // top, and a single row neither, nor the separator after them.
        if (row > 0 && count() > 1)
        {
            menu->addAction(m_pMoveTopAct);
            moveAdded = true;
        }
        if (row < count() - 1)
        {
            menu->addAction(m_pMoveBottomAct);
            moveAdded = true;
        }
        if (moveAdded)
            menu->addSeparator();
        menu->addAction(m_pRemoveAct);
    }
    else
    {
        // 4.
        menu->addSeparator();
    }
    // 5.
    menu->addAction(m_pRemoveAllAct);
    return menu;
}

void _QListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // exec() returns once the menu has closed, so the chosen action has run before the menu is
    // deleted.
    const std::unique_ptr<QMenu> menu(buildContextMenu(itemAt(event->pos())));
    menu->exec(event->globalPos());
    // The scroll area's own handling leaves the event unaccepted.
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::dropEvent(QDropEvent *event)
{
    // Taken before the base class moves the row; afterwards the old order is lost.
    QListWidgetItem **snapshot = SnapshotItems();
    QListWidget::dropEvent(event);
    CommitReorder(snapshot);
}
