// The stack list's context actions: each either changes the row under the
// menu (check state, move to top or bottom) or hands the request on through
// one signal; a move reports the new order once, with the old row of every
// new row, and a move that changes nothing reports nothing.
#include "postprocessing/dock/StackListWidget.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMetaMethod>
#include <QSignalSpy>

#include <map>
#include <memory>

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
