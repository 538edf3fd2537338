#include "colormodule/ColorScrollArea.h"

#include <QScrollBar>

namespace ColorModule
{
CScrollArea::CScrollArea(QWidget *parent)
    : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

void CScrollArea::SaveScrollPosition() { m_iSavedScrollPos = verticalScrollBar()->value(); }

void CScrollArea::RestoreScrollPosition()
{
    QScrollBar *bar = verticalScrollBar();
    if (m_iSavedScrollPos < 0 || m_iSavedScrollPos < bar->minimum() || m_iSavedScrollPos > bar->maximum())
        return;
    if (bar->value() != m_iSavedScrollPos)
        bar->setValue(m_iSavedScrollPos);
}

void CScrollArea::VerticalRangeChanged(int, int) { m_iSavedScrollPos = -1; }
} // namespace ColorModule
