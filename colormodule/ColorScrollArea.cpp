/*
 * Adds only a constructor to the toolkit's position-keeping scroll area.
 */
#include "colormodule/ColorScrollArea.h"

namespace ColorModule
{
CScrollArea::CScrollArea(QWidget *parent) : GUI::CPositionKeepingScrollArea(parent, true) {}
} // namespace ColorModule
