// A slot that hands control away while it works on one stack operator (a
// modal selector, an animation that processes events between its steps)
// must not write into that operator afterwards without looking: meanwhile
// the user may have removed the row, chosen another preset tile (another
// stack) or closed the project. A watch remembers the dock's current row,
// its list item, the operator's id and the stack, and tells whether all of
// them are still the same.
#pragma once

#include <QPointer>

#include <cstdint>

class CPostProcessing;
class HDRPostProcessingDockWidget;
class QListWidgetItem;
struct SPPOperator;

class CStackRowWatch
{
public:
    // Watches the dock's current row; Intact() is false from the start when
    // there is none or no current stack.
    explicit CStackRowWatch(HDRPostProcessingDockWidget &dock);

    // The dock still exists and shows the same stack with the same row
    // current, that row still holds the same item and operator.
    bool Intact() const;
    // The dock alone still exists (it goes with the main window).
    bool IsDockAlive() const { return !m_pDock.isNull(); }

    // Valid only while Intact().
    int row() const { return m_iRow; }
    HDRPostProcessingDockWidget &dock() const;
    SPPOperator &Operator() const;
    bool RowChecked() const;

private:
    QPointer<HDRPostProcessingDockWidget> m_pDock;
    const CPostProcessing *m_pStack = nullptr;
    const QListWidgetItem *m_pItem = nullptr;
    int m_iRow = -1;
    uint32_t m_uiId = 0;
};
