// The stack list of the post-processing dock: the chosen operators in their
// order of application, one checkable row per operator (checked = active).
// Its context actions either change the row under the menu themselves
// (activate, deactivate, move to top or bottom) or hand the request to the
// dock through the list's signals. A reordering is reported once, through
// orderChanged(), with the old row of every new row in
// g_StackReorderIndices.
#pragma once

#include <QList>
#include <QListWidget>

class QAction;
class QMenu;

// For every row of the stack list after its latest reordering, the row the
// same item had before. The dock reads it on orderChanged() to reorder its
// operator records the same way; meaningful only until the next reordering.
extern QList<int> g_StackReorderIndices;

class _QListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidget(QWidget *parent = nullptr);
    ~_QListWidget() override;

    // A new array of the items in row order (one per row, empty for an empty
    // list). Take it before a move; CommitReorder consumes and frees it.
    QListWidgetItem **SnapshotItems();
    // Records the old row of every current row in g_StackReorderIndices,
    // frees the snapshot and emits orderChanged() when the order differs
    // from it.
    void CommitReorder(QListWidgetItem **snapshot);

    // The menu for a request over `item` (null: over empty space), owned by
    // the caller; the context-menu event runs it and tests read it.
    // Remembers `item` as the row the actions act on.
    QMenu *buildContextMenu(QListWidgetItem *item);

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem *item);
    void itemContextResetClicked(QListWidgetItem *item);
    void itemContextRemoveClicked(QListWidgetItem *item);
    void itemContextRemoveAllClicked();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The list moves the dropped row itself; the move is then reported like
    // a context move.
    void dropEvent(QDropEvent *event) override;

    // The context menu offers these; each one's triggered() reaches
    // contextClick().
    QAction *m_pActivateAct = nullptr;
    QAction *m_pDeactivateAct = nullptr;
    QAction *m_pFilterAllActivateAct = nullptr;
    QAction *m_pFilterAllToggleAct = nullptr;
    QAction *m_pFilterAllSingleAct = nullptr;
    QAction *m_pFilterAllDeactivateAct = nullptr;
    QAction *m_pCopyAct = nullptr;
    QAction *m_pResetAct = nullptr;
    QAction *m_pMoveTopAct = nullptr;
    QAction *m_pMoveBottomAct = nullptr;
    QAction *m_pRemoveAct = nullptr;
    QAction *m_pRemoveAllAct = nullptr;
    // The row under the latest context-menu request (not owned; null over
    // empty space). Read after the menu closes, so an action always acts on
    // the row of its own menu.
    QListWidgetItem *m_pContextItem = nullptr;

private slots:
    void contextClick();

private:
    QAction *CreateAction(const char *iconName, const char *text);
    void MoveContextItem(bool toTop);

    // Rows in the latest snapshot: a commit never reads past it.
    int m_iSnapshotRows = 0;
};
