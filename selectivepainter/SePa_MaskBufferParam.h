// The parameter record of one mask buffer. The mask model adds the mask's
// own settings (activity, intensity, layer effect) to it; until then it is
// the plain buffer record.
#pragma once

#include "selectivepainter/SePa_Params.h"

struct SSePa_MaskBufferParam : SSePa_BufferParam
{
};
