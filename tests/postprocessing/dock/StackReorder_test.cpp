// Moves in the stack list carried into the operator stack: the operators
// follow their rows whole, the remembered check states follow the marks, a
// moved switched-on operator recomputes the stack and a list out of step
// with the stack leaves the stack alone.
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include "postprocessing/dock/StackListWidget.h"

#include <QAction>
#include <QDomDocument>
#include <QDropEvent>
#include <QListWidgetItem>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace StackReorder_test
{
namespace
{
const char *const kKernels[] = {"ReorderA", "ReorderB", "ReorderC", "ReorderD"};

class StackReorder : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        QString xml = QStringLiteral("<operators>");
        for (const char *kernel : kKernels)
            xml += QStringLiteral("<operator visible=\"1\" version=\"0\" kernel=\"%1\" name=\"%1\" type=\"enhance\">"
                                  "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"100\" default=\"0.5\"/>"
                                  "</operator>")
                       .arg(QString::fromLatin1(kernel));
        xml += QStringLiteral("</operators>");
        QDomDocument document;
        ASSERT_TRUE(document.setContent(xml));
        ::testing::internal::CaptureStdout();
        m_pDock->AddEffectsToStackedWidget(document);
        // A stack of A, B, C, D whose slider values tell them apart.
        for (int i = 0; i < 4; ++i)
        {
            const int definition = m_pDock->FindOperatorIndexById(PP_OperatorId(QString::fromLatin1(kKernels[i])));
            m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[definition]);
        }
        ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(m_Stack.m_vecOperators.size(), 4);
        for (int i = 0; i < 4; ++i)
            m_Stack.m_vecOperators[i].vecParameters[0].pfValues[0] = 0.1f * static_cast<float>(i + 1);
        Forget();
    }
    void TearDown() override
    {
        m_pDock->currentPostProcessing = nullptr;
        DockArea::TearDown();
    }

    _QListWidget *List() const { return m_pDock->m_pChoosenFilterList; }
    void Forget()
    {
        m_Host.Clear();
        m_Stack.m_bRecalc = false;
    }
    int Updates() const { return static_cast<int>(m_Host.Names().count("updateCurrentPostProcessing")); }
    // Runs a context action over a row, as the menu would.
    void Context(const char *text, int row)
    {
        const std::unique_ptr<QMenu> menu(List()->buildContextMenu(List()->item(row)));
        for (QAction *action : menu->actions())
        {
            if (action->text() == QString::fromUtf8(text))
            {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no action " << text;
    }
    // The stack's order as kernel letters with their slider value tenths,
    // "A1" for the first operator of the fixture.
    QStringList StackOrder() const
    {
        QStringList order;
        for (const SPPOperator &op : m_Stack.m_vecOperators)
            order << op.strKernel.right(1) + QString::number(qRound(op.vecParameters[0].pfValues[0] * 10.0f));
        return order;
    }
    // Row i and operator i name the same operator and agree on its switch,
    // and the remembered check states are the marks.
    void MoveThirdToTop(Qt::CheckState state, int updates);
    void ExpectRowsMatchStack() const
    {
        ASSERT_EQ(List()->count(), m_Stack.m_vecOperators.size());
        ASSERT_EQ(m_pDock->m_vecStackActiveFlags.size(), List()->count());
        for (int i = 0; i < List()->count(); ++i)
        {
            const QListWidgetItem *row = List()->item(i);
            const SPPOperator &op = m_Stack.m_vecOperators[i];
            EXPECT_EQ(row->data(Qt::UserRole).toUInt(), op.uiID) << i;
            EXPECT_EQ(row->text(), op.strName) << i;
            EXPECT_EQ(row->checkState() == Qt::Checked, op.bActive) << i;
            EXPECT_EQ(m_pDock->m_vecStackActiveFlags[i], row->checkState() == Qt::Checked) << i;
        }
    }
};
} // namespace

