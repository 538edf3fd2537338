// Carrying a move in the stack list into the operator stack: after the list
// has reported a reordering, the current stack's operators are put into the
// rows' new order, so that row i and operator i describe the same operator.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QListWidgetItem>

#include <cstdio>
#include <vector>

namespace
{
// True when `order` names every index below `count` exactly once. A list
// that grew or shrank between its snapshot and the commit (-1 entries, or
// more rows than operators) fails this, and must not touch the stack.
bool IsReorderOf(const QList<int> &order, qsizetype count)
{
    if (order.size() != count)
        return false;
    std::vector<bool> used(static_cast<size_t>(count), false);
    for (const int index : order)
    {
        if (index < 0 || index >= count || used[static_cast<size_t>(index)])
            return false;
        used[static_cast<size_t>(index)] = true;
    }
    return true;
}
} // namespace

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!currentPostProcessing || !m_pChoosenFilterList)
        return;
    QVector<SPPOperator> &operators = currentPostProcessing->m_vecOperators;
    if (m_pChoosenFilterList->count() != operators.size() || !IsReorderOf(g_StackReorderIndices, operators.size()))
    {
        // The rows no longer match the stack: keep the stack and show it
        // again as it is, rather than guessing which operator went where.
        std::printf("HDRPostProcessingDockWidget::operatorOrderChanged(): %d reorder entries for %d operators, "
                    "stack kept and listed again\n",
                    static_cast<int>(g_StackReorderIndices.size()), static_cast<int>(operators.size()));
        std::fflush(stdout);
        SetPostProcessing(currentPostProcessing);
        return;
    }

    // 1. and 2. Every operator moves whole (parameters and switch state).
    const QVector<SPPOperator> before = operators;
    operators.clear();
    for (const int index : g_StackReorderIndices)
        operators.append(before[index]);

    // 3.
    RebuildStackActiveFlags();

    // 4. Moving a switched-off operator leaves the result as it was.
    const QListWidgetItem *current = m_pChoosenFilterList->currentItem();
    if (current && current->checkState() != Qt::Unchecked)
        StackEdited();
}
