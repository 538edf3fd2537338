// The position picker's background: the fractal operator at its default
// settings, rendered once when the engine starts.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cstring>
#include <memory>

int MP_RenderPickerBackground()
{
    // MP_Params is 13 kB: keep it off the stack of the caller's thread.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    MP_Params &p = *params;
    p.p[0][0] = 0.0241f; // iterations 256
    p.p[1][0] = 0.0f;    // zoom 1
    p.p[2][0] = 0.25f;   // colour offset
    p.p[3][0] = 0.25f;   // spread
    p.p[4][0] = 0.5f;    // twirl
    p.p[5][0] = 0.0f;    // one sample per pixel
    p.p[6][0] = 0.5f;    // centre
    p.p[6][1] = 0.5f;
    p.p[7][2] = 0.5f;    // tint
    p.p[7][3] = 0.7f;
    p.p[7][4] = 0.7f;
    p.p[8][0] = 0.0f;    // layer method 0 at 100 %
    p.p[8][1] = 100.0f;
    const int n = MP_PICKER_BACKGROUND_SIZE;
    return MP_calcPixelMandelbrot(n, n, MP_PickerBackground, MP_PickerBackground, 6, 6, &p);
}
