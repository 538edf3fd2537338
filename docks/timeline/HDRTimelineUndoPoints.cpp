// The undo-point folders behind the entries: removing one with its entry,
// and the rule that keeps them within the user's limits.
#include "docks/timeline/HDRTimelineDockWidget.h"

#include "docks/timeline/UndoSpaceRule.h"
#include "engine/runtime/core/MP_Progress.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/PushButtons.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>

namespace
{
// The progress step of the undo clean-up.
constexpr int kUndoCleanupStep = 17;
} // namespace

void HDRTimelineDockWidget::RemoveUndoPoint(int index)
{
    if (index < 0 || index >= m_vecLabels.size())
        return;
    IDockHost &host = IDockHost::Get();
    const QString settings = host.settingsFolder();

    // 1. and 2. The folder goes; the later ones move down one number, in
    // order, so the numbering stays without gaps.
    RemoveFolderTree(UndoPointFolder(settings, index));
    for (int k = index; k < m_iLastIndex; ++k)
        QDir().rename(UndoPointFolder(settings, k + 1), UndoPointFolder(settings, k));

    // 3. The entry goes. Later: the delete button that asked for it is
    // still running its slot.
    QGroupBox *box = m_vecGroupBoxes[index];
    m_pEntryLayout->removeWidget(box);
    box->hide();
    box->deleteLater();
    m_vecLabels.removeAt(index);
    m_vecNotes.removeAt(index);
    m_vecLoadButtons.removeAt(index);
    m_vecNoteButtons.removeAt(index);
    m_vecDeleteButtons.removeAt(index);
    m_vecGroupBoxes.removeAt(index);
    m_vecToolTips.removeAt(index);

    // 4. One undo point less everywhere; the later pictures now lie one
    // folder lower.
    host.UpdateUndoMenu(host.undoLevel() - 1);
    --m_iLastIndex;
    CheckEntryLists();
    UpdateTitle();
    host.SyncTimelineAction();
    UpdateToolTips();
}

int HDRTimelineDockWidget::CountUndoPointsToRemove(int maxCount, double minFreeGB)
{
    const double free = UndoFreeSpaceGB(IDockHost::Get().settingsFolder());
    return UndoPointsToRemove(UsedSpaceGB(), free, m_iLastIndex, maxCount, minFreeGB);
}

void HDRTimelineDockWidget::RemoveOldUndoPoints(int maxCount, double minFreeGB, int expectedCount)
{
    if (expectedCount <= 0)
        return;
    const QString settings = IDockHost::Get().settingsFolder();
    int removed = 0;
    // Measured afresh after every removal: undo points differ in size, so
    // the count asked for is only an estimate. The newest always stays.
    while (!m_vecLabels.isEmpty() &&
           UndoLimitsExceeded(UsedSpaceGB(), UndoFreeSpaceGB(settings), m_iLastIndex, maxCount, minFreeGB))
    {
        RemoveUndoPoint(0);
        ++removed;
        const float done = float(removed) / float(expectedCount);
        ProgressMessage(kUndoCleanupStep, done < 1.0f ? done : 1.0f);
    }
    ProgressMessage(kUndoCleanupStep, 1.0f);
}
