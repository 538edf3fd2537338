// Light window: sunlight falling through a window. A window-shaped light
// texture (slots 790..799) is stretched to 100 % .. 200 % of the image and
// turned by "Winkel"; within the mask, lit areas are raised toward c^(1 + 1.2 i)
// + light and unlit ones darkened to c^(1 + 0.8 i), then a blurred copy of the
// light ("Aura") is added the same way. Rows: 0 Typ, 1 Größe, 2 Winkel,
// 3 Intensität, 4 Aura, 5 mask spline, 6 combo, 7 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kLightWindowGeometryRow = MP_LIGHT_WINDOW_GEOMETRY_ROW;

struct LightWindowBlock : StructureBlock
{
    float shadeExponent = 1.0f; // darkening where no light falls
};

// The mask curve of row 5, the light curve into MP_SharedLut and the shade
// curve into MP_SharedLut2.
void MP_calcPixelLightWindow_Lut(MP_Job job)
{
    const LightWindowBlock &b = job.blockAs<LightWindowBlock>();
    MP_SplineLutRows(job, MP_LIGHT_WINDOW_SPLINE_ROW, MP_CurveLut);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * 1.5259022e-05f; // i / 65535, exactly 1 at the top
        MP_SharedLut[i] = std::pow(x, b.powerExponent);
        MP_SharedLut2[i] = std::pow(x, b.shadeExponent);
    }
}

// c' = (1 - k) c + k ((1 - e) shade(c) + e light(c) + e), at most 1: the
// light lifts toward c^(1 + 1.2 i) + e, its absence darkens to c^(1 + 0.8 i).
void windowPixel(const MP_Job &job, int x, int y, const float *s, float *out)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    float light[3], e[3];
    MP_OpReadExact(b.effect + ((size_t)y * (size_t)b.width + (size_t)x) * 3, light);
    MP_StructureTint(light, 0.0f, 0.0f, true, e);
    const float k = MP_CurveLut[MP_StructureMaskIndex(s, *job.params)];
    for (int c = 0; c < 3; ++c) {
        const float ec = e[c] * b.intensity;
        const int i = MP_OpLutIndexOf(s[c]);
        const float v = (1.0f - k) * s[c] + k * ((1.0f - ec) * MP_SharedLut2[i] + ec * MP_SharedLut[i] + ec);
        out[c] = v < 1.0f ? v : 1.0f;
    }
}

void MP_calcPixelLightWindow_Rows(MP_Job job)
{
    MP_OpPixelRows(job, windowPixel);
}

void MP_calcPixelLightWindow_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kLightWindowGeometryRow, windowPixel);
}
} // namespace

int MP_calcPixelLightWindow(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    const MP_Params &p = *params;
    LightWindowBlock b;
    const float intensity = p.p[3][0];
    const float aura = 0.25f * MP_OpSliderFraction(p, 4);
    b.powerExponent = 1.0f + 1.2f * intensity;
    b.shadeExponent = 1.0f + 0.8f * intensity;

    SLightLayerRun run;
    run.slot = MP_OpTypSlot(p, 0, 790, 799);
    run.turn = 0.5f - MP_OpSliderFraction(p, 2);
    run.scale = 1.0f + MP_OpSliderFraction(p, 1);
    run.tableJob = MP_calcPixelLightWindow_Lut;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelLightWindow_Rows;
    run.blended = MP_calcPixelLightWindow_RowsBlend;
    run.geometryRow = kLightWindowGeometryRow;
    run.comboRow = 6;
    run.intensity[0] = intensity;
    run.intensity[1] = aura;
    run.blurRadius = MP_TruncToInt((float)(width < height ? width : height) * 0.3f * 0.5f * aura);
    run.blurPasses = 4;
    run.windowLayout = true;
    return MP_StructureRunLightLayers(width, height, source, destination, params, b, run);
}
