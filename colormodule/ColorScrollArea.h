// The scroll area under the layer list. The list disables itself while a
// layer waits for a pick; the area brings it back at the same place, and
// forgets the place as soon as the list's height changes (a layer opened,
// closed, added or removed), when the old position no longer means the same
// rows.
#pragma once

#include "gui/toolkit/PositionKeepingScrollArea.h"

namespace ColorModule
{
class CScrollArea : public GUI::CPositionKeepingScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget *parent);
};
} // namespace ColorModule
