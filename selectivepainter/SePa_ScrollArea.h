// The scroll area of the painter's mask panel and of the mask transfer
// window. The panel is disabled while the window cannot take input (another
// page in the centre, a perspective pick); when it is enabled again it shows
// the rows it showed before, unless its content changed height meanwhile.
#pragma once

#include "gui/toolkit/PositionKeepingScrollArea.h"

class CSePa_ScrollArea : public GUI::CPositionKeepingScrollArea
{
    Q_OBJECT

public:
    explicit CSePa_ScrollArea(QWidget *parent = nullptr);

    // Changes the area's own enabled state; the vertical position is saved
    // when it is disabled and restored afterwards. Hides QWidget::setEnabled,
    // so callers must hold a CSePa_ScrollArea to get the saving.
    void setEnabled(bool bEnable);
    void RestoreVisibleRegion();

protected slots:
    void VerticalRangeChanged(int iMin, int iMax) override;
};
