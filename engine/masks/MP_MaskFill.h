// Flood fill of a Grey16 mask: the selective painter's fill mode.
#pragma once

#include <cstdint>

// Fills the 4-connected area around the clicked pixel (ipx, ipy) with
// F = opacity - 192 (0 for an opacity of 192 or less; the opacity is taken
// as 16 bits). The fill spreads through pixels below F and stops at pixels
// already at F or above; the clicked pixel itself always becomes F. A click
// outside the mask, a null mask or missing memory changes nothing. False
// when the fill could not run: missing memory, or a start inside a
// progress report of the engine operation running on this thread, which
// the engine refuses.
bool MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, uint16_t *mask, int opacity);
