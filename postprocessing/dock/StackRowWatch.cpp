/*
 * Remembers one row of the operator list and later tells whether it is still the same. The
 * constructor records stack, row, item and operator id, or leaves the row at -1 when there is
 * nothing to watch. Intact() compares them with the dock's present state, and the accessors look
 * the operator up anew instead of keeping a reference.
 */
#include "postprocessing/dock/StackRowWatch.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QListWidgetItem>

CStackRowWatch::CStackRowWatch(HDRPostProcessingDockWidget &dock) : m_pDock(&dock)
{
    m_pStack = dock.currentPostProcessing;
    if (!m_pStack || !dock.m_pChoosenFilterList)
        return;
    const int row = dock.m_pChoosenFilterList->currentRow();
    if (row < 0 || row >= m_pStack->m_vecOperators.size())
        return;
    m_iRow = row;
    m_pItem = dock.m_pChoosenFilterList->item(row);
    m_uiId = m_pStack->m_vecOperators[row].uiID;
}

bool CStackRowWatch::Intact() const
{
    // The pointers are only compared: the stack they named may be gone.
    if (!m_pDock || m_iRow < 0 || !m_pItem || m_pDock->currentPostProcessing != m_pStack)
        return false;
    const _QListWidget *list = m_pDock->m_pChoosenFilterList;
    if (!list || list->currentRow() != m_iRow || list->item(m_iRow) != m_pItem)
        return false;
    // The stack is known to be non-null here: a row is recorded only for a non-null stack, and the
    // pointers have just compared equal.
    const QVector<SPPOperator> &operators = m_pDock->currentPostProcessing->m_vecOperators;
    return m_iRow < operators.size() && operators[m_iRow].uiID == m_uiId;
}

HDRPostProcessingDockWidget &CStackRowWatch::dock() const { return *m_pDock; }

SPPOperator &CStackRowWatch::Operator() const { return m_pDock->currentPostProcessing->m_vecOperators[m_iRow]; }

bool CStackRowWatch::RowChecked() const { return m_pItem->checkState() == Qt::Checked; }
