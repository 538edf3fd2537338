// The stack list's context actions: each either changes the row under the
// menu (check state, move to top or bottom) or hands the request on through
// one signal; a move reports the new order once, with the old row of every
// new row, and a move that changes nothing reports nothing.
#include "postprocessing/dock/StackListWidget.h"
#include "postprocessing/dock/RadarLabel.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

namespace StackListWidget_test
{
namespace
{
class StackList : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};

// The context menu (built elsewhere) sets the item under it; the tests do
// that here.
class CTestStackList : public _QListWidget
{
public:
    explicit CTestStackList(int rows)
    {
        for (int i = 0; i < rows; ++i)
        {
            auto *row = new QListWidgetItem(QString("op%1").arg(i), this);
            row->setCheckState(Qt::Unchecked);
        }
    }
    void Trigger(const QString &text, int contextRow)
    {
        m_pContextItem = contextRow >= 0 ? item(contextRow) : nullptr;
        for (QAction *action : findChildren<QAction *>())
        {
            if (action->text() == text)
            {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no action " << text.toStdString();
    }
    // A drop that arrives with no drag of this list running: in the
    // internal-move mode the list takes nothing from it.
    void DropFromOutside(const QPoint &target)
    {
        QMimeData data;
        QDropEvent drop(QPointF(target), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&drop);
    }
    QStringList Order() const
    {
        QStringList texts;
        for (int i = 0; i < count(); ++i)
            texts << item(i)->text();
        return texts;
    }
};

// Counts every signal the list declares itself (not those of QListWidget).
struct SSignalLog
{
    explicit SSignalLog(_QListWidget &list)
    {
        const QMetaObject *meta = list.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies[method.name().toStdString()] = std::make_unique<QSignalSpy>(&list, method);
        }
    }
    // "name:count" for every signal that fired.
    QStringList Fired() const
    {
        QStringList fired;
        for (const auto &[name, spy] : spies)
        {
            if (spy->count())
                fired << QString("%1:%2").arg(QString::fromStdString(name)).arg(spy->count());
        }
        return fired;
    }
    QListWidgetItem *Item(const std::string &name) const
    {
        return spies.at(name)->at(0).at(0).value<QListWidgetItem *>();
    }
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
};
} // namespace

TEST_F(StackList, MovesReportTheNewOrderOnce)
{
    const struct
    {
        const char *action;
        int row;
        QStringList order;
        QList<int> indices;
        int orderChanges;
        const char *why;
    } cases[] = {
        {"zum Listenanfang", 0, {"op0", "op1", "op2"}, {0, 1, 2}, 0, "already first"},
        {"zum Listenende", 2, {"op0", "op1", "op2"}, {0, 1, 2}, 0, "already last"},
        {"zum Listenende", 1, {"op0", "op2", "op1"}, {0, 2, 1}, 1, "second of three to the end"},
        {"zum Listenanfang", 2, {"op2", "op0", "op1"}, {2, 0, 1}, 1, "last to the top"},
    };
    for (const auto &c : cases)
    {
        CTestStackList list(3);
        QSignalSpy current(&list, &QListWidget::currentRowChanged);
        SSignalLog log(list);
        list.Trigger(c.action, c.row);
        EXPECT_EQ(list.Order(), c.order) << c.why;
        EXPECT_EQ(g_StackReorderIndices, c.indices) << c.why;
        EXPECT_EQ(log.Fired(), c.orderChanges ? QStringList{"orderChanged:1"} : QStringList()) << c.why;
        EXPECT_EQ(current.count(), 0) << "the list's signals are blocked during the move";
        const int expectedCurrent = QString(c.action) == "zum Listenanfang" ? 0 : 2;
        EXPECT_EQ(list.currentRow(), expectedCurrent) << c.why;
        EXPECT_EQ(list.item(expectedCurrent)->text(), QString("op%1").arg(c.row)) << "the moved item stays";
    }
}

TEST_F(StackList, CheckStateActionsEmitNoneOfTheListsSignals)
{
    CTestStackList list(2);
    SSignalLog log(list);
    list.Trigger("aktivieren", 1);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);
    list.Trigger("deaktivieren", 1);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Unchecked);
    // Without a row under the menu they do nothing.
    list.Trigger("aktivieren", -1);
    list.Trigger("zum Listenanfang", -1);
    EXPECT_EQ(list.Order(), QStringList({"op0", "op1"}));
    EXPECT_TRUE(log.Fired().isEmpty()) << log.Fired().join(", ").toStdString();
}

TEST_F(StackList, RequestsReachTheDockThroughOneSignalEach)
{
    const struct
    {
        const char *action, *signal;
        bool withItem;
    } cases[] = {
        {"m_pFilterAllActivateAct", "contextFilterAllActivate", false},
        {"m_pFilterAllToggleAct", "contextFilterAllToggle", false},
        {"m_pFilterAllSingleAct", "contextFilterAllSingle", false},
        {"m_pFilterAllDeactivateAct", "contextFilterAllDeactivate", false},
        {"kopieren", "itemContextCopyClicked", true},
        {"zurücksetzen", "itemContextResetClicked", true},
        {"entfernen", "itemContextRemoveClicked", true},
        {"alle entfernen", "itemContextRemoveAllClicked", false},
    };
    for (const auto &c : cases)
    {
        CTestStackList list(3);
        SSignalLog log(list);
        list.Trigger(QString::fromUtf8(c.action), 1);
        EXPECT_EQ(log.Fired(), QStringList{QString("%1:1").arg(c.signal)}) << c.action;
        if (c.withItem)
        {
            EXPECT_EQ(log.Item(c.signal), list.item(1)) << c.action;
        }
        EXPECT_EQ(list.Order(), QStringList({"op0", "op1", "op2"}));
    }
}

