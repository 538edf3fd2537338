// High-key: a bright, airy picture. Colour set by "Farbe", a smoothing
// local contrast, detail at three radii confined to the light tones, each
// followed by a curve that lifts the mid-tones, a second smoothing, a stretch
// to black and white and a bleach towards white. Rows: 0 "Intensität", 1
// "Details", 2 "Farbe", 3 "Glättung", 4 "Bleichen", 5 layer method and
// opacity, 6 geometry sets. Every step runs, the bleach also at 0.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/styles/StyleKeyTones.h"

namespace
{

const SStyleLook kStyleHighKeyLook = {MP_StyleHighKeySteps, 11, 11, MP_HIGHKEY_LAYER_ROW, MP_HIGHKEY_GEOMETRY_ROW, MP_JobCompositeRow6};

} // namespace

int MP_calcPixelStyleHighKey(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleHighKeyLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
