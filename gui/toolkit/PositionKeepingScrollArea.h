// A scroll area that remembers its vertical position while its content is
// disabled and puts it back afterwards. A panel that disables itself (while
// a pick runs, while nothing can be edited) would otherwise come back at
// the top. The position is forgotten as soon as the scroll range changes:
// the content then has another height and the old value no longer shows the
// same rows.
#pragma once

#include "gui/toolkit/SectionFrames.h"

namespace GUI
{
class CPositionKeepingScrollArea : public CScrollArea
{
    Q_OBJECT

public:
    CPositionKeepingScrollArea(QWidget *parent, bool styledBorder);

    // Remembers the vertical scroll bar's current value.
    void SaveScrollPosition();
    // Puts the saved position back when one is saved, lies within the
    // scroll bar's range (both ends included) and differs from the current
    // value; true when the bar moved. The saved position stays saved.
    bool RestoreScrollPosition();
    // -1 when none is saved.
    int SavedScrollPosition() const { return m_iSavedScrollPos; }
    // The area's own enabled state, whatever its parent's.
    bool IsOwnEnabled() const { return !testAttribute(Qt::WA_Disabled); }

protected slots:
    // Forgets the saved position; a derived area may note the change first.
    virtual void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iSavedScrollPos = -1;
};
} // namespace GUI
