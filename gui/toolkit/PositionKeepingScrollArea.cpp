/*
 * Carries one vertical scroll value from a save to later restores, until the bar's range changes.
 */
#include "gui/toolkit/PositionKeepingScrollArea.h"

#include <QScrollBar>

namespace GUI
{
CPositionKeepingScrollArea::CPositionKeepingScrollArea(QWidget *parent, bool styledBorder)
    : CScrollArea(parent, styledBorder)
{
    // The bar signals only a real change of minimum or maximum, so setting an equal range keeps
    // the saved position.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &CPositionKeepingScrollArea::VerticalRangeChanged);
}

void CPositionKeepingScrollArea::SaveScrollPosition() { m_iSavedScrollPos = verticalScrollBar()->value(); }

bool CPositionKeepingScrollArea::RestoreScrollPosition()
{
    QScrollBar *bar = verticalScrollBar();
    if (m_iSavedScrollPos < 0 || m_iSavedScrollPos < bar->minimum() || m_iSavedScrollPos > bar->maximum())
        return false;
    if (bar->value() == m_iSavedScrollPos)
        return false;
    bar->setValue(m_iSavedScrollPos);
    return true;
}

// An override must call this version, or the old position survives.
void CPositionKeepingScrollArea::VerticalRangeChanged(int, int) { m_iSavedScrollPos = -1; }
} // namespace GUI
