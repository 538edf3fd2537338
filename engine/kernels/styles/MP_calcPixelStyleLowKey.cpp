// Low-key: a dark, moody picture. The high-key chain without its bleach,
// with a curve that sinks the mid-tones and detail confined to the dark
// tones. Rows: 0 "Intensität", 1 "Details", 2 "Farbe", 3 "Glättung", 4 layer
// method and opacity, 5 geometry sets. Every step runs.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/styles/StyleKeyTones.h"

namespace
{

const SStyleLook kStyleLowKeyLook = {MP_StyleLowKeySteps, 10, 10, MP_LOWKEY_LAYER_ROW, MP_LOWKEY_GEOMETRY_ROW, MP_JobCompositeRow5};

} // namespace

int MP_calcPixelStyleLowKey(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleLowKeyLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
