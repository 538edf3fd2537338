// Mask removal step of post-processing: the masks of the mask operators are
// kept in the optimizer buffer set; freeing the set removes the mask, so the
// steps after it work on the whole image again.
#include "engine/masks/MaskKernels.h"

#include "engine/runtime/core/MP_WorkBuffers.h"

int MP_calcPixelMaskRemove(int /*width*/, int /*height*/, uint16_t * /*source*/, uint16_t * /*destination*/,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params * /*params*/)
{
    MP_UI_FreeOptimizerBuffers(1);
    return MP_SUCCESS;
}
