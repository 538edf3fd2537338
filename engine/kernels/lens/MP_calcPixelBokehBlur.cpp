// Bokeh blur: the out-of-focus blur of a lens with a shaped aperture. At a
// reduced working size every pixel gathers its neighbours inside the aperture
// shape (a texture turned by the angle), bright pixels weighing (i/65535)^(2
// L) more, so that highlights spread into the shape; the result is scaled
// back to full size and its saturation moved by sigma. Rows: 0 shape texture
// (slot 68 .. 99), 1 aperture size, 2 angle, 3 highlight weight L, 4
// saturation, 5 working scale, 6 layer method and opacity, 7 geometry sets.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/lens/BokehFrame.h"

namespace
{
// The final stage, per full-size pixel: the scaled-up gather result C'
// composited over the source by the geometry opacity I, then the layer
// method, the opacity and once more the geometry blend.
void MP_calcPixelBokehBlur_RowsBlend(MP_Job job)
{
    const MP_BokehBlock &b = job.blockAs<MP_BokehBlock>();
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = job.band; x < b.width; x += step) {
            SBokehFinalPixel px;
            if (!MP_BokehFinalPixel(b, job.params, x, y, px))
                continue;
            float n[3];
            for (int k = 0; k < 3; ++k)
                n[k] = px.I * px.c[k] + (1.0f - px.I) * px.o[k];
            MP_OpBlendEffect(px.o, n, px.I, b, px.out);
        }
    }
}
} // namespace

int MP_calcPixelBokehBlur(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    // The gather weights are the shared power table (i / 65535)^(2 L); the
    // blur always runs the gather with geometry and the blended final stage.
    SBokehPolicy policy;
    policy.bokehLight = false;
    policy.tableJob = MP_JobPowerLut;
    policy.plainGather = MP_JobBokehGather;
    policy.blendGather = MP_JobBokehGather;
    policy.plainFinal = MP_calcPixelBokehBlur_RowsBlend;
    policy.blendFinal = MP_calcPixelBokehBlur_RowsBlend;
    return MP_runBokeh(width, height, source, destination, params, policy);
}