TEST_F(StackList, SnapshotOfAnEmptyListIsCommittedWithoutChange)
{
    CTestStackList list(0);
    SSignalLog log(list);
    g_StackReorderIndices = {7};
    list.CommitReorder(list.SnapshotItems());
    EXPECT_TRUE(g_StackReorderIndices.isEmpty());
    EXPECT_TRUE(log.Fired().isEmpty());
}

TEST_F(StackList, RowMissingFromTheSnapshotCountsAsChanged)
{
    // Only internal moves reach the list; should a row ever arrive between
    // snapshot and commit, the commit reads no further than the snapshot.
    CTestStackList list(2);
    SSignalLog log(list);
    QListWidgetItem **snapshot = list.SnapshotItems();
    new QListWidgetItem("late", &list);
    list.CommitReorder(snapshot);
    EXPECT_EQ(g_StackReorderIndices, QList<int>({0, 1, -1}));
    EXPECT_EQ(log.Fired(), QStringList{"orderChanged:1"});
}

namespace
{
// Action texts in menu order, "|" for a separator.
QStringList Entries(const QMenu &menu)
{
    QStringList entries;
    for (const QAction *action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return entries;
}
} // namespace

TEST_F(StackList, MenuOffersWhatTheRowAllows)
{
    const QStringList switches = {"m_pFilterAllActivateAct", "m_pFilterAllToggleAct", "m_pFilterAllSingleAct",
                                  "m_pFilterAllDeactivateAct"};
    const QStringList rowStart =
        QStringList{"aktivieren", "|"} + switches + QStringList{"|", "kopieren", "zurücksetzen", "|"};
    const struct
    {
        int rows, row;
        QStringList entries;
        const char *why;
    } cases[] = {
        {3, 0, rowStart + QStringList{"zum Listenende", "|", "entfernen", "alle entfernen"}, "first row: no way up"},
        {3, 2, rowStart + QStringList{"zum Listenanfang", "|", "entfernen", "alle entfernen"}, "last row: no way down"},
        {3, 1, rowStart + QStringList{"zum Listenanfang", "zum Listenende", "|", "entfernen", "alle entfernen"},
         "middle row: both"},
        {1, 0, rowStart + QStringList{"entfernen", "alle entfernen"}, "only row: one separator before removing"},
        {2, -1, {"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "|", "alle entfernen"}, "empty space"},
    };
    for (const auto &c : cases)
    {
        CTestStackList list(c.rows);
        const std::unique_ptr<QMenu> menu(list.buildContextMenu(c.row >= 0 ? list.item(c.row) : nullptr));
        EXPECT_EQ(Entries(*menu), c.entries) << c.why;
    }

    // The switch follows the row's check state; partly checked counts as off.
    CTestStackList list(1);
    const std::pair<Qt::CheckState, const char *> offers[] = {
        {Qt::Checked, "deaktivieren"}, {Qt::PartiallyChecked, "aktivieren"}, {Qt::Unchecked, "aktivieren"}};
    for (const auto &[state, offered] : offers)
    {
        list.item(0)->setCheckState(state);
        const std::unique_ptr<QMenu> menu(list.buildContextMenu(list.item(0)));
        EXPECT_EQ(menu->actions().at(0)->text(), QString::fromLatin1(offered));
    }
}

TEST_F(StackList, DropReportsAMoveOnceAndAStillDropNever)
{
    // The test platform runs no drag, so the list's own move never happens
    // on a drop here: the drop leaves every row in place.
    CTestStackList list(4);
    list.setDragDropMode(QAbstractItemView::InternalMove);
    SSignalLog log(list);
    g_StackReorderIndices = {7};
    list.DropFromOutside(list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(list.Order(), QStringList({"op0", "op1", "op2", "op3"}));
    EXPECT_EQ(g_StackReorderIndices, QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(log.Fired().isEmpty());

    // What a drop of row 2 onto the top leaves between snapshot and commit.
    QListWidgetItem **snapshot = list.SnapshotItems();
    list.model()->moveRow(QModelIndex(), 2, QModelIndex(), 0);
    list.CommitReorder(snapshot);
    EXPECT_EQ(list.Order(), QStringList({"op2", "op0", "op1", "op3"}));
    EXPECT_EQ(g_StackReorderIndices, QList<int>({2, 0, 1, 3}));
    EXPECT_EQ(log.Fired(), QStringList{"orderChanged:1"});
}

TEST_F(StackList, RadarLabelReportsEveryPress)
{
    _QRadarLabel label;
    QSignalSpy clicked(&label, &_QRadarLabel::clicked);
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 2);
}

} // namespace StackListWidget_test
