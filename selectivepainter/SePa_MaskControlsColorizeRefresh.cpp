// The Colorize page's part of the mask panel refresh.
#include "selectivepainter/SePa_MaskControls.h"

void CSePa_MaskControls::UpdateColorizeControls(const SSePa_TypeParam &, bool)
{
    // Left empty until the Colorize page's own refresh takes over here: its
    // controls keep the states they were built with.
}