// The third of four rows moved to the top, switched on or off beforehand;
// `updates` recomputations expected.
void StackReorder::MoveThirdToTop(Qt::CheckState state, int updates)
{
    List()->item(2)->setCheckState(state);
    Forget();
    Context("zum Listenanfang", 2);
    EXPECT_EQ(g_StackReorderIndices, QList<int>({2, 0, 1, 3}));
    EXPECT_EQ(StackOrder(), QStringList({"C3", "A1", "B2", "D4"}));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Updates(), updates);
    EXPECT_EQ(m_Stack.m_bRecalc, updates > 0);
    ExpectRowsMatchStack();
}

TEST_F(StackReorder, MovingASwitchedOnOperatorRecomputes) { MoveThirdToTop(Qt::Checked, 1); }

// Where a switched-off operator stands changes nothing in the result.
TEST_F(StackReorder, MovingASwitchedOffOperatorRecomputesNothing) { MoveThirdToTop(Qt::Unchecked, 0); }

TEST_F(StackReorder, MoveToEndKeepsThePageShown)
{
    // The last operator added is shown; moving another row must not show
    // that row's page.
    const int page = m_pDock->m_pEffectsStackedWidget->currentIndex();
    List()->item(3)->setCheckState(Qt::Unchecked);
    Forget();
    Context("zum Listenende", 0);
    EXPECT_EQ(StackOrder(), QStringList({"B2", "C3", "D4", "A1"}));
    EXPECT_EQ(List()->currentRow(), 3);
    EXPECT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), page);
    EXPECT_EQ(Updates(), 1);
    ExpectRowsMatchStack();
}

TEST_F(StackReorder, DropsMoveTheStackOnlyWhenARowMoved)
{
    List()->item(1)->setCheckState(Qt::Unchecked);
    Forget();
    const auto flags = m_pDock->m_vecStackActiveFlags;

    // A drop onto its own place (the test platform runs no drag, so the
    // list moves nothing).
    QMimeData data;
    QDropEvent still(QPointF(List()->visualItemRect(List()->item(1)).center()), Qt::MoveAction, &data,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(List()->viewport(), &still);
    EXPECT_EQ(StackOrder(), QStringList({"A1", "B2", "C3", "D4"}));
    EXPECT_EQ(m_pDock->m_vecStackActiveFlags, flags);
    EXPECT_TRUE(m_Host.Names().isEmpty());

    // What a drop of the last row between the first two leaves behind.
    List()->setCurrentRow(3);
    Forget();
    QListWidgetItem **snapshot = List()->SnapshotItems();
    List()->model()->moveRow(QModelIndex(), 3, QModelIndex(), 1);
    List()->CommitReorder(snapshot);
    EXPECT_EQ(StackOrder(), QStringList({"A1", "D4", "B2", "C3"}));
    EXPECT_EQ(Updates(), 1);
    ExpectRowsMatchStack();
}

TEST_F(StackReorder, ListOutOfStepWithTheStackKeepsTheStack)
{
    // A row taken away between snapshot and commit: the reorder list names
    // fewer rows than the stack has operators.
    QListWidgetItem **snapshot = List()->SnapshotItems();
    {
        const QSignalBlocker blocker(List());
        delete List()->takeItem(1);
    }
    ::testing::internal::CaptureStdout();
    List()->CommitReorder(snapshot);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("operatorOrderChanged(): 3 reorder entries for 4 operators"), std::string::npos) << log;
    EXPECT_EQ(StackOrder(), QStringList({"A1", "B2", "C3", "D4"}));
    ExpectRowsMatchStack();

    // Without a current stack a move changes nothing but the list.
    m_pDock->currentPostProcessing = nullptr;
    Context("zum Listenanfang", 3);
    EXPECT_EQ(StackOrder(), QStringList({"A1", "B2", "C3", "D4"}));
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

} // namespace StackReorder_test
