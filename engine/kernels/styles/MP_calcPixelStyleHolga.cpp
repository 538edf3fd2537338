// Holga: a plastic toy-camera look. Colour fringes and a soft zone that grow
// away from the look's centre, crushed shadows and highlights, a dark
// border around a lit centre, then the brightness and grain when asked for.
// Rows: 0 "Intensität" I, 1 "Helligkeit", 2 "Körnung", 3 position "Zentrum",
// 4 layer method and opacity, 5 geometry sets. The focus step's radius (80)
// is the kernel width table the caller filled for this look.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/geometry/GeometryKernels.h"
#include "engine/kernels/lens/LensKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

namespace
{

constexpr int kStyleHolgaCentreRow = 3;

float intensityStyleHolga(const MP_Params &s)
{
    return s.p[0][0];
}

const SStyleStep kStyleHolgaSteps[] = {
    // Red fringes, laid over the picture where they lighten it.
    {MP_calcPixelChromaticMove, 5, 6,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 1.0f;
         c.p[1][0] = 1.0f;
         c.p[2][0] = 0.0f;
         c.p[3][0] = 0.0f;
         MP_StyleCopyPosition(c, 4, s, kStyleHolgaCentreRow);
         c.p[5][0] = 1.0f;
         c.p[5][1] = 100.0f * intensityStyleHolga(s);
     }},
    // The soft zone, mixed in by the double-distance method.
    {MP_calcPixelFocus, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.16f;
         c.p[1][0] = 0.7f;
         MP_StyleCopyPosition(c, 2, s, kStyleHolgaCentreRow);
         c.p[3][0] = 6.0f;
         c.p[3][1] = 100.0f * intensityStyleHolga(s);
     }},
    {MP_calcPixelLightShadow, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 1.0f;
         c.p[1][0] = 0.0f;
         c.p[2][0] = 0.5f - 0.3f * intensityStyleHolga(s);
         c.p[3][0] = 0.5f + 0.25f * intensityStyleHolga(s);
     }},
    {MP_calcPixelCenterLight, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f + 0.25f * intensityStyleHolga(s);
         c.p[1][0] = 0.5f - 0.4f * intensityStyleHolga(s);
         c.p[2][0] = 1.0f;
         MP_StyleCopyPosition(c, 3, s, kStyleHolgaCentreRow);
     }},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[1][0]); },
     MP_StyleBrightnessMoves},
    {MP_calcPixelAddGrain, 3, 4, [](MP_Params &c, const MP_Params &s) { MP_StyleGrain(c, s.p[2][0]); },
     MP_StyleHasGrain},
};

const SStyleLook kStyleHolgaLook = {kStyleHolgaSteps, 6, 6, MP_HOLGA_LAYER_ROW, MP_HOLGA_GEOMETRY_ROW, MP_JobCompositeRow5};

} // namespace

int MP_calcPixelStyleHolga(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleHolgaLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
