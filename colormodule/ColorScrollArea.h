// The scroll area under the layer list. The list disables itself while a
// layer waits for a pick; this area remembers where it was scrolled so the
// list comes back at the same place, and forgets it as soon as the list's
// height changes (a layer opened, closed, added or removed), when the old
// position no longer means the same rows.
#pragma once

#include "gui/toolkit/SectionFrames.h"

namespace ColorModule
{
class CScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget *parent);

    void SaveScrollPosition();
    // Puts the saved position back when one is saved, lies within the
    // scroll bar's range and differs from the current value.
    void RestoreScrollPosition();
    int SavedScrollPosition() const { return m_iSavedScrollPos; }

private slots:
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iSavedScrollPos = -1;
};
} // namespace ColorModule
