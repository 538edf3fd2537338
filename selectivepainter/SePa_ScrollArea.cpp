/*
 * Logs and forwards to the position-keeping base class, saving the vertical position on disabling
 * and trying a restore after a real change of the area's own enabled state.
 */
#include "selectivepainter/SePa_ScrollArea.h"

#include "selectivepainter/SePa_Params.h"

#include <QScrollBar>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget *parent) : GUI::CPositionKeepingScrollArea(parent, true) {}

void CSePa_ScrollArea::setEnabled(bool bEnable)
{
    if (IsOwnEnabled() == bEnable)
        return;
    SePa_LogLine(QStringLiteral("CSePa_ScrollArea::setEnabled(): %1").arg(bEnable ? 1 : 0));
    // Saved before the base class changes the state, so the position is the one the enabled area
    // had.
    if (!bEnable)
        SaveScrollPosition();
    GUI::CPositionKeepingScrollArea::setEnabled(bEnable);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    SePa_LogLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion()"));
    if (RestoreScrollPosition())
        SePa_LogLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
}

void CSePa_ScrollArea::VerticalRangeChanged(int iMin, int iMax)
{
    SePa_LogLine(QStringLiteral("CSePa_ScrollArea::VerticalRangeChanged()"));
    GUI::CPositionKeepingScrollArea::VerticalRangeChanged(iMin, iMax);
}
